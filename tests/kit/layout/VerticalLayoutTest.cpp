/*
 * Checks a single-column layout, both as it places items and as it answers questions about them:
 * measured size, visible indices and the scroll position for an index. Items are stacked by adding
 * height plus gap, with the last gap taken off again, and most expected numbers follow from that
 * sum. Under virtual layout an empty slot advances by the typical height or by a height cached for
 * its index, and several tests fill that cache first. Change events are counted because caching a
 * newly measured height announces itself in the middle of a pass.
 */
#include "kit/layout/VerticalLayout.h"

#include "LayoutFixture.h"
#include "base/Error.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

using namespace layout_test;
using kit::layout::LayoutBoundsResult;
using kit::layout::LayoutItems;
using kit::layout::VerticalLayout;
using kit::layout::ViewPortBounds;

namespace {

// With virtual layout off the items' own heights are used, nothing is replaced by a typical
// height, and a null entry is an error.
std::shared_ptr<VerticalLayout> fixedLayout(double gap = 0)
{
    auto l = base::make<VerticalLayout>();
    l->setUseVirtualLayout(false);
    l->setGap(gap);
    return l;
}

} // namespace

// The gap after the last item is subtracted even when there is no item, so a gap of 4 leaves a
// content height of -4. The view port does not follow it below 0. The typical width of -1 shows in
// the content width under virtual layout.
TEST(VerticalLayout, NoItemsReportTheNegativeGapAsContentHeight)
{
    for (bool virtualLayout : {false, true}) {
        auto l = base::make<VerticalLayout>();
        l->setUseVirtualLayout(virtualLayout);
        l->setGap(4);
        auto changes = countChanges(*l);
        const LayoutBoundsResult r = l->layout({});
        EXPECT_EQ(r.contentHeight, -4);
        EXPECT_EQ(r.viewPortHeight, 0);
        EXPECT_EQ(r.contentWidth, virtualLayout ? -1 : 0) << "the typical width starts the widest item";
        EXPECT_EQ(r.viewPortWidth, 0);
        EXPECT_EQ(changes->count, 0);
    }
}

// Three items of 10 with two gaps of 5 make 40. In 100 the spare 60 gives a shift of 30 for middle
// and 60 for bottom. When the view port is smaller than the content, 30 or 35 here, nothing
// shifts, so the first item never goes above the top. An unknown alignment acts as top.
TEST(VerticalLayout, StacksItemsAndAlignsTheColumnInTheViewPort)
{
    struct Case {
        const char* verticalAlign;
        double explicitHeight;
        double maxHeight;
        double shift;
        double viewPortHeight;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {"top", base::NaN, inf, 0, 40},     {"middle", 100, inf, 30, 100}, {"bottom", 100, inf, 60, 100},
        {"bottom", 30, inf, 0, 30},         {"middle", base::NaN, 35, 0, 35}, {"anything", 100, inf, 0, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.verticalAlign) + " " + std::to_string(c.explicitHeight));
        auto l = fixedLayout(5);
        l->setVerticalAlign(c.verticalAlign);
        LayoutItems v = items(3, 20, 10);
        ViewPortBounds b;
        b.explicitHeight = c.explicitHeight;
        b.maxHeight = c.maxHeight;
        LayoutBoundsResult given;
        const LayoutBoundsResult r = l->layout(v, &b, &given);
        EXPECT_EQ(positions(v), (std::vector<std::pair<double, double>>{{0, c.shift}, {0, 15 + c.shift}, {0, 30 + c.shift}}));
        EXPECT_EQ(r.contentWidth, 20);
        EXPECT_EQ(r.contentHeight, 40);
        EXPECT_EQ(r.viewPortWidth, 20);
        EXPECT_EQ(r.viewPortHeight, c.viewPortHeight);
        EXPECT_EQ(given.viewPortHeight, r.viewPortHeight) << "the result given is filled";
    }
}

