/*
 * Runs the events hub as a row of pages, one cell for each row of the activity list. Opening the
 * hub sends a batch of requests; a reply comes in through setData, is looked up in a route table,
 * may count towards a rebuild of the cells, and is then handed to the cell its key stands for.
 * _cellMap links keys to positions: createCells fills it and removePage keeps it in step, so pages
 * have to be added and dropped through these two. The page to show is kept in the hub's data
 * manager and so outlasts the cells.
 */
#include "qz/ui/displays/qiyu/QiYuPage.h"

#include "kit/data/Vector.h"
#include "platform/Timers.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/dat/DatTool.h"
#include "qz/common/mp3/MP3Player.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/IFudiManager.h"
#include "qz/game/dataCenter/managers/IKouYeManager.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/CzHuodongProcessor.h"
#include "qz/net/client/handlers/FudiProcessor.h"
#include "qz/net/client/handlers/LevelPrizeProcessor.h"
#include "qz/net/client/handlers/PlayerProcessor.h"
#include "qz/net/client/handlers/TeaProcessor.h"
#include "qz/net/client/handlers/TrainProcessor.h"
#include "qz/net/client/handlers/ZhaoCaiProcessor.h"
#include "qz/net/client/handlers/ZhidianProcessor.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/components/HeaderStrips.h"
#include "qz/ui/components/QzLayerPageList.h"
#include "qz/ui/components/QzLayerPageListRender.h"
#include "qz/ui/data/CanJuanDataManager.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/QiYuDataManager.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/data/XueZhanDataManager.h"
#include "qz/ui/displays/qiyu/HubCells.h"

#include <array>
#include <limits>
#include <vector>

namespace qz::ui::displays::qiyu {

namespace {

using components::QzLayerPageListRender;
using data::ManagerSupport;
using data::Screens;
using qz::common::Constants;

constexpr std::string_view kHub = "QiYuPage";
constexpr std::string_view kFragmentCell = "CanJuanCell2";
constexpr std::string_view kTutorCell = "ZhiDianCell";
constexpr std::string_view kLoginKey = "continuousLoginResult";
constexpr std::string_view kTutorKey = "ZhiDianData";
// How long the event another screen asked for stays asked for.
constexpr double kJumpHoldMs = 3000;

// ---- Routing ---------------------------------------------------------------------------------------

enum class Match {
    Equals,   // the key is one of `keys`
    Contains, // the key holds `keys[0]`
};
// Whether a reply counts in onDataReady, where enough of them bring about a rebuild of the cells.
enum class Counted {
    No,
    Yes,
    WhenTarget, // only the key that equals the target cell key (the event's query reply)
};
enum class Target {
    Cell,         // the cell entered under `cell`
    Self,         // the cell entered under the key itself
    LoginPair,    // every login-streak page its element
    PlayerData,   // onPlayerDataChanged
    FragmentData, // onCanJuanDataChanged
    // Delivered to no cell: the data is taken up from the activity rows when createCells next
    // runs.
    None,
};

// One line of the routing table. Slots of `keys` that a line leaves out stay empty.
struct Route {
    Match match;
    std::array<std::string_view, 4> keys;
    Counted counted;
    Target target;
    std::string_view cell;

