/*
 * Carries skill fragments between the server, the stored bag and the screens: the requests go out
 * through the skill module, and the replies come back in the on... methods. A merge passes through
 * several steps: the request closes a gate, the reply adjusts the stored entry and plays an
 * effect, and the effect's end asks for the fresh list and shows the new skill, while a timer
 * reopens the gate. The builders at the end turn bag and owner records into rows and pages for
 * lists, and compute where fragments sit around a picture.
 */
#include "qz/ui/data/CanJuanDataManager.h"

#include "engine/display/DisplayObject.h"
#include "kit/core/KitControl.h"
#include "kit/data/ListCollection.h"
#include "platform/Timers.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/SwitchConfig.h"
#include "qz/common/WarDataLink.h"
#include "qz/common/dat/DatTool.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/IFightDataManager.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/SkillProcessor.h"
#include "qz/net/data/canjuan/canjuan.h"
#include "qz/net/data/fight/fight.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/skills/effects/EffectFactory.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/data/SortOn.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

namespace qz::ui::data {

namespace {

using game::handlers::GameHandle;
using net::data::canjuan::CanjuanBag;
using net::data::canjuan::CanjuanSkill;
using qz::common::Debug;
using qz::skills::effects::EffectFactory;

constexpr std::string_view BAG = "CanjuanBag";
constexpr std::string_view SKILL = "CanjuanSkill";
// Fragment skills on one events hub page.
constexpr std::size_t PAGE_SIZE = 8;
// Owner rows shown at most.
constexpr std::size_t OWNERS = 3;

base::Value skillRecord(std::int32_t id)
{
    return qz::common::dat::DatTool::getDatObj("Skill", id);
}

// Gives null when there is no client, so each request checks the result and otherwise sends
// nothing. The request's name is passed on to the client look-up.
net::client::handlers::SkillProcessor* skillModule(std::string_view request)
{
    const auto client = ManagerSupport::client(request);
    return client ? client->modSkill().get() : nullptr;
}

} // namespace

CanJuanDataManager::~CanJuanDataManager()
{
    // The pending callback captures this object, so it has to be cancelled before the object goes
    // away.
    if (mergeTimer_) platform::clearTimeout(mergeTimer_);
}

// ---- requests

void CanJuanDataManager::requestCanjuanList()
{
    if (const auto module = skillModule("requestCanjuanList")) module->requestCanjuanList();
}

void CanJuanDataManager::requestAvoidWar(std::int32_t type)
{
    if (const auto module = skillModule("requestAvoidWar")) module->requestAvoidWar(type);
}

void CanJuanDataManager::requestCanjuanOwnerQuery(std::int32_t canjuanId)
{
    Debug::qzTrace("查询案卷：" + std::to_string(canjuanId));
    if (const auto module = skillModule("requestCanjuanOwnerQuery")) module->requestCanjuanOwnerQuery(canjuanId);
}

void CanJuanDataManager::requestCanjuanOwnerQueryBySkillID(std::int32_t skillId)
{
    Debug::qzTrace("查询案卷By技能：" + std::to_string(skillId));
    if (const auto module = skillModule("requestCanjuanRandomQuery")) module->requestCanjuanRandomQuery(skillId);
}

void CanJuanDataManager::requestCanjuanMerge(std::int32_t skillId)
{
    // While a merge is under way, further calls are dropped, not queued. The gate closes before
    // the request is sent, so a second tap cannot send another one in between.
    if (merging_) return;
    merging_ = true;
    // A reply that never comes must not hold every later merge for the rest of the run.
    scheduleMergeComplete(MERGE_WAIT_MS);
    if (const auto module = skillModule("requestCanjuanMerge")) module->requestCanjuanMerge(skillId);
}

void CanJuanDataManager::requestCanjuanRobbery(std::int32_t serverId, std::int32_t playerId, std::int32_t canjuanId)
{
    const auto data = ManagerSupport::dataCenter();
    if (data && data->player) {
        // The value turns on VIP level 5: a player at level 4 gets 1, a player at level 5 gets 0.
        // Without a player record the earlier setting stays as it is, and the request is sent all
        // the same.
        qz::common::WarDataLink::current().setJumpRound(data->player->vip < 5 ? 1 : 0);
    } else {
        Debug::qzTrace("CanJuanDataManager.requestCanjuanRobbery: no player record for the skip delay");
    }
    // Keeps the target of the latest robbery request; each new request overwrites it, whether or
    // not a client is there to send it.
    canjuanRobberyTempObject =
        base::Value::object({{"serverId", serverId}, {"playerId", playerId}, {"canjuanId", canjuanId}});
    if (const auto module = skillModule("requestCanjuanRobbery"))
        module->requestCanjuanRobbery(serverId, playerId, canjuanId);
}

// ---- replies

void CanJuanDataManager::onCanjuanList(const managers::Rec<CanjuanBag>& bag)
{
    ManagerSupport::deliver(BAG, bag);
}

void CanJuanDataManager::onCanjuanOwnerList(const managers::Rec<managers::canjuan::CanjuanOwnerList>& owners)
{
    ManagerSupport::deliver("CanjuanOwnerList", owners);
}

void CanJuanDataManager::onCanjuanMergeRes(const managers::Rec<managers::canjuan::CanjuanMergeRes>& res)
{
    if (!res) {
        Debug::qzTrace("CanJuanDataManager.onCanjuanMergeRes: no reply");
        return;
    }
    // The merged skill's entry: one of each fragment spent, one more of the skill.
    if (const auto bag = ManagerSupport::stored<CanjuanBag>(BAG)) {
        // The entry is changed in place, so the stored bag changes with it. Fragment counts of 2,
        // 1, 1 with no skill become 1, 0, 0 with one skill. Only the single skill is delivered
        // here; the whole list is asked for again when the effect ends. An entry that isn't found
        // leaves the bag untouched, and the effect still plays.
        for (const auto& entry : bag->skills) {
            if (!entry || entry->skill_id != res->skill_id) continue;
            for (const auto& piece : entry->canjuan) {
                if (piece) piece->count -= 1;
            }
            entry->skill_count += 1;
            ManagerSupport::deliver(SKILL, entry);
            break;
        }
    }
    // Built before the effect starts, because oneEffectStopHandler() shows this record when the
    // effect ends.
    _canjuanSkill = base::make<net::data::player::SkillData>();
    _canjuanSkill->itemid = res->skill_id;
    _canjuanSkill->level = 1;
    // The table's `merge` number chooses the effect: 3 and 4 have their own, and any other value,
    // including a missing one, gets the effect for 6.
    const double merge = skillRecord(res->skill_id).get("merge").toNumber();
    const std::int32_t key = merge == 3   ? EffectFactory::KEY_CanJuan3
                             : merge == 4 ? EffectFactory::KEY_CanJuan4
                                          : EffectFactory::KEY_CanJuan6;
    effect_.play(key, nullptr, [this](std::int32_t index) { oneEffectStopHandler(index); });
    // Replaces the long wait set by the request with the pause after a reply. The gate thus
    // reopens by timer and does not depend on the effect reaching its end.
    scheduleMergeComplete(MERGE_PAUSE_MS);
}

void CanJuanDataManager::mergeComplete()
{
    merging_ = false;
}

void CanJuanDataManager::scheduleMergeComplete(double ms)
{
    // Keeps at most one timer pending. Without this, the wait of an earlier merge could run out
    // during a later one and open the gate too soon.
    if (mergeTimer_) platform::clearTimeout(mergeTimer_);
    mergeTimer_ = platform::setTimeout(base::Callback<void()>(this,
                                                              [this] {
                                                                  // Cleared first, so that neither the destructor nor
                                                                  // a new schedule tries to cancel a timer that has
                                                                  // already fired.
                                                                  mergeTimer_ = 0;
                                                                  mergeComplete();
                                                              }),
                                       ms);
}

void CanJuanDataManager::oneEffectStopHandler(std::int32_t)
{
    common::Loading::hideLoading();
    // The counts changed locally on the reply are replaced by the server's own list once this
    // request is answered.
    requestCanjuanList();
    Screens::popUp("SkillInfoPanel", base::Value::array({_canjuanSkill, 100, "残卷合成成功", nullptr, true, true}));
}

void CanJuanDataManager::onCanjuanSingleSkillData(const managers::Rec<CanjuanSkill>& skill)
{
    if (!skill) {
        Debug::qzTrace("CanJuanDataManager.onCanjuanSingleSkillData: no skill");
        return;
    }
    if (const auto bag = ManagerSupport::stored<CanjuanBag>(BAG)) {
        auto& list = bag->skills.array;
        // Matches by skill id: a known skill's entry is replaced and an unknown one is added at
        // the end, so the bag keeps its order. Null entries are passed over.
        const auto at = std::find_if(list.begin(), list.end(),
                                     [&](const auto& entry) { return entry && entry->skill_id == skill->skill_id; });
        if (at == list.end()) {
            list.push_back(skill);
        } else {
            *at = skill;
        }
        // The stored bag is already changed at this point; only the word to the screens is held
        // back, by 1000 ms. Without a stored bag just the skill below is sent.
        GameHandle::getInstance().sendDataToUI(BAG, bag, 1000);
    }
    GameHandle::getInstance().sendDataToUI(SKILL, skill, 1000);
}

void CanJuanDataManager::onCanjuanRobberyRes(const managers::Rec<managers::canjuan::CanjuanRobRes>& res,
                                             std::int32_t mode)
{
    if (!res) {
        Debug::qzTrace("CanJuanDataManager.onCanjuanRobberyRes: no result");
        return;
    }
    std::shared_ptr<engine::display::DisplayObject> pop;
    // Mode 0 with the switch on opens a window only for a win and keeps the result in
    // canjuanResult, win or lose. The other branch always picks a window and leaves canjuanResult
    // alone.
    if (mode == 0 && qz::common::SwitchConfig::values().openFanPai) {
        if (res->win == 1) {
            const auto data = ManagerSupport::dataCenter();
            const auto report = data && data->fightData ? data->fightData->fightPeportData() : nullptr;
            // Both conditions are needed: a result with need_merge 1 but canjuan_id 0 brought no
            // fragment and so offers no merge.
            const bool needMerge = res->canjuan_id != 0 && res->need_merge == 1;
            pop = Screens::make("CanJuanSuccessPopWindow2", base::Value::array({res, report, true, true, needMerge}));
        }
        canjuanResult = res;
    } else {
        // A win alone is not enough here. With win 1 and canjuan_id 0 the player gained no
        // fragment and sees the fail window.
        const bool gained = res->win == 1 && res->canjuan_id != 0;
        pop = Screens::make(gained ? "CanJuanSuccessPopWindow" : "CanJuanFailPopWindow", base::Value::array({res}));
    }
    // The cast gives null when no window was made, as after a loss in the first branch, and then
    // nothing is queued.
    if (const auto control = std::dynamic_pointer_cast<kit::core::KitControl>(pop))
        common::QZPopUpManager::addDelayPop(control, false);
    addPop_FirstTimeGetCanJuan();
}

void CanJuanDataManager::addPop_FirstTimeGetCanJuan()
{
    ManagerSupport::oneTimeTip("isGetCanJuanBefore", "NewFunctionTipPop_CanQuanPinHe", true, true);
}

// ---- builders

std::int32_t CanJuanDataManager::getCanjuanIdFromSkillId(std::int32_t skillId, std::int32_t index)
{
    // Keeps the last five digits of the skill id and puts index + 120 in front of them. Skill
    // 20010007 with index 1 gives 10007 + 121 * 100000 = 12110007; index 0 gives 12010007. The sum
    // is made in doubles and becomes an integer only at the end.
    const double id = std::fmod(static_cast<double>(skillId), 100000.0) + (index + 120.0) * 100000.0;
    return base::Value(std::trunc(id)).toInt();
}

// Works in two passes: the first drops entries without a table record and sets their grade, the
// second cuts the sorted rest into pages. 20 skills give pages of 8, 8 and 4; a null or empty bag
// gives no pages at all.
base::Value CanJuanDataManager::getCanJuanList(const managers::Rec<CanjuanBag>& bag)
{
    base::Value pages = base::Value::array();
    if (!bag) return pages;
    // The table's grade replaces the server's.
    base::Value kept = base::Value::array();
    for (const auto& entry : bag->skills) {
        if (!entry) continue;
        const base::Value record = skillRecord(entry->skill_id);
        if (record.isNullish()) continue;
        // Written to the bag's own entry, not to a copy, and needed before the sort, which reads
        // `apt`.
        entry->apt = record.get("aptitude").toInt();
        kept.push(base::Value(entry));
    }
    sortOn(kept, {{"apt"}});
    const std::size_t count = kept.length();
    for (std::size_t p = 0; p * PAGE_SIZE < count; ++p) {
        base::Value skills = base::Value::array();
        for (std::size_t i = p * PAGE_SIZE; i < std::min(count, (p + 1) * PAGE_SIZE); ++i) {
            const auto entry = kept.at(i).asObject<CanjuanSkill>();
            // The first pass kept only entries whose record exists, so this look-up needs no check
            // of its own.
            const base::Value record = skillRecord(entry->skill_id);
            const base::Value aptitude = record.get("aptitude");
            skills.push(base::Value::object({{"name", record.get("name")},
                                             {"apt", aptitude},
                                             {"skillId", entry->skill_id},
                                             {"count", entry->skill_count},
                                             {"canjuans", entry->canjuan.toValue()},
                                             {"canjuanType", record.get("merge")},
                                             {"color", 4 - aptitude.toNumber()}}));
        }
        pages.push(base::Value::object({{"type", "canjuan"},
                                        {"text", "qiyu_canjuan_text"},
                                        {"icon", "qiyu_suipian_icon"},
                                        {"pageid", static_cast<std::int32_t>(p)},
                                        {"page", Screens::classValue("CanJuanCell2")},
                                        {"color", 4},
                                        {"skills", skills}}));
    }
    return pages;
}

std::shared_ptr<kit::data::ListCollection> CanJuanDataManager::getOwnerList(
    const managers::Rec<managers::canjuan::CanjuanOwnerList>& list, std::int32_t poolid)
{
    base::Value rows = base::Value::array();
    if (list) {
        // The limit applies to list positions, not to rows: a null among the first three owners is
        // skipped and not made up for by the fourth.
        for (std::size_t i = 0; i < OWNERS && i < list->owner_list.size(); ++i) {
            const auto& owner = list->owner_list[i];
            if (!owner) continue;
            rows.push(base::Value::object({{"sid", owner->sid},
                                           {"pid", owner->pid},
                                           {"name", owner->name ? base::Value(*owner->name) : base::Value(nullptr)},
                                           {"level", owner->level},
                                           {"faces", owner->faces ? base::Value(*owner->faces) : base::Value(nullptr)},
                                           {"canjuanId", owner->canjuan_id},
                                           {"poolid", poolid},
                                           {"canjuan_id", owner->canjuan_id}}));
        }
        // The button row follows the owners only if there is at least one, so three owners give
        // four rows and an empty or null list gives none.
        if (rows.length() > 0) rows.push(base::Value::object({{"isBtn", true}, {"poolid", poolid}}));
    }
    return base::make<kit::data::ListCollection>(std::move(rows));
}

// Places boxes of side s, 119 times the UI scale, around the picture and returns their top left
// corners clockwise. For scale 1 and a 400 by 600 picture at 0,0, s is 119: the top right box is
// at 281,54, the bottom right at 281,427 and the top centre at 140,-59, half above the edge.
std::vector<base::Point> CanJuanDataManager::getCanJuanPos(std::int32_t type, const engine::display::DisplayObject& img)
{
    const double u = qz::common::Constants::uiScale();
    const double s = u * 119;
    const double x = img.x();
    const double y = img.y();
    const double w = img.width();
    const double h = img.height();
    // Drops the fraction before halving and rounds the half down, so 281 gives 140 and the centred
    // boxes keep whole offsets.
    const auto half = [](double v) { return static_cast<double>(base::Value(v).toInt() >> 1); };
    const base::Point topCentre(x + half(w - s), y - half(s));
    const base::Point topRight(x + w - s, y + 54 * u);
    const base::Point bottomRight(x + w - s, y + h - s - 54 * u);
    const base::Point bottomCentre(x + half(w - s), y + h - half(s));
    const base::Point bottomLeft(x, y + h - s - 54 * u);
    const base::Point topLeft(x, y + 54 * u);
    switch (type) {
    case 3: return {topCentre, bottomRight, bottomLeft};
    case 4: return {topRight, bottomRight, bottomLeft, topLeft};
    case 6: return {topCentre, topRight, bottomRight, bottomCentre, bottomLeft, topLeft};
    // Any other type gives an empty list, so callers have to check the size before they index it.
    default: return {};
    }
}

} // namespace qz::ui::data
