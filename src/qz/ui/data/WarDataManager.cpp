/*
 * Turns the server's campaign replies into edits of the stored chapter state, and joins that state
 * with the game tables into rows for the screens. The request methods send a question and return
 * at once; the answer comes back later through one of the handlers. A typical handler fetches the
 * stored record, checks that the chapter or mission it names is held, changes the shared object in
 * place, and then saves, delivers or tells the open campaign page. The list builders read the same
 * record, so they show what the last handler left there. Chapters are numbered from 1 and missions
 * from 0, and the index arithmetic throughout rests on that difference.
 */
#include "qz/ui/data/WarDataManager.h"

#include "engine/textures/TextureAtlas.h"
#include "kit/core/KitControl.h"
#include "kit/core/PopUpManager.h"
#include "kit/data/ListCollection.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/QZUtil.h"
#include "qz/common/dat/DatTool.h"
#include "qz/common/enum/ItemType.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/ICanJuanDataManager.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/PlayerProcessor.h"
#include "qz/net/client/handlers/QuestProcessor.h"
#include "qz/net/data/canjuan/canjuan.h"
#include "qz/net/data/player/PlayerModuleRecords.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Screens.h"

#include <algorithm>
#include <string_view>

namespace qz::ui::data {

namespace {

using game::handlers::GameHandle;
using net::data::player::QuestChapter;
using net::data::player::QuestData;
using net::data::player::QuestMission;
using qz::common::Debug;
using qz::common::QZUtil;
using qz::common::dat::DatTool;
using qz::common::enums::ItemType;

// The state is read, saved and delivered under this one key, so it must stay equal to the key
// under which the quest listener stores the record.
constexpr std::string_view CHAPTER_DATA = "ChapterData";
// An id the collection book never shows: the id after it takes its place.
constexpr std::int32_t UNLISTED_ID = 80080798;
// Bounds the mission numbers looked up for one stage list to 0 to 49; the heading and the closing
// rows are not counted.
constexpr std::size_t MAX_STAGE_ROWS = 50;

// Gives null until a state has been stored, so a caller has to test the result before it reads or
// edits chapters.
std::shared_ptr<QuestData> storedState()
{
    return ManagerSupport::stored<QuestData>(CHAPTER_DATA);
}

// The number of missions of chapter `chapter`, from "Quest_title" of "Etc"; 0 when missing.
std::int32_t missionCount(std::int32_t chapter)
{
    // The chapter number is turned into text because the table is keyed by strings: chapter 3
    // follows the path "3", then "count".
    const base::Value count = QZUtil::getFromObject(DatTool::getDatObj("Etc", "Quest_title"),
                                                    base::Value::array({std::to_string(chapter), "count"}));
    return count.isNullish() ? 0 : count.toInt();
}

// The result can be nullish for a chapter without a record; callers test it before they read a
// field.
base::Value questRecord(std::int32_t chapter)
{
    return DatTool::getDatObj("Quest", std::to_string(chapter));
}

// The chapter record held at number `chapter` (counted from 1); null when the state holds none.
std::shared_ptr<QuestChapter> heldChapter(const QuestData& state, std::int32_t chapter)
{
    // The lower bound is tested before the cast, because a negative number cast to size_t would
    // become a huge index. With 3 chapters held, 1 to 3 pass and give indexes 0 to 2. The entry
    // found may itself be null.
    if (chapter < 1 || static_cast<std::size_t>(chapter) > state.chapters.size()) return nullptr;
    return state.chapters[static_cast<std::size_t>(chapter - 1)];
}

// Missions count from 0, so the number is the index itself, without the subtraction heldChapter
// makes. Null means the mission is outside the list or its entry is empty.
std::shared_ptr<QuestMission> heldMission(const QuestChapter& chapter, std::int32_t mission)
{
    if (mission < 0 || static_cast<std::size_t>(mission) >= chapter.missions.size()) return nullptr;
    return chapter.missions[static_cast<std::size_t>(mission)];
}

// The campaign page on the board, as the calls the manager makes on it; null when none.
std::shared_ptr<WarPageCalls> warPage()
{
    return Screens::calls<WarPageCalls>(Screens::onStage("WarPage"));
}

// A pop-up that is not a KitControl is dropped without a trace. A null pointer fails the cast as
// well, so the result of Screens::make can be passed on untested.
void queueDelayed(const std::shared_ptr<engine::display::DisplayObject>& popUp, bool first)
{
    if (auto control = std::dynamic_pointer_cast<kit::core::KitControl>(popUp)) {
        common::QZPopUpManager::addDelayPop(control, first);
    }
}

// Searches from the front and compares as numbers, since the list holds dynamic values. The cost
// grows with the list, which matters to getWarBookData, where it runs twice for each id.
bool holds(const base::Value& list, std::int32_t id)
{
    for (const auto& entry : list.elements()) {
        if (entry.toNumber() == id) return true;
    }
    return false;
}

// The key of a collection book: "HistoryRes0" heroes, 1 equipment, 2 skills.
std::string historyKey(std::int32_t type)
{
    return "HistoryRes" + std::to_string(type);
}

// Writes the operation and the record's contents as one line; the handlers use it when a reply
// names a position the state does not have.
void trace(std::string_view operation, const base::Value& record)
{
    Debug::qzTrace(std::string(operation) + " " + Debug::dataText(ManagerSupport::plain(record), 0));
}

} // namespace

void WarDataManager::requestOpen()
{
    if (_isOpen) return;
    if (const auto client = ManagerSupport::client("requestOpen")) client->modQuest()->requestOpen();
}

void WarDataManager::requestRefreshMission(std::int32_t chapter, std::int32_t mission)
{
    if (const auto client = ManagerSupport::client("requestRefreshMission")) {
        client->modQuest()->requestRefreshMission(chapter, mission);
    }
}

void WarDataManager::requestFight(std::int32_t chapter, std::int32_t mission, std::int32_t star)
{
    auto* data = ManagerSupport::dataCenter();
    if (!data || !data->player) {
        Debug::qzTrace("WarDataManager.requestFight: no player record");
        return;
    }
    // Stamina is tested on the client first, so a player with none gets the purchase window and no
    // fight request is sent.
    if (data->player->tili != 0) {
        // A mission with 3 stars gives a wait of 0 and one with 1 star gives 2. At 0 stars the
        // call is skipped and the value set earlier stays. It is set before the request goes out,
        // so it is in place when the reply arrives.
        if (star > 0) setJumpRound(3 - star);
        if (const auto client = ManagerSupport::client("requestFight"))
            client->modQuest()->requestFight(chapter, mission);
        return;
    }
    openStaminaPopUp();
}

void WarDataManager::openStaminaPopUp()
{
    tiliPop_.keep(ManagerSupport::openStaminaPopUp());
}

void WarDataManager::requestQueryHistory(std::int32_t type)
{
    if (const auto client = ManagerSupport::client("requestQueryHistory")) {
        client->modPlayer()->requestQueryHistory(type);
    }
}

void WarDataManager::requestBuyTili()
{
    if (const auto client = ManagerSupport::client("requestBuyTili")) client->modQuest()->requestBuyTili();
}

void WarDataManager::requestQueryBuyTili()
{
    if (const auto client = ManagerSupport::client("requestQueryBuyTili")) client->modQuest()->requestQueryBuyTili();
}

void WarDataManager::onBuyTiliResult(const managers::Rec<managers::player::BuyTiliRes>& res)
{
    // refreshTili takes no argument, so the new counts are put in the data center before the
    // windows are told.
    if (auto* data = ManagerSupport::dataCenter()) data->tili = res;
    // The dungeon manager and the campaign cell open the same window and keep it themselves: the
    // counts go to every one that is open, whoever opened it.
    const auto open = kit::core::PopUpManager::popUps();
    for (const auto& popUp : open) {
        // The cast picks the stamina windows out of the open pop-ups; the others give null and are
        // passed over.
        if (const auto pop = std::dynamic_pointer_cast<TiLiAddPopWindowCalls>(popUp)) pop->refreshTili();
    }
}

void WarDataManager::onUpdateChapter(const managers::Rec<managers::player::QuestChapter>& chapter)
{
    const auto state = storedState();
    if (!state || !chapter) return;
    // Widened to 64 bits before the subtraction, so that even the lowest 32-bit chapter number
    // cannot overflow.
    const auto position = static_cast<std::int64_t>(chapter->chapter) - 1;
    auto& chapters = state->chapters.array;
    if (position < 0 || position > static_cast<std::int64_t>(chapters.size())) {
        trace("WarDataManager.onUpdateChapter: no such chapter", chapter);
        return;
    }
    // With 3 chapters held, chapter 4 has position 3 and is appended, chapter 2 replaces index 1,
    // and chapter 5 was turned away above. The list therefore has no gaps, and index plus 1 stays
    // the chapter number.
    if (position == static_cast<std::int64_t>(chapters.size())) {
        chapters.push_back(chapter);
    } else {
        chapters[static_cast<std::size_t>(position)] = chapter;
    }
    ManagerSupport::save(CHAPTER_DATA, state);
    ManagerSupport::deliver(CHAPTER_DATA, state);
}

void WarDataManager::onUpdateMission(const managers::Rec<managers::player::QuestMission>& m)
{
    const auto state = storedState();
    if (!state || !m) return;
    auto& chapters = state->chapters.array;
    const auto n = static_cast<std::int32_t>(chapters.size());
    if (m->chapter > n) {
        // A chapter the state does not hold yet: only the one right after the last, starting with
        // its first mission.
        if (m->chapter == n + 1 && m->mission == 0) {
            // The new record gets its number and this one mission; its other fields keep their
            // defaults. A later onUpdateChapter for the same number replaces it whole. The
            // mission's stars are not tested here, so a held mission may still have 0 stars.
            auto added = base::make<QuestChapter>();
            added->chapter = m->chapter;
            added->missions.array.push_back(m);
            chapters.push_back(added);
        } else {
            trace("WarDataManager.onUpdateMission: no such chapter or mission", m);
        }
    } else if (m->chapter < 1) {
        trace("WarDataManager.onUpdateMission: no such chapter", m);
    } else {
        const std::int32_t count = missionCount(n);
        // The index is valid here: the chapter is at least 1 and at most n, so n is at least 1.
        const auto last = chapters[static_cast<std::size_t>(n - 1)];
        const auto lastHeld = last ? static_cast<std::int32_t>(last->missions.size()) : 0;
        // This test has to come before the mission is added below. In a chapter of 10 missions, 0
        // to 8 are held and mission 9 arrives with a star: 9 held equals 10 - 1, so it matches.
        // After the append 10 would be held and the test would fail. For the same reason,
        // repeating the mission later does not bring the dialogue back.
        if (lastHeld == count - 1 && m->mission == count - 1 && m->star >= 1) {
            // The last mission of the last chapter held is passed for the first time.
            const base::Value quest = questRecord(m->chapter);
            const base::Value talkId = quest.isNullish() ? base::Value() : quest.get("talkId");
            // Remembers one dialogue only, which keeps the same one from being queued twice in a
            // row.
            if (!talkId.isNullish() && talkId.toInt() != lastTalkId) {
                lastTalkId = talkId.toInt();
                queueDelayed(Screens::make("JuQingView", base::Value::array({lastTalkId})), true);
            }
            if (qz::common::Constants::ShowNewFunctionTip && n == 3) {
                queueDelayed(Screens::make("NewFunctionTipPop_ZhuangBeiQiangHua"), true);
            }
        }
        // A result without a star leaves the mission list as it was, though the state is still
        // delivered at the end.
        if (m->star >= 1) {
            const auto held = chapters[static_cast<std::size_t>(m->chapter - 1)];
            auto* missions = held ? &held->missions.array : nullptr;
            // A number equal to the list's size is allowed and appends; a larger one would leave a
            // gap and break the rule that a mission's index is its number.
            if (!missions || m->mission < 0 || static_cast<std::size_t>(m->mission) > missions->size()) {
                trace("WarDataManager.onUpdateMission: no such mission", m);
            } else if (static_cast<std::size_t>(m->mission) == missions->size()) {
                missions->push_back(m);
            } else {
                (*missions)[static_cast<std::size_t>(m->mission)] = m;
            }
        }
    }
    ManagerSupport::deliver(CHAPTER_DATA, state);
}

void WarDataManager::onUpdateChapterEat(const managers::Rec<managers::player::QuestChapterEat>& eat)
{
    if (const auto state = storedState(); state && eat) {
        GameHandle::getInstance().addSystemNotice("恢复10点体力~");
        if (const auto chapter = heldChapter(*state, eat->chapter)) {
            chapter->eated = eat->eated;
            ManagerSupport::save(CHAPTER_DATA, state);
            if (const auto page = warPage()) page->updateEated(eat);
        } else {
            trace("WarDataManager.onUpdateChapterEat: no such chapter", eat);
        }
    }
    // Stands outside the condition, so the busy indicator is hidden also after a null reply,
    // without a stored state or for an unknown chapter.
    common::Loading::hideLoading();
}

void WarDataManager::onRefreshMission(const managers::Rec<managers::player::QuestRefreshRes>& res)
{
    const auto state = storedState();
    if (!state || !res) return;
    const auto chapter = heldChapter(*state, res->chapter);
    const auto mission = chapter ? heldMission(*chapter, res->mission) : nullptr;
    if (!mission) {
        trace("WarDataManager.onRefreshMission: no such mission", res);
        return;
    }
    // The stored count is reset and saved before the page is told, so rows built from the state
    // during the refresh already show 0.
    mission->challenge = 0;
    ManagerSupport::save(CHAPTER_DATA, state);
    if (const auto page = warPage()) page->refreshQuest(res);
}

void WarDataManager::onSweepMissionRes(const managers::Rec<managers::player::SweepMissionRes>& res)
{
    // Must be kept before the window is opened: getSuZhanResultInfo and getSuZhanChapter read this
    // reply and not the stored state. For the same reason the window opens even when there is no
    // state to edit.
    suzhanResData_ = res;
    Screens::popUp("SuZhanPopWindow");
    const auto state = storedState();
    if (!state || !res) return;
    state->cd = res->cd;
    for (const auto& chapter : state->chapters) {
        if (!chapter || chapter->chapter != res->chapter) continue;
        for (const auto& mission : chapter->missions) {
            // Chapter and mission are matched by the numbers in the records, not by position. A
            // sweep of a mission that is not held changes no challenge count, but the cool-down
            // below still applies.
            if (mission && mission->mission == res->mission) {
                mission->challenge = res->challenge;
                break;
            }
        }
    }
    ManagerSupport::save(CHAPTER_DATA, state);
    // The cool-down is held twice, in the saved state and in this field that the stage cells count
    // down. Both are set before the page redraws its cells.
    suZhanCD = res->cd;
    if (const auto page = warPage()) page->updateAllCell();
}

void WarDataManager::onKillSweepCdRes(const managers::Rec<managers::player::KillSweepCdRes>& res)
{
    const auto state = storedState();
    if (!state || !res) return;
    // As after a sweep, the state and suZhanCD take the same value before the cells are redrawn.
    state->cd = res->cd;
    ManagerSupport::save(CHAPTER_DATA, state);
    suZhanCD = res->cd;
    if (const auto page = warPage()) page->updateAllCell();
}

void WarDataManager::onRandomEvent(const managers::Rec<managers::player::RandEventRes>& res)
{
    using net::data::player::RandEventRes;
    if (!res) return;
    // This type carries no item to look up, so its window is queued straight from the reply.
    if (res->type == RandEventRes::T_ZHIDIAN) {
        queueDelayed(Screens::make("RandomResPopWindow", base::Value::array({res})), false);
        return;
    }
    if (res->type != RandEventRes::T_ITEM) return;
    // The item's kind is derived from its id and decides how the find is shown; an id of unknown
    // kind gives an empty text.
    const std::string kind = ItemType::getDatTypeByItemid(res->id).value_or("");
    const std::string title =
        res->num < 2 ? std::string("哈哈！捡到宝啦！") : "哈哈！捡到" + std::to_string(res->num) + "个宝啦！";
    // The shared item window is tried first. Only when it gives none are the two kinds below
    // tested, and a find of some other kind then shows nothing.
    if (const auto window = ManagerSupport::foundItemWindow(kind, res->id, 1, title)) {
        queueDelayed(window, false);
    } else if (kind == ItemType::Soul()) {
        queueDelayed(Screens::make("RandomResPopWindow", base::Value::array({res})), false);
    } else if (kind == ItemType::CanJuan()) {
        // A find of this kind is presented as a won robbery: a result record is built here and
        // handed to the manager that handles real ones. Without that manager nothing happens.
        auto rob = base::make<net::data::canjuan::CanjuanRobRes>();
        rob->win = 1;
        rob->canjuan_id = res->id;
        if (const auto* data = ManagerSupport::dataCenter(); data && data->canjuanData) {
            data->canjuanData->onCanjuanRobberyRes(rob, 1);
        }
    }
}

void WarDataManager::onHistoryData(const managers::Rec<managers::player::HistoryRes>& res)
{
    if (!res) return;
    // Only 0, 1 and 2 name a book, so the range is tested before a key is built from the id.
    const std::string key = res->id >= 0 && res->id <= 2 ? historyKey(res->id) : std::string();
    GameHandle::getInstance().sendDataToUI(key, res, 0);
}

void WarDataManager::onHistoryItemUpdate(const managers::Rec<managers::player::HistoryItem>& item)
{
    if (!item) return;
    const std::string kind = ItemType::getDatTypeByItemid(item->itemid).value_or("");
    std::string key;
    if (kind == ItemType::Role()) key = historyKey(0);
    if (kind == ItemType::ZhuangBei()) key = historyKey(1);
    if (kind == ItemType::Skill()) key = historyKey(2);
    // Items of other kinds belong to no book and are ignored.
    if (key.empty()) return;
    const auto hist = ManagerSupport::stored<net::data::player::HistoryRes>(key);
    // Without a stored record there is nothing to update; getWarBookData asks for the whole record
    // when it finds none.
    if (!hist) return;
    auto& others = hist->others.array;
    auto& self = hist->self.array;
    const auto same = [&item](const base::Value& id) { return id.toNumber() == item->itemid; };
    // An item with a nonzero `from` moves from `others` to `self`, and one with 0 is only noted in
    // `others`. The none_of tests keep an id from being entered twice in the list it is added to.
    if (item->from != 0) {
        others.erase(std::remove_if(others.begin(), others.end(), same), others.end());
        if (std::none_of(self.begin(), self.end(), same)) self.push_back(item->itemid);
    } else if (std::none_of(others.begin(), others.end(), same)) {
        others.push_back(item->itemid);
    }
    ManagerSupport::save(key, hist);
}

// --- The list builders ----------------------------------------------------------------------

std::shared_ptr<kit::data::ListCollection> WarDataManager::getChapterListData(
    std::int32_t current, const std::shared_ptr<engine::textures::TextureAtlas>& atlas, std::int32_t /*third*/)
{
    base::Value rows = base::Value::array();
    const base::Value titles = DatTool::getDatObj("Etc", "Quest_title");
    // Stops at the first number missing from the table, so chapters after a gap are not listed.
    // With current 3, chapters 1 and 2 get state 2, chapter 3 gets 1 and the later ones 3. Without
    // the table the collection is empty.
    for (std::int32_t n = 1; !titles.isNullish(); ++n) {
        const base::Value entry = titles.get(std::to_string(n));
        if (entry.isNullish()) break;
        rows.push(base::Value::object({{"title", entry.get("title")},
                                       {"state", n < current    ? 2
                                                 : n == current ? 1
                                                                : 3},
                                       {"atlas", atlas}}));
    }
    return base::make<kit::data::ListCollection>(std::move(rows));
}

std::vector<base::Value> WarDataManager::getMissionListData(
    std::int32_t chapter, const std::shared_ptr<engine::textures::TextureAtlas>& atlas, std::int32_t poolid)
{
    std::vector<base::Value> rows;
    chapter = std::max(chapter, 1);
    const auto state = storedState();
    if (!state) return rows;
    const base::Value quest = questRecord(chapter);
    const std::int32_t count = missionCount(chapter);
    const auto held = heldChapter(*state, chapter);
    // Ends as the number of starred missions plus 1, which is the index of the first locked row.
    // With missions 0 to 2 passed it is 4: rows 0 to 2 are passed, 3 is the current one and 4 is
    // locked. With none held it is 1. Stars are counted instead of the list's size because a held
    // mission may have none.
    std::int32_t last = 1;
    if (held) {
        for (const auto& mission : held->missions) {
            if (mission && mission->star != 0) ++last;
        }
    }
    if (quest.isNullish()) return rows;

    rows.push_back(
        base::Value::object({{"state", 1}, {"bg", "title"}, {"atlas", atlas}, {"title", quest.get("desc")}}));
    const base::Value missions = quest.get("missions");
    std::int32_t passed = 0;
    std::int32_t full = 0;
    for (std::int32_t i = 0; static_cast<std::size_t>(i) < MAX_STAGE_ROWS && i <= last; ++i) {
        const base::Value entry = missions.isNullish() ? base::Value() : missions.get(std::to_string(i));
        // Ends the list at the chapter's real length. With 9 of 10 missions passed, `last` is 10,
        // which the table does not have, so no locked row follows the current one.
        if (entry.isNullish()) break;
        base::Value row = ManagerSupport::missionRow(entry, i, chapter, atlas, poolid);
        std::int32_t star = 0;
        // The locked row is marked by star -1, which keeps it out of both counts below.
        if (i == last) {
            star = -1;
            row.set("refreshCount", 0);
        } else if (const auto mission = held ? heldMission(*held, i) : nullptr) {
            star = mission->star;
            row.set("challengeTimes", mission->challenge);
            row.set("refreshCount", mission->refreshCount);
        } else {
            // The current mission may not be held yet, so its row gets zeros and star 0.
            row.set("challengeTimes", 0);
            row.set("refreshCount", 0);
        }
        row.set("star", star);
        // `passed` counts missions with at least one star and `full` those with three. The first
        // decides whether the closing rows appear, the second whether the reward can be taken.
        if (star >= 1) ++passed;
        if (star == 3) ++full;
        rows.push_back(std::move(row));
    }
    if (passed == count) {
        // The reward row disappears once it has been eaten. With 10 missions passed but only 9 at
        // three stars the row is shown with `caneat` false.
        if (!held || !held->eated) {
            rows.push_back(base::Value::object({{"state", 3},
                                                {"bg", "list_4"},
                                                {"atlas", atlas},
                                                {"title", "全关卡三星评价可获\n拉面恢复10点体力"},
                                                {"itemId", 25010001},
                                                {"id", chapter},
                                                {"flag", "eat"},
                                                {"caneat", full == count}}));
        }
        // This row and the next share state and background; `flag` is what tells the story from
        // the way onward.
        rows.push_back(base::Value::object({{"state", 4},
                                            {"bg", "list_5"},
                                            {"atlas", atlas},
                                            {"id", chapter},
                                            {"flag", "story"},
                                            {"talkId", quest.get("talkId")}}));
        rows.push_back(
            base::Value::object({{"state", 4}, {"bg", "list_5"}, {"atlas", atlas}, {"id", chapter}, {"flag", "goon"}}));
    }
    return rows;
}

std::int32_t WarDataManager::getRecentChapterIndex(const std::shared_ptr<net::data::player::QuestData>& data)
{
    const auto n = data ? static_cast<std::int32_t>(data->chapters.size()) : 0;
    if (n <= 0) return 1;
    const std::int32_t count = missionCount(n);
    const auto last = data->chapters[static_cast<std::size_t>(n - 1)];
    const auto held = last ? static_cast<std::int32_t>(last->missions.size()) : 0;
    // An unknown mission count or an unfinished list keeps the player in the last chapter held.
    if (count <= 0 || held < count) return n;
    const auto final = heldMission(*last, count - 1);
    // Holding the final mission is not enough, it needs a star too. With 3 chapters held and 10
    // missions in the third, mission 9 at 2 stars gives 4, and at 0 stars gives 3. A caller must
    // therefore accept a number one past the chapters held.
    return held == count && final && final->star > 0 ? n + 1 : n;
}

std::vector<base::Value> WarDataManager::getWarBookData(std::int32_t type)
{
    std::vector<base::Value> rows;
    std::optional<std::vector<std::int32_t>>* ids = nullptr;
    if (type == 0) {
        // The optional tells "not read yet" from "read and empty", so the table is scanned once
        // for each kind.
        if (!roleIds) roleIds = DatTool::getAllRoleId(true);
        ids = &roleIds;
    } else if (type == 1) {
        if (!equipIds) equipIds = DatTool::getAllEquipId(true);
        ids = &equipIds;
    } else if (type == 2) {
        if (!skillIds) skillIds = DatTool::getAllSkillId(true);
        ids = &skillIds;
    } else {
        return rows;
    }
    const auto hist = ManagerSupport::stored<net::data::player::HistoryRes>(historyKey(type));
    if (!hist) {
        // The empty result is temporary: the grid has to be built again after the reply has been
        // stored.
        requestQueryHistory(type);
        return rows;
    }
    const base::Value others = hist->others.toValue();
    const base::Value self = hist->self.toValue();
    for (const std::int32_t id : **ids) {
        if (id == UNLISTED_ID) continue;
        base::Value row = base::Value::object({{"id", id}});
        if (holds(others, id)) row.set("show", 1);
        // Set after the test of `others`, so an id in both lists ends with 2. An id in neither
        // gets no `show` field at all.
        if (holds(self, id)) row.set("show", 2);
        rows.push_back(std::move(row));
    }
    return rows;
}

std::shared_ptr<kit::data::ListCollection> WarDataManager::getSuZhanResultInfo()
{
    base::Value rows = base::Value::array();
    if (suzhanResData_) {
        std::int32_t index = 0;
        // An empty entry still gives a row, filled with zeros, so `index` stays equal to the run's
        // place in the reply.
        for (const auto& gain : suzhanResData_->gains) {
            base::Value exps = base::Value::array();
            if (gain) {
                for (const auto& exp : gain->expGains) exps.push(exp);
            }
            rows.push(base::Value::object({{"exp", gain ? gain->weiwang : 0},
                                           {"yinbi", gain ? gain->yinbi : 0},
                                           {"itemid", gain ? gain->itemid : 0},
                                           {"quantity", gain ? gain->quantity : 0},
                                           {"index", index},
                                           {"duiYuanExp", exps}}));
            ++index;
        }
    }
    return base::make<kit::data::ListCollection>(std::move(rows));
}

std::string WarDataManager::getSuZhanChapter()
{
    if (!suzhanResData_) return {};
    const base::Value name =
        QZUtil::getFromObject(questRecord(suzhanResData_->chapter),
                              base::Value::array({"missions", std::to_string(suzhanResData_->mission), "missionName"}));
    return name.isNullish() ? std::string() : name.toString();
}

std::string WarDataManager::getBgId(std::int32_t chapter)
{
    if (chapter < 1 || static_cast<std::size_t>(chapter) > bgArr.size()) {
        Debug::qzTrace("WarDataManager.getBgId: no background for chapter " + std::to_string(chapter));
        return {};
    }
    // Chapter 10 reads index 9 and gives "6". The range test above keeps chapter 0 and numbers
    // past the table from reading outside it.
    return std::to_string(bgArr[static_cast<std::size_t>(chapter - 1)]);
}

} // namespace qz::ui::data