// Right alignment ends at 100 - 10 = 90, so the items start at 70 and 50. Centring works inside
// the paddings: 10 + (80 - 20) / 2 = 40 and 10 + (80 - 40) / 2 = 30. The content is the widest
// item plus paddings, 60, except under justify, which stretches items to 80 and fills the whole
// 100.
TEST(VerticalLayout, HorizontalAlignmentsAndJustify)
{
    struct Case {
        const char* align;
        double x0;
        double x1;
        double w1;
        double contentWidth;
    };
    // Items 20 and 40 wide, view port 100 wide, paddings 10.
    const Case cases[] = {
        {"left", 10, 10, 40, 60},          {"right", 70, 50, 40, 60}, {"center", 40, 30, 40, 60},
        {"justify", 10, 10, 80, 100},      {"bogus", 10, 10, 40, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.align);
        auto l = fixedLayout();
        l->setPaddingLeft(10);
        l->setPaddingRight(10);
        l->setHorizontalAlign(c.align);
        LayoutItems v{item(20, 10), item(40, 10)};
        ViewPortBounds b;
        b.explicitWidth = 100;
        const auto r = l->layout(v, &b);
        EXPECT_EQ(v[0]->x(), c.x0);
        EXPECT_EQ(v[1]->x(), c.x1);
        EXPECT_EQ(v[1]->width(), c.w1);
        EXPECT_EQ(r.contentWidth, c.contentWidth);
        EXPECT_EQ(r.viewPortWidth, 100);
    }
}

// The first item is at 50 + 3 = 53 and the next 10 + 2 lower. Right alignment uses the minimum
// width of 30: 100 + 30 - 10 = 120. The content is 3 + 10 + 2 + 10 = 25.
TEST(VerticalLayout, BoundsOriginOffsetsEveryItem)
{
    auto l = fixedLayout(2);
    l->setPaddingTop(3);
    l->setHorizontalAlign("right");
    LayoutItems v = items(2, 10, 10);
    ViewPortBounds b;
    b.x = 100;
    b.y = 50;
    b.minWidth = 30;
    const auto r = l->layout(v, &b);
    EXPECT_EQ(positions(v), (std::vector<std::pair<double, double>>{{120, 53}, {120, 65}}));
    EXPECT_EQ(r.contentHeight, 25) << "the origin is not part of the content";
    EXPECT_EQ(r.viewPortWidth, 30);
}

// The null slots take the typical 20 and the real item its measured 30, which is cached and
// announced once; the total is 20 + 30 + 20 = 70. A null slot leaves no cache entry, so a height
// can still be learnt there later.
TEST(VerticalLayout, VariableVirtualLayoutCachesHeightsOnce)
{
    auto l = base::make<VerticalLayout>();
    l->setHasVariableItemDimensions(true);
    l->setTypicalItemHeight(20);
    auto changes = countChanges(*l);
    auto a = item(10, 30);
    LayoutItems v{nullptr, a, nullptr};
    auto r = l->layout(v);
    EXPECT_EQ(a->y(), 20);
    EXPECT_EQ(l->heightCache().getOr(1, -1), 30);
    EXPECT_FALSE(l->heightCache().has(0));
    EXPECT_EQ(changes->count, 1);
    EXPECT_EQ(r.contentHeight, 70);

    a->setHeight(50); // an item that grows is not measured again until its entry is reset
    l->layout(v);
    EXPECT_EQ(changes->count, 1);
    EXPECT_EQ(l->heightCache().getOr(1, -1), 30);

    // Now the item is gone, its cached height still advances the column.
    auto b = item(10, 10);
    LayoutItems w{nullptr, nullptr, b};
    l->layout(w);
    EXPECT_EQ(b->y(), 50);
}