    bool matches(std::string_view key) const
    {
        // Looks at the first slot alone, so a Contains line has to put its word there.
        if (match == Match::Contains) return key.find(keys[0]) != std::string_view::npos;
        for (const auto k : keys) {
            // Empty slots are skipped, since an empty key would otherwise match the first line,
            // which fills one slot of four.
            if (!k.empty() && k == key) return true;
        }
        return false;
    }
    bool counts(std::string_view key) const
    {
        // For example "zhaocaiQuery" equals its line's cell and counts, while any other key
        // holding "zhaocai" reaches the same page without counting.
        return counted == Counted::Yes || (counted == Counted::WhenTarget && key == cell);
    }
};

// First match wins; a key that matches none goes to the cell entered under itself.
// The eight gates' four replies all reach the gates' page, entered under its query.
constexpr std::array kRoutes{
    Route{Match::Equals, {"playerData"}, Counted::No, Target::PlayerData, {}},
    Route{Match::Equals, {"CanjuanBag"}, Counted::Yes, Target::None, {}},
    Route{Match::Equals, {"ZhiDianData"}, Counted::Yes, Target::None, {}},
    Route{Match::Equals, {"LevelPrizeData", "LevelPrizeGainRes"}, Counted::Yes, Target::Cell, "LevelPrizeData"},
    Route{Match::Contains, {"zhaocai"}, Counted::WhenTarget, Target::Cell, "zhaocaiQuery"},
    Route{Match::Contains, {"langhuanfudi"}, Counted::WhenTarget, Target::Cell, "langhuanfudiQuery"},
    Route{Match::Equals, {"continuousLoginResult", "continuousPrizeResult"}, Counted::Yes, Target::LoginPair, {}},
    Route{Match::Equals, {"consumeRebateQuery"}, Counted::Yes, Target::Cell, "consumeRebateQuery"},
    Route{Match::Equals, {"consumeRebateGain"}, Counted::No, Target::Cell, "consumeRebateQuery"},
    Route{Match::Equals, {"kouYeLaiXiOpen"}, Counted::No, Target::Cell, "kouYeLaiXiOpen"},
    Route{Match::Equals, {"tanBaoOpen"}, Counted::No, Target::Cell, "tanBaoOpen"},
    Route{Match::Contains, {"xueZhan"}, Counted::No, Target::Cell, "xueZhanIndex"},
    Route{Match::Equals, {"CanjuanSkill"}, Counted::No, Target::FragmentData, {}},
    Route{Match::Equals, {"caiQuan", "caiQuanResult"}, Counted::No, Target::Cell, "caiQuan"},
    Route{Match::Contains, {"kaorou"}, Counted::WhenTarget, Target::Cell, "kaorouFirstPage"},
    Route{Match::Contains, {"xiulian"}, Counted::No, Target::Cell, "xiulianOpen"},
    Route{Match::Equals, {"playergrowOpen"}, Counted::No, Target::Cell, "playergrowOpen"},
    Route{Match::Equals, {"InvitationCodeQuery"}, Counted::Yes, Target::Cell, "InvitationCodeQuery"},
    Route{Match::Equals, {"InvitationCodeGain"}, Counted::No, Target::Cell, "InvitationCodeQuery"},
    Route{Match::Contains, {"monthCard"}, Counted::Yes, Target::Cell, "monthCardQuery"},
    Route{Match::Equals,
          {"timeroom_train", "timeroom_continue", "timeroom_query_train", "timeroom_add_times"},
          Counted::No,
          Target::Cell,
          "timeroom_query_train"},
    Route{Match::Equals, {"recruit_query"}, Counted::Yes, Target::Cell, "recruit_query"},
    Route{Match::Equals, {"recruit_gain"}, Counted::No, Target::Cell, "recruit_query"},
};
// Holds no keys and so matches nothing by itself; routeOf returns it once the whole table has
// failed.
constexpr Route kOtherKey{Match::Equals, {}, Counted::No, Target::Self, {}};

const Route& routeOf(std::string_view key)
{
    for (const Route& route : kRoutes) {
        if (route.matches(key)) return route;
    }
    return kOtherKey;
}

// ---- Cells -----------------------------------------------------------------------------------------

std::string classNameOf(const base::Value& row)
{
    const auto cls = Screens::classIn(row.get("page"));
    return cls ? cls.name() : std::string();
}

// The key under which the hub enters a row's cell; empty for a fragment page.
std::string cellKeyOf(const base::Value& row, std::string_view className)
{
    // Several login-streak or tutor pages can be open at once under one type, so the row's index
    // is added to keep them apart, as in "continuousLoginResult_0" and "continuousLoginResult_1".
    // deliverLogins and finishedOneZhiDian build the same form; change all of them together.
    if (className == kFragmentCell) return {};
    const std::string type = row.get("type").toString();
    if (type == kLoginKey || type == kTutorKey) return type + "_" + row.get("data").get("index").toString();
    return type;
}

// What a new cell is constructed with: a fragment page takes the whole row, a tutor page the row's
// data, the others nothing. createCells passes the same values when it reuses such a cell.
base::Value argsOf(const base::Value& row, std::string_view className)
{
    if (className == kFragmentCell) return base::Value::array({row});
    if (className == kTutorCell) return base::Value::array({row.get("data")});
    return base::Value::array();
}

net::client::QzClient* client()
{
    return ManagerSupport::client("QiYuPage.requestData");
}

data::QiYuDataManager* hubData()
{
    return data::manager<data::QiYuDataManager>();
}

// The optional `indexMap` is filled by the lookup with positions by event type. Without a data
// manager the list is empty, so callers needn't test for null.
base::Value activities(const base::Value& indexMap = base::Value())
{
    auto* handle = hubData();
    return handle ? handle->getQiYuAcitivities(indexMap) : base::Value::array();
}

std::shared_ptr<kit::data::ObjectVector> headerRows(const base::Value& list)
{
    std::vector<base::Value> rows;
    list.forEachElement([&rows](const base::Value& row) { rows.push_back(row); });
    return base::make<kit::data::ObjectVector>(std::move(rows));
}

// Whether the prize dig asks for its prize definitions again: at a new event, or while it has none.
bool requestFudis(game::dataCenter::managers::IFudiManager& fudi)
{
    if (fudi.preHuoDongID == fudi.curHuoDongID) return !fudi.hasFudis();
    fudi.preHuoDongID = fudi.curHuoDongID;
    return true;
}

} // namespace

QiYuPage::QiYuPage() = default;

QiYuPage::~QiYuPage() = default;

void QiYuPage::initialize()
{
    EventHubPage::initialize();
    // Both atlases have to be added before loadAtlas(); initUI fetches them by the same names.
    addAtlas("ui_canjuan");
    addAtlas("ui_icon_canjuan_2");
    loadAtlas();
    common::Loading::showLoading(10, "");
}

void QiYuPage::initUI()
{
    EventHubPage::initUI();
    _canJuanAtlasIcon = getAtlas("ui_icon_canjuan_2");
    _canJuanAtlas = getAtlas("ui_canjuan");
    buildStripAndList(56, 0, Constants::MainBoardHeight);
    // The requests go out first, then the cells are built at once from the activities already
    // known; counted replies rebuild them later.
    requestData();
    createCells();
}

void QiYuPage::requestData()
{
    common::Loading::showLoading(10, "");
    if (auto* canJuan = data::manager<data::CanJuanDataManager>()) canJuan->requestCanjuanList();
    auto* net = client();
    if (net) {
        net->modZhidian()->requestQuery();
        net->modLevelPrize()->requestQuery();
        net->modZhaocai()->requestQuery();
        net->modTrain()->requestQueryTrain();
    }
    // The login streaks already stored are handed over at once, counted under the state the last
    // batch left; only without them is the server asked.
    const base::Value logins = ManagerSupport::storedValue(kLoginKey);
    // Passes through setData like a server reply, so it can rebuild the cells and thereby create
    // the login pages that the stored prizes below are delivered to.
    if (!logins.isNullish()) {
        setData(kLoginKey, logins);
    } else if (net) {
        net->modFudi()->requestQueryForContinuousLogin();
    }
    const base::Value prizes = ManagerSupport::storedValue("continuousPrizeResult");
    if (!prizes.isNullish()) setData("continuousPrizeResult", prizes);

    auto* centre = ManagerSupport::dataCenter();
    if (net && centre && centre->fudiManager) net->modFudi()->requestQuery(requestFudis(*centre->fudiManager));
    const double level = centre && centre->player ? double(centre->player->level) : 0;
    if (net) {
        // The bounds are exclusive: the first request needs level 20, the second level 14. Without
        // a player the level is 0 and neither is sent.
        if (level > 19) net->modTea()->requestQuery();
        if (level > 13) net->modPlayer()->requestOpenBiguan();
        const base::Value grow = qz::common::dat::DatTool::getDatObj("Huodong", "GrowPrize");
        // NaN stands for a missing table entry: a comparison with NaN is false, so the request
        // below is then not sent at any level.
        const double reqLevel =
            grow.isNullish() ? std::numeric_limits<double>::quiet_NaN() : grow.get("info").get("reqLevel").toNumber();
        if (level >= reqLevel) net->modLevelPrize()->requestQueryGrowPrize(0);
        net->modCZHuoDong()->requestOpenConsumeHuodong();
        net->modCZHuoDong()->requestOpenInvPrize();
        net->modCZHuoDong()->requestOpenMonthCardHuodong();
        net->modCZHuoDong()->requestOpenRecruitHuodong();
    }
    // Reset last, because the stored streaks handed over above were counted under the old state;
    // otherwise they would use up two of the four replies the new batch waits for.
    _dataState = 0;
    _pageRequested = true;
}

void QiYuPage::showLoading()
{
    common::Loading::showLoading(10, "");
}

// Gathers the first replies of a batch into one rebuild. After requestData the first three counted
// replies raise the count, the fourth rebuilds the cells and ends the wait, and each counted reply
// after that rebuilds at once.
void QiYuPage::onDataReady()
{
    ++_dataState;
    if (!_pageRequested || _dataState == 4) {
        _pageRequested = false;
        createCells();
    }
}

// Brings the cells in line with the activity list. A cell whose class fits the row at its position
// is kept and given the new data, so its state survives a rebuild; otherwise a new one is made
// there.
void QiYuPage::createCells()
{
    // Nothing to fill before initUI has built the strip and the list.
    if (!_scroll || !_headerList) return;
    // Handed in empty and read back below to find the position of the event asked for.
    const base::Value indexParamsGet = base::Value::object();
    const base::Value listData = activities(indexParamsGet);
    const auto count = std::int32_t(listData.length());
    // Emptied first, so that keys of events no longer listed don't point at some other page.
    _cellMap.clear();
    for (std::int32_t i = 0; i < count; ++i) {
        const base::Value row = listData.at(std::size_t(i));
        const std::string className = classNameOf(row);
        const auto cell = cellAt(i);
        // A row whose page names no class fails this test and goes to makeCell each time.
        if (cell && !className.empty() && isCell(className, cell)) {
            _scroll->setCellIndex(cell, i);
            if (className == kFragmentCell) {
                if (const auto calls = Screens::calls<data::CellUpdateCalls>(cell)) calls->updateData(row);
            } else if (className == kTutorCell) {
                cell->setData(kTutorKey, row.get("data"));
            }
        } else {
            _scroll->addCellAt(makeCell(kHub, className, argsOf(row, className)), i);
        }
        const std::string key = cellKeyOf(row, className);
        // If two rows share a key, the later position wins and receives the deliveries.
        if (!key.empty()) _cellMap[key] = i;
    }
    // The surplus, last first; nothing holds a cell the hub dropped, so it ends here (its
    // countdown and pictures with it).
    while (pageCount() > count) {
        const auto cell = _scroll->cells().back();
        _scroll->removeCell(cell);
        cell->dispose();
    }
    auto* handle = hubData();
    // An event asked for but not listed yet keeps its request, so a later rebuild can still turn
    // to it. Once found it stays asked for a while, and rebuilds in that time look its position up
    // again. The timer captures the data manager, not this page, which may be gone by then.
    if (handle && !handle->showPageType.empty() && indexParamsGet.has(handle->showPageType)) {
        handle->showPage = indexParamsGet.get(handle->showPageType).toInt();
        platform::setTimeout(base::Callback<void()>(handle, [handle] { handle->showPageType.clear(); }), kJumpHoldMs);
    }
    // A page past the end (events closed since) shows the last one.
    std::int32_t page = handle ? handle->showPage : 0;
    // With 5 pages and a remembered page of 7, page 4 is shown. An empty list leaves the number as
    // it is.
    if (count > 0 && page >= count) page = count - 1;
    updateStrip(headerRows(listData));
    onPageChanged(page, true);
    updateStrip(nullptr);
}

// Entry point for replies and for stored data handed over by requestData.
void QiYuPage::setData(std::string_view key, const base::Value& data)
{
    if (data.isNullish()) return; // the indicator stays up until its own time-out
    common::Loading::hideLoading();
    // The indicator is already down here, but off stage or before the atlases are loaded the data
    // itself is dropped.
    if (!inStage() || !atlasLoadComplete()) return;
    const Route& route = routeOf(key);
    // Counting comes before delivery because it may rebuild the cells and move their positions;
    // the other way round, a cell made by the rebuild would miss this reply.
    if (route.counts(key)) onDataReady();
    switch (route.target) {
    case Target::Cell: deliver(route.cell, key, data); break;
    case Target::Self: deliver(key, key, data); break;
    case Target::LoginPair: deliverLogins(key, data); break;
    case Target::PlayerData: onPlayerDataChanged(data); break;
    case Target::FragmentData: onCanJuanDataChanged(data); break;
    case Target::None: break;
    }
}

// The cell gets the reply's own key, not the one it is entered under, so it can tell its replies
// apart. A reply whose page isn't listed is dropped.
void QiYuPage::deliver(std::string_view cellKey, std::string_view key, const base::Value& data)
{
    if (const auto cell = cellAt(pageOf(cellKey))) cell->setData(key, data);
}

void QiYuPage::deliverLogins(std::string_view key, const base::Value& data)
{
    // Element n of the list goes to the n-th login-streak page, for every page listed.
    if (!data.isArray()) {
        qz::common::Debug::qzTrace("QiYuPage: \"" + std::string(key) + "\" is no list; no page takes it");
        return;
    }
    // Both login replies use the pages' login key: element 2 of "continuousPrizeResult" goes to
    // the page under "continuousLoginResult_2". Elements without a page are passed over.
    for (std::size_t n = 0; n < data.length(); ++n) {
        if (const auto cell = cellAt(pageOf(std::string(kLoginKey) + "_" + std::to_string(n))))
            cell->setData(key, data.at(n));
    }
}

// Acts on the page being shown and on one class of cell; a hidden page of that class isn't told.
void QiYuPage::onPlayerDataChanged(const base::Value& /*data*/)
{
    const auto cell = shownCell();
    if (!isCell("ZhaoCaiCell", cell)) return;
    if (const auto calls = Screens::calls<data::CellPlayerCalls>(cell)) calls->onPlayerDataChanged();
}

// The same rule as onPlayerDataChanged, for the item count of another cell class.
void QiYuPage::onItemDataChanged()
{
    const auto cell = shownCell();
    if (!isCell("XuYuanCell", cell)) return;
    if (const auto calls = Screens::calls<data::CellItemCountCalls>(cell)) calls->updateItemCount();
}

// createCells reads this back, so a rebuild returns to the page last remembered.
void QiYuPage::rememberPage(std::int32_t page)
{
    if (auto* handle = hubData()) handle->showPage = page;
}

std::shared_ptr<QzLayerPageListRender> QiYuPage::shownCell() const
{
    return cellAt(_currentPage);
}

std::shared_ptr<engine::display::DisplayObject> QiYuPage::curentPageView() const
{
    return shownCell();
}

// Work due when a page is turned to: fresh requests, a pending window or an effect, chosen by the
// shown cell's class.
void QiYuPage::updatePageView()
{
    const auto cell = shownCell();
    if (isCell("XiuLianCell", cell)) {
        if (auto* net = client()) net->modPlayer()->requestOpenBiguan();
    } else if (isCell("TanBaoCell", cell) || isCell("BaMenCell", cell)) {
        if (const auto calls = Screens::calls<data::CellOpenCalls>(cell)) calls->requestOpen();
    } else if (isCell("KouYeCell", cell)) {
        if (const auto calls = Screens::calls<data::CellOpenCalls>(cell)) calls->requestOpen();
        if (auto* centre = ManagerSupport::dataCenter(); centre && centre->kouyeData) centre->kouyeData->showPrizeNow();
    } else if (isCell("XueZhanCell", cell)) {
        if (auto* xueZhan = data::manager<data::XueZhanDataManager>()) xueZhan->showPaiHangRizeWindow();
    } else if (isCell("LaMianCell", cell)) {
        if (const auto calls = Screens::calls<data::CellEffectCalls>(cell)) calls->setShowEffect(true);
    } else if (const auto first = cellAt(0); isCell("LaMianCell", first)) {
        // The noodle page is always the first; its steam stops while another page is shown.
        if (const auto calls = Screens::calls<data::CellEffectCalls>(first)) calls->setShowEffect(false);
    }
}

// Takes one page out and keeps _cellMap in step. The current page and the header strip are left to
// the callers, which also test _scroll beforehand. `cellKey` has to be the key the page was
// entered under, or its old entry stays in the map.
void QiYuPage::removePage(std::int32_t page, std::string_view cellKey)
{
    // This copy of the pointer keeps the cell alive after the list lets go of it, until dispose()
    // has run.
    const auto cell = cellAt(page);
    if (!cell) return;
    _scroll->removeCell(cell);
    cell->dispose();
    if (const auto found = _cellMap.find(cellKey); found != _cellMap.end()) _cellMap.erase(found);
    // The later pages moved down one: so do their keys, so that deliveries keep reaching them.
    for (auto& [key, position] : _cellMap) {
        // After removing page 2, a key at 3 moves to 2 and a key at 1 stays.
        if (position > page) --position;
    }
}

// Drops the tutor page that carries `index`. Pages are searched by class and asked for their
// index, so the result doesn't rest on their order.
void QiYuPage::finishedOneZhiDian(std::int32_t index)
{
    if (!_scroll || !_headerList) return;
    for (std::int32_t i = 0; i < pageCount(); ++i) {
        const auto cell = cellAt(i);
        if (!isCell(kTutorCell, cell)) continue;
        const auto calls = Screens::calls<data::ZhiDianCellCalls>(cell);
        if (calls && calls->zhiDianIndex() == index) {
            removePage(i, std::string(kTutorKey) + "_" + std::to_string(index));
            // Stops at once, since the removal has changed the positions and the page count the
            // loop runs on.
            break;
        }
    }
    // If the last of 6 pages (5) was shown and one is removed, 5 pages remain and page 4 is turned
    // to.
    if (_currentPage >= pageCount()) onPageChanged(pageCount() - 1);
    // The shown position may now hold a different cell, even when the page number didn't change.
    if (const auto cell = shownCell()) cell->createUIWidthData();
    // The strip is read anew from the activity list, not from the cells that remain.
    updateStrip(headerRows(activities()));
}

// Removes the first page of the given class, then resets the current page to 0 and renews the
// strip, whether or not such a page was found.
void QiYuPage::hidePage(std::string_view cellClass, std::string_view cellKey)
{
    if (!_scroll || !_headerList) return;
    for (std::int32_t i = 0; i < pageCount(); ++i) {
        if (isCell(cellClass, cellAt(i))) {
            removePage(i, cellKey);
            break;
        }
    }
    _currentPage = 0;
    updateStrip(headerRows(activities()));
}

void QiYuPage::hideXiuLianCell()
{
    hidePage("XiuLianCell", "xiulianOpen");
}

void QiYuPage::hideHuoDongPage()
{
    hidePage("LevelPrizeCell", "LevelPrizeData");
}

void QiYuPage::addToCache()
{
    EventHubPage::addToCache();
    // Pages may have gone since the number was set; without this the lookup below would find no
    // cell to put away.
    if (_currentPage >= pageCount()) _currentPage = pageCount() - 1;
    if (const auto cell = shownCell()) cell->addToCache();
}

void QiYuPage::createFromCache()
{
    EventHubPage::createFromCache();
    auto* xueZhan = data::manager<data::XueZhanDataManager>();
    // Coming back with this flag set takes a short path: music and the loading indicator, with no
    // requests and no reset of the shown cell. Clearing the flag makes the next return take the
    // normal path below.
    if (xueZhan && xueZhan->inBattle) {
        qz::common::mp3::MP3Player::getInstance().playMp3(qz::common::mp3::MP3Player::MP3_RENZHEDAZHAN);
        xueZhan->inBattle = false;
        callater(Callater(this, [this] { showLoading(); }));
        return;
    }
    // The shown cell is reset before the new requests, whose stored answers may be delivered to it
    // straight away.
    if (const auto cell = shownCell()) cell->resetCacheView();
    requestData();
}

void QiYuPage::dispose()
{
    _canJuanAtlas = nullptr;
    _canJuanAtlasIcon = nullptr;
    disposeHub();
    // The flag lives in a shared manager and would otherwise outlast the hub, sending a later
    // createFromCache down the short path.
    if (auto* xueZhan = data::manager<data::XueZhanDataManager>()) xueZhan->inBattle = false;
    EventHubPage::dispose();
}

} // namespace qz::ui::displays::qiyu
