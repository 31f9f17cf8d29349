#pragma once
// A layout that can place a long list of which only the visible part has renderers. The owner
// writes the typical item size (from its typical renderer; no event), asks measureViewPort for the
// view port size of its item count, asks getVisibleIndicesAtScrollPosition which indices to
// render, and passes layout a vector with a null entry for every item without a renderer.
#include "kit/layout/ILayout.h"

#include <cstdint>
#include <vector>

namespace kit::layout {

class IVirtualLayout : public ILayout {
public:
    virtual bool useVirtualLayout() const = 0;
    virtual void setUseVirtualLayout(bool value) = 0;
    virtual double typicalItemWidth() const = 0;
    virtual void setTypicalItemWidth(double value) = 0;
    virtual double typicalItemHeight() const = 0;
    virtual void setTypicalItemHeight(double value) = 0;

    // The view port size (x = width, y = height) for `itemCount` items, estimated without touching
    // any item. Fills `result` when given and returns the point.
    virtual base::Point measureViewPort(std::int32_t itemCount, const ViewPortBounds* bounds = nullptr,
                                        base::Point* result = nullptr) = 0;

    // Empties `result` and fills it with the indices to render for a view port of the given size
    // scrolled to (scrollX, scrollY).
    virtual void getVisibleIndicesAtScrollPosition(double scrollX, double scrollY, double width, double height,
                                                   std::int32_t itemCount, std::vector<std::int32_t>& result) = 0;
    // The same into a new vector.
    std::vector<std::int32_t> getVisibleIndicesAtScrollPosition(double scrollX, double scrollY, double width,
                                                                double height, std::int32_t itemCount)
    {
        std::vector<std::int32_t> result;
        getVisibleIndicesAtScrollPosition(scrollX, scrollY, width, height, itemCount, result);
        return result;
    }

    // A pass like layout() for an owner that knows every entry outside firstFilled ... endFilled - 1
    // is null, so that a layout may step over the empty stretches without reading them. Entries
    // outside the range are taken as null whatever they hold. By default a plain pass.
    virtual LayoutBoundsResult layoutFilledRange(const LayoutItems& items, std::int32_t firstFilled,
                                                 std::int32_t endFilled, const ViewPortBounds* bounds = nullptr,
                                                 LayoutBoundsResult* result = nullptr)
    {
        (void)firstFilled;
        (void)endFilled;
        return layout(items, bounds, result);
    }

protected:
    IVirtualLayout() = default;
};

} // namespace kit::layout