// Without variable dimensions the typical height is written into the items, so 10 and 40 both
// become 25. The null slot advances by the same amount, putting the third item at 2 * 25 = 50.
TEST(VerticalLayout, FixedVirtualLayoutAppliesTheTypicalHeight)
{
    auto l = base::make<VerticalLayout>();
    l->setTypicalItemHeight(25);
    auto a = item(10, 10);
    auto b = item(10, 40);
    LayoutItems v{a, nullptr, b};
    auto r = l->layout(v);
    EXPECT_EQ(a->height(), 25);
    EXPECT_EQ(b->height(), 25);
    EXPECT_EQ(b->y(), 50);
    EXPECT_EQ(r.contentHeight, 75);

    auto d = base::make<VerticalLayout>(); // typical height -1: items keep their size, nulls step -1 + gap
    d->setGap(4);
    auto c = item(10, 10);
    LayoutItems w{nullptr, nullptr, c};
    // Each null slot advances by -1 + 4 = 3, so the item lands at 6.
    d->layout(w);
    EXPECT_EQ(c->height(), 10);
    EXPECT_EQ(c->y(), 6);
}

// The exception leaves the pass half done: items before the null keep their new positions. The
// second layout must not pick up anything from it; its own item goes to 50 - 10 = 40 and the item
// behind the null stays at 0.
TEST(VerticalLayout, NullEntryWithoutVirtualLayoutIsATypeErrorAndTheNextPassIsClean)
{
    auto l = fixedLayout();
    auto a = item(10, 10);
    LayoutItems v{a, nullptr, item(10, 10)};
    EXPECT_THROW(l->layout(v), base::TypeError);
    EXPECT_EQ(a->y(), 0) << "what was placed stays placed";

    // A virtual pass after the failed one aligns only its own items.
    auto vl = base::make<VerticalLayout>();
    vl->setTypicalItemHeight(10);
    vl->setVerticalAlign("bottom");
    auto b = item(10, 10);
    LayoutItems w{b};
    ViewPortBounds bounds;
    bounds.explicitHeight = 50;
    vl->layout(w, &bounds);
    EXPECT_EQ(b->y(), 40);
    EXPECT_EQ(v[2]->y(), 0);
}

// Caching a first height sends change while the outer pass is still running, and the listener
// starts a complete pass on another layout. Working state shared between layout objects would be
// overwritten there, and the outer alignment afterwards would move the wrong items. The outer
// items must still end at 100 - 20 = 80 and the inner ones stay at x 0.
TEST(VerticalLayout, AChangeListenerLayingOutAnotherLayoutDoesNotDisturbThePass)
{
    auto outer = base::make<VerticalLayout>();
    outer->setHasVariableItemDimensions(true);
    outer->setTypicalItemHeight(10);
    outer->setHorizontalAlign("right");
    auto inner = base::make<VerticalLayout>();
    inner->setTypicalItemHeight(10);
    LayoutItems innerItems = items(3, 5, 5);
    // Serves just as the owner object for the listener; its count is not used.
    auto owner = base::make<ChangeCounter>();
    // The callback captures the inner layout and its items by reference, so both have to be alive
    // whenever the outer layout sends change.
    outer->addEventListener(engine::events::Event::CHANGE,
                            engine::events::EventDispatcher::Listener(owner.get(), [&inner, &innerItems] {
                                inner->layout(innerItems);
                            }));
    LayoutItems v{item(20, 10), item(20, 10)};
    ViewPortBounds b;
    b.explicitWidth = 100;
    outer->layout(v, &b);
    EXPECT_EQ(v[0]->x(), 80);
    EXPECT_EQ(v[1]->x(), 80);
    EXPECT_EQ(innerItems[2]->y(), 20);
    EXPECT_EQ(innerItems[2]->x(), 0);
}

// Nine setters with new values give nine events. NaN compares unequal even to itself, so setting
// it twice adds two more: a caller that keeps assigning NaN gets an event every time.
TEST(VerticalLayout, PropertiesThatMoveItemsSendChange)
{
    auto l = base::make<VerticalLayout>();
    auto changes = countChanges(*l);
    l->setGap(0);
    l->setVerticalAlign("top");
    l->setUseVirtualLayout(true);
    EXPECT_EQ(changes->count, 0) << "unchanged values";
    l->setGap(1);
    l->setPaddingTop(1);
    l->setPaddingRight(1);
    l->setPaddingBottom(1);
    l->setPaddingLeft(1);
    l->setVerticalAlign("middle");
    l->setHorizontalAlign("center");
    l->setUseVirtualLayout(false);
    l->setHasVariableItemDimensions(true);
    EXPECT_EQ(changes->count, 9);
    l->setGap(base::NaN);
    l->setGap(base::NaN);
    EXPECT_EQ(changes->count, 11) << "NaN always differs";
    l->setTypicalItemWidth(5);
    l->setTypicalItemHeight(5);
    l->setScrollPositionVerticalAlign("top");
    EXPECT_EQ(changes->count, 11) << "typical sizes and the scroll alignment are silent";
}

