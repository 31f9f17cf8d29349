/*
 * Stacks items along y in one downward walk, then aligns them sideways and, if the column is
 * short, shifts it down. The walk keeps a running position that real items advance by their height
 * and null entries by a cached or typical height, so scroll extent does not depend on which items
 * exist. Layout, measuring, visible indices and scroll positions each redo this sum from the same
 * typical height, gap and height cache, and must advance by the same rule to agree. Setters and
 * newly cached heights dispatch CHANGE.
 */
#include "kit/layout/VerticalLayout.h"

#include "base/Numbers.h"
#include "engine/display/DisplayObject.h"
#include "engine/events/Event.h"
#include "kit/layout/LayoutScratch.h"

#include <algorithm>
#include <cmath>

namespace kit::layout {

using base::maxNum;
using base::minNum;
using base::toInt32;
using engine::display::DisplayObject;

namespace {

// Holds the non-null items of a virtual pass so that the alignment steps can revisit them without
// testing the whole vector again. The pointers do not own the items.
LayoutScratch::Shared sPlacedItems;

bool isSet(double v) { return !std::isnan(v); }

// The least k for which v * 2^k is a whole number, or -1 when none below 64 is.
int fractionBits(double v)
{
    // For 2.75 the scaled values are 2.75, 5.5 and 11, so the answer is 2.
    for (int k = 0; k < 64; ++k) {
        const double scaled = std::ldexp(v, k);
        if (scaled == std::trunc(scaled)) return k;
    }
    return -1;
}

// `start` with `step` added `n` times, one addition after another, as a loop would round it. When
// both are multiples of 2^-k and no partial sum can reach 2^(53-k) in size, every addition is
// exact, and so is start + n * step: the loop is then skipped.
double addRepeatedly(double start, double step, std::int64_t n)
{
    if (n <= 0) return start;
    // Runs of up to four steps just loop. Infinity must be kept out here because fractionBits
    // would report 0 for it.
    if (n > 4 && std::isfinite(start) && std::isfinite(step)) {
        const int startBits = fractionBits(start);
        const int stepBits = fractionBits(step);
        if (startBits >= 0 && stepBits >= 0) {
            const int k = std::max(startBits, stepBits);
            // Half the exact limit: the test itself is rounded.
            const double limit = std::ldexp(1.0, 52 - k);
            // With start 0 and step 0.25, k is 2 and the limit 2^50, so long runs take the
            // product. A step of 0.1 needs k = 55, which makes the limit 0.125, so five steps
            // (0.5) go through the loop and keep its rounding.
            if (std::fabs(start) + static_cast<double>(n) * std::fabs(step) < limit)
                return start + static_cast<double>(n) * step;
        }
    }
    for (std::int64_t i = 0; i < n; ++i) start += step;
    return start;
}

} // namespace

// The field is written before the event goes out, so a listener reads the new value. Equal values
// stay silent, but NaN equals nothing, so setting it dispatches every time.
void VerticalLayout::change(double& field, double value)
{
    if (field == value) return;
    field = value;
    dispatchEventWith(engine::events::Event::CHANGE);
}

void VerticalLayout::change(bool& field, bool value)
{
    if (field == value) return;
    field = value;
    dispatchEventWith(engine::events::Event::CHANGE);
}

void VerticalLayout::change(std::string& field, std::string_view value)
{
    if (field == value) return;
    field.assign(value);
    dispatchEventWith(engine::events::Event::CHANGE);
}

// The setters check no ranges or names. An unknown horizontalAlign ends up as left and an unknown
// verticalAlign as top, through the last branches in layoutRange.
void VerticalLayout::setGap(double value) { change(_gap, value); }
void VerticalLayout::setPaddingTop(double value) { change(_paddingTop, value); }
void VerticalLayout::setPaddingRight(double value) { change(_paddingRight, value); }
void VerticalLayout::setPaddingBottom(double value) { change(_paddingBottom, value); }
void VerticalLayout::setPaddingLeft(double value) { change(_paddingLeft, value); }
void VerticalLayout::setVerticalAlign(std::string_view value) { change(_verticalAlign, value); }
void VerticalLayout::setHorizontalAlign(std::string_view value) { change(_horizontalAlign, value); }
void VerticalLayout::setUseVirtualLayout(bool value) { change(_useVirtualLayout, value); }
void VerticalLayout::setHasVariableItemDimensions(bool value) { change(_hasVariableItemDimensions, value); }

// Settles an item's height before the caller reads it. With variable dimensions the item keeps its
// own height, which is cached once per index and announced, since it may differ from the typical
// height used until then. Otherwise the typical height is forced on the item, unless it is
// negative or NaN.
void VerticalLayout::measureItem(DisplayObject& item, std::int32_t index)
{
    if (_hasVariableItemDimensions) {
        if (!_heightCache.has(index)) {
            _heightCache.set(index, item.height());
            dispatchEventWith(engine::events::Event::CHANGE);
        }
    } else if (_typicalItemHeight >= 0) {
        item.setHeight(_typicalItemHeight);
    }
}

// Advances the position over entries from up to but not including to, without touching any item.
// With a typical height of 20 and a gap of 5, three uncached entries add 75. It adds step by step
// like the loop in layoutRange, so a skipped stretch ends where a walked one would.
double VerticalLayout::skipEmpty(double positionY, std::int32_t from, std::int32_t to) const
{
    if (!_hasVariableItemDimensions) return addRepeatedly(positionY, _typicalItemHeight + _gap, std::int64_t{to} - from);
    for (std::int32_t i = from; i < to; ++i) positionY += _heightCache.getOr(i, _typicalItemHeight) + _gap;
    return positionY;
}

LayoutBoundsResult VerticalLayout::layout(const LayoutItems& items, const ViewPortBounds* bounds,
                                          LayoutBoundsResult* result)
{
    return layoutRange(items, 0, static_cast<std::int32_t>(items.size()), bounds, result);
}

LayoutBoundsResult VerticalLayout::layoutFilledRange(const LayoutItems& items, std::int32_t firstFilled,
                                                     std::int32_t endFilled, const ViewPortBounds* bounds,
                                                     LayoutBoundsResult* result)
{
    // Without virtual layout every entry is an item: the range plays no part.
    if (!_useVirtualLayout) return layout(items, bounds, result);
    return layoutRange(items, firstFilled, endFilled, bounds, result);
}

LayoutBoundsResult VerticalLayout::layoutRange(const LayoutItems& items, std::int32_t first, std::int32_t end,
                                               const ViewPortBounds* bounds, LayoutBoundsResult* result)
{
    const ViewPortBounds b = bounds ? *bounds : ViewPortBounds{};
    LayoutScratch scratch(sPlacedItems);
    auto& placed = scratch.items();

    const auto count = static_cast<std::int32_t>(items.size());
    // Clamping end against the clamped first turns a reversed range into an empty one: with 10
    // entries, 8 and 4 become 8 and 8. Entries outside the range are then skipped by height alone.
    first = std::clamp(first, 0, count);
    end = std::clamp(end, first, count);

    // Starting from the typical width keeps the natural width from falling below it when the items
    // now present are narrower, or when there are none.
    double maxItemWidth = _useVirtualLayout ? _typicalItemWidth : 0;
    double positionY = skipEmpty(b.y + _paddingTop, 0, first);
    for (std::int32_t i = first; i < end; ++i) {
        const auto& entry = items[static_cast<std::size_t>(i)];
        if (_useVirtualLayout && !entry) {
            positionY = skipEmpty(positionY, i, i + 1);
            continue;
        }
        if (!entry) throwNullItem();
        DisplayObject& item = *entry;
        item.setY(positionY);
        // Must come before the width and height are read, because it may set the item's height.
        if (_useVirtualLayout) measureItem(item, i);
        maxItemWidth = maxNum(maxItemWidth, item.width());
        positionY += item.height() + _gap;
        if (_useVirtualLayout) placed.push_back(&item);
    }
    positionY = skipEmpty(positionY, end, count);

    const double naturalWidth = maxItemWidth + _paddingLeft + _paddingRight;
    // An explicit width wins outright. Otherwise the maximum is applied last and beats the
    // minimum: natural 80, minimum 100 and maximum 60 give 60.
    const double availableWidth =
        isSet(b.explicitWidth) ? b.explicitWidth : minNum(b.maxWidth, maxNum(b.minWidth, naturalWidth));

    // Every entry is non-null here when virtual layout is off: the loop above refused nulls.
    const auto forEachPlaced = [&](auto&& fn) {
        if (_useVirtualLayout) {
            for (DisplayObject* item : placed) fn(*item);
        } else {
            for (const auto& item : items) fn(*item);
        }
    };
    // Sideways alignment has to wait for the walk to end, since the available width can depend on
    // the widest item.
    if (_horizontalAlign == HORIZONTAL_ALIGN_RIGHT) {
        forEachPlaced([&](DisplayObject& item) { item.setX(b.x + availableWidth - _paddingRight - item.width()); });
    } else if (_horizontalAlign == HORIZONTAL_ALIGN_CENTER) {
        forEachPlaced([&](DisplayObject& item) {
            item.setX(b.x + _paddingLeft + (availableWidth - _paddingLeft - _paddingRight - item.width()) * 0.5);
        });
    } else if (_horizontalAlign == HORIZONTAL_ALIGN_JUSTIFY) {
        forEachPlaced([&](DisplayObject& item) {
            item.setX(b.x + _paddingLeft);
            item.setWidth(availableWidth - _paddingLeft - _paddingRight);
        });
    } else {
        forEachPlaced([&](DisplayObject& item) { item.setX(b.x + _paddingLeft); });
    }

    // Takes back the gap added after the last entry. Heights 20 and 30, gap 5 and paddings of 10
    // bring positionY to 70 from b.y = 0, so the total is 70 - 5 + 10 = 75.
    const double totalHeight = positionY - _gap + _paddingBottom - b.y;
    const double availableHeight =
        isSet(b.explicitHeight) ? b.explicitHeight : minNum(b.maxHeight, maxNum(b.minHeight, totalHeight));

    // Only a column shorter than the view port moves. A total of 75 in 100 shifts by 12.5 for the
    // middle and 25 for the bottom; the reported content height stays 75.
    if (totalHeight < availableHeight) {
        double shift = 0;
        if (_verticalAlign == VERTICAL_ALIGN_BOTTOM)
            shift = availableHeight - totalHeight;
        else if (_verticalAlign == VERTICAL_ALIGN_MIDDLE)
            shift = (availableHeight - totalHeight) * 0.5;
        if (shift != 0) forEachPlaced([&](DisplayObject& item) { item.setY(item.y() + shift); });
    }

    LayoutBoundsResult out;
    out.viewPortWidth = availableWidth;
    out.viewPortHeight = availableHeight;
    // Justified items were just set to the available width less paddings, so their natural width
    // no longer describes the content.
    out.contentWidth = _horizontalAlign == HORIZONTAL_ALIGN_JUSTIFY ? availableWidth : naturalWidth;
    out.contentHeight = totalHeight;
    if (result) *result = out;
    return out;
}

// Works from counts and heights alone, without items. Two explicit sizes settle the answer with no
// summing; otherwise the width rests on the typical item, where layoutRange would also consider
// wider real ones.
base::Point VerticalLayout::measureViewPort(std::int32_t itemCount, const ViewPortBounds* bounds, base::Point* result)
{
    const ViewPortBounds b = bounds ? *bounds : ViewPortBounds{};
    base::Point out;
    if (isSet(b.explicitWidth) && isSet(b.explicitHeight)) {
        out = {b.explicitWidth, b.explicitHeight};
    } else {
        double positionY = 0;
        if (_hasVariableItemDimensions) {
            for (std::int32_t i = 0; i < itemCount; ++i) positionY += _heightCache.getOr(i, _typicalItemHeight) + _gap;
        } else {
            positionY = itemCount * (_typicalItemHeight + _gap);
        }
        out.x = isSet(b.explicitWidth)
                    ? b.explicitWidth
                    : minNum(b.maxWidth, maxNum(b.minWidth, _typicalItemWidth + _paddingLeft + _paddingRight));
        out.y = isSet(b.explicitHeight)
                    ? b.explicitHeight
                    : minNum(b.maxHeight, maxNum(b.minHeight, positionY - _gap + _paddingTop + _paddingBottom));
    }
    if (result) *result = out;
    return out;
}

// With an item the new height replaces the old at once and CHANGE is dispatched. Without one the
// entry is dropped silently, and the typical height stands in until measureItem meets an item at
// that index.
void VerticalLayout::resetVariableVirtualCacheAtIndex(std::int32_t index,
                                                      const std::shared_ptr<DisplayObject>& item)
{
    _heightCache.erase(index);
    if (item) {
        _heightCache.set(index, item->height());
        dispatchEventWith(engine::events::Event::CHANGE);
    }
}

void VerticalLayout::getVisibleIndicesAtScrollPosition(double scrollX, double scrollY, double width, double height,
                                                       std::int32_t itemCount, std::vector<std::int32_t>& result)
{
    result.clear();
    const double step = _typicalItemHeight + _gap;
    // Counts stay 64-bit: differences of 32-bit counts may leave their range.
    const std::int64_t maxVisible = toInt32(std::ceil(height / step));
    if (_hasVariableItemDimensions) {
        const double bottom = scrollY + height;
        double positionY = _paddingTop;
        std::int32_t i = 0;
        do {
            if (i >= itemCount) break;
            // An entry's slot includes the gap after it. With heights of 20, gap 10, no padding
            // and scrollY 25, entry 0 still counts, because its slot ends at 30.
            const double next = positionY + (_heightCache.getOr(i, _typicalItemHeight) + _gap);
            if (scrollY < next && positionY < bottom) result.push_back(i);
            ++i;
            positionY = next;
        } while (positionY < bottom);

        // Fill up to the count a view port of typical items would show: first above, then below.
        auto n = static_cast<std::int64_t>(result.size());
        if (maxVisible - n > 0 && n > 0) {
            const std::int32_t first = result.front();
            // If five should show and 1 and 2 were found, low stops at 0, giving 0 to 2; the step
            // below then adds 3 and 4, as far as itemCount allows.
            const std::int32_t low = toInt32(maxNum(0, static_cast<double>(first - (maxVisible - n))));
            if (low < first) {
                result.insert(result.begin(), static_cast<std::size_t>(first - low), 0);
                for (std::int32_t k = 0; k < first - low; ++k) result[static_cast<std::size_t>(k)] = low + k;
            }
        }
        n = static_cast<std::int64_t>(result.size());
        if (maxVisible - n > 0) {
            const std::int64_t start = n >= 1 ? std::int64_t{result.back()} + 1 : 0;
            const std::int32_t end = toInt32(minNum(itemCount, static_cast<double>(start + (maxVisible - n))));
            for (std::int64_t k = start; k < end; ++k) result.push_back(static_cast<std::int32_t>(k));
        }
        return;
    }

    // A short column aligned to the middle or bottom is drawn lower by layoutRange, so the start
    // index is moved back by the whole steps that shift may cover.
    const double contentHeight = itemCount * step - _gap;
    double offset = 0;
    if (height > contentHeight) {
        if (_verticalAlign == VERTICAL_ALIGN_BOTTOM)
            offset = toInt32(std::ceil((height - contentHeight) / step));
        else if (_verticalAlign == VERTICAL_ALIGN_MIDDLE)
            offset = toInt32(std::ceil((height - contentHeight) / step * 0.5));
    }
    const std::int32_t start = toInt32(maxNum(0, (scrollY - _paddingTop) / step) - offset);
    const std::int32_t end =
        toInt32(minNum(static_cast<double>(itemCount) - 1, static_cast<double>(start) + static_cast<double>(maxVisible)));
    // Counting back from end keeps the number of indices steady near the end of the list. With
    // step 30, height 100 and a start of 3, maxVisible is 4 and the result 3 to 7, one extra for
    // rows cut at both edges; with only 6 items it becomes 1 to 5. With no items end is below 0
    // and nothing is added.
    const std::int32_t first = toInt32(maxNum(0, static_cast<double>(end) - static_cast<double>(maxVisible)));
    for (std::int64_t k = first; k <= end; ++k) result.push_back(static_cast<std::int32_t>(k));
}

// Sums the heights up to and including index, then takes the last one off again to get that item's
// top edge. Items met on the way go through measureItem, so this call can set heights, fill the
// cache and dispatch CHANGE. The returned x is 0.
base::Point VerticalLayout::getScrollPositionForIndex(std::int32_t index, const LayoutItems& items, double x, double y,
                                                      double width, double height, base::Point* result)
{
    double positionY = y + _paddingTop;
    double lastHeight = 0;
    for (std::int32_t i = 0; i <= index; ++i) {
        if (i < 0 || static_cast<std::size_t>(i) >= items.size()) itemAt(items, i); // throws RangeError
        const auto& entry = items[static_cast<std::size_t>(i)];
        if (_useVirtualLayout && !entry) {
            lastHeight = _hasVariableItemDimensions ? _heightCache.getOr(i, _typicalItemHeight) : _typicalItemHeight;
        } else {
            DisplayObject& item = itemAt(items, i);
            measureItem(item, i);
            lastHeight = item.height();
        }
        positionY += lastHeight + _gap;
    }
    positionY -= lastHeight + _gap;

    // An item of height 20 at 200 in a view port of 100 gives 160 for the middle and 120 for the
    // bottom. The result is not clamped, so items near the top can give negative positions.
    if (_scrollPositionVerticalAlign == VERTICAL_ALIGN_MIDDLE)
        positionY -= (height - lastHeight) * 0.5;
    else if (_scrollPositionVerticalAlign == VERTICAL_ALIGN_BOTTOM)
        positionY -= height - lastHeight;

    const base::Point out(0, positionY);
    if (result) *result = out;
    return out;
}

} // namespace kit::layout
