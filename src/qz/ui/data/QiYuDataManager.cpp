/*
 * Turns event replies into stored records, notices and pop-ups, and builds the rows of the two
 * event pages from what is stored. Each page is a table of HubEvent entries; `activities` walks it
 * in order, asks each entry whether it shows, and appends one or several rows. The store links the
 * two halves: a reply handler changes a record there, and the next build of a page reads it
 * through the conditions. The remaining builders turn a reply's prize tables, rankings and claimed
 * levels into list rows, and give an empty list when there is no reply.
 */
#include "qz/ui/data/QiYuDataManager.h"

#include "kit/data/ListCollection.h"
#include "platform/Timers.h"
#include "qz/common/Debug.h"
#include "qz/common/SwitchConfig.h"
#include "qz/common/dat/DatTool.h"
#include "qz/common/enum/ItemType.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/ICanJuanDataManager.h"
#include "qz/game/dataCenter/managers/ITeamDataManager.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/data/canjuan/canjuan.h"
#include "qz/net/data/huodong/CanBaiRecords.h"
#include "qz/net/data/huodong/ConsumeHuodongRecords.h"
#include "qz/net/data/huodong/ContinuousLoginQueryResult.h"
#include "qz/net/data/huodong/LevelPrizeRecords.h"
#include "qz/net/data/huodong/XuyuanRecords.h"
#include "qz/net/data/huodong/ZhidianRecords.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/skills/effects/EffectFactory.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/ScreenCalls.h"
#include "qz/ui/data/Screens.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string_view>
#include <utility>

namespace qz::ui::data {

namespace {

using game::handlers::GameHandle;
using qz::common::enums::ItemType;
namespace huodong = net::data::huodong;

// Face ids of the Face table: this plus a hero id.
constexpr std::int32_t kFaceBase = 42000000;
// The most entries of "Huodong"/"levelPrize" read.
constexpr std::size_t kMaxLevelPrizes = 100;
constexpr std::string_view LEVEL_PRIZE = "LevelPrizeData";

// The page condition, the claim handler and the prize list all read the table through here, so the
// counts they compare with the claimed levels agree.
base::Value levelPrizes()
{
    return ManagerSupport::numbered(qz::common::dat::DatTool::getDatObj("Huodong", "levelPrize"), kMaxLevelPrizes);
}

// The most days of a stored continuous-login event's prize table (its `actions`); 0 when none is
// stored.
std::int32_t longestPrizeTable()
{
    std::size_t most = 0;
    ManagerSupport::storedValue("continuousLoginResult").forEachElement([&most](const base::Value& info) {
        // Both forms of a prize table are accepted, and its days are counted by keys. With two
        // stored events of 7 and 14 days the result is 14.
        const base::Value actions = ManagerSupport::property(info, "actions");
        if (actions.isObject() || actions.isArray()) most = std::max(most, actions.keys().size());
    });
    return static_cast<std::int32_t>(most);
}

// Null when the page is not on stage, so callers test the result before using it.
std::shared_ptr<QiYuPageCalls> hubPage()
{
    return Screens::calls<QiYuPageCalls>(Screens::onStage("QiYuPage"));
}

// ---- The rows of the two pages -------------------------------------------------------------------

// What the conditions read.
struct Hub {
    // 0 without a player record, which hides the rows that ask for a positive level.
    double level = 0;
    // Held by reference, as is the manager, so a Hub must not outlive the build it was made for.
    const qz::common::SwitchConfig::Values& switches;
    const QiYuDataManager& manager;

