/*
 * Keeps a header strip and a paged list on the same page, whichever of them the player used. A
 * header tap enters at onPageChanged, which moves the list; a finished swipe enters at
 * list_scrollHandler, which moves the strip. Both store the page first and call the subclass's
 * updatePageView last. buildStripAndList has to run before updateStrip, which uses the strip
 * unchecked.
 */
#include "qz/ui/displays/qiyu/EventHubPage.h"

#include "kit/data/Vector.h"
#include "qz/common/Constants.h"
#include "qz/ui/components/HeaderStrips.h"
#include "qz/ui/components/QzLayerPageList.h"
#include "qz/ui/components/QzLayerPageListRender.h"
#include "qz/ui/data/QiYuDataManager.h"
#include "qz/ui/displays/qiyu/HubCells.h"

#include <vector>

namespace qz::ui::displays::qiyu {

using components::QzLayerPageListRender;
using qz::common::Constants;

EventHubPage::EventHubPage() : UIWindow(NORMAL) {}

EventHubPage::~EventHubPage() = default;

// The strip is placed first, as the list's top is worked out from the strip's position and height.
// With the list's top at 150 and bottom at 900, both the list's height and the shared pageHeight
// become 750.
void EventHubPage::buildStripAndList(double stripTop, double overlap, double bottom)
{
    const double s = Constants::uiScale();
    _headerList = base::make<components::ActivityHeaderList>();
    _headerList->setY(stripTop * s);
    _headerList->pageChangedFun = components::HeaderStrip::PageFunction(this, [this](std::int32_t page) {
        if (!_quietStrip) onPageChanged(page);
    });
    addChild(_headerList);

    _scroll = base::make<components::QzLayerPageList>("horizontal");
    addChild(_scroll);
    _scroll->setY(_headerList->y() + _headerList->height() - overlap * s);
    _scroll->setWidth(Constants::StageWidth);
    _scroll->setHeight(bottom - _scroll->y());
    _scroll->setOnScrollComplete(components::QzLayerPageList::PageFunction(this, &EventHubPage::list_scrollHandler));
    data::QiYuDataManager::pageHeight = bottom - _scroll->y();
}

std::int32_t EventHubPage::pageCount() const
{
    return _scroll ? std::int32_t(_scroll->cells().size()) : 0;
}

std::shared_ptr<QzLayerPageListRender> EventHubPage::cellAt(std::int32_t page) const
{
    // Without a list pageCount() is 0, so this test also covers that case.
    if (page < 0 || page >= pageCount()) return nullptr;
    return _scroll->cells()[std::size_t(page)];
}

std::int32_t EventHubPage::pageOf(std::string_view key) const
{
    const auto found = _cellMap.find(key);
    return found == _cellMap.end() ? -1 : found->second;
}

void EventHubPage::onCanJuanDataChanged(const base::Value& data)
{
    if (!_scroll) return;
    // Walks a copy, so a cell whose setData changes the list neither breaks the loop nor is
    // destroyed in the middle of it.
    const std::vector<std::shared_ptr<QzLayerPageListRender>> cells = _scroll->cells();
    for (const auto& cell : cells) {
        if (isCell("CanJuanCell2", cell)) cell->setData("", data);
    }
}

void EventHubPage::onPageChanged(std::int32_t page, bool force)
{
    // _currentPage starts at -1, so the first switch to page 0 is not taken for a repeat.
    if (page == _currentPage && !force) return;
    _currentPage = page;
    rememberPage(page);
    if (_scroll) {
        _scroll->setQiYuCellInitState(page);
        _scroll->scrollToPageIndex(page);
    }
    updatePageView();
}

void EventHubPage::list_scrollHandler(std::int32_t page)
{
    // Stored before the strip is updated: if the strip reports this selection back, onPageChanged
    // finds the page already shown and stops. A swipe has no such check itself, so one that ends
    // on the same page still runs the follow-ups.
    _currentPage = page;
    rememberPage(page);
    if (_headerList) _headerList->setSelectedItemIndex(page);
    updatePageView();
}

void EventHubPage::updateStrip(const std::shared_ptr<kit::data::ObjectVector>& rows)
{
    // The strip's drawing selects the index it held, which may be another page's.
    _quietStrip = true;
    if (rows) _headerList->setDataProvider(rows);
    _headerList->setSelectedItemIndex(_currentPage);
    _quietStrip = false;
}

void EventHubPage::disposeHub()
{
    // With the members emptied, pageCount() gives 0, cellAt() null and, once the map is cleared,
    // pageOf() -1. _currentPage keeps its last value.
    if (_scroll) {
        _scroll->removeFromParent(true);
        _scroll = nullptr;
    }
    if (_headerList) {
        _headerList->dispose();
        _headerList = nullptr;
    }
    _cellMap.clear();
}

} // namespace qz::ui::displays::qiyu
