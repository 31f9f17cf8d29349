/*
 * Places items in a grid of equally sized tiles, row by row, as one tall run or as pages lying
 * side by side or stacked. tileSize() fixes the tile and gridCounts() the columns and rows;
 * layout() then walks the items once, putting each in its tile, and shifts finished pages, or the
 * whole grid when unpaged, to their alignment. measureViewPort() repeats the row and page steps of
 * that walk without touching items, so the two loops have to change together. The scroll methods
 * work out columns and rows again from the view port size they are given, with the same division
 * as gridCounts().
 */
#include "kit/layout/TiledRowsLayout.h"

#include "base/Error.h"
#include "base/Numbers.h"
#include "engine/display/DisplayObject.h"
#include "kit/layout/LayoutScratch.h"

#include <cmath>
#include <memory>
#include <string>

namespace kit::layout {

using base::maxNum;
using base::toInt32;
using engine::display::DisplayObject;

namespace {

// 32-bit integer arithmetic that wraps, as the counts of the grid do.
std::int32_t wrapMul(std::int32_t a, std::int32_t b)
{
    // Signed overflow is undefined in C++, so the product is formed in unsigned arithmetic and
    // converted back: 65536 * 32768 gives -2147483648. A count made this way can therefore be
    // negative or 0 for huge grids.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}
std::int32_t wrapAdd(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

// The two overloads let shiftItems() read both the caller's shared pointers and the raw pointers
// gathered in the scratch list; neither takes ownership.
DisplayObject* entryOf(const std::shared_ptr<DisplayObject>& p)
{
    return p.get();
}
DisplayObject* entryOf(DisplayObject* p)
{
    return p;
}

// Backs the list of items placed by layout(), one storage for all instances of the layout. The
// entries are raw pointers that stay valid only as long as something else owns the items.
LayoutScratch::Shared sPlacedItems;

} // namespace

// The size shared by all cells of one pass; the gap is not part of it.
struct TiledRowsLayout::Tile {
    double width;
    double height;
};

// The counts are at least 1 before their conversion to int. availableWidth and availableHeight are
// NaN when the bounds give neither an explicit nor a maximum size, so they need an isSet() test
// before use.
struct TiledRowsLayout::Grid {
    std::int32_t columns;
    std::int32_t rows;
    std::int32_t perPage;
    double availableWidth;
    double availableHeight;
};

// The string is passed on without a check against the known constants; in layout() a value that
// matches none of them centers the item in its tile, for both tile alignments.
void TiledRowsLayout::setTileVerticalAlign(std::string_view value)
{
    change(_tileVerticalAlign, value);
}
void TiledRowsLayout::setTileHorizontalAlign(std::string_view value)
{
    change(_tileHorizontalAlign, value);
}
void TiledRowsLayout::setPaging(std::string_view value)
{
    change(_paging, value);
}
void TiledRowsLayout::setUseSquareTiles(bool value)
{
    change(_useSquareTiles, value);
}

// Without scannedItems the tile is the typical size alone. With them the typical size is the lower
// limit and the largest item sets the tile; null entries are skipped. Square tiles take the larger
// side for both: a typical size of 40 x 60 with an item of 80 x 50 gives 80 x 80.
TiledRowsLayout::Tile TiledRowsLayout::tileSize(const LayoutItems* scannedItems) const
{
    Tile t{};
    if (_useSquareTiles) {
        t.width = maxNum(maxNum(0, _typicalItemWidth), _typicalItemHeight);
        t.height = t.width;
    } else {
        t.width = _typicalItemWidth;
        t.height = _typicalItemHeight;
    }
    if (!scannedItems) return t;
    for (const auto& item : *scannedItems) {
        if (!item) continue;
        if (_useSquareTiles) {
            t.width = maxNum(maxNum(t.width, item->width()), item->height());
            t.height = maxNum(t.width, t.height);
        } else {
            t.width = maxNum(t.width, item->width());
            t.height = maxNum(t.height, item->height());
        }
    }
    return t;
}

TiledRowsLayout::Grid TiledRowsLayout::gridCounts(const ViewPortBounds& b, const Tile& tile,
                                                  std::int32_t itemCount) const
{
    Grid g{};
    // With no width to fit into, all items go in a single row.
    g.columns = toInt32(maxNum(1, itemCount));
    g.availableWidth = base::NaN;
    const double across = isSet(b.explicitWidth) ? b.explicitWidth : b.maxWidth;
    if (isSet(across)) {
        g.availableWidth = across;
        // n tiles need only n - 1 gaps, so one gap is added to the room before dividing. With
        // width 340, paddings of 10, gap 5 and tiles 60 wide, 325 / 65 gives 5 columns; without
        // the added gap 320 / 65 would drop to 4. The fraction is cut off, and a tile wider than
        // the room still gets one column.
        g.columns = toInt32(maxNum(1, (across - _paddingLeft - _paddingRight + _gap) / (tile.width + _gap)));
    }
    g.rows = 1;
    g.availableHeight = base::NaN;
    const double down = isSet(b.explicitHeight) ? b.explicitHeight : b.maxHeight;
    if (isSet(down)) {
        g.availableHeight = down;
        g.rows = toInt32(maxNum(1, (down - _paddingTop - _paddingBottom + _gap) / (tile.height + _gap)));
    }
    g.perPage = wrapMul(g.columns, g.rows);
    return g;
}

// Gives how far content moves right inside the available width. The negated comparison also
// returns 0 when either value is NaN or the content is wider. Any alignment other than right and
// left centers, whereas verticalShift() leaves unmatched values at the top.
double TiledRowsLayout::horizontalShift(double contentWidth, double availableWidth) const
{
    if (!(contentWidth < availableWidth)) return 0;
    if (_horizontalAlign == HORIZONTAL_ALIGN_RIGHT) return availableWidth - contentWidth;
    if (_horizontalAlign == HORIZONTAL_ALIGN_LEFT) return 0;
    return (availableWidth - contentWidth) * 0.5;
}

double TiledRowsLayout::verticalShift(double contentHeight, double availableHeight) const
{
    if (!(contentHeight < availableHeight)) return 0;
    if (_verticalAlign == VERTICAL_ALIGN_BOTTOM) return availableHeight - contentHeight;
    if (_verticalAlign == VERTICAL_ALIGN_MIDDLE) return (availableHeight - contentHeight) * 0.5;
    return 0;
}

// Moves entries from ... to, both inclusive; a range with to = from - 1 does nothing. A shift of
// zero returns before any entry is looked at, so a null or out-of-range entry raises an error only
// when there is something to move, and entries before it stay moved.
template <typename List>
void TiledRowsLayout::shiftItems(const List& list, std::int64_t from, std::int64_t to, double dx, double dy)
{
    if (dx == 0 && dy == 0) return;
    for (std::int64_t i = from; i <= to; ++i) {
        if (i < 0 || static_cast<std::size_t>(i) >= list.size())
            throw base::RangeError(
                "The index " + std::to_string(i) + " is out of range " + std::to_string(list.size()) + ".", 1125);
        DisplayObject* item = entryOf(list[static_cast<std::size_t>(i)]);
        if (!item) throwNullItem();
        if (dx != 0) item->setX(item->x() + dx);
        if (dy != 0) item->setY(item->y() + dy);
    }
}

void TiledRowsLayout::applyHorizontalAlign(const LayoutItems& items, std::int32_t from, std::int32_t to,
                                           double contentWidth, double availableWidth) const
{
    shiftItems(items, from, to, horizontalShift(contentWidth, availableWidth), 0);
}

void TiledRowsLayout::applyVerticalAlign(const LayoutItems& items, std::int32_t from, std::int32_t to,
                                         double contentHeight, double availableHeight) const
{
    shiftItems(items, from, to, 0, verticalShift(contentHeight, availableHeight));
}

LayoutBoundsResult TiledRowsLayout::layout(const LayoutItems& items, const ViewPortBounds* bounds,
                                           LayoutBoundsResult* result)
{
    const ViewPortBounds b = bounds ? *bounds : ViewPortBounds{};
    LayoutScratch scratch(sPlacedItems);
    auto& placed = scratch.items();
    const auto n = static_cast<std::int32_t>(items.size());
    // Under virtual layout the items present are only some of them, so their sizes must not
    // influence the tile: it would change as items come and go.
    const Tile t = tileSize(_useVirtualLayout ? nullptr : &items);
    const Grid g = gridCounts(b, t, n);
    const bool horizontalPaging = _paging == PAGING_HORIZONTAL;
    const bool verticalPaging = _paging == PAGING_VERTICAL;
    const bool paged = _paging != PAGING_NONE;

    const double totalPageWidth = g.columns * (t.width + _gap) - _gap + _paddingLeft + _paddingRight;
    const double totalPageHeight = g.rows * (t.height + _gap) - _gap + _paddingTop + _paddingBottom;
    // An unset size falls back to the grid's own size, which makes the shift along that axis 0.
    const double pageWidth = isSet(g.availableWidth) ? g.availableWidth : totalPageWidth;
    const double pageHeight = isSet(g.availableHeight) ? g.availableHeight : totalPageHeight;

    // Aligns one finished page: the items placed since the last page under virtual layout, else
    // the range of items given.
    const auto alignPage = [&](std::int64_t from, std::int64_t to) {
        // The shift is taken from the full grid of a page, not from the items on it, so a
        // half-filled last page lines up with the others. Four columns of 60 with gap 5 and
        // paddings of 10 make 275; centered in 320 each page moves by 22.5.
        const double dx = horizontalShift(totalPageWidth, pageWidth);
        const double dy = verticalShift(totalPageHeight, pageHeight);
        if (_useVirtualLayout)
            shiftItems(placed, 0, static_cast<std::int64_t>(placed.size()) - 1, dx, dy);
        else
            shiftItems(items, from, to, dx, dy);
    };

    const double startX = b.x + _paddingLeft;
    const double startY = b.y + _paddingTop;
    double rowStartX = startX;
    double positionX = startX;
    double positionY = startY;
    std::int32_t pageIndex = 0;
    std::int32_t nextPageStart = g.perPage;
    for (std::int32_t i = 0; i < n; ++i) {
        // std::fmod yields NaN for a column count of 0, so no row ever wraps, where an integer %
        // would be undefined. The row step has to come before the page step: a page start is also
        // a row start, and paging then overwrites the position this step has advanced.
        if (i != 0 && std::fmod(static_cast<double>(i), static_cast<double>(g.columns)) == 0) {
            positionX = rowStartX;
            positionY += t.height + _gap;
        }
        if (i == nextPageStart) {
            if (paged) {
                // The items are aligned before the page origin moves on, and the list is emptied
                // so that the next page's shift does not move these items again.
                alignPage(std::int64_t{i} - g.perPage, std::int64_t{i} - 1);
                placed.clear();
            }
            ++pageIndex;
            nextPageStart = wrapAdd(nextPageStart, g.perPage);
            if (horizontalPaging) {
                // Each page begins a whole view port further right: with a width of 320, page
                // index 2 starts its rows 640 after the first page's.
                rowStartX = startX + g.availableWidth * pageIndex;
                positionX = rowStartX;
                positionY = startY;
            } else if (verticalPaging) {
                positionY = startY + g.availableHeight * pageIndex;
            }
        }
        // A null entry leaves its tile empty; the position still advances past it, so later items
        // keep their places.
        if (DisplayObject* item = items[static_cast<std::size_t>(i)].get()) {
            if (_tileHorizontalAlign == TILE_HORIZONTAL_ALIGN_JUSTIFY) {
                item->setX(positionX);
                item->setWidth(t.width);
            } else if (_tileHorizontalAlign == TILE_HORIZONTAL_ALIGN_LEFT) {
                item->setX(positionX);
            } else if (_tileHorizontalAlign == TILE_HORIZONTAL_ALIGN_RIGHT) {
                // Under virtual layout an item can be wider than the typical tile; the offset is
                // then negative and the item sticks out to the left, or on both sides when
                // centered.
                item->setX(positionX + t.width - item->width());
            } else {
                item->setX(positionX + (t.width - item->width()) * 0.5);
            }
            if (_tileVerticalAlign == TILE_VERTICAL_ALIGN_JUSTIFY) {
                item->setY(positionY);
                item->setHeight(t.height);
            } else if (_tileVerticalAlign == TILE_VERTICAL_ALIGN_TOP) {
                item->setY(positionY);
            } else if (_tileVerticalAlign == TILE_VERTICAL_ALIGN_BOTTOM) {
                item->setY(positionY + t.height - item->height());
            } else {
                item->setY(positionY + (t.height - item->height()) * 0.5);
            }
            // Only non-null items are collected, so shiftItems() can run over this list where the
            // item vector itself has null entries.
            if (_useVirtualLayout) placed.push_back(item);
        }
        positionX += t.width + _gap;
    }
    // The loop closes a page only on reaching the first item of the next, so the last page is
    // still open, even when it is full. With 30 items and 12 per page it covers entries 24 ... 29;
    // with no items the range is empty.
    if (paged) alignPage(std::int64_t{nextPageStart} - g.perPage, std::int64_t{n} - 1);

    const double pages = std::ceil(static_cast<double>(n) / g.perPage);
    const double totalWidth = isSet(g.availableWidth) && horizontalPaging ? pages * g.availableWidth : totalPageWidth;
    // positionY is the top of the last row reached. An empty list still counts one row of tiles.
    double totalHeight = positionY + t.height + _paddingBottom;
    if (isSet(g.availableHeight)) {
        if (horizontalPaging)
            totalHeight = g.availableHeight;
        else if (verticalPaging)
            totalHeight = pages * g.availableHeight;
    }
    const double availableWidth = isSet(g.availableWidth) ? g.availableWidth : totalWidth;
    const double availableHeight = isSet(g.availableHeight) ? g.availableHeight : totalHeight;
    const double viewPortWidth = maxNum(b.minWidth, availableWidth);
    const double viewPortHeight = maxNum(b.minHeight, availableHeight);

    // Unpaged content can be aligned only now, since its height is known once the last row is
    // placed. It is measured against the view port including the minimum sizes, while pages use
    // the available size.
    if (!paged) {
        const double dx = horizontalShift(totalWidth, viewPortWidth);
        const double dy = verticalShift(totalHeight, viewPortHeight);
        if (_useVirtualLayout)
            shiftItems(placed, 0, static_cast<std::int64_t>(placed.size()) - 1, dx, dy);
        else
            shiftItems(items, 0, std::int64_t{n} - 1, dx, dy);
    }

    LayoutBoundsResult out;
    out.viewPortWidth = viewPortWidth;
    out.viewPortHeight = viewPortHeight;
    out.contentWidth = totalWidth;
    out.contentHeight = totalHeight;
    if (result) *result = out;
    return out;
}

// Two explicit sizes are returned as they are, without regard to the minimums. Otherwise the tile
// comes from the typical sizes even when virtual layout is off, so layout() can arrive at a larger
// grid if real items exceed them.
base::Point TiledRowsLayout::measureViewPort(std::int32_t itemCount, const ViewPortBounds* bounds, base::Point* result)
{
    const ViewPortBounds b = bounds ? *bounds : ViewPortBounds{};
    base::Point out;
    if (isSet(b.explicitWidth) && isSet(b.explicitHeight)) {
        out = {b.explicitWidth, b.explicitHeight};
        if (result) *result = out;
        return out;
    }
    const Tile t = tileSize(nullptr);
    const Grid g = gridCounts(b, t, itemCount);
    const bool horizontalPaging = _paging == PAGING_HORIZONTAL;
    const bool verticalPaging = _paging == PAGING_VERTICAL;

    const double startY = b.y + _paddingTop;
    double positionY = startY;
    std::int32_t pageIndex = 0;
    std::int32_t nextPageStart = g.perPage;
    for (std::int32_t i = 0; i < itemCount; ++i) {
        if (i != 0 && std::fmod(static_cast<double>(i), static_cast<double>(g.columns)) == 0)
            positionY += t.height + _gap;
        if (i == nextPageStart) {
            ++pageIndex;
            nextPageStart = wrapAdd(nextPageStart, g.perPage);
            if (horizontalPaging)
                positionY = startY;
            else if (verticalPaging)
                positionY = startY + g.availableHeight * pageIndex;
        }
    }

    const double pages = std::ceil(static_cast<double>(itemCount) / g.perPage);
    const double totalWidth = isSet(g.availableWidth) && horizontalPaging
                                  ? pages * g.availableWidth
                                  : g.columns * (t.width + _gap) - _gap + _paddingLeft + _paddingRight;
    double totalHeight = positionY + t.height + _paddingBottom;
    if (isSet(g.availableHeight)) {
        if (horizontalPaging)
            totalHeight = g.availableHeight;
        else if (verticalPaging)
            totalHeight = pages * g.availableHeight;
    }
    // An explicit size wins over the minimum. The maximum only limits how many tiles fit and does
    // not cap the result: one tile wider than maxWidth reports its full width plus paddings.
    out.x = isSet(b.explicitWidth) ? b.explicitWidth : maxNum(b.minWidth, totalWidth);
    out.y = isSet(b.explicitHeight) ? b.explicitHeight : maxNum(b.minHeight, totalHeight);
    if (result) *result = out;
    return out;
}

// Items are read only for their sizes, and only without virtual layout; the index is not checked
// against them. The current scroll position x, y plays no part.
base::Point TiledRowsLayout::getScrollPositionForIndex(std::int32_t index, const LayoutItems& items, double x, double y,
                                                       double width, double height, base::Point* result)
{
    const Tile t = tileSize(_useVirtualLayout ? nullptr : &items);
    const std::int32_t columns = toInt32(maxNum(1, (width - _paddingLeft - _paddingRight + _gap) / (t.width + _gap)));
    base::Point out;
    if (_paging == PAGING_NONE) {
        // index / columns is not rounded down: an index inside a row lies between rows.
        out = {0, _paddingTop + (t.height + _gap) * index / columns + (height - t.height) * 0.5};
    } else {
        const std::int32_t rows =
            toInt32(maxNum(1, (height - _paddingTop - _paddingBottom + _gap) / (t.height + _gap)));
        // Cutting off the fraction gives the page holding the item: index 30 on pages of 4 x 3 is
        // 2.5, so page 2, and with a width of 320 the position is 640. The product is formed in
        // double and does not wrap.
        const double page = toInt32(index / (static_cast<double>(columns) * rows));
        if (_paging == PAGING_HORIZONTAL)
            out = {page * width, 0};
        else
            out = {0, page * height};
    }
    if (result) *result = out;
    return out;
}

// Replaces the contents of result. Tiles have the typical size here, whatever the items measure.
// itemCount enters only the unpaged alignment offset and does not clip the result, so indices
// below 0 or from itemCount on can appear.
void TiledRowsLayout::getVisibleIndicesAtScrollPosition(double scrollX, double scrollY, double width, double height,
                                                        std::int32_t itemCount, std::vector<std::int32_t>& result)
{
    result.clear();
    const Tile t = tileSize(nullptr);
    const double step = t.height + _gap;
    std::int32_t columns = toInt32(maxNum(1, (width - _paddingLeft - _paddingRight + _gap) / (t.width + _gap)));

    if (_paging == PAGING_NONE) {
        const double contentHeight = std::ceil(static_cast<double>(itemCount) / columns) * step - _gap;
        double offset = 0;
        // layout() moves short content down, so the first row must be counted back by the rows
        // that shift spans, rounded up. Two rows of 60 with gap 5 are 125 high; in a height of 400
        // the spare 275 is 4.2 steps, giving 5 for bottom and 3 for middle.
        if (height > contentHeight) {
            if (_verticalAlign == VERTICAL_ALIGN_BOTTOM)
                offset = toInt32(std::ceil((height - contentHeight) / step));
            else if (_verticalAlign == VERTICAL_ALIGN_MIDDLE)
                offset = toInt32(std::ceil((height - contentHeight) / step * 0.5));
        }
        const std::int32_t firstRow = toInt32(std::floor((scrollY - _paddingTop + _gap) / step) - offset);
        // The extra row covers one cut off at the top. With step 65, gap 5, top padding 10, height
        // 200, scrollY 205, 4 columns and no offset, the first row is 3 and the count 4, so the
        // indices run from 12 to 28; the end is inclusive.
        const std::int32_t rowCount = toInt32(std::ceil((height - _paddingTop + _gap) / step) + 1);
        const std::int32_t start = wrapMul(firstRow, columns);
        const std::int32_t end = toInt32(start + static_cast<double>(columns) * rowCount);
        // The counter is 64 bits wide because with end at the largest 32-bit value a 32-bit
        // counter could never pass it.
        for (std::int64_t k = start; k <= end; ++k) result.push_back(static_cast<std::int32_t>(k));
        return;
    }

    std::int32_t rows = toInt32(maxNum(1, (height - _paddingTop - _paddingBottom + _gap) / step));

    if (_paging == PAGING_HORIZONTAL) {
        // The column walk below finishes a column every `rows` indices and stops after
        // columns + 2 columns. A count that converted to 0 (a row step of 0, a height of
        // +Infinity or NaN) or wrapped below 0 would never finish one, so it counts as 1.
        if (rows < 1) rows = 1;
        if (columns < 0) columns = 1;
        const double perPage = static_cast<double>(columns) * rows;
        // The nearest page is the reference, so offsetX is negative when the page before it still
        // shows and positive when this one is partly scrolled out.
        const double page = toInt32(base::roundHalfUp(scrollX / width));
        std::int32_t start = toInt32(page * perPage);

        const double rowWidth = columns * (t.width + _gap) - _gap;
        const double spare = width - _paddingLeft - _paddingRight - rowWidth;
        double leftSpace = 0;
        double rightSpace = 0;
        // The empty strip beside the columns is discounted below, so that scrolling across it does
        // not count as passing a column.
        if (rowWidth < width) {
            if (_horizontalAlign == HORIZONTAL_ALIGN_RIGHT) {
                leftSpace = spare;
            } else if (_horizontalAlign == HORIZONTAL_ALIGN_CENTER) {
                leftSpace = rightSpace = spare * 0.5;
            } else if (_horizontalAlign == HORIZONTAL_ALIGN_LEFT) {
                rightSpace = spare;
            }
        }

        const double offsetX = scrollX - page * width;
        std::int32_t e = 0;
        if (offsetX < 0) {
            // Part of the previous page shows: start that many columns before this page.
            e = toInt32(-1 - std::floor(maxNum(0, -offsetX - _paddingRight - rightSpace) / (t.width + _gap)));
            // Goes back to the previous page's first row, then |e| columns from its end. With 4 x
            // 3 pages, page 2 starts at 24; e = -1 gives 24 + 4 - 12 - 1 = 15, the last column of
            // page 1.
            start = toInt32(start + columns - perPage + e);
        } else if (offsetX > 0) {
            e = toInt32(std::floor(maxNum(0, offsetX - _paddingLeft - leftSpace) / (t.width + _gap)));
            start = wrapAdd(start, e);
        }

        // Before the first page there is no column to step back to, so the walk starts at index 0
        // in column 0; index is clamped to match.
        const std::int32_t ePrime = start < 0 ? 0 : e;
        std::int32_t column = toInt32(std::fmod(static_cast<double>(columns) + ePrime, columns));
        std::int32_t stopColumn = toInt32(static_cast<double>(column) + columns + 2);
        double index = start > 0 ? start : 0;
        double pageStart = toInt32(toInt32(index / perPage) * perPage);
        std::int32_t k = 0;
        // Indices come out column by column, not ascending. Starting at 15 on 4 x 3 pages: 15, 19,
        // 23, then 24, 28, 32 on the next page, and so on for columns + 2 = 6 columns. Crossing a
        // page resets column to 0, so stopColumn drops by the same amount to keep the total.
        do {
            result.push_back(toInt32(index));
            ++k;
            if (k == rows) {
                ++column;
                if (column == columns) {
                    pageStart = toInt32(pageStart + perPage);
                    stopColumn -= columns;
                    column = 0;
                }
                // One row too high on purpose: the shared step at the end of the loop adds columns
                // back.
                index = toInt32(pageStart + column - columns);
                k = 0;
            }
            index += columns;
        } while (column != stopColumn);
        return;
    }

    // Vertical paging (and any other value).
    const double perPage = static_cast<double>(columns) * rows;
    const double page = toInt32(base::roundHalfUp(scrollY / height));
    std::int32_t start = toInt32(page * perPage);
    // On the first page, or before it, there are no earlier rows to add and the range starts at
    // the page itself.
    if (start >= 1) {
        const double offsetY = scrollY - page * height;
        if (offsetY < 0)
            start = toInt32(start - columns * std::ceil((-offsetY - _paddingBottom) / step));
        else if (offsetY > 0)
            start = toInt32(start + columns * std::floor((offsetY - _paddingTop) / step));
    }
    // A page plus two rows, to cover rows cut off at both edges. With step 65, paddings of 10,
    // height 210 and scrollY 350 on 4 x 3 pages, page 2 starts at 24, one row back is 20, and the
    // range is 20 ... 39.
    const std::int32_t end = toInt32(start + perPage + 2.0 * columns - 1);
    for (std::int64_t k = start; k <= end; ++k) result.push_back(static_cast<std::int32_t>(k));
}

} // namespace kit::layout
