#pragma once
// The contract of a layout: a small object, owned by a scrolling container, that places the
// container's display objects (their x, y and sometimes width or height) and reports the view
// port and content sizes.
//
// Every layout is an event dispatcher: it sends "change" (not bubbling, no data) whenever a
// property that moves items changes, and whenever a layout with variable item sizes learns a new
// size. Owners listen for it and lay out again at their next validation.
//
// Layouts keep nothing of the items between calls: the owner holds them.
#include "base/Point.h"
#include "engine/events/EventDispatcher.h"
#include "kit/layout/LayoutBoundsResult.h"
#include "kit/layout/ViewPortBounds.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine::display {
class DisplayObject;
}

namespace kit::layout {

// The objects of one pass, in layout order. Under virtual layout an entry is null where the owner
// made no renderer for the item.
using LayoutItems = std::vector<std::shared_ptr<engine::display::DisplayObject>>;

class ILayout : public engine::events::EventDispatcher {
public:
    // Places the items. Null bounds stand for the defaults of ViewPortBounds. Fills `result` when
    // given and returns the filled record.
    virtual LayoutBoundsResult layout(const LayoutItems& items, const ViewPortBounds* bounds = nullptr,
                                      LayoutBoundsResult* result = nullptr) = 0;

    // The scroll position that brings the item at `index` into a view port at (x, y) of the given
    // size. Fills `result` when given and returns the point.
    virtual base::Point getScrollPositionForIndex(std::int32_t index, const LayoutItems& items, double x, double y,
                                                  double width, double height, base::Point* result = nullptr) = 0;

protected:
    ILayout() = default;

    // The entry at `index`: RangeError past the end, TypeError for a null entry, as reading a
    // property through a missing or null reference fails.
    static engine::display::DisplayObject& itemAt(const LayoutItems& items, std::int32_t index);
    // The type error of a null entry.
    [[noreturn]] static void throwNullItem();
    // Sends "change" (not bubbling, no data).
    void dispatchChange();
};

} // namespace kit::layout
