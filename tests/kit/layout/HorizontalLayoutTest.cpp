/*
 * Lays out short rows of items and compares positions, content and view port sizes, visible
 * indices and scroll positions with values worked out by hand. Tests that need real items
 * throughout use fixedLayout(), which turns virtual layout off. The others mostly keep it on, so a
 * null entry stands for an item without a renderer and takes the typical or a cached width.
 * Lookups past the end of the list are observed through a trace sink that TraceLines installs for
 * one scope. The last test compares two ways of laying out the same long list with each other.
 */
#include "kit/layout/HorizontalLayout.h"

#include "LayoutFixture.h"
#include "base/Error.h"
#include "base/Trace.h"

#include <gtest/gtest.h>

#include <string>

using namespace layout_test;
using kit::layout::HorizontalLayout;
using kit::layout::LayoutBoundsResult;
using kit::layout::LayoutItems;
using kit::layout::ViewPortBounds;

namespace {

// Without virtual layout a null entry cannot be replaced by a typical size, so lists given to this
// layout need a real item in each slot that is read.
std::shared_ptr<HorizontalLayout> fixedLayout(double gap = 0)
{
    auto l = base::make<HorizontalLayout>();
    l->setUseVirtualLayout(false);
    l->setGap(gap);
    return l;
}

// Collects trace lines while alive.
struct TraceLines {
    TraceLines()
    {
        // The sink captures this, so the object must stay where it was built while installed; a
        // copy or move would leave the sink pointing at the old one.
        previous = base::setTraceSink([this](std::string_view line) { lines.emplace_back(line); });
    }
    // Runs before the lines are destroyed, so the sink cannot write into a dead vector. Nested
    // instances must end in reverse order for the right sink to come back.
    ~TraceLines() { base::setTraceSink(previous); }
    std::vector<std::string> lines;
    base::TraceSink previous;
};

} // namespace

TEST(HorizontalLayout, PlacesARowAndAlignsIt)
{
    struct Case {
        const char* horizontalAlign;
        const char* verticalAlign;
        double explicitWidth;
        double explicitHeight;
        double shiftX;
        double y;
        double itemHeight;
        double contentHeight;
    };
    // Three items of width 10 with two gaps of 5 make a content width of 40. In a width of 100 the
    // spare 60 shifts the row by 30 for center and 60 for right. In a height of 50 an item 20 high
    // sits at 15 for middle and 30 for bottom, while justify stretches it to 50. Unknown names
    // behave like left and top.
    const Case cases[] = {
        {"left", "top", base::NaN, base::NaN, 0, 0, 20, 20}, {"center", "top", 100, base::NaN, 30, 0, 20, 20},
        {"right", "top", 100, base::NaN, 60, 0, 20, 20},     {"right", "bottom", 100, 50, 60, 30, 20, 20},
        {"left", "middle", 100, 50, 0, 15, 20, 20},          {"left", "justify", 100, 50, 0, 0, 50, 50},
        {"bogus", "bogus", 100, 50, 0, 0, 20, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.horizontalAlign) + "/" + c.verticalAlign);
        auto l = fixedLayout(5);
        l->setHorizontalAlign(c.horizontalAlign);
        l->setVerticalAlign(c.verticalAlign);
        LayoutItems v = items(3, 10, 20);
        ViewPortBounds b;
        // NaN means that no size is given; the view port then takes the content size, as the last
        // two checks expect.
        b.explicitWidth = c.explicitWidth;
        b.explicitHeight = c.explicitHeight;
        const LayoutBoundsResult r = l->layout(v, &b);
        EXPECT_EQ(positions(v), (std::vector<std::pair<double, double>>{
                                    {c.shiftX, c.y}, {15 + c.shiftX, c.y}, {30 + c.shiftX, c.y}}));
        EXPECT_EQ(v[1]->height(), c.itemHeight);
        EXPECT_EQ(r.contentWidth, 40);
        EXPECT_EQ(r.contentHeight, c.contentHeight);
        EXPECT_EQ(r.viewPortWidth, std::isnan(c.explicitWidth) ? 40 : c.explicitWidth);
        EXPECT_EQ(r.viewPortHeight, std::isnan(c.explicitHeight) ? 20 : c.explicitHeight);
    }
}