// Four rows step by 20 + 5, the last gap comes off and the paddings of 1 + 2 are added: 98. The
// width is 50 + 3 = 53.
TEST(VerticalLayout, MeasureViewPortFromTypicalAndCachedHeights)
{
    auto l = base::make<VerticalLayout>();
    l->setTypicalItemWidth(50);
    l->setTypicalItemHeight(20);
    l->setGap(5);
    l->setPaddingTop(1);
    l->setPaddingBottom(2);
    l->setPaddingLeft(3);
    EXPECT_EQ(l->measureViewPort(4).x, 53);
    EXPECT_EQ(l->measureViewPort(4).y, 4 * 25 - 5 + 3);

    ViewPortBounds b;
    b.maxHeight = 60;
    b.minWidth = 80;
    // The point passed in is filled as well as returned. The maximum cuts 98 to 60 and the minimum
    // raises 53 to 80.
    base::Point given;
    const auto p = l->measureViewPort(4, &b, &given);
    EXPECT_EQ(p.x, 80);
    EXPECT_EQ(p.y, 60);
    EXPECT_EQ(given.y, 60);
    // An explicit size wins over the limits: 7 is returned although the minimum width is 80.
    b.explicitWidth = 7;
    b.explicitHeight = 9;
    EXPECT_EQ(l->measureViewPort(4, &b).x, 7);
    EXPECT_EQ(l->measureViewPort(4, &b).y, 9);

    // A cached height replaces the typical one for its index even though no item is passed to the
    // measurement.
    l->setHasVariableItemDimensions(true);
    l->resetVariableVirtualCacheAtIndex(1, item(1, 100));
    EXPECT_EQ(l->measureViewPort(4).y, 20 + 100 + 20 + 20 + 3 * 5 + 3);
}

// Passing an item stores its height and sends change; leaving the item out removes the entry
// silently. Removal leaves a hole and does not move later entries down, since the cache is keyed
// by item index.
TEST(VerticalLayout, ResetCacheAtIndex)
{
    auto l = base::make<VerticalLayout>();
    l->setHasVariableItemDimensions(true);
    auto changes = countChanges(*l);
    l->resetVariableVirtualCacheAtIndex(2, item(1, 30));
    l->resetVariableVirtualCacheAtIndex(4, item(1, 40));
    EXPECT_EQ(changes->count, 2);
    l->resetVariableVirtualCacheAtIndex(2, item(1, 30));
    EXPECT_EQ(changes->count, 3) << "an unchanged height still sends change";
    l->resetVariableVirtualCacheAtIndex(2);
    EXPECT_EQ(changes->count, 3);
    EXPECT_FALSE(l->heightCache().has(2));
    EXPECT_EQ(l->heightCache().getOr(4, -1), 40) << "other entries keep their places";
    // A negative index stores nothing. This call and the full reset below add one event between
    // them, which takes the count from 3 to 4.
    l->resetVariableVirtualCacheAtIndex(-3, item(1, 5));
    EXPECT_FALSE(l->heightCache().has(-3));
    l->resetVariableVirtualCache();
    EXPECT_EQ(l->heightCache().length(), 0u);
    EXPECT_EQ(changes->count, 4);
}

