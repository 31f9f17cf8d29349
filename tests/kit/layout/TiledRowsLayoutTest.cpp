/*
 * Checks a grid layout by running it over small item vectors and comparing coordinates, content
 * size and view port size with values worked out by hand. Tests that place real items mostly
 * switch virtual layout off, so the tile size comes from the items; the query tests mostly use
 * typical tiles of 40 and need no items. In a 100 x 100 view port such tiles give two columns,
 * since 100 / 40 rounds down, and a page of 2 x 2.
 */
#include "kit/layout/TiledRowsLayout.h"

#include "LayoutFixture.h"
#include "base/Error.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using namespace layout_test;
using kit::layout::LayoutBoundsResult;
using kit::layout::LayoutItems;
using kit::layout::TiledRowsLayout;
using kit::layout::ViewPortBounds;

namespace {

using Positions = std::vector<std::pair<double, double>>;
const double kInf = std::numeric_limits<double>::infinity();

// With virtual layout off the tile size is measured from the items, so the entries should be real
// objects unless a test is about null ones.
std::shared_ptr<TiledRowsLayout> fixedLayout()
{
    auto l = base::make<TiledRowsLayout>();
    l->setUseVirtualLayout(false);
    return l;
}

// Origin, minimum and maximum keep their defaults; with both explicit sizes set, the view port has
// exactly this size.
ViewPortBounds explicitSize(double w, double h)
{
    ViewPortBounds b;
    b.explicitWidth = w;
    b.explicitHeight = h;
    return b;
}

// Typical tiles of 40, paddings and gap 0, for the questions a list asks.
std::shared_ptr<TiledRowsLayout> typical40(const char* paging)
{
    // Virtual layout stays on, its default, which is why the typical size alone decides the tile.
    auto l = base::make<TiledRowsLayout>();
    l->setTypicalItemWidth(40);
    l->setTypicalItemHeight(40);
    l->setPaging(paging);
    return l;
}

} // namespace

// The larger side of a 40 x 30 item makes the tile 40 x 40. Four columns fit, taking 4 * 40 + 3 *
// 10 = 190, so the grid shifts right by (200 - 190) / 2 = 5. The 5 in y has another source: a 30
// high item is centred in its 40 high tile. The fifth item wraps to the second row, at 50 + 5 =
// 55.
TEST(TiledRowsLayout, SquareTilesGrowToTheItemsAndTheGridIsCentred)
{
    auto l = fixedLayout();
    l->setGap(10);
    LayoutItems v = items(5, 40, 30);
    const auto b = explicitSize(200, 200);
    const LayoutBoundsResult r = l->layout(v, &b);
    EXPECT_EQ(positions(v), (Positions{{5, 5}, {55, 5}, {105, 5}, {155, 5}, {5, 55}}));
    EXPECT_EQ(r.viewPortWidth, 200);
    EXPECT_EQ(r.viewPortHeight, 200);
    EXPECT_EQ(r.contentWidth, 190);
    EXPECT_EQ(r.contentHeight, 90);
}

// Ten items on pages of four need three pages, each 100 wide, hence a content width of 300.
// Centring happens per page: the 80 wide grid is inset by 10, so the pages start at x 10, 110 and
// 210, and the last one is aligned like a full page although it holds two items.
TEST(TiledRowsLayout, HorizontalPagingAlignsEachPage)
{
    auto l = fixedLayout();
    l->setPaging("horizontal");
    LayoutItems v = items(10, 40, 40);
    const auto b = explicitSize(100, 100);
    const auto r = l->layout(v, &b);
    EXPECT_EQ(positions(v), (Positions{{10, 0}, {50, 0}, {10, 40}, {50, 40}, {110, 0}, {150, 0}, {110, 40}, {150, 40},
                                       {210, 0}, {250, 0}}));
    EXPECT_EQ(r.contentWidth, 300);
    EXPECT_EQ(r.contentHeight, 100);
    EXPECT_EQ(r.viewPortWidth, 100);
    EXPECT_EQ(r.viewPortHeight, 100);
}

// The content width is that of the grid, 80, while the height counts whole pages: 2 * 100.
TEST(TiledRowsLayout, VerticalPagingStacksPages)
{
    auto l = fixedLayout();
    l->setPaging("vertical");
    l->setVerticalAlign("middle");
    LayoutItems v = items(6, 40, 40);
    const auto b = explicitSize(100, 100);
    const auto r = l->layout(v, &b);
    // Pages of 2 x 2 (80 x 80) centred sideways and down in 100 x 100; the second page 100 lower.
    EXPECT_EQ(positions(v), (Positions{{10, 10}, {50, 10}, {10, 50}, {50, 50}, {10, 110}, {50, 110}}));
    EXPECT_EQ(r.contentWidth, 80);
    EXPECT_EQ(r.contentHeight, 200);
}

