#pragma once
// Places items in a grid of equal tiles, row by row, left to right and top to bottom in vector
// order, optionally cut into pages that lie side by side ("horizontal" paging) or one below the
// other ("vertical"). The tile size is the typical item size (under square tiles the larger of its
// sides), grown to fit every item when virtual layout is off. Each item is aligned inside its
// tile; the rows of each page, or of the whole grid without paging, are aligned inside the view
// port. One gap separates both columns and rows.
//
// The layout keeps no cache: under virtual layout the tile size comes from the typical size alone.
// Its visible indices may lie outside 0 ... count - 1 and, under horizontal paging, run column by
// column; the owner skips indices outside its data.
//
// Counts follow the 32-bit conversion: a grid with no explicit and no finite maximum size on an
// axis gets a count of 0 there, so perPage is 0 and only index 0 starts a page.
#include "kit/layout/IVirtualLayout.h"
#include "kit/layout/LayoutBase.h"

#include <string>
#include <string_view>

namespace kit::layout {

class TiledRowsLayout : public LayoutBase<IVirtualLayout> {
public:
    static constexpr const char* TILE_VERTICAL_ALIGN_TOP = "top";
    static constexpr const char* TILE_VERTICAL_ALIGN_MIDDLE = "middle";
    static constexpr const char* TILE_VERTICAL_ALIGN_BOTTOM = "bottom";
    static constexpr const char* TILE_VERTICAL_ALIGN_JUSTIFY = "justify";
    static constexpr const char* TILE_HORIZONTAL_ALIGN_LEFT = "left";
    static constexpr const char* TILE_HORIZONTAL_ALIGN_CENTER = "center";
    static constexpr const char* TILE_HORIZONTAL_ALIGN_RIGHT = "right";
    static constexpr const char* TILE_HORIZONTAL_ALIGN_JUSTIFY = "justify";
    static constexpr const char* PAGING_HORIZONTAL = "horizontal";
    static constexpr const char* PAGING_VERTICAL = "vertical";
    static constexpr const char* PAGING_NONE = "none";

    TiledRowsLayout() : LayoutBase(HORIZONTAL_ALIGN_CENTER, 0) {}

    // The rows sit in the view port by verticalAlign, "top", "middle" or "bottom" (anything else
    // keeps the top), and by horizontalAlign, "left", "center" or "right" (anything else centres).

    const std::string& tileVerticalAlign() const { return _tileVerticalAlign; }
    void setTileVerticalAlign(std::string_view value);
    const std::string& tileHorizontalAlign() const { return _tileHorizontalAlign; }
    void setTileHorizontalAlign(std::string_view value);
    const std::string& paging() const { return _paging; }
    void setPaging(std::string_view value);
    bool useSquareTiles() const { return _useSquareTiles; }
    void setUseSquareTiles(bool value);

    // Without virtual layout a null entry keeps its tile empty, but aligning a range that holds
    // it fails with TypeError.
    LayoutBoundsResult layout(const LayoutItems& items, const ViewPortBounds* bounds = nullptr,
                              LayoutBoundsResult* result = nullptr) override;
    base::Point measureViewPort(std::int32_t itemCount, const ViewPortBounds* bounds = nullptr,
                                base::Point* result = nullptr) override;
    // Not clamped to the item count. Under horizontal paging the indices run column by column over
    // the page in view and the columns around it.
    using IVirtualLayout::getVisibleIndicesAtScrollPosition;
    void getVisibleIndicesAtScrollPosition(double scrollX, double scrollY, double width, double height,
                                           std::int32_t itemCount, std::vector<std::int32_t>& result) override;
    // x and y play no part.
    base::Point getScrollPositionForIndex(std::int32_t index, const LayoutItems& items, double x, double y,
                                          double width, double height, base::Point* result = nullptr) override;

    // Shift the items from .. to (inclusive) to align content of the given size inside the
    // available size, by horizontalAlign and verticalAlign. Nothing moves when the content is not
    // smaller. An index outside items raises RangeError, a null entry TypeError.
    void applyHorizontalAlign(const LayoutItems& items, std::int32_t from, std::int32_t to, double contentWidth,
                              double availableWidth) const;
    void applyVerticalAlign(const LayoutItems& items, std::int32_t from, std::int32_t to, double contentHeight,
                            double availableHeight) const;

private:
    struct Tile;
    struct Grid;

    Tile tileSize(const LayoutItems* scannedItems) const;
    Grid gridCounts(const ViewPortBounds& b, const Tile& tile, std::int32_t itemCount) const;
    double horizontalShift(double contentWidth, double availableWidth) const;
    double verticalShift(double contentHeight, double availableHeight) const;
    // Moves the entries from .. to (inclusive) of a list of shared or plain pointers.
    template <typename List>
    static void shiftItems(const List& list, std::int64_t from, std::int64_t to, double dx, double dy);

    std::string _tileVerticalAlign = TILE_VERTICAL_ALIGN_MIDDLE;
    std::string _tileHorizontalAlign = TILE_HORIZONTAL_ALIGN_CENTER;
    std::string _paging = PAGING_NONE;
    bool _useSquareTiles = true;
};

} // namespace kit::layout
