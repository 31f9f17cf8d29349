/*
 * Runs one algorithm for rows and columns: the public methods choose AlongX or AlongY by axis_,
 * and the templates reach sizes, paddings and alignments through the chosen struct. Owners write
 * the typical size, ask for the view port size and the visible indices, then pass the items in for
 * placing. Placing and scroll position lookups measure items and fill sizeCache_, which the
 * estimates and later passes read back for items without renderers. Learning a size sends "change"
 * in mid-pass, so a listener may change properties or start a nested pass.
 */
#include "kit/layout/LinearLayout.h"

#include "base/Numbers.h"
#include "base/Trace.h"
#include "engine/display/DisplayObject.h"
#include "kit/layout/LayoutScratch.h"

#include <algorithm>
#include <cmath>

namespace kit::layout {

using base::maxNum;
using base::minNum;
using base::toInt32;
using engine::display::DisplayObject;

namespace {

// Rows and columns share this one list, so a pass of either kind nested in another finds it busy
// and uses its own. The busy mark is a plain bool, so passes are expected to run on one thread.
LayoutScratch::Shared sPlacedItems;

// The least k for which v * 2^k is a whole number, or -1 when none below 64 is.
int fractionBits(double v)
{
    // ldexp changes just the exponent, so scaling adds no rounding of its own. 20 gives 0, 2.5
    // gives 1 and 0.375 gives 3.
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
    // An empty stretch leaves the position as it is.
    if (n <= 0) return start;
    // Up to four additions are simply made. NaN and infinite values go to the loop too, and spread
    // through the sum as they would in a plain pass.
    if (n > 4 && std::isfinite(start) && std::isfinite(step)) {
        const int startBits = fractionBits(start);
        const int stepBits = fractionBits(step);
        if (startBits >= 0 && stepBits >= 0) {
            const int k = std::max(startBits, stepBits);
            // Half the exact limit: the test itself is rounded.
            const double limit = std::ldexp(1.0, 52 - k);
            // Start 10 and step 25 are whole, so k is 0 and the limit 2^52: 1000 steps give 25010
            // in one product. A step of 0.1 needs 55 bits, which puts the limit at 0.125, so the
            // loop runs and keeps its rounding.
            if (std::fabs(start) + static_cast<double>(n) * std::fabs(step) < limit)
                return start + static_cast<double>(n) * step;
        }
    }
    // Position by position this matches a pass that reads each null entry, so layout and
    // layoutFilledRange agree to the last bit.
    for (std::int64_t i = 0; i < n; ++i) start += step;
    return start;
}

// One side of view port bounds.
struct Extent {
    double start;
    double explicitSize;
    double minSize;
    double maxSize;

    // The explicit size, else `natural` within the range.
    double fit(double natural) const
    {
        // The maximum is applied last and wins over a larger minimum: minimum 200 and maximum 100
        // give 100.
        return isSet(explicitSize) ? explicitSize : minNum(maxSize, maxNum(minSize, natural));
    }
};

Extent extentX(const ViewPortBounds& b)
{
    return {b.x, b.explicitWidth, b.minWidth, b.maxWidth};
}
Extent extentY(const ViewPortBounds& b)
{
    return {b.y, b.explicitHeight, b.minHeight, b.maxHeight};
}

// Where an alignment puts items: at the start, in the middle, at the end, or stretched.
enum class Place { Start, Middle, End, Justify };

// The place an alignment names, given the names of the middle and the end on its axis.
Place placeOf(const std::string& align, const char* middle, const char* end)
{
    // Any other name means the start, including a name that belongs to the other axis: "middle"
    // along x keeps items at the left.
    if (align == end) return Place::End;
    if (align == middle) return Place::Middle;
    if (align == "justify") return Place::Justify;
    return Place::Start;
}

} // namespace

// Properties are read where they are used, not once per pass: a "change" listener may write them
// while a pass measures items.
struct LinearLayout::AlongX {
    // Tells the templates which of their two results is the width and which is the height.
    static constexpr bool kX = true;
    // Pointers to members name a field without reading it; the value is fetched from the layout at
    // each use, so a write by a listener takes effect at once.
    static constexpr double LinearLayout::*typical = &LinearLayout::_typicalItemWidth;
    static constexpr double LinearLayout::*crossTypical = &LinearLayout::_typicalItemHeight;
    static constexpr double LinearLayout::*paddingStart = &LinearLayout::_paddingLeft;
    static constexpr double LinearLayout::*paddingEnd = &LinearLayout::_paddingRight;
    static constexpr double LinearLayout::*crossPaddingStart = &LinearLayout::_paddingTop;
    static constexpr double LinearLayout::*crossPaddingEnd = &LinearLayout::_paddingBottom;

