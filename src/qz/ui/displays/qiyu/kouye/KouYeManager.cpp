/*
 * Turns world boss results into ranking rows and decides which pop-up follows a fight or the
 * event's end. Prize records arrive through showPrize and stay pending until showPrizeNow takes
 * them, which may be in the same call. The ranking or summary is stored in the manager before its
 * window is made, because KouYePaiHangWindow takes no data and reads it back through the two list
 * getters. Those getters share resultRows, while the live ranking gets bare rows from the same
 * sort and row builder.
 */
#include "qz/ui/displays/qiyu/kouye/KouYeManager.h"

#include "kit/data/ListCollection.h"
#include "qz/common/SwitchConfig.h"
#include "qz/common/WarDataLink.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/WorldBossProcessor.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/net/data/worldboss/WorldBossRecords.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/ScreenCalls.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/displays/qiyu/kouye/KouYePaiHangWindow.h"
#include "qz/ui/displays/qiyu/kouye/PaiHangData.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace qz::ui::displays::qiyu::kouye {

namespace {

using data::ManagerSupport;
using data::Screens;
using net::data::worldboss::DamageRecord;
using net::data::worldboss::WorldBossSummary;

using Damages = std::vector<std::shared_ptr<DamageRecord>>;

// Highest damage first, as an ascending sort reversed; missing records last.
void sortByDamage(Damages& list)
{
    // A missing record counts as minus infinity, so it sorts below any real damage, 0 included,
    // and lands at the end after the reversal.
    const auto damage = [](const std::shared_ptr<DamageRecord>& record) {
        return record ? double(record->damage) : -std::numeric_limits<double>::infinity();
    };
    // The reversal also turns round records with equal damage. For example A 50, B 80, C 50 sorts
    // to A, C, B and comes out as B, C, A.
    std::stable_sort(list.begin(), list.end(), [&](const auto& a, const auto& b) { return damage(a) < damage(b); });
    std::reverse(list.begin(), list.end());
}

// Copies one damage record into a content row. The caller chooses the index, since the same kind
// of row serves the killing blow (0) and the places (1 and up).
std::shared_ptr<PaiHangData> playerRow(const DamageRecord& record, std::int32_t index, const base::Value& atlas,
                                       const base::Value& numAtlas)
{
    auto row = base::make<PaiHangData>();
    row->type = PaiHangData::CONTENT;
    row->index = index;
    row->playerName = record.name;
    row->level = record.level;
    row->hurt = record.damage;
    row->playerid = record.playerid;
    row->serverid = record.serverid;
    row->atlas = atlas;
    row->numAtlas = numAtlas;
    return row;
}

// A result's rows: the heading, and with a list the killing blow and the places.
std::shared_ptr<kit::data::ListCollection> resultRows(const char* heading, const std::shared_ptr<DamageRecord>& lastHit,
                                                      Damages* paihang, const base::Value& atlas,
                                                      const base::Value& numAtlas)
{
    auto collection = base::make<kit::data::ListCollection>();
    // Without a killing blow not even the heading is added, and the caller still gets a
    // collection, never null.
    if (!lastHit || !paihang) return collection;
    base::Value rows = base::Value::array();
    auto head = base::make<PaiHangData>();
    head->type = heading;
    rows.push(base::Value(head));
    // An empty ranking gives the heading alone: the killing blow's row is left out too, although
    // lastHit is present here.
    if (!paihang->empty()) {
        rows.push(base::Value(playerRow(*lastHit, 0, atlas, numAtlas)));
        // Sorts the caller's own list through the pointer, not a copy. The places depend on this
        // order, so it has to come before the loop.
        sortByDamage(*paihang);
        std::int32_t place = 0;
        // The place rises only for a record that is present, so a missing one uses up no number.
        // The killing blow's player can appear twice: once at index 0 and again at their own
        // place.
        for (const auto& record : *paihang)
            if (record) rows.push(base::Value(playerRow(*record, ++place, atlas, numAtlas)));
    }
    collection->setData(std::move(rows));
    return collection;
}

// The summary as a record: the record handed over, or one read from a plain object.
std::shared_ptr<WorldBossSummary> summaryOf(const base::Value& item)
{
    // A record handed over is returned as the same shared object, so sorting its ranking later
    // changes it for other holders too. A plain object is read into a new record.
    if (auto summary = item.asObject<WorldBossSummary>()) return summary;
    auto summary = base::make<WorldBossSummary>();
    summary->fromObject(ManagerSupport::plain(item));
    return summary;
}

// An item of the prize list, when its amount is above 0.
void addItem(base::Value& items, std::int32_t itemid, std::int32_t quantity)
{
    if (quantity <= 0) return;
    auto item = base::make<net::data::player::ItemData>();
    item->itemid = itemid;
    item->quantity = quantity;
    items.push(base::Value(item));
}

} // namespace