// The default maximum height is infinite and passes straight into the view port height. The
// content is still finite: ten items in two columns make five rows of 40, which is 200.
TEST(TiledRowsLayout, UnboundedHeightGivesNoPagesAndAnInfiniteViewPort)
{
    auto l = fixedLayout();
    LayoutItems v = items(10, 40, 40);
    ViewPortBounds b;
    b.explicitWidth = 100;
    const auto r = l->layout(v, &b);
    EXPECT_EQ(positions(v), (Positions{{10, 0}, {50, 0}, {10, 40}, {50, 40}, {10, 80}, {50, 80}, {10, 120}, {50, 120},
                                       {10, 160}, {50, 160}}));
    EXPECT_EQ(r.viewPortWidth, 100);
    EXPECT_EQ(r.viewPortHeight, kInf);
    EXPECT_EQ(r.contentWidth, 80);
    EXPECT_EQ(r.contentHeight, 200);
}

// NaN as the maximum means no limit at all, unlike +Infinity. The column count then follows the
// item count, giving a width of 3 * 40 = 120, and the height of 40 is raised to the minimum of 90.
TEST(TiledRowsLayout, WithoutAnyWidthAllItemsLieInOneRow)
{
    auto l = fixedLayout();
    l->setHorizontalAlign("left");
    LayoutItems v = items(3, 40, 40);
    ViewPortBounds b;
    b.maxWidth = base::NaN;
    b.maxHeight = base::NaN;
    b.minHeight = 90;
    const auto r = l->layout(v, &b);
    EXPECT_EQ(positions(v), (Positions{{0, 0}, {40, 0}, {80, 0}}));
    EXPECT_EQ(r.contentWidth, 120);
    EXPECT_EQ(r.viewPortWidth, 120);
    EXPECT_EQ(r.viewPortHeight, 90) << "the minimum holds; there is no upper clamp";
}

// The view port is exactly two tiles wide and one high, so the grid itself does not shift and the
// coordinates show the alignment within the tile alone. Centring the 20 x 10 item gives (40 - 20)
// / 2 = 10 and (40 - 10) / 2 = 15. Justify changes the item's size, and unknown values behave as
// center and middle.
TEST(TiledRowsLayout, ItemsAlignInsideTheirTiles)
{
    struct Case {
        const char* h;
        const char* v;
        double x;
        double y;
        double w;
        double ht;
    };
    // Tiles 40 x 40 (from the larger item), the small item is 20 x 10.
    const Case cases[] = {
        {"left", "top", 0, 0, 20, 10},       {"center", "middle", 10, 15, 20, 10}, {"right", "bottom", 20, 30, 20, 10},
        {"justify", "justify", 0, 0, 40, 40}, {"other", "other", 10, 15, 20, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.h) + "/" + c.v);
        auto l = fixedLayout();
        l->setHorizontalAlign("left");
        l->setTileHorizontalAlign(c.h);
        l->setTileVerticalAlign(c.v);
        auto small = item(20, 10);
        LayoutItems v{small, item(40, 40)};
        const auto b = explicitSize(80, 40);
        l->layout(v, &b);
        EXPECT_EQ(small->x(), c.x);
        EXPECT_EQ(small->y(), c.y);
        EXPECT_EQ(small->width(), c.w);
        EXPECT_EQ(small->height(), c.ht);
    }
}

// Null entries still occupy tiles, so the items sit at indices 1 and 3, both in the second of two
// columns. The first lands at 40 + (40 - 10) / 2 = 55. The oversized one is centred too and spills
// out of its tile: x = 40 + (40 - 100) / 2 = 10 and y = 20 + (20 - 100) / 2 = -20.
TEST(TiledRowsLayout, VirtualLayoutUsesTheTypicalTileAndKeepsNullTiles)
{
    auto l = typical40("none");
    l->setUseSquareTiles(false);
    l->setTypicalItemHeight(20);
    l->setHorizontalAlign("left");
    auto a = item(10, 10);
    auto b = item(100, 100); // bigger than a tile: the tile does not grow under virtual layout
    LayoutItems v{nullptr, a, nullptr, b};
    const auto bounds = explicitSize(80, 200);
    const auto r = l->layout(v, &bounds);
    EXPECT_EQ(a->x(), 55);
    EXPECT_EQ(a->y(), 5);
    EXPECT_EQ(b->x(), 10);
    EXPECT_EQ(b->y(), -20);
    EXPECT_EQ(r.contentHeight, 40);
}

