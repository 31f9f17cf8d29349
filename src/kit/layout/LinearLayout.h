#pragma once
// One run of items along an axis: HorizontalLayout is this layout along x (a row), VerticalLayout
// along y (a column). Items follow each other in vector order, separated by the gap inside the
// paddings; across the axis each is aligned (or, with "justify", stretched to the view port); when
// the run is shorter than the view port it shifts to the middle or the far end.
//
// Under virtual layout (the default) null entries stand for items without renderers and advance
// the run by the typical item size along the axis or, with variable item dimensions, by the size
// cached for their index; the layout caches each item's size along the axis the first time it
// meets it.
//
// Nothing is rounded. Properties that move items send "change" when they change; the typical
// sizes and the scroll-position alignment are stored silently.
#include "kit/layout/IVariableVirtualLayout.h"
#include "kit/layout/ItemSizeCache.h"
#include "kit/layout/LayoutBase.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kit::layout {

class LinearLayout : public LayoutBase<IVariableVirtualLayout> {
public:
    bool hasVariableItemDimensions() const override { return _hasVariableItemDimensions; }
    void setHasVariableItemDimensions(bool value) override { change(_hasVariableItemDimensions, value); }

    // Without virtual layout every entry must be non-null (TypeError at the first null; what was
    // placed before it stays placed).
    LayoutBoundsResult layout(const LayoutItems& items, const ViewPortBounds* bounds = nullptr,
                              LayoutBoundsResult* result = nullptr) override;
    // Under virtual layout with fixed item sizes the empty stretches before and after the range
    // cost the same whatever their length; the items placed and the sizes reported are those of
    // layout() on the same vector with the entries outside the range null.
    LayoutBoundsResult layoutFilledRange(const LayoutItems& items, std::int32_t firstFilled, std::int32_t endFilled,
                                         const ViewPortBounds* bounds = nullptr,
                                         LayoutBoundsResult* result = nullptr) override;
    base::Point measureViewPort(std::int32_t itemCount, const ViewPortBounds* bounds = nullptr,
                                base::Point* result = nullptr) override;
    void resetVariableVirtualCache() override { sizeCache_.clear(); }
    void resetVariableVirtualCacheAtIndex(
        std::int32_t index, const std::shared_ptr<engine::display::DisplayObject>& item = nullptr) override;
    // Ascending indices, always within 0 ... itemCount - 1. The scroll position and size across
    // the axis play no part.
    using IVirtualLayout::getVisibleIndicesAtScrollPosition;
    void getVisibleIndicesAtScrollPosition(double scrollX, double scrollY, double width, double height,
                                           std::int32_t itemCount, std::vector<std::int32_t>& result) override;
    // Reads entries 0 ... index; an entry past the end of items raises RangeError, or in a layout
    // made with `pastEndIsEmpty` is traced and counts as an item without a renderer. The position
    // and size across the axis play no part.
    base::Point getScrollPositionForIndex(std::int32_t index, const LayoutItems& items, double x, double y,
                                          double width, double height, base::Point* result = nullptr) override;

protected:
    enum class Axis { X, Y };

    // `scrollPositionAlign`: the default of where getScrollPositionForIndex puts the item.
    LinearLayout(Axis axis, const char* scrollPositionAlign, bool pastEndIsEmpty);

    // Where getScrollPositionForIndex puts the item along the axis: the start, the middle or the
    // end of the view port, named as the axis names them ("left", "center", "right" or "top",
    // "middle", "bottom").
    std::string scrollPositionAlign_;
    // The item sizes along the axis that the layout has learnt.
    ItemSizeCache sizeCache_;

private:
    // The axis a run follows, and what the layout and its items hold along and across it.
    struct AlongX;
    struct AlongY;

    // The pass of layout() and layoutFilledRange(): entries outside first ... end - 1 count as null.
    template <class Along>
    LayoutBoundsResult layoutRange(const LayoutItems& items, std::int32_t first, std::int32_t end,
                                   const ViewPortBounds* bounds, LayoutBoundsResult* result);
    template <class Along>
    base::Point measureAlong(std::int32_t itemCount, const ViewPortBounds& b) const;
    template <class Along>
    void visibleIndicesAlong(double scroll, double size, std::int32_t itemCount,
                             std::vector<std::int32_t>& result) const;
    template <class Along>
    double scrollPositionAlong(std::int32_t index, const LayoutItems& items, double start, double size);
    // Caches the item's size when the index holds none (sending "change"), or applies the typical
    // size when item sizes are fixed.
    template <class Along>
    void measureItem(engine::display::DisplayObject& item, std::int32_t index);
    // Moves `position` past the null entries from ... to - 1.
    template <class Along>
    double skipEmpty(double position, std::int32_t from, std::int32_t to) const;

    Axis axis_;
    bool pastEndIsEmpty_;
    bool _hasVariableItemDimensions = false;
};

} // namespace kit::layout