// At 50 the first row is 50 / 20 rounded down, which is 2, and six indices follow: five rows fill
// 100 and one more covers rows cut at both edges. A top padding of 30 leaves (50 - 30) / 20, so
// the list starts at 1. Near the end the window slides back to keep its six rows, and with fewer
// items than that it holds what there is.
TEST(VerticalLayout, VisibleIndicesWithFixedHeights)
{
    struct Case {
        const char* align;
        int count;
        double scrollY;
        double paddingTop;
        std::vector<std::int32_t> expected;
    };
    const Case cases[] = {
        {"top", 100, 50, 0, range(2, 7)},
        {"top", 100, 0, 0, range(0, 5)},
        {"top", 100, 1990, 0, range(94, 99)},
        {"top", 100, 5000, 0, range(94, 99)}, // past the end: the last page, never beyond the count
        {"top", 100, 50, 30, range(1, 6)},
        {"bottom", 3, 0, 0, range(0, 2)},
        {"middle", 1, 0, 0, range(0, 0)},
        {"top", 0, 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.align) + " count " + std::to_string(c.count) + " scroll " + std::to_string(c.scrollY));
        auto l = base::make<VerticalLayout>();
        l->setTypicalItemHeight(20);
        l->setVerticalAlign(c.align);
        l->setPaddingTop(c.paddingTop);
        // Two stale entries check that the vector is cleared first, also for a count of 0, where
        // it must end up empty.
        std::vector<std::int32_t> given{42, 43};
        l->getVisibleIndicesAtScrollPosition(0, c.scrollY, 100, 100, c.count, given);
        EXPECT_EQ(given, c.expected);
    }
}

// Tall rows can leave few indices in view, so the result is topped up to the number of typical
// rows that fit: 100 / 20 = 5 or 40 / 20 = 2. Indices after the visible ones are added where the
// count allows, otherwise ones before them.
TEST(VerticalLayout, VisibleIndicesWithVariableHeights)
{
    auto l = base::make<VerticalLayout>();
    l->setHasVariableItemDimensions(true);
    l->setTypicalItemHeight(20);
    // Items 0..9 are 20 high except item 3 (100) and item 4 (5).
    l->resetVariableVirtualCacheAtIndex(3, item(1, 100));
    l->resetVariableVirtualCacheAtIndex(4, item(1, 5));
    // Tops: 0, 20, 40, 60, 160, 165, 185 ...
    EXPECT_EQ(l->getVisibleIndicesAtScrollPosition(0, 0, 0, 100, 10), range(0, 4)) << "0..3 show; 4 is added below";
    // At 150 the view port reaches 250: item 3 (60..160) down to item 9 (245..265) show, more than
    // five typical rows, so nothing is added.
    EXPECT_EQ(l->getVisibleIndicesAtScrollPosition(0, 150, 0, 100, 10), range(3, 9));
    // At 70 a 40-high view port shows only item 3: two typical rows' worth are filled, one above.
    EXPECT_EQ(l->getVisibleIndicesAtScrollPosition(0, 70, 0, 40, 10), range(2, 3));
    // At 200 items 6..9 show and the fill goes upward, nothing lying past the count.
    EXPECT_EQ(l->getVisibleIndicesAtScrollPosition(0, 200, 0, 100, 10), range(5, 9));
    // Scrolled past the content nothing shows, and the fill starts from index 0.
    EXPECT_EQ(l->getVisibleIndicesAtScrollPosition(0, 300, 0, 100, 10), range(0, 4));
    EXPECT_TRUE(l->getVisibleIndicesAtScrollPosition(0, 0, 0, 100, 0).empty());
}