TEST(HorizontalLayout, VariableVirtualLayoutCachesWidthsOnce)
{
    auto l = base::make<HorizontalLayout>();
    l->setHasVariableItemDimensions(true);
    l->setTypicalItemWidth(20);
    auto changes = countChanges(*l);
    auto a = item(30, 10);
    // The empty slots take the typical width 20, so the real item starts at 20 and the content is
    // 20 + 30 + 20 = 70 wide.
    LayoutItems v{nullptr, a, nullptr};
    const auto r = l->layout(v);
    EXPECT_EQ(a->x(), 20);
    EXPECT_EQ(l->widthCache().getOr(1, -1), 30);
    EXPECT_EQ(changes->count, 1);
    EXPECT_EQ(r.contentWidth, 70);
    EXPECT_EQ(r.contentHeight, 10) << "the typical height -1 loses to the item's";
    l->layout(v);
    // The second pass finds the width 30 already cached and reports no change. Otherwise a
    // listener that answered each change with another pass would never settle.
    EXPECT_EQ(changes->count, 1);
}

TEST(HorizontalLayout, MeasureViewPortAndVisibleIndices)
{
    auto l = base::make<HorizontalLayout>();
    l->setTypicalItemWidth(20);
    l->setTypicalItemHeight(30);
    l->setPaddingTop(2);
    EXPECT_EQ(l->measureViewPort(10).x, 200);
    EXPECT_EQ(l->measureViewPort(10).y, 32);
    // With columns of 20, the view from 50 to 150 starts inside column 2 and ends inside column 7.
    // Both ends of the range are included.
    EXPECT_EQ(l->getVisibleIndicesAtScrollPosition(50, 0, 100, 0, 100), range(2, 7));
    l->setHorizontalAlign("right");
    // Three columns take only 60 of the 100, so all are visible even though right alignment moves
    // them away from the left edge.
    EXPECT_EQ(l->getVisibleIndicesAtScrollPosition(0, 0, 100, 0, 3), range(0, 2));

    l->setHasVariableItemDimensions(true);
    // Index 0 now counts as 100 and the others as the typical 20, so three items measure 100 + 20
    // + 20 = 140.
    l->resetVariableVirtualCacheAtIndex(0, item(100, 1));
    EXPECT_EQ(l->measureViewPort(3).x, 140);
    // Item 0 fills the view port alone; four typical columns' worth are added after it.
    EXPECT_EQ(l->getVisibleIndicesAtScrollPosition(0, 0, 100, 0, 10), range(0, 4));
    // Item 0 ends exactly at the scroll position and is left out. The 100 in view hold five
    // typical columns, 1 to 5.
    EXPECT_EQ(l->getVisibleIndicesAtScrollPosition(100, 0, 100, 0, 10), range(1, 5));
}

TEST(HorizontalLayout, ScrollPositionForIndex)
{
    struct Case {
        const char* align;
        double x;
    };
    // Item 2 starts at 2 * (10 + 5) = 30. In a view 40 wide the spare space is 40 - 10 = 30, so
    // center scrolls to 30 - 15 = 15, right to 30 - 30 = 0 and left to 30.
    for (const Case& c : {Case{"center", 15}, Case{"right", 0}, Case{"left", 30}}) {
        auto l = fixedLayout(5);
        l->setScrollPositionHorizontalAlign(c.align);
        const auto p = l->getScrollPositionForIndex(2, items(3, 10, 10), 0, 0, 40, 100);
        EXPECT_EQ(p.x, c.x) << c.align;
        EXPECT_EQ(p.y, 0);
    }
}