// The null entry keeps its tile, which pushes the third item to the second row at y 40. Alignment
// is the step that dereferences the entries: in 100 the 80 wide grid has 20 to spare, so centring
// has to move the items and meets the null.
TEST(TiledRowsLayout, NullEntryWithoutVirtualLayoutFailsOnlyWhenItsRangeIsShifted)
{
    auto l = fixedLayout();
    l->setHorizontalAlign("left");
    LayoutItems v{item(40, 40), nullptr, item(40, 40)};
    const auto b = explicitSize(80, 200);
    EXPECT_NO_THROW(l->layout(v, &b)) << "the grid fits at the top left: nothing shifts";
    EXPECT_EQ(v[2]->y(), 40);
    l->setHorizontalAlign("center");
    const auto wide = explicitSize(100, 200);
    EXPECT_THROW(l->layout(v, &wide), base::TypeError);
}

// The two indices are inclusive, and the two sizes are the content and the space it is aligned in.
// Bottom moves by 50 - 10 = 40 and centring by (50 - 10) / 2 = 20. Unknown values differ by axis:
// vertically they move nothing, horizontally they centre.
TEST(TiledRowsLayout, ApplyAlignDefaults)
{
    auto l = fixedLayout();
    LayoutItems v = items(2, 10, 10);
    for (const char* value : {"justify", "bogus", "top"}) {
        l->setVerticalAlign(value);
        l->applyVerticalAlign(v, 0, 1, 10, 50);
        EXPECT_EQ(v[0]->y(), 0) << value;
    }
    l->setVerticalAlign("bottom");
    // The range 1 to 1 covers a single item, so the first one must stay at 0.
    l->applyVerticalAlign(v, 1, 1, 10, 50);
    EXPECT_EQ(v[0]->y(), 0);
    EXPECT_EQ(v[1]->y(), 40);
    l->setHorizontalAlign("bogus");
    l->applyHorizontalAlign(v, 0, 1, 10, 50);
    EXPECT_EQ(v[0]->x(), 20) << "an unknown horizontal value centres";
    l->applyHorizontalAlign(v, 0, 1, base::NaN, 50);
    EXPECT_EQ(v[0]->x(), 20) << "a NaN size moves nothing";
    // Index 2 is one past the last of the two items, and the inclusive end reaches it.
    EXPECT_THROW(l->applyHorizontalAlign(v, 0, 2, 10, 50), base::RangeError);
}

// Sizes are computed from the item count and the typical tile, with no items present. At a width
// of 100, five items take three rows of two, so the height is 120.
TEST(TiledRowsLayout, MeasureViewPort)
{
    auto l = typical40("none");
    // The default maximum width is +Infinity, whose column quotient converts to 0 columns.
    EXPECT_EQ(l->measureViewPort(5).x, 0);
    EXPECT_EQ(l->measureViewPort(5).y, 40);
    ViewPortBounds unbounded;
    unbounded.maxWidth = base::NaN;
    EXPECT_EQ(l->measureViewPort(5, &unbounded).x, 200) << "no width at all: one row";
    ViewPortBounds b;
    b.explicitWidth = 100;
    EXPECT_EQ(l->measureViewPort(5, &b).x, 100);
    EXPECT_EQ(l->measureViewPort(5, &b).y, 120);
    l->setPaging("horizontal");
    b.explicitHeight = base::NaN;
    b.maxHeight = 100;
    const auto p = l->measureViewPort(10, &b);
    EXPECT_EQ(p.x, 100);
    EXPECT_EQ(p.y, 100);
    b.explicitWidth = base::NaN;
    b.maxWidth = 100;
    // The maximum width sets the page size here, not a cap on the total: ten items on pages of
    // four give 3 * 100 = 300, while the explicit width above held the result at 100.
    EXPECT_EQ(l->measureViewPort(10, &b).x, 300) << "three pages side by side";
    l->setPaging("vertical");
    EXPECT_EQ(l->measureViewPort(10, &b).y, 300);
}