// Item 2 starts at 2 * (10 + 5) = 30 and is 10 high in a view of 40. Top scrolls to 30, middle to
// 30 - (40 - 10) / 2 = 15 and bottom to 30 - (40 - 10) = 0. An unknown value acts as top.
TEST(VerticalLayout, ScrollPositionForIndex)
{
    struct Case {
        const char* align;
        double y;
    };
    const Case cases[] = {{"middle", 15}, {"bottom", 0}, {"top", 30}, {"other", 30}};
    for (const Case& c : cases) {
        auto l = fixedLayout(5);
        l->setScrollPositionVerticalAlign(c.align);
        base::Point given;
        const auto p = l->getScrollPositionForIndex(2, items(3, 10, 10), 0, 0, 100, 40, &given);
        EXPECT_EQ(p.x, 0);
        EXPECT_EQ(p.y, c.y) << c.align;
        EXPECT_EQ(given.y, c.y);
    }

    auto l = fixedLayout(5);
    l->setPaddingTop(3);
    l->setScrollPositionVerticalAlign("top");
    EXPECT_EQ(l->getScrollPositionForIndex(-1, {}, 0, 7, 100, 40).y, 7 + 3 - 5) << "a negative index reads nothing";
    l->setScrollPositionVerticalAlign("middle");
    // With no item the height counts as 0, so middle subtracts half of the view, 20, from the same
    // 5.
    EXPECT_EQ(l->getScrollPositionForIndex(-1, {}, 0, 7, 100, 40).y, 5 - 20);

    // Index 3 equals the item count and is already out of range.
    EXPECT_THROW(l->getScrollPositionForIndex(3, items(3, 10, 10), 0, 0, 100, 40), base::RangeError);
    LayoutItems withNull{item(1, 1), nullptr};
    // Virtual layout is off, so the null entry cannot fall back on a typical height.
    EXPECT_THROW(l->getScrollPositionForIndex(1, withNull, 0, 0, 100, 40), base::TypeError);
}

// The three rows before index 3 get their heights in three ways: 50 from the cache although the
// slot is null, 30 measured from the item, and 20 from the typical height. A query therefore
// writes to the cache and can send change.
TEST(VerticalLayout, ScrollPositionForIndexUnderVirtualLayoutUsesAndFillsTheCache)
{
    auto l = base::make<VerticalLayout>();
    l->setHasVariableItemDimensions(true);
    l->setTypicalItemHeight(20);
    l->setScrollPositionVerticalAlign("top");
    l->resetVariableVirtualCacheAtIndex(0, item(1, 50));
    // Attached after the cache was seeded, so the single event counted below comes from measuring
    // item 1 during the query.
    auto changes = countChanges(*l);
    LayoutItems v{nullptr, item(1, 30), nullptr, nullptr};
    EXPECT_EQ(l->getScrollPositionForIndex(3, v, 0, 0, 100, 100).y, 50 + 30 + 20);
    EXPECT_EQ(l->heightCache().getOr(1, -1), 30);
    EXPECT_EQ(changes->count, 1);
}

