/*
 * Places display objects in one row, estimates the row's size and visible indices without touching
 * an item, and turns an index into a scroll position. A placing pass first walks the row to set x
 * and find the tallest item, then sets y, then moves a row that is narrower than the view port.
 * Widths learnt in measureItem go into a cache that the other methods read for items without
 * renderers; uncached items count with the typical width, so that has to be written before
 * estimates are asked for. Setters and newly learnt widths send "change", so a listener may run in
 * mid-pass.
 */
#include "kit/layout/HorizontalLayout.h"

#include "base/Numbers.h"
#include "base/Trace.h"
#include "engine/display/DisplayObject.h"
#include "engine/events/Event.h"
#include "kit/layout/LayoutScratch.h"

#include <cmath>

namespace kit::layout {

using base::maxNum;
using base::minNum;
using base::toInt32;
using engine::display::DisplayObject;

namespace {

// One list serves all instances, so the pointers in it are good just for the pass that borrowed
// it.
LayoutScratch::Shared sPlacedItems;

// NaN stands for an explicit size that was not given; zero therefore counts as given.
bool isSet(double v) { return !std::isnan(v); }

} // namespace

// The value is stored before the event goes out, so a listener that lays out at once reads the new
// one.
void HorizontalLayout::change(double& field, double value)
{
    if (field == value) return;
    field = value;
    dispatchEventWith(engine::events::Event::CHANGE);
}

void HorizontalLayout::change(bool& field, bool value)
{
    if (field == value) return;
    field = value;
    dispatchEventWith(engine::events::Event::CHANGE);
}

// Compares the characters, so writing an equal text held in another buffer sends nothing.
void HorizontalLayout::change(std::string& field, std::string_view value)
{
    if (field == value) return;
    field.assign(value);
    dispatchEventWith(engine::events::Event::CHANGE);
}

void HorizontalLayout::setGap(double value) { change(_gap, value); }
void HorizontalLayout::setPaddingTop(double value) { change(_paddingTop, value); }
void HorizontalLayout::setPaddingRight(double value) { change(_paddingRight, value); }
void HorizontalLayout::setPaddingBottom(double value) { change(_paddingBottom, value); }
void HorizontalLayout::setPaddingLeft(double value) { change(_paddingLeft, value); }
void HorizontalLayout::setVerticalAlign(std::string_view value) { change(_verticalAlign, value); }
void HorizontalLayout::setHorizontalAlign(std::string_view value) { change(_horizontalAlign, value); }
void HorizontalLayout::setUseVirtualLayout(bool value) { change(_useVirtualLayout, value); }
void HorizontalLayout::setHasVariableItemDimensions(bool value) { change(_hasVariableItemDimensions, value); }

// With variable dimensions the item keeps its own width, which is learnt once per index. Otherwise
// the item is forced to the typical width, unless that is negative or NaN, which leaves the item
// as it is.
void HorizontalLayout::measureItem(DisplayObject& item, std::int32_t index)
{
    if (_hasVariableItemDimensions) {
        if (!_widthCache.has(index)) {
            // Stored before the event: a listener that starts another pass finds the index cached,
            // and the two do not call each other without end.
            _widthCache.set(index, item.width());
            dispatchEventWith(engine::events::Event::CHANGE);
        }
    } else if (_typicalItemWidth >= 0) {
        item.setWidth(_typicalItemWidth);
    }
}

LayoutBoundsResult HorizontalLayout::layout(const LayoutItems& items, const ViewPortBounds* bounds,
                                            LayoutBoundsResult* result)
{
    // A copy, so the bounds stay fixed for the whole pass even if a listener writes to the
    // caller's record.
    const ViewPortBounds b = bounds ? *bounds : ViewPortBounds{};
    LayoutScratch scratch(sPlacedItems);
    auto& placed = scratch.items();

    // Starting from the typical height keeps the row's height from dropping below the estimate of
    // measureViewPort when the rendered items happen to be low, or when none is rendered.
    double maxItemHeight = _useVirtualLayout ? _typicalItemHeight : 0;
    double positionX = b.x + _paddingLeft;
    const auto count = static_cast<std::int32_t>(items.size());
    for (std::int32_t i = 0; i < count; ++i) {
        const auto& entry = items[static_cast<std::size_t>(i)];
        if (_useVirtualLayout && !entry) {
            // An item without a renderer still takes up its room, so the items after it land where
            // they would in a full row.
            const double w = _hasVariableItemDimensions ? _widthCache.getOr(i, _typicalItemWidth) : _typicalItemWidth;
            positionX += w + _gap;
            continue;
        }
        if (!entry) throwNullItem();
        DisplayObject& item = *entry;
        item.setX(positionX);
        // Has to come before the height and width are read below, because it may resize the item.
        if (_useVirtualLayout) measureItem(item, i);
        maxItemHeight = maxNum(maxItemHeight, item.height());
        positionX += item.width() + _gap;
        if (_useVirtualLayout) placed.push_back(&item);
    }

    const double naturalHeight = maxItemHeight + _paddingTop + _paddingBottom;
    // An explicit height wins outright. Otherwise the maximum is applied last, so it beats a
    // larger minimum: minimum 200 and maximum 100 give 100.
    const double availableHeight =
        isSet(b.explicitHeight) ? b.explicitHeight : minNum(b.maxHeight, maxNum(b.minHeight, naturalHeight));

    // Every entry is non-null here when virtual layout is off: the loop above refused nulls.
    const auto forEachPlaced = [&](auto&& fn) {
        // The list of placed items leaves out the null entries, so the steps below need no null
        // test of their own.
        if (_useVirtualLayout) {
            for (DisplayObject* item : placed) fn(*item);
        } else {
            for (const auto& item : items) fn(*item);
        }
    };
    if (_verticalAlign == VERTICAL_ALIGN_BOTTOM) {
        forEachPlaced([&](DisplayObject& item) { item.setY(b.y + availableHeight - _paddingBottom - item.height()); });
    } else if (_verticalAlign == VERTICAL_ALIGN_MIDDLE) {
        forEachPlaced([&](DisplayObject& item) {
            // Centres the item between the paddings, not in the whole height: height 100, paddings
            // 10 and 20 and an item of 30 give 10 + (100 - 10 - 20 - 30) * 0.5 = 30.
            item.setY(b.y + _paddingTop + (availableHeight - _paddingTop - _paddingBottom - item.height()) * 0.5);
        });
    } else if (_verticalAlign == VERTICAL_ALIGN_JUSTIFY) {
        forEachPlaced([&](DisplayObject& item) {
            item.setY(b.y + _paddingTop);
            item.setHeight(availableHeight - _paddingTop - _paddingBottom);
        });
    } else {
        forEachPlaced([&](DisplayObject& item) { item.setY(b.y + _paddingTop); });
    }

    // The loop adds a gap after the last item too, so one is taken off. Paddings of 10, a gap of 5
    // and widths 20 and 30 at x = 0 end the loop at 70, and the total is 70 - 5 + 10 = 75.
    const double totalWidth = positionX - _gap + _paddingRight - b.x;
    const double availableWidth =
        isSet(b.explicitWidth) ? b.explicitWidth : minNum(b.maxWidth, maxNum(b.minWidth, totalWidth));

    // A row as wide as the view port or wider stays at the left padding whatever the alignment, so
    // its start can be scrolled to. A total of 75 in 175 moves by 50 for centre and by 100 for
    // right.
    if (totalWidth < availableWidth) {
        double shift = 0;
        if (_horizontalAlign == HORIZONTAL_ALIGN_RIGHT)
            shift = availableWidth - totalWidth;
        else if (_horizontalAlign == HORIZONTAL_ALIGN_CENTER)
            shift = (availableWidth - totalWidth) * 0.5;
        if (shift != 0) forEachPlaced([&](DisplayObject& item) { item.setX(item.x() + shift); });
    }

    LayoutBoundsResult out;
    out.viewPortWidth = availableWidth;
    out.viewPortHeight = availableHeight;
    out.contentWidth = totalWidth;
    // Stretched items fill the available height, so their natural height no longer describes the
    // content.
    out.contentHeight = _verticalAlign == VERTICAL_ALIGN_JUSTIFY ? availableHeight : naturalHeight;
    if (result) *result = out;
    return out;
}

// An estimate from the cache and the typical size. Two explicit sizes settle the answer without
// walking the items.
base::Point HorizontalLayout::measureViewPort(std::int32_t itemCount, const ViewPortBounds* bounds,
                                              base::Point* result)
{
    const ViewPortBounds b = bounds ? *bounds : ViewPortBounds{};
    base::Point out;
    if (isSet(b.explicitWidth) && isSet(b.explicitHeight)) {
        out = {b.explicitWidth, b.explicitHeight};
    } else {
        double positionX = 0;
        if (_hasVariableItemDimensions) {
            for (std::int32_t i = 0; i < itemCount; ++i) positionX += _widthCache.getOr(i, _typicalItemWidth) + _gap;
        } else {
            // Four items of 20 with a gap of 5 give 100; the last gap comes off below, and
            // paddings of 10 make it 115.
            positionX = itemCount * (_typicalItemWidth + _gap);
        }
        out.x = isSet(b.explicitWidth)
                    ? b.explicitWidth
                    : minNum(b.maxWidth, maxNum(b.minWidth, positionX - _gap + _paddingLeft + _paddingRight));
        out.y = isSet(b.explicitHeight)
                    ? b.explicitHeight
                    : minNum(b.maxHeight, maxNum(b.minHeight, _typicalItemHeight + _paddingTop + _paddingBottom));
    }
    if (result) *result = out;
    return out;
}

void HorizontalLayout::resetVariableVirtualCacheAtIndex(std::int32_t index,
                                                        const std::shared_ptr<DisplayObject>& item)
{
    // Erased first, so that a call without an item leaves the index to the typical width.
    _widthCache.erase(index);
    if (item) {
        _widthCache.set(index, item->width());
        dispatchEventWith(engine::events::Event::CHANGE);
    }
}

// Works along x alone; scrollY and height play no part. The indices come out in ascending order
// without holes.
void HorizontalLayout::getVisibleIndicesAtScrollPosition(double scrollX, double scrollY, double width, double height,
                                                         std::int32_t itemCount, std::vector<std::int32_t>& result)
{
    result.clear();
    const double step = _typicalItemWidth + _gap;
    // Counts stay 64-bit: differences of 32-bit counts may leave their range.
    const std::int64_t maxVisible = toInt32(std::ceil(width / step));
    if (_hasVariableItemDimensions) {
        // Item offsets are not stored, so the walk adds up widths from index 0 and takes longer
        // the further the row is scrolled.
        const double right = scrollX + width;
        double positionX = _paddingLeft;
        std::int32_t i = 0;
        do {
            if (i >= itemCount) break;
            const double next = positionX + (_widthCache.getOr(i, _typicalItemWidth) + _gap);
            if (scrollX < next && positionX < right) result.push_back(i);
            ++i;
            positionX = next;
        } while (positionX < right);

        // Fill up to the count a view port of typical items would show: first before, then after.
        auto n = static_cast<std::int64_t>(result.size());
        // Example: width 100, typical width 20, no gap or padding, ten items, the first four
        // cached at 50 and scrollX 60. Items 1 to 3 are in view and five are wanted, so index 0
        // goes in front here and index 4 is appended below.
        if (maxVisible - n > 0 && n > 0) {
            const std::int32_t first = result.front();
            const std::int32_t low = toInt32(maxNum(0, static_cast<double>(first - (maxVisible - n))));
            if (low < first) {
                result.insert(result.begin(), static_cast<std::size_t>(first - low), 0);
                for (std::int32_t k = 0; k < first - low; ++k) result[static_cast<std::size_t>(k)] = low + k;
            }
        }
        n = static_cast<std::int64_t>(result.size());
        // When nothing was in view, the fill starts from index 0.
        if (maxVisible - n > 0) {
            const std::int64_t start = n >= 1 ? std::int64_t{result.back()} + 1 : 0;
            const std::int32_t end = toInt32(minNum(itemCount, static_cast<double>(start + (maxVisible - n))));
            for (std::int64_t k = start; k < end; ++k) result.push_back(static_cast<std::int32_t>(k));
        }
        return;
    }

    const double contentWidth = itemCount * step - _gap;
    double offset = 0;
    // A row narrower than the view port is moved right by layout, so the first index is moved back
    // by the number of steps that fit in the free space.
    if (width > contentWidth) {
        if (_horizontalAlign == HORIZONTAL_ALIGN_RIGHT)
            offset = toInt32(std::ceil((width - contentWidth) / step));
        else if (_horizontalAlign == HORIZONTAL_ALIGN_CENTER)
            offset = toInt32(std::ceil((width - contentWidth) / step * 0.5));
    }
    // With a step of 25, width 100, left padding 10 and scrollX 60, start is 2 and end is 6: one
    // more than the four whole steps, for items cut off at both edges.
    const std::int32_t start = toInt32(maxNum(0, (scrollX - _paddingLeft) / step) - offset);
    const std::int32_t end =
        toInt32(minNum(static_cast<double>(itemCount) - 1, static_cast<double>(start) + static_cast<double>(maxVisible)));
    // Counted back from the end, so the number of items holds near the end of the list: of ten
    // items, start 6 gives end 9 and first 5.
    const std::int32_t first = toInt32(maxNum(0, static_cast<double>(end) - static_cast<double>(maxVisible)));
    // An empty list gives end -1, and the loop adds nothing. The 64-bit counter can step past the
    // largest 32-bit index.
    for (std::int64_t k = first; k <= end; ++k) result.push_back(static_cast<std::int32_t>(k));
}

base::Point HorizontalLayout::getScrollPositionForIndex(std::int32_t index, const LayoutItems& items, double x,
                                                        double y, double width, double height, base::Point* result)
{
    // Adds up the row as layout does, through the wanted item itself, then takes that item and its
    // gap off again to get its left edge.
    double positionX = x + _paddingLeft;
    double lastWidth = 0;
    for (std::int64_t i = 0; i <= index; ++i) {
        const auto at = static_cast<std::int32_t>(i);
        const DisplayObject* item = nullptr;
        bool missing = false;
        if (static_cast<std::size_t>(i) < items.size()) {
            item = items[static_cast<std::size_t>(i)].get();
        } else {
            // The owner's vector is shorter than its data: the entry has no renderer, whatever the
            // entries before it hold.
            base::trace("getScrollPositionForIndex error");
            missing = true;
        }
        // An entry past the end is estimated even without virtual layout; a null entry inside the
        // vector is then refused by itemAt.
        if ((_useVirtualLayout || missing) && !item) {
            lastWidth = _hasVariableItemDimensions ? _widthCache.getOr(at, _typicalItemWidth) : _typicalItemWidth;
        } else {
            // Measuring may resize the item or send "change", so the width is read afterwards.
            DisplayObject& present = itemAt(items, at);
            measureItem(present, at);
            lastWidth = present.width();
        }
        positionX += lastWidth + _gap;
    }
    // Widths 20, 30 and 40, gap 5 and padding 10 give 115 for index 2, less 45 is 70. In a view
    // port of 100, centre gives 40 and right gives 10.
    positionX -= lastWidth + _gap;

    if (_scrollPositionHorizontalAlign == HORIZONTAL_ALIGN_CENTER)
        positionX -= (width - lastWidth) * 0.5;
    else if (_scrollPositionHorizontalAlign == HORIZONTAL_ALIGN_RIGHT)
        positionX -= width - lastWidth;

    const base::Point out(positionX, 0);
    if (result) *result = out;
    return out;
}

} // namespace kit::layout