    static Extent extent(const ViewPortBounds& b) { return extentX(b); }
    static Extent crossExtent(const ViewPortBounds& b) { return extentY(b); }
    // Along the axis "justify" keeps the start.
    static Place align(const LinearLayout& l) { return placeOf(l._horizontalAlign, "center", "right"); }
    static Place crossAlign(const LinearLayout& l) { return placeOf(l._verticalAlign, "middle", "bottom"); }
    static Place scrollPositionAlign(const LinearLayout& l)
    {
        return placeOf(l.scrollPositionAlign_, "center", "right");
    }

    static double size(const DisplayObject& item) { return item.width(); }
    static void setSize(DisplayObject& item, double value) { item.setWidth(value); }
    static double position(const DisplayObject& item) { return item.x(); }
    static void setPosition(DisplayObject& item, double value) { item.setX(value); }
    static double crossSize(const DisplayObject& item) { return item.height(); }
    static void setCrossSize(DisplayObject& item, double value) { item.setHeight(value); }
    static void setCrossPosition(DisplayObject& item, double value) { item.setY(value); }
};

// The mirror of AlongX, with y as the running axis and x across it. The templates use the same
// names from both structs, so a member they need has to be present in each.
struct LinearLayout::AlongY {
    static constexpr bool kX = false;
    static constexpr double LinearLayout::*typical = &LinearLayout::_typicalItemHeight;
    static constexpr double LinearLayout::*crossTypical = &LinearLayout::_typicalItemWidth;
    static constexpr double LinearLayout::*paddingStart = &LinearLayout::_paddingTop;
    static constexpr double LinearLayout::*paddingEnd = &LinearLayout::_paddingBottom;
    static constexpr double LinearLayout::*crossPaddingStart = &LinearLayout::_paddingLeft;
    static constexpr double LinearLayout::*crossPaddingEnd = &LinearLayout::_paddingRight;

    static Extent extent(const ViewPortBounds& b) { return extentY(b); }
    static Extent crossExtent(const ViewPortBounds& b) { return extentX(b); }
    // The vertical names now steer the run, and "justify" again counts as the start along it.
    static Place align(const LinearLayout& l) { return placeOf(l._verticalAlign, "middle", "bottom"); }
    static Place crossAlign(const LinearLayout& l) { return placeOf(l._horizontalAlign, "center", "right"); }
    // The same string member as for rows, but read with the vertical names: "center" or "right"
    // would mean the start here.
    static Place scrollPositionAlign(const LinearLayout& l)
    {
        return placeOf(l.scrollPositionAlign_, "middle", "bottom");
    }