// A pass told which slots are filled must place those rows and size the content exactly as a
// pass over every slot does, also where adding the step 100,000 times rounds differently from
// multiplying it (steps like 40.1), and with heights learnt per index.
TEST(VerticalLayout, FilledRangePassOverManyItemsMatchesTheFullPass)
{
    struct Case {
        const char* name;
        double typicalHeight;
        double gap;
        double paddingTop;
        double boundsY;
        bool variable;
        const char* verticalAlign;
    };
    const Case cases[] = {
        {"whole", 40, 2, 5, 0, false, VerticalLayout::VERTICAL_ALIGN_TOP},
        {"halves", 40.5, 0.25, 3, -7.5, false, VerticalLayout::VERTICAL_ALIGN_TOP},
        {"inexact step", 40.1, 0.3, 0.7, 0, false, VerticalLayout::VERTICAL_ALIGN_TOP},
        {"negative gap", 40, -50, 0, 0, false, VerticalLayout::VERTICAL_ALIGN_TOP},
        {"negative gap, content shorter, bottom", 40, -50, 0, 0, false, VerticalLayout::VERTICAL_ALIGN_BOTTOM},
        {"variable", 40, 2, 5, 0, true, VerticalLayout::VERTICAL_ALIGN_TOP},
    };
    constexpr int count = 100000;
    constexpr int first = 61234;
    constexpr int filled = 25;

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Builds a fresh layout and fresh items on each call, so heights cached or sizes written
        // by the full pass cannot help the ranged one.
        auto run = [&](bool ranged, std::vector<double>& ys, LayoutBoundsResult& r) {
            auto l = base::make<VerticalLayout>();
            l->setTypicalItemHeight(c.typicalHeight);
            l->setTypicalItemWidth(100);
            l->setGap(c.gap);
            l->setPaddingTop(c.paddingTop);
            l->setVerticalAlign(c.verticalAlign);
            l->setHasVariableItemDimensions(c.variable);
            if (c.variable) {
                // Some heights learnt before and inside the filled stretch.
                for (int i = 3; i < count; i += 997) l->resetVariableVirtualCacheAtIndex(i, item(1, 10 + i % 13));
            }
            LayoutItems v(count);
            for (int i = first; i < first + filled; ++i) v[std::size_t(i)] = item(100, c.variable ? 30 + i % 7 : 1);
            // The range is a promise about where items may be, not that every slot in it is
            // filled, so a null inside must be handled.
            v[first + 10].reset(); // a gap inside the stretch
            ViewPortBounds b;
            b.y = c.boundsY;
            // With a gap of -50 each row steps by -10, so the content height comes to 100000 * -10
            // + 50 = -999950, far below this view; that leaves the bottom case something to shift
            // by.
            b.explicitHeight = 960;
            // The end of the range is exclusive: first + filled is the slot after the last item.
            r = ranged ? l->layoutFilledRange(v, first, first + filled, &b) : l->layout(v, &b);
            // The empty slot is recorded as NaN so that both vectors keep the same index for the
            // same row.
            for (int i = first; i < first + filled; ++i) ys.push_back(v[std::size_t(i)] ? v[std::size_t(i)]->y() : NAN);
        };
        std::vector<double> fullYs;
        std::vector<double> rangedYs;
        LayoutBoundsResult full;
        LayoutBoundsResult ranged;
        run(false, fullYs, full);
        run(true, rangedYs, ranged);
        // Stops the case here if the lengths differ, because the loop below indexes both vectors
        // by the size of the first.
        ASSERT_EQ(fullYs.size(), rangedYs.size());
        for (std::size_t i = 0; i < fullYs.size(); ++i) {
            if (std::isnan(fullYs[i])) continue;
            // Comparing the bits demands the very same double. It fails on a difference in the
            // last place and also tells 0 from -0, which an ordinary comparison treats as equal.
            EXPECT_EQ(std::bit_cast<std::uint64_t>(rangedYs[i]), std::bit_cast<std::uint64_t>(fullYs[i]))
                << "row " << first + int(i) << ": " << rangedYs[i] << " vs " << fullYs[i];
        }
        EXPECT_EQ(std::bit_cast<std::uint64_t>(ranged.contentHeight), std::bit_cast<std::uint64_t>(full.contentHeight))
            << ranged.contentHeight << " vs " << full.contentHeight;
        EXPECT_EQ(ranged.contentWidth, full.contentWidth);
        EXPECT_EQ(ranged.viewPortHeight, full.viewPortHeight);
    }
}

// Slots outside the range count as empty whatever they hold, and a range past the ends is clamped.
TEST(VerticalLayout, FilledRangeOutsideTheItemsIsClamped)
{
    // A typical height of 10 makes each slot worth 10 whether or not it is looked at, so the
    // content stays 30 in both calls below.
    auto l = base::make<VerticalLayout>();
    l->setTypicalItemHeight(10);
    auto a = item(10, 10);
    auto stray = item(10, 10);
    LayoutItems v{stray, nullptr, a};
    stray->setY(-99);
    // The end of 50 is cut to the three slots. Slot 0 lies before the range, so its item keeps y
    // -99, yet it still advances the column and the last item lands at 20.
    auto r = l->layoutFilledRange(v, 1, 50);
    EXPECT_EQ(a->y(), 20);
    EXPECT_EQ(stray->y(), -99);
    EXPECT_EQ(r.contentHeight, 30);
    // Clamped to the slots this range is empty: nothing is placed, but the content is still
    // measured over three typical rows.
    r = l->layoutFilledRange(v, -5, 0);
    EXPECT_EQ(r.contentHeight, 30);
}