    static bool stored(std::string_view key) { return !ManagerSupport::storedValue(key).isNullish(); }
    // A property of what is stored under `key`, as a number (NaN when nothing is stored).
    static double number(std::string_view key, std::string_view name)
    {
        // NaN makes the comparisons differ: `> 0` is false, so such a condition needs no test for
        // a stored record, but `!= 0` is true, so those conditions must also call `stored` or they
        // would show a row with nothing behind it.
        const base::Value value = ManagerSupport::storedValue(key);
        return value.isNullish() ? std::numeric_limits<double>::quiet_NaN()
                                 : ManagerSupport::property(value, name).toNumber();
    }
};

// How a table row turns into list rows.
enum class Rows {
    One,       // one row
    EachLogin, // one per stored continuous-login event
    EachTutor, // one per tutor of the stored tutoring query
    Fragments, // the scroll-fragment manager's pages
};

// One table entry. `type` is more than a label: it is the row's type, the key in the index map
// and, for the per-login and per-tutor kinds, the store key the rows are read from.
struct HubEvent {
    const char* type;
    const char* icon;
    const char* text;
    // The name of the cell class, which hubRow resolves through Screens::classValue.
    const char* cell;
    Rows rows;
    // Whether the position of the entry's first row is recorded in the caller's index map.
    bool indexed;
    // A plain function pointer, so a condition cannot capture anything; whatever it needs must
    // come from the Hub or from the store.
    bool (*shows)(const Hub& hub);
};

// Entries that expand a stored list can use this too, because `activities` adds no row for an
// empty list.
bool always(const Hub&)
{
    return true;
}

bool luckyCatRuns(const Hub&)
{
    const base::Value res = ManagerSupport::storedValue("zhaocaiQuery");
    if (res.isNullish()) return false;
    const double endTime = ManagerSupport::property(res, "endTime").toNumber();
    const double initTime = ManagerSupport::property(res, "initTime").toNumber();
    const double left = ManagerSupport::property(res, "left").toNumber();
    // `endTime` is a number of seconds counted from `initTime`, which is a reading of the
    // millisecond clock. With endTime 600 and initTime 20000, a clock of 320000 leaves 300 seconds
    // and the row shows; at 620000 nothing is left and it goes.
    return endTime - (platform::getTimer() - initTime) / 1000 > 0 && left > 0;
}

// Compares counts, not levels: with 10 prizes in the table the row shows until 10 levels are
// claimed. Before any query result is stored it stays hidden.
bool levelPrizesLeft(const Hub&)
{
    const auto res = ManagerSupport::stored<huodong::LevelPrizeQueryRes>(LEVEL_PRIZE);
    return res && res->levels.size() < levelPrizes().length();
}

bool growFundOpen(const Hub& hub)
{
    const base::Value grow = qz::common::dat::DatTool::getDatObj("Huodong", "GrowPrize");
    const double reqLevel =
        grow.isNullish() ? std::numeric_limits<double>::quiet_NaN() : grow.get("info").get("reqLevel").toNumber();
    // Without a "GrowPrize" section the required level is NaN, the comparison is false and the row
    // is hidden, whatever the player's level.
    return hub.level >= reqLevel && Hub::stored("playergrowOpen");
}

// Asks the team manager instead of the store, so the row is hidden while there is no data centre
// or no team data.
bool xuYuanOpen(const Hub&)
{
    const auto* data = ManagerSupport::dataCenter();
    return data && data->teamData && data->teamData->hasPlayer(1);
}

// The events page, in order.
const std::array<HubEvent, 21> kQiYuEvents{{
    {"laMian", "qiyu_lamian_icon", "qiyu_lamian_text", "LaMianCell", Rows::One, true, always},
    {"continuousLoginResult", "qiyu_landing_icon", "qiyu_landing_text", "ContinuousLandingCell", Rows::EachLogin, true,
     always},
    {"consumeRebateQuery", "qiyu_consume_icon", "qiyu_consume_text", "ConsumeRebateCell", Rows::One, false,
     [](const Hub& h) {
         // The row disappears at exactly 0 remaining; a negative value would still show it. The
         // test for a stored record guards against the NaN that a missing one gives.
         return h.manager.CONSUME == 1 && Hub::stored("consumeRebateQuery") &&
                Hub::number("consumeRebateQuery", "remain") != 0;
     }},
    {"InvitationCodeQuery", "qiyu_invprize_icon", "qiyu_invprize_text", "InvPrizeCell", Rows::One, false,
     [](const Hub& h) { return Hub::stored("InvitationCodeQuery") && h.switches.openInvPrizeKeyShow; }},
    {"monthCardQuery", "qiyu_monthcard_icon", "qiyu_monthcard_text", "MonthCardCell", Rows::One, false,
     [](const Hub& h) { return h.switches.openMonthCard && Hub::stored("monthCardQuery"); }},
    {"recruit_query", "qiyu_recruit_icon", "qiyu_recruit_text", "RecruitCell", Rows::One, false,
     [](const Hub& h) {
         return h.switches.openRecruit && Hub::stored("recruit_query") && Hub::number("recruit_query", "remain") != 0;
     }},
    {"zhaocaiQuery", "qiyu_zhaocai_icon", "qiyu_zhaocai_text", "ZhaoCaiCell", Rows::One, false, luckyCatRuns},
    {"tanBaoOpen", "qiyu_tanbao_icon", "qiyu_tanbao_text", "TanBaoCell", Rows::One, false,
     [](const Hub& h) { return h.level >= QiYuDataManager::TANBAO_LEVEL; }},
    {"langhuanfudiQuery", "qiyu_xunbao_icon", "qiyu_xunbao_text", "LangHunFuDiCell", Rows::One, false,
     [](const Hub&) { return Hub::number("langhuanfudiQuery", "left") > 0; }},
    {"kouYeLaiXiOpen", "qiyu_kouye_icon", "qiyu_kouye_text", "KouYeCell", Rows::One, false,
     [](const Hub& h) { return h.level >= QiYuDataManager::KOUYELAIXI_LEVEL && !h.switches.openQiYuFenli; }},
    {"LevelPrizeData", "qiyu_lvprize_icon", "qiyu_huodong_text", "LevelPrizeCell", Rows::One, true, levelPrizesLeft},
    {"caiQuan", "qiyu_caiquan_icon", "qiyu_caiquan_text", "CaiQuanCell", Rows::One, true,
     [](const Hub& h) { return h.level >= QiYuDataManager::CAIQUAN_LEVEL; }},
    {"xuYuan", "qiyu_xuyuan_icon", "qiyu_xuyuan_text", "XuYuanCell", Rows::One, true, xuYuanOpen},
    {"xueZhanIndex", "qiyu_renzhan_icon", "qiyu_renzhan_text", "XueZhanCell", Rows::One, true,
     [](const Hub& h) { return h.level >= QiYuDataManager::RENZHAN_LEVEL && !h.switches.openQiYuFenli; }},
    {"kaorouFirstPage", "qiyu_kaorou_icon", "qiyu_kaorou_text", "KaoRouCell", Rows::One, false,
     [](const Hub& h) { return h.level >= QiYuDataManager::KAOROU_LEVEL; }},
    {"timeroom_query_train", "qiyu_bamen_icon", "qiyu_bamen_text", "BaMenCell", Rows::One, false,
     [](const Hub& h) { return h.switches.openBaMen && h.level >= 15; }},
    {"xiulianOpen", "qiyu_xiulian_icon", "qiyu_xiulian_text", "XiuLianCell", Rows::One, false,
     [](const Hub& h) { return h.switches.openXianFaXiuLian && h.level >= QiYuDataManager::XIULIAN_LEVEL; }},
    {"CanBaiQueryResult", "qiyu_canbai_icon", "qiyu_huodong_text", "CanBaiCell", Rows::One, true, always},
    {"playergrowOpen", "qiyu_playgrow_icon", "qiyu_playgrow_text", "PlayerGrowCell", Rows::One, false, growFundOpen},
    {"canjuan", "", "", "", Rows::Fragments, true,
     [](const Hub& h) { return Hub::stored("CanjuanBag") && !h.switches.openQiYuFenli; }},
    {"ZhiDianData", "qiyu_zhidian_icon", "qiyu_zhidian_text", "ZhiDianCell", Rows::EachTutor, true, always},
}};

// The event battle page, in order.
const std::array<HubEvent, 4> kFireEvents{{
    {"leitaiZhanIndex", "qiyu_leitai_icon", "qiyu_leitai_text", "LeitaiCell", Rows::One, true,
     [](const Hub& h) { return Hub::stored("leitaiZhanIndex") && h.level >= QiYuDataManager::LEITAI_LEVEL; }},
    {"kouYeLaiXiOpen", "qiyu_kouye_icon", "qiyu_kouye_text", "KouYeCell", Rows::One, false,
     [](const Hub& h) { return h.level >= QiYuDataManager::KOUYELAIXI_LEVEL; }},
    {"xueZhanIndex", "qiyu_renzhan_icon", "qiyu_renzhan_text", "XueZhanCell", Rows::One, true,
     [](const Hub& h) { return h.level >= QiYuDataManager::RENZHAN_LEVEL; }},
    {"canjuan", "", "", "", Rows::Fragments, true, [](const Hub&) { return Hub::stored("CanjuanBag"); }},
}};

// The icon is passed separately because a login event can replace the entry's own.
base::Value hubRow(const HubEvent& event, const char* icon, const base::Value& data = base::Value())
{
    base::Value row = base::Value::object({{"type", event.type}, {"icon", icon}, {"text", event.text}, {"color", 4}});
    // The `data` key is left out altogether when no data is passed, so a plain row has no such
    // property.
    if (!data.isUndefined()) row.set("data", data);
    row.set("page", Screens::classValue(event.cell));
    return row;
}

// The rows of the fragment pages; null when the fragment manager returns none.
base::Value fragmentPages()
{
    const auto* data = ManagerSupport::dataCenter();
    if (!data || !data->canjuanData) return nullptr;
    const base::Value stored = ManagerSupport::storedValue("CanjuanBag");
    // The bag may be stored as a typed record or as a plain value. In the second case a record is
    // built and filled from it, because getCanJuanList takes the typed form.
    auto bag = stored.asObject<net::data::canjuan::CanjuanBag>();
    if (!bag) {
        bag = base::make<net::data::canjuan::CanjuanBag>();
        bag->fromObject(ManagerSupport::plain(stored));
    }
    return data->canjuanData->getCanJuanList(bag);
}

// Builds the rows of one page. It takes either table, whatever its length, and writes row
// positions into `indexMap` when that is an object; any other value switches the recording off.
base::Value activities(const auto& events, const QiYuDataManager& manager, const base::Value& indexMap)
{
    const auto* data = ManagerSupport::dataCenter();
    const Hub hub{data && data->player ? static_cast<double>(data->player->level) : 0.0,
                  qz::common::SwitchConfig::values(), manager};
    base::Value rows = base::Value::array();
    // Must run before the entry's first row is pushed, since the current length is the index that
    // row will get: with three rows present it records 3.
    const auto markFirst = [&](const HubEvent& event) {
        if (event.indexed && indexMap.isObject()) indexMap.set(event.type, static_cast<std::int32_t>(rows.length()));
    };
    for (const HubEvent& event : events) {
        // A hidden entry adds no row and records no position, so the entries after it move up.
        if (!event.shows(hub)) continue;
        switch (event.rows) {
        case Rows::One:
            markFirst(event);
            rows.push(hubRow(event, event.icon));
            break;
        case Rows::EachLogin: {
            const base::Value list = ManagerSupport::storedValue(event.type);
            // Leaves the switch before markFirst; otherwise the map would give this event the
            // position of the next event's row.
            if (list.length() == 0) break;
            markFirst(event);
            std::int32_t index = 0;
            list.forEachElement([&](const base::Value& info) {
                // An event whose `huoDongId` is the text "new" gets its own icon; the text and the
                // cell stay those of the entry.
                const bool isNew = ManagerSupport::property(info, "huoDongId").toString() == "new";
                rows.push(hubRow(event, isNew ? "qiyu_landingNew_icon" : event.icon,
                                 base::Value::object({{"huodongInfo", info}, {"index", index++}})));
            });
            break;
        }
        case Rows::EachTutor: {
            const auto query = ManagerSupport::stored<huodong::ZhidianQueryResult>(event.type);
            // As with the logins, an empty list must leave before a position is recorded.
            if (!query || query->zhidians.empty()) break;
            markFirst(event);
            std::int32_t index = 0;
            for (const auto& tutor : query->zhidians) {
                // `index` is the tutor's place in the stored list, the same kind of position
                // onGainResult erases by, so rows built before a removal no longer match the list
                // after it.
                rows.push(hubRow(event, event.icon,
                                 base::Value::object({{"zhiDian", base::Value(tutor)}, {"index", index++}})));
            }
            break;
        }
        case Rows::Fragments: {
            const base::Value pages = fragmentPages();
            // Null, when there is no fragment manager, ends here as well. The pages are pushed as
            // they come and do not pass through hubRow, which is why their table entry has empty
            // icon, text and cell.
            if (!pages.isArray()) break;
            markFirst(event);
            pages.forEachElement([&rows](const base::Value& page) { rows.push(page); });
            break;
        }
        }
    }
    return rows;
}

} // namespace

// ---- Replies ---------------------------------------------------------------------------------------

void QiYuDataManager::onLevelPrizeQueryResult(const managers::Rec<managers::huodong::LevelPrizeQueryRes>& res)
{
    ManagerSupport::deliver(LEVEL_PRIZE, res);
}

void QiYuDataManager::onLevelPrizeGainResult(const managers::Rec<managers::huodong::LevelPrizeGainRes>& res)
{
    // Comes before the checks so that a refused or missing result also takes the loading display
    // away.
    common::Loading::hideLoading();
    if (!res || !res->suc) return;
    const auto claimed = ManagerSupport::stored<huodong::LevelPrizeQueryRes>(LEVEL_PRIZE);
    // A level that is already recorded ends the call, so a repeated reply neither counts twice nor
    // repeats the notice.
    if (!claimed || ManagerSupport::holdsNumber(claimed->levels.array, res->level)) return;
    // Adds to the stored record itself, so levelPrizesLeft and getLevelPrizeList count the claim
    // from now on.
    claimed->levels.array.emplace_back(res->level);
    const base::Value entries = levelPrizes();
    entries.forEachElement([&res](const base::Value& entry) {
        if (entry.get("reqLevel").toNumber() == res->level) {
            GameHandle::getInstance().addSystemNotice("获得" + entry.get("yuanbao").toString() + "元宝");
        }
    });
    // After the last claim the event has nothing left to show, so its page is hidden and the
    // result is not delivered. With 10 prizes, the ninth claim still takes the other branch and
    // the tenth lands here.
    if (claimed->levels.size() >= entries.length()) {
        if (const auto page = hubPage()) page->hideHuoDongPage();
    } else {
        // Saved before the delivery, so that a screen rebuilding its list on that message already
        // finds the level marked.
        ManagerSupport::save(LEVEL_PRIZE, claimed);
        ManagerSupport::deliver("LevelPrizeGainRes", res);
    }
}

void QiYuDataManager::onQueryGrowPrizeResult(const managers::Rec<managers::huodong::GrowHuodongQueryRes>& res)
{
    ManagerSupport::deliver("playergrowOpen", res);
}

void QiYuDataManager::onQueryResult(const managers::Rec<managers::huodong::ZhidianQueryResult>& res)
{
    // Read before the delivery, so that a screen handling the new tutors finds the time that
    // belongs to them.
    zhiDianQueryTime = platform::getTimer();
    ManagerSupport::deliver("ZhiDianData", res);
}

void QiYuDataManager::onGainResult(const managers::Rec<managers::huodong::ZhidianGainResult>& res)
{
    if (!res) return;
    if (const auto query = ManagerSupport::stored<huodong::ZhidianQueryResult>("ZhiDianData")) {
        auto& tutors = query->zhidians.array;
        // The index comes from the reply and the stored list may differ, and erasing outside the
        // vector is undefined. Removing index 1 from A, B, C leaves C at index 1, so the tutors
        // behind the removed one all move up.
        if (res->index >= 0 && static_cast<std::size_t>(res->index) < tutors.size()) {
            tutors.erase(tutors.begin() + res->index);
        } else {
            qz::common::Debug::qzTrace("QiYuDataManager.onGainResult: no tutor at " + std::to_string(res->index));
        }
    }
    // The result window and the page are told even when no tutor was removed.
    Screens::popUp("ZhiDianResultWindow", base::Value::array({res}));
    if (const auto page = hubPage()) page->finishedOneZhiDian(res->index);
}

void QiYuDataManager::onXuyuanResult(const managers::Rec<managers::huodong::XuyuanRes>& res)
{
    // Kept in the member because the stop handler receives just an effect index and has to find
    // the result again.
    xuYuanResult_ = res;
    if (!res) return;
    // Face ids are the base plus a hero id: soul 12 gives 42000012. When getTargeRoleId finds no
    // match it returns 0, and `face2` is then the bare base.
    const base::Value faces = base::Value::object({{"face1", res->soulId + kFaceBase},
                                                   {"face2", getTargeRoleId(res->soulId) + kFaceBase},
                                                   {"face3", res->souleGet + kFaceBase},
                                                   {"count", res->count}});
    effectSet_.play(skills::effects::EffectFactory::KEY_XuYuan, faces,
                    [this](std::int32_t index) { oneEffectStopHandler(index); });
}

void QiYuDataManager::oneEffectStopHandler(std::int32_t /*index*/)
{
    Screens::popUp("XuYuanResultWindow", base::Value::array({xuYuanResult_}));
    const auto state = ManagerSupport::stored<huodong::XuyuanData>("xuYuan");
    // The kept result can be null, since onXuyuanResult also stores a null reply, so it is tested
    // before its counts are read.
    if (!state || !xuYuanResult_) return;
    // The stored counts change once the effect has stopped; until then the screens go on showing
    // the earlier ones.
    state->freeCount = xuYuanResult_->freeCount;
    state->vipCount = xuYuanResult_->vipCount;
    ManagerSupport::deliver("xuYuan", state);
}

// Searches the records by their `source`, because the keys of the section are not the soul ids.
// The first match in key order wins, and 0 means that there is none.
std::int32_t QiYuDataManager::getTargeRoleId(std::int32_t soulId)
{
    const base::Value souls = qz::common::dat::DatTool::getDatObj("XuYuan", "soul");
    if (souls.isNullish()) return 0;
    for (const std::string& key : souls.keys()) {
        const base::Value record = souls.get(key);
        if (record.isObject() && record.get("source").toNumber() == soulId) return record.get("gain").toInt();
    }
    return 0;
}

void QiYuDataManager::onCanBaiQueryResult(const managers::Rec<managers::huodong::CanBaiQueryResult>& res)
{
    ManagerSupport::deliver("CanBaiQueryResult", res);
}

void QiYuDataManager::onCanBaiSignResult(const managers::Rec<managers::huodong::CanBaiSignResult>& res)
{
    common::Loading::hideLoading();
    if (!res) return;
    const auto& item = res->item;
    // The notices depend on the stored progress, so without it none is shown; the item window
    // further down does not need it.
    if (const auto progress = ManagerSupport::stored<huodong::CanBaiQueryResult>("CanBaiQueryResult")) {
        if (res->again != 0) {
            GameHandle::getInstance().addSystemNotice("每日探险，不可中断。");
        } else if (item && item->itemid != 0) {
            // Uses the day count from before this sign-in, so it has to run before `days` is
            // overwritten: with 6 days stored the notice says 7.
            GameHandle::getInstance().addSystemNotice("连续" + std::to_string(progress->days + 1) + "天，终得宝物。");
        } else {
            GameHandle::getInstance().addSystemNotice("连续探险终得宝物，神秘饰品、高级忍术等你拿。");
        }
        // The stored record is updated in place and delivered whole, so the fields the sign result
        // does not carry keep their values.
        progress->id = res->id;
        progress->days = res->days;
        progress->can = res->can;
        ManagerSupport::deliver("CanBaiQueryResult", progress);
    }
    if (!item) return;
    // An item id without a known type is passed on as an empty kind, and the window is added only
    // if foundItemWindow returns one.
    const std::string kind = ItemType::getItemTypeByItemid(item->itemid).value_or("");
    if (const auto window = ManagerSupport::foundItemWindow(kind, item->itemid, item->quantity, "哈哈！捡到宝啦！")) {
        common::QZPopUpManager::addPopUp(window, true);
    }
}

void QiYuDataManager::onRecruitRankListRes(const managers::Rec<managers::huodong::ConsumeRankList>& list)
{
    // Kept before the window opens, since the arguments carry nothing but the title. The prize
    // rules below follow the same order.
    recruitRankListData_ = list;
    Screens::popUp("RecruitRankPopWindow", base::Value::array({"积分排行"}));
}

void QiYuDataManager::onRecruitRankPrizeRes(const managers::Rec<managers::huodong::ContinuousLoginQueryResult>& res)
{
    recruitRankPrizeData_ = res;
    Screens::popUp("RecruitHelpPopWindow", base::Value::array({"奖励规则"}));
}

void QiYuDataManager::onLoginGains()
{
    // `loginGains` has to be filled before this call; while it is null or undefined no window
    // opens.
    if (!loginGains.isNullish()) ManagerSupport::openPrizeWindow(loginGains);
}

void QiYuDataManager::onRecruitGains()
{
    if (!RecruitGains.isNullish()) ManagerSupport::openPrizeWindow(RecruitGains);
}

// ---- List builders ---------------------------------------------------------------------------------

base::Value QiYuDataManager::getQiYuAcitivities(const base::Value& indexMap)
{
    return activities(kQiYuEvents, *this, indexMap);
}

base::Value QiYuDataManager::getFireAcitivities(const base::Value& indexMap)
{
    return activities(kFireEvents, *this, indexMap);
}

// Shared by the login list and the recruit help. It makes one row per day of the event's
// `actions`; a missing event gives an empty list.
std::shared_ptr<kit::data::ListCollection> QiYuDataManager::dayRows(const base::Value& info, const base::Value& atlas,
                                                                    std::int32_t poolId, bool withStates) const
{
    base::Value rows = base::Value::array();
    if (info.isNullish()) return ManagerSupport::collection(rows);
    const base::Value gainInfo = ManagerSupport::property(info, "gainInfo");
    const base::Value huoDongId = ManagerSupport::property(info, "huoDongId");
    std::int32_t day = 0;
    ManagerSupport::indexed(ManagerSupport::property(info, "actions")).forEachElement([&](const base::Value& prizes) {
        // Days count from 1, because `gainInfo` is keyed by the day number as text: the third
        // element looks up "3".
        ++day;
        // The state stays undefined when states are not wanted, when the event has no `gainInfo`
        // or when the day has no entry; the row then carries 0.
        base::Value state = withStates && !gainInfo.isNullish() ? gainInfo.get(std::to_string(day)) : base::Value();
        rows.push(base::Value::object({{"day", day},
                                       {"items", ManagerSupport::indexed(prizes, "index")},
                                       {"gainState", state.isNullish() ? base::Value(0) : state},
                                       {"atlas", atlas},
                                       {"poolId", poolId},
                                       {"huoDongId", huoDongId}}));
    });
    return ManagerSupport::collection(rows);
}

std::shared_ptr<kit::data::ListCollection> QiYuDataManager::getContinuousLandingList(const base::Value& info,
                                                                                     const base::Value& atlas,
                                                                                     std::int32_t poolId)
{
    return dayRows(info, atlas, poolId, true);
}

std::shared_ptr<kit::data::ListCollection> QiYuDataManager::getRecruitHelpList(const base::Value& info,
                                                                               const base::Value& atlas,
                                                                               std::int32_t poolId)
{
    // Passes false, so every row has state 0 even if the event carries a `gainInfo`.
    return dayRows(info, atlas, poolId, false);
}

std::shared_ptr<kit::data::ListCollection> QiYuDataManager::getConsumeRankList(const base::Value& rankList,
                                                                               const base::Value& atlas,
                                                                               std::int32_t poolId)
{
    base::Value rows = base::Value::array();
    if (rankList.isNullish()) return ManagerSupport::collection(rows);
    std::int32_t rank = 0;
    ManagerSupport::indexed(ManagerSupport::property(rankList, "players"))
        .forEachElement([&](const base::Value& player) {
            // The rank is the player's position in the reply, counted from 1, and is not read from
            // the record, so the reply's order decides it.
            rows.push(base::Value::object({{"rank", ++rank},
                                           {"name", ManagerSupport::property(player, "name")},
                                           {"vip", ManagerSupport::property(player, "vip")},
                                           {"consume", ManagerSupport::property(player, "consume")},
                                           {"atlas", atlas},
                                           {"poolId", poolId}}));
        });
    return ManagerSupport::collection(rows);
}

// Makes rows that hold nothing but the state, in the same day order as getContinuousLandingList,
// so that row n belongs to day n + 1 when counting rows from 0.
std::shared_ptr<kit::data::ListCollection> QiYuDataManager::updateGetPrizeState(const base::Value& info)
{
    base::Value rows = base::Value::array();
    if (info.isNullish()) return ManagerSupport::collection(rows);
    const base::Value gainInfo = ManagerSupport::property(info, "gainInfo");
    // The reply's `days` is the length of its event's prize table; a day past every stored prize
    // table has no prize to show, so the rows stop there.
    const std::int32_t days = ManagerSupport::property(info, "days").toInt();
    // With 30 days in the reply and a longest stored table of 7, 7 rows are made and the
    // difference is traced. When no event is stored the limit is 0 and the list is empty.
    const std::int32_t shown = std::min(days, longestPrizeTable());
    if (shown < days) {
        qz::common::Debug::qzTrace("QiYuDataManager.updateGetPrizeState: " + std::to_string(days) +
                                   " days, the prize tables have " + std::to_string(shown));
    }
    for (std::int32_t d = 1; d <= shown; ++d) {
        const base::Value state = gainInfo.isNullish() ? base::Value() : gainInfo.get(std::to_string(d));
        rows.push(base::Value::object({{"gainState", state.isNullish() ? base::Value(0) : state}}));
    }
    return ManagerSupport::collection(rows);
}

base::Value QiYuDataManager::getLevelPrizeList()
{
    base::Value rows = base::Value::array();
    const auto claimed = ManagerSupport::stored<huodong::LevelPrizeQueryRes>(LEVEL_PRIZE);
    // Without a stored query result it is unknown which levels are claimed, so no rows are given
    // instead of rows that all look unclaimed.
    if (!claimed) return rows;
    std::int32_t id = 0;
    levelPrizes().forEachElement([&](const base::Value& entry) {
        const base::Value level = entry.get("reqLevel");
        // The id is the entry's place in the table counted from 1, while `geted` is matched by the
        // required level, since the claimed list holds levels and not ids.
        rows.push(
            base::Value::object({{"id", ++id},
                                 {"level", level},
                                 {"geted", ManagerSupport::holdsNumber(claimed->levels.array, level.toNumber())}}));
    });
    return rows;
}

} // namespace qz::ui::data
