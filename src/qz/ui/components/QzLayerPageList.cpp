/*
 * Lays cells out as the pages of one scroll container and builds or strips them as the shown page
 * changes. The order of _cells is the page order, and placeCell makes the container's child order
 * follow it. Sizes, paddings and cells may arrive before initUI has made the container and its
 * layout; they wait in members and are applied there. From then on the container's scroll event
 * drives owner_scrollHandler, which moves the range of built cells and then tells the screen. Page
 * 0 counts as shown from the start, so the screen has to ask for the first build itself.
 */
#include "qz/ui/components/QzLayerPageList.h"

#include "base/Numbers.h"
#include "base/Rectangle.h"
#include "engine/events/Event.h"
#include "kit/controls/ScrollContainer.h"
#include "kit/core/PropertyProxy.h"
#include "kit/events/KitEventType.h"
#include "kit/layout/TiledRowsLayout.h"

#include <algorithm>
#include <utility>

namespace qz::ui::components {

using engine::events::Event;

// NaN marks a padding as never set, which keeps it apart from a deliberate 0; applyPaddings skips
// the NaN ones.
QzLayerPageList::QzLayerPageList(std::string direction)
    : _direction(std::move(direction)), _paddingTop(base::NaN), _paddingBottom(base::NaN), _paddingLeft(base::NaN),
      _paddingRight(base::NaN)
{
}

QzLayerPageList::~QzLayerPageList() = default;

void QzLayerPageList::setWidth(double value)
{
    // Kept even without a container, because initUI, placeCell and scrollToPageIndex read it
    // later. Cells already placed keep the clip and owner size they were given then, so the page
    // size belongs before the cells.
    _scrollWidth = value;
    if (_scroll) _scroll->setWidth(value);
}

void QzLayerPageList::setHeight(double value)
{
    _scrollHeight = value;
    if (_scroll) _scroll->setHeight(value);
}

void QzLayerPageList::setPaddingTop(double value)
{
    _paddingTop = value;
    if (_listLayout) _listLayout->setPaddingTop(value);
}

void QzLayerPageList::setPaddingBottom(double value)
{
    _paddingBottom = value;
    if (_listLayout) _listLayout->setPaddingBottom(value);
}

void QzLayerPageList::setPaddingLeft(double value)
{
    _paddingLeft = value;
    if (_listLayout) _listLayout->setPaddingLeft(value);
}

void QzLayerPageList::setPaddingRight(double value)
{
    _paddingRight = value;
    if (_listLayout) _listLayout->setPaddingRight(value);
}

void QzLayerPageList::applyPaddings()
{
    // Paddings set before the layout existed reach it now; unset ones leave the layout's own.
    if (!base::isNaN(_paddingTop)) _listLayout->setPaddingTop(_paddingTop);
    if (!base::isNaN(_paddingBottom)) _listLayout->setPaddingBottom(_paddingBottom);
    if (!base::isNaN(_paddingLeft)) _listLayout->setPaddingLeft(_paddingLeft);
    if (!base::isNaN(_paddingRight)) _listLayout->setPaddingRight(_paddingRight);
}

void QzLayerPageList::initialize()
{
    QZKitControl::initialize();
    initUI();
}

void QzLayerPageList::initUI()
{
    QZKitControl::initUI();
    // Only the first run builds; a second one would add another container and register the scroll
    // listeners again.
    if (_scroll) return;
    _scroll = base::make<kit::controls::ScrollContainer>();
    addChild(_scroll);
    _listLayout = base::make<kit::layout::TiledRowsLayout>();
    _listLayout->setPaging(_direction);
    _listLayout->setTileVerticalAlign(kit::layout::TiledRowsLayout::TILE_VERTICAL_ALIGN_TOP);
    _listLayout->setTileHorizontalAlign(kit::layout::TiledRowsLayout::TILE_HORIZONTAL_ALIGN_LEFT);
    applyPaddings();
    _scroll->setWidth(_scrollWidth);
    _scroll->setHeight(_scrollHeight);
    _scroll->setLayout(_listLayout);
    _scroll->addEventListener(kit::events::KitEventType::SCROLL_COMPLETE,
                              Listener(this, &QzLayerPageList::list_scrollHandler));
    _scroll->addEventListener(Event::SCROLL, Listener(this, &QzLayerPageList::owner_scrollHandler));
    const auto& settings = _scroll->scrollerProperties();
    settings->set("snapToPages", true);
    settings->set("horizontalScrollPolicy", "on");
    settings->set("verticalScrollPolicy", "off");
    settings->set("elasticSnapDuration", 0.1);
    settings->set("pageThrowDuration", 0.1);
    // Cells added while the list was off the stage are placed now, in page order.
    for (const auto& cell : _cells) placeCell(cell);
}

bool QzLayerPageList::holds(const CellPtr& cell) const
{
    // Both checks are needed: a cell waiting for the container is in _cells but has no place in
    // the display tree yet.
    return contains(cell.get()) || std::find(_cells.begin(), _cells.end(), cell) != _cells.end();
}

void QzLayerPageList::placeCell(const CellPtr& cell)
{
    cell->setClipRect(base::Rectangle(0, 0, _scrollWidth, _scrollHeight));
    cell->setOwner(_scroll);
    cell->setOwnerWidth(_scrollWidth);
    cell->setOwnerHeight(_scrollHeight);
    // The cell must already be in _cells, since its position there becomes its child index. When
    // initUI places waiting cells in order, the cell at position i finds i children before it.
    const auto at = std::find(_cells.begin(), _cells.end(), cell);
    _scroll->addChildAt(cell, std::int32_t(at - _cells.begin()));
}

void QzLayerPageList::addCell(const CellPtr& cell)
{
    if (!cell || holds(cell)) return;
    // Taken before the push, so the first cell gets 0.
    cell->setIndex(std::int32_t(_cells.size()));
    _cells.push_back(cell);
    if (_scroll) placeCell(cell);
}

void QzLayerPageList::addCellAt(const CellPtr& cell, std::int32_t index)
{
    if (!cell || holds(cell)) return;
    // An index equal to the count also appends: with three cells, 3 goes to the end and 2 goes
    // before the last one.
    if (index < 0 || index >= std::int32_t(_cells.size())) {
        addCell(cell);
        return;
    }
    // Later cells are not renumbered, so index() can repeat: inserting at 1 among cells 0, 1, 2
    // leaves 0, 1, 1, 2 until setCellIndex runs.
    cell->setIndex(index);
    _cells.insert(_cells.begin() + index, cell);
    if (_scroll) placeCell(cell);
}

void QzLayerPageList::setCellIndex(const CellPtr& cell, std::int32_t index)
{
    const auto at = std::find(_cells.begin(), _cells.end(), cell);
    if (!cell || at == _cells.end()) return;
    // Counted before the erase, so it is still a valid insert position afterwards. With four
    // cells, index 9 becomes 3; three cells remain after the erase, and inserting at 3 puts the
    // cell at the end.
    const auto last = std::int32_t(_cells.size()) - 1;
    if (index < 0 || index > last) index = last;
    _cells.erase(at);
    _cells.insert(_cells.begin() + index, cell);
    for (std::size_t i = 0; i < _cells.size(); ++i) _cells[i]->setIndex(std::int32_t(i));
    if (_scroll && _scroll->getChildIndex(cell.get()) >= 0) _scroll->setChildIndex(cell.get(), index);
    // The move may have shifted cells into or out of the range around the shown page, so that
    // range is worked out again.
    setQiYuCellInitState(_horizontalPageIndex);
}

void QzLayerPageList::removeCell(const CellPtr& cell)
{
    const auto at = std::find(_cells.begin(), _cells.end(), cell);
    if (at == _cells.end()) return;
    _cells.erase(at);
    if (_scroll && _scroll->getChildIndex(cell.get()) >= 0) _scroll->removeChild(cell, false);
}

void QzLayerPageList::scrollToPageIndex(std::int32_t index)
{
    if (!_scroll) return;
    // A horizontal list turns the page into an offset: page 2 of 640 wide pages is 1280. Neither
    // branch touches _horizontalPageIndex; owner_scrollHandler does that.
    if (_direction == kit::layout::TiledRowsLayout::PAGING_HORIZONTAL) {
        _scroll->setHorizontalScrollPosition(index * _scrollWidth);
    } else {
        _scroll->scrollToPageIndex(0, index, 0);
    }
}

void QzLayerPageList::owner_scrollHandler()
{
    const std::int32_t page = _scroll->horizontalPageIndex();
    // Scroll events that stay on the same page end here, so cells are rebuilt and the screen is
    // told only when the page changes.
    if (page == _horizontalPageIndex) return;
    // Stored before the calls below, so a cell's build or the screen's callback that asks for the
    // page index already gets the new one.
    _horizontalPageIndex = page;
    setQiYuCellInitState(page);
    if (_onScrollComplete) _onScrollComplete(page);
}

void QzLayerPageList::setQiYuCellInitState(std::int32_t page)
{
    const std::int32_t b = std::max(page, 0);
    // A cell's build may call back into the list (a screen adds or moves cells): walk a copy.
    const std::vector<CellPtr> cells = _cells;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // The position in the list decides, not the cell's own index(), which may be out of step
        // after inserts and removals. Page 3 builds positions 2, 3 and 4; page 0 builds 0 and 1.
        const auto at = std::int32_t(i);
        if (at >= b - 1 && at <= b + 1) {
            cells[i]->createUIWidthData();
        } else {
            cells[i]->removeDisExceptData();
        }
    }
}

void QzLayerPageList::childrenFlatten()
{
    for (const auto& cell : _cells) cell->flatten();
}

void QzLayerPageList::dispose()
{
    while (!_cells.empty()) {
        // The cell leaves _cells before it is removed from its parent, so the list no longer names
        // it meanwhile, and the local pointer keeps it alive until that is done.
        CellPtr cell = std::move(_cells.back());
        _cells.pop_back();
        cell->removeFromParent(true);
    }
    if (_scroll) {
        _scroll->removeEventListener(Event::SCROLL, Listener(this, &QzLayerPageList::owner_scrollHandler));
        _scroll->removeEventListener(kit::events::KitEventType::SCROLL_COMPLETE,
                                     Listener(this, &QzLayerPageList::list_scrollHandler));
        removeChild(_scroll, true);
        _scroll = nullptr;
    }
    _onScrollComplete = nullptr;
    _listLayout = nullptr;
    QZKitControl::dispose();
}

} // namespace qz::ui::components