    static double size(const DisplayObject& item) { return item.height(); }
    static void setSize(DisplayObject& item, double value) { item.setHeight(value); }
    static double position(const DisplayObject& item) { return item.y(); }
    static void setPosition(DisplayObject& item, double value) { item.setY(value); }
    static double crossSize(const DisplayObject& item) { return item.width(); }
    static void setCrossSize(DisplayObject& item, double value) { item.setWidth(value); }
    static void setCrossPosition(DisplayObject& item, double value) { item.setX(value); }
};

// The typical size of -1 stands until the owner writes one; measureItem takes a negative size as a
// sign to leave items unresized. pastEndIsEmpty decides whether scrollPositionAlong estimates
// entries past the vector's end or throws.
LinearLayout::LinearLayout(Axis axis, const char* scrollPositionAlign, bool pastEndIsEmpty)
    : LayoutBase("left", -1), scrollPositionAlign_(scrollPositionAlign), axis_(axis), pastEndIsEmpty_(pastEndIsEmpty)
{
}

// Brings the item's size and the layout's idea of it together. Variable sizes are learnt from the
// item, once per index until the cache entry is dropped; a uniform size is imposed on the item.
template <class Along>
void LinearLayout::measureItem(DisplayObject& item, std::int32_t index)
{
    if (_hasVariableItemDimensions) {
        if (!sizeCache_.has(index)) {
            // Stored before the event, so a listener that lays out at once finds the index known
            // and does not set off the same event again.
            sizeCache_.set(index, Along::size(item));
            dispatchChange();
        }
    } else if (this->*Along::typical >= 0) {
        Along::setSize(item, this->*Along::typical);
    }
}

// Moves the position over the entries from ... to - 1, none of which has a renderer. From 10, four
// items of 20 with a gap of 5 lead to 110.
template <class Along>
double LinearLayout::skipEmpty(double position, std::int32_t from, std::int32_t to) const
{
    // Uniform items need no walk, so long empty stretches can cost next to nothing. Widening to 64
    // bits comes before the subtraction.
    if (!_hasVariableItemDimensions)
        return addRepeatedly(position, this->*Along::typical + _gap, std::int64_t{to} - from);
    // Cached sizes can differ from index to index, so they are added one by one.
    for (std::int32_t i = from; i < to; ++i) position += sizeCache_.getOr(i, this->*Along::typical) + _gap;
    return position;
}

// A plain pass treats the whole vector as the filled range, so both entry points share
// layoutRange.
LayoutBoundsResult LinearLayout::layout(const LayoutItems& items, const ViewPortBounds* bounds,
                                        LayoutBoundsResult* result)
{
    const auto count = static_cast<std::int32_t>(items.size());
    return axis_ == Axis::X ? layoutRange<AlongX>(items, 0, count, bounds, result)
                            : layoutRange<AlongY>(items, 0, count, bounds, result);
}

LayoutBoundsResult LinearLayout::layoutFilledRange(const LayoutItems& items, std::int32_t firstFilled,
                                                   std::int32_t endFilled, const ViewPortBounds* bounds,
                                                   LayoutBoundsResult* result)
{
    // Without virtual layout every entry is an item: the range plays no part.
    if (!_useVirtualLayout) return layout(items, bounds, result);
    return axis_ == Axis::X ? layoutRange<AlongX>(items, firstFilled, endFilled, bounds, result)
                            : layoutRange<AlongY>(items, firstFilled, endFilled, bounds, result);
}

// Steps over the empty head, places the filled part, steps over the empty tail, then aligns across
// and along the axis. The cross alignment has to wait for the largest item, and the shift along
// the axis for the total.
template <class Along>
LayoutBoundsResult LinearLayout::layoutRange(const LayoutItems& items, std::int32_t first, std::int32_t end,
                                             const ViewPortBounds* bounds, LayoutBoundsResult* result)
{
    const ViewPortBounds b = bounds ? *bounds : ViewPortBounds{};
    const Extent main = Along::extent(b);
    const Extent cross = Along::crossExtent(b);
    LayoutScratch scratch(sPlacedItems);
    auto& placed = scratch.items();

    const auto count = static_cast<std::int32_t>(items.size());
    // first is clamped before end, because end takes it as its lower limit. With ten entries, 12
    // and 5 become 10 and 10: nothing is placed and all ten count as empty.
    first = std::clamp(first, 0, count);
    end = std::clamp(end, first, count);

    // Under virtual layout the typical cross size is a floor, so the view port does not shrink
    // below the estimate when the rendered items are small.
    double maxCrossSize = _useVirtualLayout ? this->*Along::crossTypical : 0;
    // Entries before first are not read, even if they hold an item.
    double position = skipEmpty<Along>(main.start + this->*Along::paddingStart, 0, first);
    for (std::int32_t i = first; i < end; ++i) {
        const auto& entry = items[static_cast<std::size_t>(i)];
        if (_useVirtualLayout && !entry) {
            // Inside the filled range null entries are still allowed, and they take up room by the
            // same rule as in skipEmpty.
            const double typical = this->*Along::typical;
            position += (_hasVariableItemDimensions ? sizeCache_.getOr(i, typical) : typical) + _gap;
            continue;
        }
        if (!entry) throwNullItem();
        DisplayObject& item = *entry;
        Along::setPosition(item, position);
        // Comes before both size reads below, since it may set the size or run a listener.
        if (_useVirtualLayout) measureItem<Along>(item, i);
        maxCrossSize = maxNum(maxCrossSize, Along::crossSize(item));
        position += Along::size(item) + _gap;
        // Plain pointers are enough: the list is emptied when the pass ends, and the caller's
        // vector holds the items meanwhile.
        if (_useVirtualLayout) placed.push_back(&item);
    }
    // The tail counts too, so the total covers the full list and not just the rendered part.
    position = skipEmpty<Along>(position, end, count);

    const double naturalCross = maxCrossSize + this->*Along::crossPaddingStart + this->*Along::crossPaddingEnd;
    const double availableCross = cross.fit(naturalCross);

    // Every entry is non-null here when virtual layout is off: the loop above refused nulls.
    const auto forEachPlaced = [&](auto&& fn) {
        // Without virtual layout the list of placed items stays empty, and the steps below walk
        // the vector itself.
        if (_useVirtualLayout) {
            for (DisplayObject* item : placed) fn(*item);
        } else {
            for (const auto& item : items) fn(*item);
        }
    };
    // References, not copies: if resizing an item makes a listener write a padding, the next item
    // already gets the new value.
    const double& crossPaddingStart = this->*Along::crossPaddingStart;
    const double& crossPaddingEnd = this->*Along::crossPaddingEnd;
    const Place crossAlign = Along::crossAlign(*this);
    switch (crossAlign) {
    case Place::End:
        forEachPlaced([&](DisplayObject& item) {
            // The far edge of the item touches the padding: a cross size of 100, padding 10 and an
            // item of 30 give 60.
            Along::setCrossPosition(item, cross.start + availableCross - crossPaddingEnd - Along::crossSize(item));
        });
        break;
    case Place::Middle:
        forEachPlaced([&](DisplayObject& item) {
            // The free room is what the paddings and the item leave: 100 with paddings 10 and 20
            // and an item of 30 leaves 40, so the item starts at 10 + 20 = 30.
            Along::setCrossPosition(
                item, cross.start + crossPaddingStart +
                          (availableCross - crossPaddingStart - crossPaddingEnd - Along::crossSize(item)) * 0.5);
        });
        break;
    case Place::Justify:
        forEachPlaced([&](DisplayObject& item) {
            Along::setCrossPosition(item, cross.start + crossPaddingStart);
            // The item's own cross size is overwritten here, and the next pass measures the
            // stretched one.
            Along::setCrossSize(item, availableCross - crossPaddingStart - crossPaddingEnd);
        });
        break;
    case Place::Start:
        forEachPlaced([&](DisplayObject& item) { Along::setCrossPosition(item, cross.start + crossPaddingStart); });
        break;
    }

    // Takes off the gap added after the last item, and the start, which is a place and not part of
    // the size. Heights 20, 30 and 40 with gap 5 and paddings of 10 end at 115, so the total is
    // 115 - 5 + 10 = 120.
    const double total = position - _gap + this->*Along::paddingEnd - main.start;
    const double available = main.fit(total);

    // Content that overflows is not moved, whatever its alignment, so its start stays in reach of
    // scrolling. A total of 120 in 200 moves by 40 for the middle and by 80 for the end.
    if (total < available) {
        double shift = 0;
        const Place align = Along::align(*this);
        if (align == Place::End)
            shift = available - total;
        else if (align == Place::Middle)
            shift = (available - total) * 0.5;
        if (shift != 0)
            forEachPlaced([&](DisplayObject& item) { Along::setPosition(item, Along::position(item) + shift); });
    }

    // Stretched items fill the cross size, so that is the content's size as well. The alignment is
    // read afresh here, not taken from crossAlign.
    const double contentCross = Along::crossAlign(*this) == Place::Justify ? availableCross : naturalCross;
    LayoutBoundsResult out;
    // Turns along and across back into width and height.
    out.viewPortWidth = Along::kX ? available : availableCross;
    out.viewPortHeight = Along::kX ? availableCross : available;
    out.contentWidth = Along::kX ? total : contentCross;
    out.contentHeight = Along::kX ? contentCross : total;
    if (result) *result = out;
    return out;
}

// With both sizes explicit neither the cache nor the typical size is looked at. One explicit size
// still holds on its own, through Extent::fit.
base::Point LinearLayout::measureViewPort(std::int32_t itemCount, const ViewPortBounds* bounds, base::Point* result)
{
    const ViewPortBounds b = bounds ? *bounds : ViewPortBounds{};
    base::Point out;
    if (isSet(b.explicitWidth) && isSet(b.explicitHeight))
        out = {b.explicitWidth, b.explicitHeight};
    else
        out = axis_ == Axis::X ? measureAlong<AlongX>(itemCount, b) : measureAlong<AlongY>(itemCount, b);
    if (result) *result = out;
    return out;
}

// Follows the arithmetic of layoutRange with cached and typical sizes in place of items, so the
// owner can size the view port before any renderer exists.
template <class Along>
base::Point LinearLayout::measureAlong(std::int32_t itemCount, const ViewPortBounds& b) const
{
    const double typical = this->*Along::typical;
    double position = 0;
    if (_hasVariableItemDimensions) {
        for (std::int32_t i = 0; i < itemCount; ++i) position += sizeCache_.getOr(i, typical) + _gap;
    } else {
        // Ten items of 20 with a gap of 5 give 250; taking off the last gap and adding paddings of
        // 10 makes 265.
        position = itemCount * (typical + _gap);
    }
    const double along = Along::extent(b).fit(position - _gap + this->*Along::paddingStart + this->*Along::paddingEnd);
    const double across = Along::crossExtent(b).fit(this->*Along::crossTypical + this->*Along::crossPaddingStart +
                                                    this->*Along::crossPaddingEnd);
    return Along::kX ? base::Point(along, across) : base::Point(across, along);
}

// Without an item the index falls back to the typical size and no event is sent. With one,
// "change" goes out even when the size is the same as before.
void LinearLayout::resetVariableVirtualCacheAtIndex(std::int32_t index, const std::shared_ptr<DisplayObject>& item)
{
    sizeCache_.erase(index);
    if (item) {
        sizeCache_.set(index, axis_ == Axis::X ? AlongX::size(*item) : AlongY::size(*item));
        dispatchChange();
    }
}

void LinearLayout::getVisibleIndicesAtScrollPosition(double scrollX, double scrollY, double width, double height,
                                                     std::int32_t itemCount, std::vector<std::int32_t>& result)
{
    // Each axis uses its own scroll offset and size; the other pair plays no part.
    if (axis_ == Axis::X)
        visibleIndicesAlong<AlongX>(scrollX, width, itemCount, result);
    else
        visibleIndicesAlong<AlongY>(scrollY, height, itemCount, result);
}

// Yields ascending indices without holes. Variable sizes need a walk from index 0; uniform sizes
// are solved by division.
template <class Along>
void LinearLayout::visibleIndicesAlong(double scroll, double size, std::int32_t itemCount,
                                       std::vector<std::int32_t>& result) const
{
    result.clear();
    const double typical = this->*Along::typical;
    const double gap = _gap;
    const double step = typical + gap;
    // Counts stay 64-bit: differences of 32-bit counts may leave their range.
    const std::int64_t maxVisible = toInt32(std::ceil(size / step));
    if (_hasVariableItemDimensions) {
        // An item counts as visible when it and its gap overlap the range from scroll to far; one
        // that merely touches an edge is left out.
        const double far = scroll + size;
        double position = this->*Along::paddingStart;
        std::int32_t i = 0;
        do {
            if (i >= itemCount) break;
            const double next = position + (sizeCache_.getOr(i, typical) + gap);
            if (scroll < next && position < far) result.push_back(i);
            ++i;
            position = next;
        } while (position < far);

        // Fill up to the count a view port of typical items would show: first before, then after.
        auto n = static_cast<std::int64_t>(result.size());
        // Large items leave fewer in view than maxVisible. With five wanted and 6 to 8 in view, 4
        // and 5 go in front; with 1 to 3 in view just 0 fits there, and 4 is appended below.
        if (maxVisible - n > 0 && n > 0) {
            const std::int32_t first = result.front();
            const std::int32_t low = toInt32(maxNum(0, static_cast<double>(first - (maxVisible - n))));
            if (low < first) {
                result.insert(result.begin(), static_cast<std::size_t>(first - low), 0);
                for (std::int32_t k = 0; k < first - low; ++k) result[static_cast<std::size_t>(k)] = low + k;
            }
        }
        n = static_cast<std::int64_t>(result.size());
        // Covers what the front could not supply. If nothing was in view, the fill starts at index
        // 0; it stops at the end of the list.
        if (maxVisible - n > 0) {
            const std::int64_t start = n >= 1 ? std::int64_t{result.back()} + 1 : 0;
            const std::int32_t end = toInt32(minNum(itemCount, static_cast<double>(start + (maxVisible - n))));
            for (std::int64_t k = start; k < end; ++k) result.push_back(static_cast<std::int32_t>(k));
        }
        return;
    }

    const double contentSize = itemCount * step - gap;
    double offset = 0;
    // layoutRange moves short content towards the middle or the end, so the start index is moved
    // back by as many steps. Three items of 20 with gap 5 make 70; in 170, the end alignment gives
    // 100 / 25 = 4.
    if (size > contentSize) {
        const Place align = Along::align(*this);
        if (align == Place::End)
            offset = toInt32(std::ceil((size - contentSize) / step));
        else if (align == Place::Middle)
            offset = toInt32(std::ceil((size - contentSize) / step * 0.5));
    }
    const std::int32_t start = toInt32(maxNum(0, (scroll - this->*Along::paddingStart) / step) - offset);
    // The last index is included, which makes one item more than maxVisible. Step 25, size 100,
    // padding 10 and scroll 60 give start 2 and end 6: five items, enough when both edges cut
    // through one.
    const std::int32_t end = toInt32(
        minNum(static_cast<double>(itemCount) - 1, static_cast<double>(start) + static_cast<double>(maxVisible)));
    // Counting back from end keeps that number at the end of the list: of ten items, start 6 gives
    // end 9 and first 5.
    const std::int32_t first = toInt32(maxNum(0, static_cast<double>(end) - static_cast<double>(maxVisible)));
    // With no items end is -1 and nothing is added. The 64-bit counter can pass the largest 32-bit
    // index without overflow.
    for (std::int64_t k = first; k <= end; ++k) result.push_back(static_cast<std::int32_t>(k));
}

// The coordinate across the axis is 0, since a row scrolls sideways and a column up and down.
base::Point LinearLayout::getScrollPositionForIndex(std::int32_t index, const LayoutItems& items, double x, double y,
                                                    double width, double height, base::Point* result)
{
    const base::Point out = axis_ == Axis::X ? base::Point(scrollPositionAlong<AlongX>(index, items, x, width), 0)
                                             : base::Point(0, scrollPositionAlong<AlongY>(index, items, y, height));
    if (result) *result = out;
    return out;
}

// Not a pure lookup: it measures the items it passes, so it may resize them, fill the cache and
// send "change", with or without virtual layout.
template <class Along>
double LinearLayout::scrollPositionAlong(std::int32_t index, const LayoutItems& items, double start, double size)
{
    double position = start + this->*Along::paddingStart;
    double lastSize = 0;
    for (std::int64_t i = 0; i <= index; ++i) {
        const auto at = static_cast<std::int32_t>(i);
        const DisplayObject* entry = nullptr;
        bool missing = false;
        if (static_cast<std::size_t>(i) < items.size()) {
            entry = items[static_cast<std::size_t>(i)].get();
        } else if (pastEndIsEmpty_) {
            // The owner's vector is shorter than its data: the entry has no renderer, whatever the
            // entries before it hold.
            base::trace("getScrollPositionForIndex error");
            missing = true;
        } else {
            itemAt(items, at); // throws RangeError
        }
        // Missing entries are estimated even when virtual layout is off. A null entry inside the
        // vector is estimated under virtual layout, and otherwise ends in the TypeError of itemAt.
        if ((_useVirtualLayout || missing) && !entry) {
            lastSize = _hasVariableItemDimensions ? sizeCache_.getOr(at, this->*Along::typical) : this->*Along::typical;
        } else {
            DisplayObject& present = itemAt(items, at);
            // Measured first, so the size read next is the one layout would use.
            measureItem<Along>(present, at);
            lastSize = Along::size(present);
        }
        position += lastSize + _gap;
    }
    // The loop ran past the wanted item; this steps back to its near edge. Sizes 20, 30 and 40
    // with gap 5 and padding 10 give 115 for index 2, and 115 - 45 = 70.
    position -= lastSize + _gap;

    const Place align = Along::scrollPositionAlign(*this);
    // From 70, with an item of 40 in a view port of 100, the middle gives 70 - 30 = 40 and the end
    // 70 - 60 = 10. The result is not clamped, so it can be negative for early items.
    if (align == Place::Middle)
        position -= (size - lastSize) * 0.5;
    else if (align == Place::End)
        position -= size - lastSize;
    return position;
}

} // namespace kit::layout
