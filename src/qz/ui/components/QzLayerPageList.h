#pragma once
// A list of pages swiped sideways: every page is one cell (a QzLayerPageListRender of the list's
// page size) in a scroll container that snaps to whole pages. The list tells its screen which page
// is shown (onScrollComplete, with the page index, once per change) and keeps at most three cells
// built: the shown page and its two neighbours; every other cell keeps its data only.
//
//   auto pages = base::make<QzLayerPageList>();
//   pages->setWidth(640);  pages->setHeight(700);      // the page size
//   screen->addChild(pages);                            // the scroll container is made here
//   for (auto& cell : cells) pages->addCell(cell);
//   pages->setQiYuCellInitState(0);                    // build the first pages
//   pages->setOnScrollComplete(...);                   // e.g. the header strip's selection
//
// Cells added before the list is on the stage wait, and are placed when its scroll container is
// made. A cell keeps the page index it was added with; setCellIndex moves a cell and renumbers
// them all.
//
// Ownership: holds its cells (disposed with the list) and the scroll container.
#include "base/Callback.h"
#include "qz/ui/components/QZKitControl.h"
#include "qz/ui/components/QzLayerPageListRender.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kit::controls {
class ScrollContainer;
}
namespace kit::layout {
class TiledRowsLayout;
}

namespace qz::ui::components {

class QzLayerPageList : public QZKitControl {
public:
    using CellPtr = std::shared_ptr<QzLayerPageListRender>;
    using PageFunction = base::Callback<void(std::int32_t)>;

    explicit QzLayerPageList(std::string direction = "horizontal");
    ~QzLayerPageList() override;

    // The page size (also the scroll container's, once it exists); the list control itself keeps
    // its own size.
    void setWidth(double value) override;
    void setHeight(double value) override;
    double pageWidth() const { return _scrollWidth; }
    double pageHeight() const { return _scrollHeight; }

    // Kept and handed to the layout (also when it is made later).
    void setPaddingTop(double value);
    void setPaddingBottom(double value);
    void setPaddingLeft(double value);
    void setPaddingRight(double value);

    void setOnScrollComplete(PageFunction value) { _onScrollComplete = std::move(value); }
    const std::vector<CellPtr>& cells() const { return _cells; }
    const std::shared_ptr<kit::controls::ScrollContainer>& scroll() const { return _scroll; }
    std::int32_t horizontalPageIndex() const { return _horizontalPageIndex; }

    // A null cell or one already in the list is ignored.
    void addCell(const CellPtr& cell);
    // Inserts at a page; an index outside 0 ... count - 1 appends. The cells after it keep their
    // index.
    void addCellAt(const CellPtr& cell, std::int32_t index);
    // Moves a cell of the list to the page `index` (outside 0 ... count - 1: the last), renumbers
    // every cell and rebuilds the cells around the page shown. A cell not in the list is ignored.
    void setCellIndex(const CellPtr& cell, std::int32_t index);
    // Takes the cell out without disposing it; the others keep their index.
    void removeCell(const CellPtr& cell);

    // Shows the page at once; the page tracking follows with the container's next "scroll".
    void scrollToPageIndex(std::int32_t index);
    // Builds the cells page - 1 to page + 1 (a negative page counts as 0) and strips the others.
    void setQiYuCellInitState(std::int32_t page);
    void childrenFlatten();

    void dispose() override;

protected:
    void initialize() override;
    void initUI() override;
    virtual void list_scrollHandler() {}
    virtual void owner_scrollHandler();

private:
    bool holds(const CellPtr& cell) const;
    void placeCell(const CellPtr& cell);
    void applyPaddings();

    std::shared_ptr<kit::layout::TiledRowsLayout> _listLayout;
    std::shared_ptr<kit::controls::ScrollContainer> _scroll;
    std::vector<CellPtr> _cells;
    PageFunction _onScrollComplete;
    double _scrollWidth = 100;
    double _scrollHeight = 100;
    std::string _direction;
    double _paddingTop;
    double _paddingBottom;
    double _paddingLeft;
    double _paddingRight;
    std::int32_t _horizontalPageIndex = 0;
};

} // namespace qz::ui::components