void KouYeManager::onPaiHang(const managers::Rec<managers::worldboss::WorldBossPaiHang>& ranking)
{
    // Stored before the window is made, because the window fetches its rows from here when it
    // builds.
    _paiHangData = ranking;
    common::QZPopUpManager::addPopUp(base::make<KouYePaiHangWindow>(), true);
}

void KouYeManager::showPrize(std::int32_t kind, const base::Value& record, bool now)
{
    // Kind and record are kept as a pair: showPrizeNow reads the kind to know how to interpret the
    // record.
    _prizeType = kind;
    _prizeItem = record;
    if (now) showPrizeNow();
}

void KouYeManager::showPrizeNow()
{
    // The record leaves first: a page switched to below may ask again while this runs.
    const base::Value item = std::exchange(_prizeItem, nullptr);
    // Runs before the check for a pending record, so a fight scene on stage is skipped even when
    // there is no prize to show.
    if (const auto fight = Screens::calls<data::FightPageCalls>(Screens::onStage("FightPage"))) fight->skipFightScene();
    // With nothing pending the call ends here, so a repeated call sends no second leave request
    // and opens no second window.
    if (item.isNullish()) return;
    // A fight prize passes over this block: the player stays with the boss, and the attack lines
    // and current page are left alone.
    if (_prizeType == PAIHANG_PRIZE || _prizeType == SUMMARY) {
        // The event is over: leave the boss for the hub.
        tmpPlayerDamageInfo.reset();
        if (auto* client = ManagerSupport::client("requestLeave")) client->modWorldBoss()->requestLeave();
        ManagerSupport::swapPage(qz::common::SwitchConfig::values().openQiYuFenli ? "09" : "04");
        qz::common::WarDataLink::current().setJumpRound(4);
    }
    std::shared_ptr<engine::display::DisplayObject> window;
    if (_prizeType == SUMMARY) {
        // Kept whatever the rank, as the summary window and its heading row both read it from
        // here. Rank 11 makes the window; rank 10 leaves it null and nothing pops up.
        worldBossSummaryData = summaryOf(item);
        // The top ten get the place prize instead.
        if (worldBossSummaryData->rank >= 11) window = base::make<KouYePaiHangWindow>(KouYePaiHangWindow::SUMMARY);
    } else if (_prizeType == PAIHANG_PRIZE || _prizeType == FIGHT_PRIZE) {
        // With quantity 5, yinbi 200 and yuanbao 10, a fight prize lists two items and a place
        // prize three. If no amount is above 0 the list stays empty and no window is made.
        base::Value items = base::Value::array();
        addItem(items, SCROLL_ITEM, ManagerSupport::property(item, "quantity").toInt());
        addItem(items, -2, ManagerSupport::property(item, "yinbi").toInt());
        if (_prizeType == PAIHANG_PRIZE) addItem(items, -1, ManagerSupport::property(item, "yuanbao").toInt());
        if (items.length() > 0) window = Screens::make("LiBaoInfoWindow", base::Value::array({items, "bag"}));
    }
    // Comes before the loading display, so that is not started when no pop-up follows.
    if (!window) return;
    common::Loading::showLoading(10, "");
    common::QZPopUpManager::addPopUp(window, true);
}

std::shared_ptr<kit::data::ListCollection> KouYeManager::getPaiHangListData(const base::Value& atlas,
                                                                            const base::Value& numAtlas)
{
    if (!_paiHangData) return base::make<kit::data::ListCollection>();
    return resultRows(PaiHangData::DESC, _paiHangData->lastHit, &_paiHangData->paihang.array, atlas, numAtlas);
}

std::shared_ptr<kit::data::ListCollection> KouYeManager::getWorldBossSummary(const base::Value& atlas,
                                                                             const base::Value& numAtlas)
{
    if (!worldBossSummaryData) return base::make<kit::data::ListCollection>();
    return resultRows(PaiHangData::WORLD_BOSS_DESC, worldBossSummaryData->lastHit, &worldBossSummaryData->paihang.array,
                      atlas, numAtlas);
}

KouYeManager::Rows KouYeManager::getDamageRankListData(
    const managers::Rec<managers::worldboss::WorldBossActivePaiHang>& ranking)
{
    Rows rows;
    // A missing or empty ranking gives an empty vector, so callers need no null check on the
    // result.
    if (!ranking || ranking->ranks.empty()) return rows;
    sortByDamage(ranking->ranks.array);
    std::int32_t place = 0;
    // The rows carry null atlases, so whatever draws them has to bring its own pictures.
    for (const auto& record : ranking->ranks)
        if (record) rows.push_back(playerRow(*record, ++place, nullptr, nullptr));
    return rows;
}

} // namespace qz::ui::displays::qiyu::kouye