// With paging the answer is the start of the index's page: at four tiles a page, index 5 is on
// page 1 and gives 100 along the paging axis, while index 3 is still on page 0 and gives 0.
TEST(TiledRowsLayout, ScrollPositionForIndex)
{
    struct Case {
        const char* paging;
        std::int32_t index;
        double x;
        double y;
    };
    const Case cases[] = {
        {"none", 3, 0, 90}, {"none", 4, 0, 110}, {"horizontal", 5, 100, 0}, {"vertical", 5, 0, 100}, {"horizontal", 3, 0, 0},
    };
    for (const Case& c : cases) {
        auto l = typical40(c.paging);
        const auto p = l->getScrollPositionForIndex(c.index, {}, 0, 0, 100, 100);
        EXPECT_EQ(p.x, c.x) << c.paging << " " << c.index;
        EXPECT_EQ(p.y, c.y) << c.paging << " " << c.index;
    }
    auto l = fixedLayout();
    l->setPaging("horizontal");
    // Tiles of 50 from the items: 2 x 2 a page, so index 4 starts page 1 (with typical tiles of 0
    // the column count would convert to 0 and every index would be on page 0).
    EXPECT_EQ(l->getScrollPositionForIndex(4, items(3, 50, 50), 0, 0, 100, 100).x, 100);
}

// Order matters in the comparison. Horizontal pages are walked column by column, so page 1 comes
// as 4, 6, 5, 7, while the other modes count upward. Vertically, at 130 the row from 100 to 140
// still shows and index 4 leads; at 170 that row is gone and index 6 leads.
TEST(TiledRowsLayout, VisibleIndices)
{
    struct Case {
        const char* paging;
        double scrollX;
        double scrollY;
        std::vector<std::int32_t> expected;
    };
    const Case cases[] = {
        {"none", 0, 50, range(2, 10)},
        {"none", 0, 0, range(0, 8)},
        {"horizontal", 100, 0, {4, 6, 5, 7, 8, 10, 9, 11}},
        {"horizontal", 0, 0, {0, 2, 1, 3, 4, 6, 5, 7}},
        // 30 past page 0 the gap before page 1's first column still shows: page 0 from its start.
        {"horizontal", 30, 0, {0, 2, 1, 3, 4, 6, 5, 7}},
        // 30 before page 1: page 0's right column, page 1, then page 2's first column.
        {"horizontal", 70, 0, {1, 3, 4, 6, 5, 7, 8, 10}},
        {"vertical", 0, 100, range(4, 11)},
        {"vertical", 0, 0, range(0, 7)},
        {"vertical", 0, 130, range(4, 11)},
        {"vertical", 0, 170, range(6, 13)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.paging) + " " + std::to_string(c.scrollX) + "," + std::to_string(c.scrollY));
        auto l = typical40(c.paging);
        // The stale 99 shows that the vector passed in is replaced, not appended to.
        std::vector<std::int32_t> given{99};
        l->getVisibleIndicesAtScrollPosition(c.scrollX, c.scrollY, 100, 100, 20, given);
        EXPECT_EQ(given, c.expected);
    }
}

TEST(TiledRowsLayout, HorizontalPagingWalkEndsWhenTheRowCountConvertsToZero)
{
    // An unbounded height makes the row quotient infinite (count 0); a zero tile makes the
    // column and row quotients infinite. Either way the walk finishes, one index per row.
    auto tall = typical40("horizontal");
    EXPECT_EQ(tall->getVisibleIndicesAtScrollPosition(0, 0, 100, kInf, 20), range(0, 3));
    EXPECT_EQ(tall->getVisibleIndicesAtScrollPosition(0, 0, 100, base::NaN, 20), range(0, 3));

    auto zero = base::make<TiledRowsLayout>();
    zero->setPaging("horizontal");
    EXPECT_EQ(zero->getVisibleIndicesAtScrollPosition(0, 0, 100, 100, 20).size(), 2u);
}

// The first three setters repeat the defaults and stay silent. Each of the twelve real changes
// that follow sends one event.
TEST(TiledRowsLayout, PropertiesThatMoveItemsSendChange)
{
    auto l = base::make<TiledRowsLayout>();
    auto changes = countChanges(*l);
    l->setHorizontalAlign("center");
    l->setPaging("none");
    l->setUseSquareTiles(true);
    EXPECT_EQ(changes->count, 0);
    l->setGap(1);
    l->setPaddingTop(1);
    l->setPaddingRight(1);
    l->setPaddingBottom(1);
    l->setPaddingLeft(1);
    l->setVerticalAlign("bottom");
    l->setHorizontalAlign("left");
    l->setTileVerticalAlign("top");
    l->setTileHorizontalAlign("left");
    l->setPaging("vertical");
    l->setUseSquareTiles(false);
    l->setUseVirtualLayout(false);
    EXPECT_EQ(changes->count, 12);
    // Typical sizes send nothing, so whoever changes them has to trigger a new pass by other
    // means.
    l->setTypicalItemWidth(3);
    l->setTypicalItemHeight(3);
    EXPECT_EQ(changes->count, 12);
}
