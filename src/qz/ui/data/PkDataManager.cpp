/*
 * Sends the arena requests, folds the replies into the stored panel and score, and turns records
 * into rows for the arena lists. A reply first changes the stored record in place and is then
 * passed to a screen or pop-up, so a screen that reads the store finds the new values. Both
 * rankings come from one builder, `ranking`, which loads the rank points once per list and hands
 * them to getRankExp for every row. The list getters answer a null panel or list with an empty
 * collection, not with null.
 */
#include "qz/ui/data/PkDataManager.h"

#include "base/Ecma.h"
#include "engine/display/DisplayObject.h"
#include "kit/core/KitControl.h"
#include "kit/data/ListCollection.h"
#include "platform/Timers.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/dat/DatTool.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/ArenaProcessor.h"
#include "qz/net/data/arena/ArenaRecords.h"
#include "qz/net/data/arena/ReportList.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/skills/effects/EffectFactory.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Screens.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

namespace qz::ui::data {

namespace {

using game::handlers::GameHandle;
namespace arena = net::data::arena;

// The key is matched as text, so it must stay letter for letter the one the panel is stored under.
// With any other, updateScorePanel finds no panel and returns without copying.
constexpr std::string_view PANEL = "AreanPanelData";
constexpr std::string_view SCORE = "ArenaScore";

// Gives null when there is no client, and the request methods below then send nothing. The result
// is a raw pointer that owns nothing: use it within the calling statement and do not keep it.
net::client::handlers::ArenaProcessor* arenaModule(std::string_view request)
{
    const auto client = ManagerSupport::client(request);
    return client ? client->modArena().get() : nullptr;
}

// The rank point rows {key, score} of a table's "RankPoint", by key as numbers.
base::Value rankPoints(std::string_view table)
{
    std::vector<std::pair<std::string, base::Value>> points;
    const base::Value section = qz::common::dat::DatTool::getDatObj(table, "RankPoint");
    // A section that is missing or not an object leaves `points` empty, and getRankExp then
    // answers 0 for every rank.
    if (section.isObject()) points = section.entries();
    // The keys are text but must be ordered as numbers: as text "10" would come before "2", and
    // getRankExp, which takes the first key at or above the rank, would stop at the wrong row.
    std::stable_sort(points.begin(), points.end(), [](const auto& a, const auto& b) {
        return base::stringToNumber(a.first) < base::stringToNumber(b.first);
    });
    base::Value rows = base::Value::array();
    for (const auto& [key, score] : points) rows.push(base::Value::object({{"key", key}, {"score", score}}));
    return rows;
}

// Ranks are held as doubles. In C++ a plain cast of NaN or of a value outside the integer range is
// undefined, so the conversion goes through Value.
std::int32_t rankOf(double rank)
{
    return base::Value(rank).toInt();
}

// What the arena and the cross-server ranking differ in.
struct Ranking {
    // Names the data table whose "RankPoint" section gives the points of this list.
    std::string_view table;
    // When set, the own row gets `attrs` and 0 points for rank 0, and the other rows get `open`
    // and, where they can be challenged, `canTiaoZhan`.
    bool kuafu;
};

std::shared_ptr<kit::data::ListCollection> ranking(const Ranking& kind, const std::shared_ptr<arena::ArenaPanel>& panel,
                                                   std::int32_t poolid)
{
    base::Value rows = base::Value::array();
    if (!panel) {
        qz::common::Debug::qzTrace("PkDataManager: no panel to list");
        return ManagerSupport::collection(rows);
    }
    const base::Value points = rankPoints(kind.table);
    const std::int32_t ownRank = rankOf(panel->rank);
    base::Value me = base::Value::object({{"rank", panel->rank}, {"level", panel->level}, {"score", panel->score}});
    // The panel does not name the player: the own row shows the player record's name.
    const auto& centre = GameHandle::getInstance().data();
    if (centre && centre->player && centre->player->name) me.set("name", *centre->player->name);
    if (kind.kuafu) me.set("attrs", ManagerSupport::property(panel, "attrs"));
    me.set("type", "me");
    // Rank 0 needs its own case in the cross-server list, because getRankExp would match it with
    // the first row: with keys 1 and 5 worth 100 and 50, rank 0 would give 100. The arena list has
    // no such exception.
    me.set("exp", kind.kuafu && ownRank == 0 ? 0 : PkDataManager::getRankExp(ownRank, points));

    // The cross-server challenge window: the five ranks above the player's (96 to 100 without one).
    const std::int32_t window = ownRank < 1 ? 101 : ownRank;
    // Appends one row per record to the shared `rows`. A null record still gets a row, with its
    // rank taken as 0.
    const auto add = [&](const auto& records, const char* type, bool challengeable) {
        for (const auto& record : records) {
            base::Value row = PkDataManager::getPkPlayer(type, record, poolid);
            const std::int32_t rank = record ? rankOf(record->rank) : 0;
            row.set("exp", PkDataManager::getRankExp(rank, points));
            if (kind.kuafu) {
                row.set("open", panel->open);
                // The window's upper end is excluded and its lower end included: for own rank 20,
                // ranks 15 to 19 get "1", while 14 and 20 get "0". The flag is text, not a number
                // or a boolean.
                if (challengeable) row.set("canTiaoZhan", rank < window && rank >= window - 5 ? "1" : "0");
            }
            rows.push(row);
        }
    };
    // The order of these calls is the order of the list, since nothing sorts the rows by rank
    // afterwards.
    add(panel->showPlayers, "show", false);
    add(panel->enemyPlayers, "beatback", true);
    add(panel->challengePlayers, "attack", true);
    rows.push(me);
    add(panel->weakPlayers, "lower", false);
    return ManagerSupport::collection(rows);
}

// The records of a "prize" section from id 1 up to the first missing one.
std::vector<std::pair<std::int32_t, base::Value>> prizes(std::string_view table)
{
    std::vector<std::pair<std::int32_t, base::Value>> out;
    const base::Value section = qz::common::dat::DatTool::getDatObj(table, "prize");
    for (std::int32_t id = 1; id <= PkDataManager::MAX_PRIZE_ID; ++id) {
        const base::Value record = ManagerSupport::numberedEntry(section, id);
        // The first gap ends the list: with ids 1, 2 and 4 in the table, prizes 1 and 2 are
        // returned and 4 is not reached.
        if (record.isNullish()) break;
        out.emplace_back(id, record);
    }
    return out;
}

} // namespace

void PkDataManager::requestOpen()
{
    if (auto* module = arenaModule("requestOpen")) module->requestOpen();
}

void PkDataManager::requestOpenPrize()
{
    if (auto* module = arenaModule("requestOpenPrize")) module->requestOpenPrize();
}

void PkDataManager::requestGainPrize(std::int32_t prizeId)
{
    if (auto* module = arenaModule("requestGainPrize")) module->requestGainPrize(prizeId);
}

void PkDataManager::requestKuaFuPkOpen()
{
    if (auto* module = arenaModule("requestQueryWorldPlayers")) module->requestQueryWorldPlayers();
}

void PkDataManager::requestKuaFuZhanBaoOpen()
{
    if (auto* module = arenaModule("requestQueryWorldReports")) module->requestQueryWorldReports();
}

void PkDataManager::requestWorldGainPrize(std::int32_t prizeId)
{
    if (auto* module = arenaModule("requestWorldGainPrize")) module->requestWorldGainPrize(prizeId);
}

// The panel is updated at once, but the screens get the score SCORE_DELAY later. The clock is read
// on arrival, not on delivery, so a countdown from arenTime already includes that delay.
void PkDataManager::onArenaScore(const managers::Rec<managers::arena::ArenaScore>& score)
{
    updateScorePanel(score);
    arenTime = platform::getTimer();
    GameHandle::getInstance().sendDataToUI(SCORE, score, SCORE_DELAY);
    common::Loading::hideLoading();
}

void PkDataManager::onArenaPrizePanel(const managers::Rec<managers::arena::ArenaScore>& score)
{
    onArenaScore(score);
}

// Needs a panel in the store: a score that arrives before one, or a null score, changes nothing
// here.
void PkDataManager::updateScorePanel(const managers::Rec<managers::arena::ArenaScore>& score)
{
    const auto panel = ManagerSupport::stored<arena::ArenaPanel>(PANEL);
    if (!panel || !score) return;
    panel->rank = score->rank;
    panel->score = score->score;
    panel->challenge = score->challenge;
    ManagerSupport::save(PANEL, panel);
}

// Writes the result to the trace and changes no state. A null result is logged as a null value,
// because toValue needs a record to be called on.
void PkDataManager::onArenaFightResult(const managers::Rec<managers::arena::ArenaFightResult>& result)
{
    qz::common::Debug::qzTrace("ModArena.onArenaFightResult " +
                                   qz::common::Debug::dataText(result ? result->toValue() : base::Value(nullptr), 0),
                               qz::common::Debug::NORMAL_LEVEL);
}

void PkDataManager::onArenaGainPrizeResult(const managers::Rec<managers::arena::ArenaPrize>& prize)
{
    // The result waits in the queue until the effect has played; a newer exchange ends the older
    // effect, and its result follows the one queued first.
    effectSet_.play(skills::effects::EffectFactory::KEY_GetJuanZhou, base::Value::object(),
                    [](std::int32_t) { common::QZPopUpManager::popDelay(); });
    const auto pop = Screens::make("PkPrizeGetResultPop", base::Value::array({prize}));
    // The queue takes a KitControl. If the screen was not made or is of another type, nothing is
    // queued, though the effect's handler still calls popDelay.
    if (const auto control = std::dynamic_pointer_cast<kit::core::KitControl>(pop))
        common::QZPopUpManager::addDelayPop(control, false);
    common::Loading::hideLoading();
}

// The remaining count goes into the stored panel first. The reply itself is delivered in any case,
// even when no panel is stored or the record is null.
void PkDataManager::onArenaGainTzfResult(const managers::Rec<managers::arena::ArenaChallenge>& challenge)
{
    if (const auto panel = ManagerSupport::stored<arena::ArenaPanel>(PANEL); panel && challenge) {
        panel->challenge = challenge->remainCount;
        ManagerSupport::save(PANEL, panel);
    }
    ManagerSupport::deliver("ArenaJinJiCount", challenge);
    common::Loading::hideLoading();
}

void PkDataManager::onArenaQueryBuyYiZhiResult(const managers::Rec<managers::arena::BuyYiZhiRes>& res)
{
    Screens::popUp("HuiFuYiZhiWindow", base::Value::array({res}));
    common::Loading::hideLoading();
}

// A window that is already open is refreshed in place, so repeated replies do not stack several of
// them.
void PkDataManager::showJiLiPopWindow(const managers::Rec<managers::arena::Attributes>& attributes)
{
    if (const auto open = jiLiPop_.get()) {
        open->updateView(attributes);
        return;
    }
    jiLiPop_.keep(Screens::popUp("JiLiPopWindow", base::Value::array({attributes})));
}

void PkDataManager::updatePlayerData(const base::Value& update)
{
    if (const auto open = jiLiPop_.get()) open->updatePlayerData(update);
}

void PkDataManager::onKuaFuPrizeResult(const managers::Rec<managers::arena::WorldPrizeRes>& res)
{
    if (!res) return;
    auto item = base::make<net::data::player::ItemData>();
    item->itemid = res->itemid;
    item->quantity = res->count;
    // The outer array is the argument list: its first element is itself a list, holding the one
    // item gained, and its second is the text "bag". The window opens before the score is looked
    // up, so the prize is shown even when no score is stored.
    Screens::popUp("LiBaoInfoWindow", base::Value::array({base::Value::array({item}), "bag"}));
    const auto score = ManagerSupport::stored<arena::ArenaScore>(SCORE);
    if (!score) {
        qz::common::Debug::qzTrace("PkDataManager.onKuaFuPrizeResult: no ArenaScore stored, points not delivered");
        return;
    }
    // The whole stored score is sent again with the new points in it, keeping the other fields of
    // the last reply. arenTime is left alone: `remain` still counts from that earlier reply, and a
    // new start time would lengthen the countdown.
    score->kuafuScore = res->kuafuScore;
    GameHandle::getInstance().sendDataToUI(SCORE, score, SCORE_DELAY);
}

std::shared_ptr<kit::data::ListCollection> PkDataManager::getArenaListData(
    const managers::Rec<managers::arena::ArenaPanel>& panel, const base::Value& /*atlas*/, std::int32_t poolid)
{
    return ranking({"Arena", false}, panel, poolid);
}

std::shared_ptr<kit::data::ListCollection> PkDataManager::getArenaKuaFuListData(
    const managers::Rec<managers::arena::ArenaPanel>& panel, const base::Value& /*atlas*/, std::int32_t poolid)
{
    return ranking({"WorldArena", true}, panel, poolid);
}

std::shared_ptr<kit::data::ListCollection> PkDataManager::getZhanBaoListData(
    const managers::Rec<managers::arena::ReportList>& list, const base::Value& /*atlas*/, std::int32_t poolid)
{
    base::Value rows = base::Value::array();
    if (list) {
        for (const auto& report : list->reports) {
            // Null reports are skipped, so the list can have fewer rows than the reply has
            // entries.
            if (!report) continue;
            rows.push(base::Value::object({{"poolid", poolid},
                                           {"challenger", report->challenger},
                                           {"defender", report->defender},
                                           {"rank1", report->rank1},
                                           {"rank2", report->rank2},
                                           {"reportId", report->reportId}}));
        }
    }
    return ManagerSupport::collection(rows);
}

// With keys 1, 5 and 10 worth 100, 50 and 20, rank 3 gives 50, and rank 11, past the last key,
// gives 20. The rows must already be sorted by key, as rankPoints leaves them, because the first
// match wins.
std::int32_t PkDataManager::getRankExp(std::int32_t rank, const base::Value& rows)
{
    const std::size_t count = rows.length();
    if (count == 0) return 0;
    for (std::size_t i = 0; i < count; ++i) {
        const base::Value row = rows.get(i);
        if (row.get("key").toNumber() >= rank) return row.get("score").toInt();
    }
    return rows.get(count - 1).get("score").toInt();
}

base::Value PkDataManager::getPkPlayer(const std::string& type,
                                       const managers::Rec<managers::arena::ArenaRecord>& record, std::int32_t poolid)
{
    base::Value row = base::Value::object();
    for (const char* name : {"name", "rank", "level", "faces", "realmArr", "attrs", "serverid", "playerid"})
        row.set(name, ManagerSupport::property(record, name));
    // The record's own enemy flag overrides the list it came from, so an enemy among the "attack"
    // or "show" players is also typed "beatback". A null record keeps the type passed in.
    row.set("type", record && record->enemy ? std::string("beatback") : type);
    row.set("poolid", poolid);
    return row;
}

base::Value PkDataManager::getPrizeListData(const base::Value& score)
{
    std::vector<double> gained;
    ManagerSupport::property(score, "gainedPrize").forEachElement([&gained](const base::Value& id) {
        if (id.isNumber()) gained.push_back(id.toNumber());
    });
    const base::Value points = ManagerSupport::property(score, "score");
    const base::Value kuafuPoints = ManagerSupport::property(score, "kuafuScore");
    const auto row = [&](std::int32_t id, const base::Value& record, const char* type) {
        // The fields are set on a copy, so that `id`, `type` and the points are not written into
        // the record read from the table.
        base::Value out = ManagerSupport::copyOf(record);
        out.set("id", id);
        out.set("type", type);
        out.set("score", points);
        out.set("kuafuScore", kuafuPoints);
        return out;
    };
    std::vector<base::Value> rows;
    for (const auto& [id, record] : prizes("Arena")) {
        // Ids are compared as doubles because `gained` holds the reply's numbers unconverted;
        // entries that are not numbers were left out above.
        if (std::find(gained.begin(), gained.end(), static_cast<double>(id)) == gained.end())
            rows.push_back(row(id, record, "jingji"));
    }
    if (canOpenKuaFuPk()) {
        // Each prize is inserted at index 2, pushing back those inserted before it, so they end up
        // in descending id order: A1, A2, A3 with K1, K2 becomes A1, A2, K2, K1, A3. The minimum
        // keeps the position inside the vector when fewer than two rows exist.
        for (const auto& [id, record] : prizes("WorldArena"))
            rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(2, rows.size())),
                        row(id, record, "kuafu"));
    }
    return base::Value::array(std::move(rows));
}

// A configuration without `kuafu` means open. Once it is present, either `allopen` must equal 1,
// as text or number, or the chosen server must be among `serverids`; otherwise the arena is
// closed.
bool PkDataManager::canOpenKuaFuPk()
{
    const auto* data = ManagerSupport::dataCenter();
    const base::Value kuafu = data ? ManagerSupport::property(data->gameConfig, "kuafu") : base::Value();
    if (kuafu.isNullish()) return true;
    if (base::looseEquals(ManagerSupport::property(kuafu, "allopen"), base::Value("1"))) return true;
    bool open = false;
    ManagerSupport::property(kuafu, "serverids").forEachElement([&open](const base::Value& entry) {
        if (ManagerSupport::property(entry, "serverid").toInt() == qz::common::Constants::Config_Channel) open = true;
    });
    return open;
}

} // namespace qz::ui::data
