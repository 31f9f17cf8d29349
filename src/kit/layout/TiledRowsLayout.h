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

#include <string>
#include <string_view>

namespace kit::layout {

class TiledRowsLayout : public IVirtualLayout {
public:
    static constexpr const char* VERTICAL_ALIGN_TOP = "top";
    static constexpr const char* VERTICAL_ALIGN_MIDDLE = "middle";
    static constexpr const char* VERTICAL_ALIGN_BOTTOM = "bottom";
    static constexpr const char* HORIZONTAL_ALIGN_LEFT = "left";
    static constexpr const char* HORIZONTAL_ALIGN_CENTER = "center";
    static constexpr const char* HORIZONTAL_ALIGN_RIGHT = "right";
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

    TiledRowsLayout() = default;

    double gap() const { return _gap; }
    void setGap(double value);
    double paddingTop() const { return _paddingTop; }
    void setPaddingTop(double value);
    double paddingRight() const { return _paddingRight; }
    void setPaddingRight(double value);
    double paddingBottom() const { return _paddingBottom; }
    void setPaddingBottom(double value);
    double paddingLeft() const { return _paddingLeft; }
    void setPaddingLeft(double value);
    // How the rows sit in the view port: "top", "middle" or "bottom"; anything else keeps the top.
    const std::string& verticalAlign() const { return _verticalAlign; }
    void setVerticalAlign(std::string_view value);
    // "left", "center" or "right"; anything else centres.
    const std::string& horizontalAlign() const { return _horizontalAlign; }
    void setHorizontalAlign(std::string_view value);
    const std::string& tileVerticalAlign() const { return _tileVerticalAlign; }
    void setTileVerticalAlign(std::string_view value);
    const std::string& tileHorizontalAlign() const { return _tileHorizontalAlign; }
    void setTileHorizontalAlign(std::string_view value);
    const std::string& paging() const { return _paging; }
    void setPaging(std::string_view value);
    bool useSquareTiles() const { return _useSquareTiles; }
    void setUseSquareTiles(bool value);
    bool useVirtualLayout() const override { return _useVirtualLayout; }
    void setUseVirtualLayout(bool value) override;
    double typicalItemWidth() const override { return _typicalItemWidth; }
    void setTypicalItemWidth(double value) override { _typicalItemWidth = value; }
    double typicalItemHeight() const override { return _typicalItemHeight; }
    void setTypicalItemHeight(double value) override { _typicalItemHeight = value; }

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

    void change(double& field, double value);
    void change(bool& field, bool value);
    void change(std::string& field, std::string_view value);

    Tile tileSize(const LayoutItems* scannedItems) const;
    Grid gridCounts(const ViewPortBounds& b, const Tile& tile, std::int32_t itemCount) const;
    double horizontalShift(double contentWidth, double availableWidth) const;
    double verticalShift(double contentHeight, double availableHeight) const;
    // Moves the entries from .. to (inclusive) of a list of shared or plain pointers.
    template <typename List>
    static void shiftItems(const List& list, std::int64_t from, std::int64_t to, double dx, double dy);

    double _gap = 0;
    double _paddingTop = 0;
    double _paddingRight = 0;
    double _paddingBottom = 0;
    double _paddingLeft = 0;
    std::string _verticalAlign = VERTICAL_ALIGN_TOP;
    std::string _horizontalAlign = HORIZONTAL_ALIGN_CENTER;
    std::string _tileVerticalAlign = TILE_VERTICAL_ALIGN_MIDDLE;
    std::string _tileHorizontalAlign = TILE_HORIZONTAL_ALIGN_CENTER;
    std::string _paging = PAGING_NONE;
    bool _useSquareTiles = true;
    bool _useVirtualLayout = true;
    double _typicalItemWidth = 0;
    double _typicalItemHeight = 0;
};

} // namespace kit::layout