TEST(HorizontalLayout, EntriesPastTheEndAreTracedAndCountAsItemsWithoutRenderers)
{
    {
        TraceLines trace;
        auto l = base::make<HorizontalLayout>();
        l->setTypicalItemWidth(20);
        l->setScrollPositionHorizontalAlign("left");
        LayoutItems v{nullptr, nullptr, nullptr};
        // Indices 3 and 4 lie past the three entries, and each leaves one trace line. The left
        // edge is still computed, as four typical widths of 20.
        EXPECT_EQ(l->getScrollPositionForIndex(4, v, 0, 0, 100, 100).x, 80);
        EXPECT_EQ(trace.lines,
                  (std::vector<std::string>{"getScrollPositionForIndex error", "getScrollPositionForIndex error"}));
    }
    // A missing entry after a real item does not count that item's width again: entries 1 and 2
    // take the typical width (-1 by default), so the left edge of index 2 is 50 - 1.
    for (bool virtualLayout : {true, false}) {
        TraceLines trace;
        auto l = base::make<HorizontalLayout>();
        l->setUseVirtualLayout(virtualLayout);
        l->setScrollPositionHorizontalAlign("left");
        LayoutItems v{item(50, 10)};
        EXPECT_EQ(l->getScrollPositionForIndex(2, v, 0, 0, 100, 100).x, 49) << virtualLayout;
        EXPECT_EQ(trace.lines.size(), 2u);
    }
    // With variable widths a missing entry takes its cached width.
    {
        TraceLines trace;
        auto l = base::make<HorizontalLayout>();
        l->setHasVariableItemDimensions(true);
        l->setTypicalItemWidth(20);
        l->setScrollPositionHorizontalAlign("left");
        l->resetVariableVirtualCacheAtIndex(1, item(70, 1));
        LayoutItems v{item(50, 10)};
        // The real item gives 50 and the cached width of index 1 gives 70. The width of index 2
        // itself does not matter for left alignment.
        EXPECT_EQ(l->getScrollPositionForIndex(2, v, 0, 0, 100, 100).x, 120);
    }
    // A null entry that is present still fails without virtual layout.
    auto l = fixedLayout();
    LayoutItems withNull{item(1, 1), nullptr};
    EXPECT_THROW(l->getScrollPositionForIndex(1, withNull, 0, 0, 40, 40), base::TypeError);
}

// The row shares the column's pass over a filled range: told which slots are filled, it places
// those items and sizes the content exactly as a pass over every slot does, also where adding the
// step many times rounds differently from multiplying it.
TEST(HorizontalLayout, FilledRangePassMatchesTheFullPass)
{
    // The gap 0.3 has no exact binary form, so a sum built up over thousands of slots drifts away
    // from a single product. The second width adds a rounding error of its own.
    for (const double typicalWidth : {40.0, 40.1}) {
        SCOPED_TRACE(typicalWidth);
        constexpr int count = 20000;
        constexpr int first = 12345;
        constexpr int filled = 12;
        // Each run builds a new layout and new items, so no cached state passes between them. The
        // content width goes last into the same list as the positions.
        auto run = [&](bool ranged, std::vector<double>& xs) {
            auto l = base::make<HorizontalLayout>();
            l->setTypicalItemWidth(typicalWidth);
            l->setTypicalItemHeight(30);
            l->setGap(0.3);
            l->setPaddingLeft(0.7);
            LayoutItems v(count);
            for (int i = first; i < first + filled; ++i) v[std::size_t(i)] = item(1, 30);
            ViewPortBounds b;
            b.explicitWidth = 640;
            // The end index is exclusive: slots 12345 to 12356 are filled, with 12345 empty slots
            // before them and 7643 after.
            const LayoutBoundsResult r = ranged ? l->layoutFilledRange(v, first, first + filled, &b) : l->layout(v, &b);
            for (int i = first; i < first + filled; ++i) xs.push_back(v[std::size_t(i)]->x());
            xs.push_back(r.contentWidth);
        };
        std::vector<double> full;
        std::vector<double> ranged;
        run(false, full);
        run(true, ranged);
        // The doubles are compared exactly, without a tolerance, so the ranged pass must reproduce
        // the rounding of the full pass and not just come close.
        EXPECT_EQ(ranged, full);
    }
}
