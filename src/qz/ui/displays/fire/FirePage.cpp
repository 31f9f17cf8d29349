/*
 * Builds one page per hub row, hands each data delivery to the page its key belongs to and starts
 * the shown contest's follow-up. The pages are first built from the rows the events manager
 * already holds, while the fragment list is still being asked for; its arrival builds them again.
 * Each build refills _cellMap, the row key to page index table, and settles which page is shown.
 * The shown index lives in _currentPage and is pulled back within the pages before it is used to
 * fetch one.
 */
#include "qz/ui/displays/fire/FirePage.h"

#include "kit/data/Vector.h"
#include "platform/Timers.h"
#include "qz/common/Constants.h"
#include "qz/game/dataCenter/managers/IKouYeManager.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/components/HeaderStrips.h"
#include "qz/ui/components/QzLayerPageList.h"
#include "qz/ui/components/QzLayerPageListRender.h"
#include "qz/ui/data/CanJuanDataManager.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/QiYuDataManager.h"
#include "qz/ui/data/ScreenCalls.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/data/XueZhanDataManager.h"
#include "qz/ui/displays/qiyu/HubCells.h"

#include <vector>

namespace qz::ui::displays::fire {

namespace {

using components::QzLayerPageListRender;
using data::Screens;
using qiyu::isCell;
using qz::common::Constants;

// A row of this class is treated apart in createCells: its key carries its pageid, and the page is
// given the row itself, when made and again when kept.
constexpr std::string_view kFragmentCell = "CanJuanCell2";
// How long the row another screen asked for stays asked for.
constexpr double kJumpHoldMs = 3000;

} // namespace

FirePage::FirePage() = default;

FirePage::~FirePage() = default;

void FirePage::initialize()
{
    EventHubPage::initialize();
    // Called by hand because no load will report it; setData passes nothing on until
    // atlasLoadComplete() holds.
    loadAtlasComplete(); // no atlas of its own
}

void FirePage::initUI()
{
    EventHubPage::initUI();
    buildStripAndList(67, 10, Constants::StageHeight);

    requestData();
    createCells();
}

void FirePage::requestData()
{
    common::Loading::showLoading(10, "");
    if (auto* canJuan = data::manager<data::CanJuanDataManager>()) canJuan->requestCanjuanList();
    _dataState = 0;
    _pageRequested = true;
}

void FirePage::showLoading()
{
    common::Loading::showLoading(10, "");
}

void FirePage::onDataReady()
{
    createCells();
}

void FirePage::createCells()
{
    // Without both the list and the strip the call leaves the pages and _cellMap untouched.
    if (!_scroll || !_headerList) return;
    auto* handle = data::manager<data::QiYuDataManager>();
    // Goes in empty and is filled by the manager with the index of each row type; read below to
    // turn showFirePageType into a page.
    const base::Value indexByType = base::Value::object();
    const base::Value entries = handle ? handle->getFireAcitivities(indexByType) : base::Value::array();
    const auto n = std::int32_t(entries.length());
    _cellMap.clear();
    std::vector<base::Value> rows;
    for (std::int32_t i = 0; i < n; ++i) {
        const base::Value entry = entries.at(std::size_t(i));
        rows.push_back(entry);
        const auto cellClass = Screens::classIn(entry.get("page"));
        const bool fragment = cellClass && cellClass.name() == kFragmentCell;
        const std::string type = entry.get("type").toString();
        // Fragment rows can share a type, so the pageid keeps their keys apart: type "x" with
        // pageid 2 is filed as "x_2", while a contest row of type "x" stays "x".
        const std::string key = fragment ? type + "_" + entry.get("pageid").toString() : type;
        const auto& cells = _scroll->cells();
        // A page is reused only when the one already at this index is of the class the row names.
        // Otherwise a new page goes in at i, and whatever then lies beyond the last row is dropped
        // below.
        if (i < std::int32_t(cells.size()) && cellClass.isInstance(cells[std::size_t(i)].get())) {
            const auto page = cells[std::size_t(i)];
            _scroll->setCellIndex(page, i);
            // A kept fragment page may now stand for another fragment, so it needs the new row.
            if (fragment) {
                if (const auto calls = Screens::calls<data::CellUpdateCalls>(page)) calls->updateData(entry);
            }
        } else {
            const std::string className = cellClass ? cellClass.name() : std::string();
            const base::Value args = className == kFragmentCell ? base::Value::array({entry}) : base::Value::array();
            _scroll->addCellAt(qiyu::makeCell("FirePage", className, args), i);
        }
        _cellMap[key] = i;
    }
    // Drops from the back, so the indices just written to _cellMap stay true: with 5 pages and 3
    // rows, page 4 goes, then page 3. The local pointer keeps the cell alive between its removal
    // and dispose().
    while (pageCount() > n) {
        const auto page = _scroll->cells().back();
        _scroll->removeCell(page);
        page->dispose(); // nothing holds a page the hub dropped
    }
    // A row asked for by another screen wins over the remembered page, but only if it is among the
    // rows; otherwise the wish stays for a later build. Until the timer clears it, a rebuild such
    // as the one for "CanjuanBag" jumps to that row again.
    if (handle && !handle->showFirePageType.empty() && indexByType.has(handle->showFirePageType)) {
        handle->showFirePage = indexByType.get(handle->showFirePageType).toInt();
        platform::setTimeout(base::Callback<void()>(handle, [handle] { handle->showFirePageType.clear(); }),
                             kJumpHoldMs);
    }
    _headerList->setDataProvider(base::make<kit::data::ObjectVector>(std::move(rows)));
    onPageChanged(handle ? handle->showFirePage : 0, true);
    // The strip follows the page shown (its drawing selects the index it holds, and the selection
    // reports back here, where the page shown already is that one).
    _headerList->setSelectedItemIndex(_currentPage);
}

void FirePage::setData(std::string_view key, const base::Value& data)
{
    if (data.isNullish()) return;
    // Comes before the stage check, so a delivery that finds the hub off the stage still takes the
    // indicator down.
    common::Loading::hideLoading();
    if (!inStage() || !atlasLoadComplete()) return;
    if (key == "CanjuanBag") {
        onDataReady();
        return;
    }
    if (key == "CanjuanSkill") {
        onCanJuanDataChanged(data);
        return;
    }
    // The gate war's keys share one page, looked up as "xueZhanIndex"; the page itself still gets
    // the original key, to tell the deliveries apart.
    const std::string_view mapKey = key.find("xueZhan") != std::string_view::npos ? "xueZhanIndex" : key;
    const std::int32_t at = pageOf(mapKey);
    if (at >= 0 && at < pageCount()) _scroll->cells()[std::size_t(at)]->setData(key, data);
}

void FirePage::rememberPage(std::int32_t page)
{
    if (auto* handle = data::manager<data::QiYuDataManager>()) handle->showFirePage = page;
}

bool FirePage::checkCellIndex()
{
    const std::int32_t count = pageCount();
    // With 3 pages an index of 5 becomes 2; with none it becomes -1 and the result is false. A
    // negative index is not raised, so curentPageView tests for that too.
    if (_currentPage >= count) _currentPage = count - 1;
    return count > 0;
}

std::shared_ptr<QzLayerPageListRender> FirePage::curentPageView()
{
    if (!checkCellIndex() || _currentPage < 0) return nullptr;
    return _scroll->cells()[std::size_t(_currentPage)];
}

void FirePage::updatePageView()
{
    const auto page = curentPageView();
    if (isCell("XueZhanCell", page)) {
        if (auto* xueZhan = data::manager<data::XueZhanDataManager>()) xueZhan->showPaiHangRizeWindow();
    } else if (isCell("KouYeCell", page) || isCell("LeitaiCell", page)) {
        if (const auto calls = Screens::calls<data::CellOpenCalls>(page)) calls->requestOpen();
        if (auto* centre = data::ManagerSupport::dataCenter(); centre && centre->kouyeData)
            centre->kouyeData->showPrizeNow();
    }
}

void FirePage::addToCache()
{
    EventHubPage::addToCache();
    if (const auto page = curentPageView()) page->addToCache();
}

void FirePage::createFromCache()
{
    EventHubPage::createFromCache();
    // On the way back from a gate war battle the flag is used up once and only the busy indicator
    // is shown; the page is not reset and nothing is requested.
    auto* xueZhan = data::manager<data::XueZhanDataManager>();
    if (xueZhan && xueZhan->inBattle) {
        xueZhan->inBattle = false;
        callater(Callater(this, [this] { showLoading(); }));
        return;
    }
    if (const auto page = curentPageView()) page->resetCacheView();
    requestData();
}

void FirePage::dispose()
{
    disposeHub();
    // Cleared with the hub, so a later hub does not take the battle branch of createFromCache.
    if (auto* xueZhan = data::manager<data::XueZhanDataManager>()) xueZhan->inBattle = false;
    EventHubPage::dispose();
}

} // namespace qz::ui::displays::fire
