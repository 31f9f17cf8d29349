/*
 * Sends the hero requests, applies the replies to the stored hero bag, the selected hero and the
 * team, and turns the bag into rows for the screens. Updates pass through updateRoleInfoInBag and
 * deleteRoleInBag, which change the stored bag and save it again. The hero lists start from
 * heroRow, which joins a bag entry with its table record and refuses heroes without a valid grade.
 * Recruiting, fusing and passing on experience play an effect first and finish in its end
 * callback. getRongHeLayerData also keeps the skill and equipment managers that clearFuseData
 * needs after a fuse, so it has to run before one.
 */
#include "qz/ui/data/RoleDataManger.h"

#include "kit/data/ListCollection.h"
#include "qz/common/Debug.h"
#include "qz/common/QZUtil.h"
#include "qz/common/SwitchConfig.h"
#include "qz/common/dat/DatTool.h"
#include "qz/common/enum/ItemType.h"
#include "qz/common/sound/SoundPlayer.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/IEquipDataManager.h"
#include "qz/game/dataCenter/managers/IQiYuDataManager.h"
#include "qz/game/dataCenter/managers/ISkillDataManager.h"
#include "qz/game/dataCenter/managers/ITeamDataManager.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/game/handlers/UiRoot.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/PlayerProcessor.h"
#include "qz/net/client/handlers/RoleProcessor.h"
#include "qz/net/client/handlers/TeamProcessor.h"
#include "qz/net/data/cashshop/CashshopRecords.h"
#include "qz/net/data/huodong/XuyuanRecords.h"
#include "qz/net/data/player/PlayerModuleRecords.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/net/data/player/RoleRecords.h"
#include "qz/skills/effects/EffectFactory.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/data/ListRank.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/RecruitView.h"
#include "qz/ui/data/ScreenCalls.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/data/SortOn.h"

#include <algorithm>
#include <array>
#include <sstream>

namespace qz::ui::data {

namespace {

using game::handlers::GameHandle;
using net::data::player::FuseRes;
using net::data::player::RoleBagData;
using net::data::player::RoleData;
using net::data::player::SoulData;
using qz::common::Debug;
using qz::common::dat::DatTool;
using qz::skills::effects::EffectFactory;

constexpr std::string_view BAG = "RoleBagData";
// Letters by grade number: grade 1 is "A", grade 4 is "D". Slot 0 is a filler, so the grade can be
// the index as it stands; a grade has to be checked for 1 to 4 before it is used here.
constexpr std::array<const char*, 5> GRADES = {"", "A", "B", "C", "D"};

// Null when there is no data center. The list builders then take the team as empty, and the reply
// handlers leave the team update out.
std::shared_ptr<managers::ITeamDataManager> teamData()
{
    const auto data = ManagerSupport::dataCenter();
    return data ? data->teamData : nullptr;
}

// Reads ids from comma-separated text and passes over empty pieces: "101,,205" gives 101 and 205.
// A single number works too, as it is turned into text first. Null gives no ids.
std::vector<std::int32_t> idsIn(const base::Value& list)
{
    std::vector<std::int32_t> ids;
    if (list.isNullish()) return ids;
    std::stringstream in(list.toString());
    for (std::string id; std::getline(in, id, ',');) {
        if (!id.empty()) ids.push_back(base::Value(id).toInt());
    }
    return ids;
}

} // namespace

// ---- requests

void RoleDataManger::requestOpenBag()
{
    // As in the requests below, nothing is sent when there is no client. The name handed to
    // client() is that of the request.
    if (const auto client = ManagerSupport::client("requestOpenBag")) client->modRole()->requestOpenBag();
}

void RoleDataManger::requestChangeRole(std::int32_t teamMember, std::int32_t role)
{
    if (const auto client = ManagerSupport::client("requestChangeRole"))
        client->modTeam()->requestChangeRole(teamMember, role);
}

void RoleDataManger::requestRoleTrain(std::int32_t role_id, std::int32_t type, std::int32_t cnt)
{
    if (const auto client = ManagerSupport::client("requestRoleTrain"))
        client->modRole()->requestRoleTrain(role_id, type, cnt);
}

void RoleDataManger::requestRoleTrainConfirm(std::int32_t role_id)
{
    if (const auto client = ManagerSupport::client("requestRoleTrainConfirm")) {
        client->modRole()->requestRoleTrainConfirm(role_id);
    }
}

void RoleDataManger::requestSoulRecruit(std::int32_t soul_id)
{
    if (const auto client = ManagerSupport::client("requestSoulRecruit"))
        client->modRole()->requestSoulRecruit(soul_id);
}

void RoleDataManger::requestRoleTransExp(std::int32_t from_id, std::int32_t to_id, std::int32_t item)
{
    if (const auto client = ManagerSupport::client("requestRoleTransExp")) {
        client->modRole()->requestRoleTransExp(from_id, to_id, item);
    }
}

void RoleDataManger::requestRoleTransExpPreview(std::int32_t from_id, std::int32_t item)
{
    if (const auto client = ManagerSupport::client("requestRoleTransExpPreview")) {
        client->modRole()->requestRoleTransExpPreview(from_id, item);
    }
}

void RoleDataManger::requestSoulBreakThrough(std::int32_t role_id)
{
    if (const auto client = ManagerSupport::client("requestSoulBreakThrough")) {
        client->modRole()->requestSoulBreakThrough(role_id);
    }
}

void RoleDataManger::requestFuse(std::int32_t targetId, std::int32_t chuanchengId, const base::Value& consumedSkills,
                                 const base::Value& consumedEquips, const base::Value& consumedTuoBens)
{
    // With the openSkillXL switch off, consumedTuoBens is replaced by null, whatever the caller
    // chose.
    const base::Value seals = qz::common::SwitchConfig::values().openSkillXL ? consumedTuoBens : base::Value(nullptr);
    if (const auto client = ManagerSupport::client("requestFuse")) {
        client->modPlayer()->requestFuse(targetId, chuanchengId, consumedSkills, consumedEquips, seals);
    }
}

// ---- bag upkeep

RoleDataManger::Role RoleDataManger::getRoleInBag(const std::string& role_id, const RoleBag& bag)
{
    if (!bag) return nullptr;
    // The id comes as text but the bag holds numbers, so it is converted once before the search.
    // Null entries are passed over, and a missing bag or hero gives null, which callers read as
    // "not owned".
    const double id = base::Value(role_id).toNumber();
    for (const auto& role : bag->roles) {
        if (role && role->role_id == id) return role;
    }
    return nullptr;
}

void RoleDataManger::updateRoleInfoInBag(const Role& role)
{
    // Works only on a bag that is already stored: before the first bag arrives the hero is
    // dropped, not kept for later.
    const auto bag = ManagerSupport::stored<RoleBagData>(BAG);
    if (!bag || !role) return;
    auto& roles = bag->roles.array;
    // A hero already in the bag is replaced at its own position, so the bag's order stands; a new
    // one goes to the end. This keeps one entry per role_id.
    const auto at =
        std::find_if(roles.begin(), roles.end(), [&](const auto& r) { return r && r->role_id == role->role_id; });
    if (at != roles.end()) {
        *at = role;
    } else {
        roles.push_back(role);
    }
    ManagerSupport::save(BAG, bag);
}

void RoleDataManger::deleteRoleInBag(std::int32_t role_id)
{
    const auto bag = ManagerSupport::stored<RoleBagData>(BAG);
    if (!bag) return;
    auto& roles = bag->roles.array;
    const auto at = std::find_if(roles.begin(), roles.end(), [&](const auto& r) { return r && r->role_id == role_id; });
    // An id that isn't in the bag removes nothing, but the bag is still saved. That lets
    // clearFuseData pass its ids without looking them up first.
    if (at != roles.end()) roles.erase(at);
    ManagerSupport::save(BAG, bag);
}

// ---- replies

void RoleDataManger::onRoleTrain(const managers::Rec<net::data::player::RoleTrainRes>& res)
{
    ManagerSupport::swapPage("01010102");
    ManagerSupport::deliver("RoleTrainRes", res);
}

void RoleDataManger::onSoulBreakThrough(const managers::Rec<net::data::player::SoulBreakRes>& res)
{
    ManagerSupport::deliver("SoulBreakData", res);
}

void RoleDataManger::onUpdateRoleInfo(const Role& role)
{
    if (!role) {
        Debug::qzTrace("RoleDataManger.onUpdateRoleInfo: no hero");
        return;
    }
    // Only the hero now selected gets its screens told through "RoleData"; the bag and the team
    // below are updated for whichever hero came. The selected hero may be a typed record or a
    // plain list row, so both are handled, and only total_attr and potential are taken over.
    if (!selectRole.isNullish() && ManagerSupport::property(selectRole, "role_id").toNumber() == role->role_id) {
        if (const auto selected = selectRole.asObject<RoleData>()) {
            selected->total_attr = role->total_attr;
            selected->potential = role->potential;
        } else {
            selectRole.set("total_attr", role->total_attr);
            // The list rows made here hold the potential as "qianli". Writing to the name the row
            // already has keeps it from carrying an old and a new value side by side.
            selectRole.set(selectRole.has("qianli") ? "qianli" : "potential", role->potential);
        }
        ManagerSupport::deliver("RoleData", role);
    }
    updateRoleInfoInBag(role);
    if (const auto team = teamData()) team->updateMemberByRoleData(role);
}

void RoleDataManger::onUpdateSoulInfo(const managers::Rec<SoulData>& soul)
{
    if (!soul) {
        Debug::qzTrace("RoleDataManger.onUpdateSoulInfo: no soul");
        return;
    }
    if (const auto bag = ManagerSupport::stored<RoleBagData>(BAG)) {
        auto& souls = bag->souls.array;
        const auto at = std::find_if(souls.begin(), souls.end(), [&](const auto& s) { return s && s->id == soul->id; });
        if (at == souls.end()) {
            // A soul new to the bag is added at the end. For a known one the count decides: 0
            // takes its entry out, anything else replaces it in place.
            souls.push_back(soul);
        } else if (soul->count != 0) {
            *at = soul;
        } else {
            souls.erase(at);
        }
        ManagerSupport::save(BAG, bag);
    }
    // The tip is for souls the player really holds, so a count below 1 ends here, after the bag
    // has been brought up to date.
    if (soul->count < 1) return;
    // The flag is handed to the tip and cleared only when oneTimeTip gives true; otherwise it
    // stays set for the next soul update.
    if (ManagerSupport::oneTimeTip("isGetSoulBefore", "NewFunctionTipPop_DuiYuanZhaoMu", false, false,
                                   _isRequestSoulByStore)) {
        _isRequestSoulByStore = false;
    }
}

void RoleDataManger::onSoulRecruitRes(const managers::Rec<net::data::player::SoulRecruitRes>& res)
{
    // Everything below reads res->role, so a reply without a hero stops here, before the effect,
    // the page change and the bag update.
    if (!res || !res->role) {
        Debug::qzTrace("RoleDataManger.onSoulRecruitRes: no hero");
        return;
    }
    newRole = res->role;
    // The callback runs when the effect ends and holds a plain `this`, so the manager has to live
    // as long as the effect plays. No card is given here, unlike in onRollFuseRes.
    effect_.play(EffectFactory::KEY_ZhaoMu, nullptr, [this](std::int32_t index) { zhaoMuEffectComplete(index); });
    qz::common::sound::SoundPlayer::getInstance().playZhaoMu(res->role->role_id);
    ManagerSupport::swapPage(RecruitView::PAGE);
    updateRoleInfoInBag(res->role);
    // The reply holds only the soul's id and its new count. Wrapped in a record, they go through
    // the same path as a server update, so a soul_count of 0 removes the soul from the bag and a
    // higher one may bring the tip.
    auto soul = base::make<SoulData>();
    soul->id = res->soul_id;
    soul->count = res->soul_count;
    onUpdateSoulInfo(soul);
    auto recruit = base::make<net::data::cashshop::RecruitRes>();
    // RecruitView gets the result in the shape of a shop recruit: item_id is the hero's id,
    // is_soul 0 marks a hero and not souls, and the count is one.
    recruit->item_id = res->role->role_id;
    recruit->is_soul = 0;
    recruit->item_count = 1;
    RecruitView::handOver(recruit, "0101");
}

void RoleDataManger::zhaoMuEffectComplete(std::int32_t)
{
    RecruitView::reveal(false);
}

void RoleDataManger::onRoleTransExpPreviewRes(std::int32_t quantity, std::int32_t itemNum1, std::int32_t itemNum2,
                                              std::int32_t itemNum3, std::int32_t itemNum4)
{
    // The numbers go straight to the page and are not stored. If DiscipleTransPage is not on stage
    // when the reply comes, they are dropped.
    if (const auto page = Screens::calls<DiscipleTransPageCalls>(Screens::onStage("DiscipleTransPage"))) {
        page->updateBallNum(quantity, itemNum1, itemNum2, itemNum3, itemNum4);
    }
}

void RoleDataManger::onRoleTransExpRes(const managers::Rec<net::data::player::RoleTransRes>& res)
{
    // Done before the reply is checked, so that the busy indicator goes away even when the reply
    // has no hero.
    common::Loading::hideLoading();
    if (!res || !res->role) {
        Debug::qzTrace("RoleDataManger.onRoleTransExpRes: no hero");
        return;
    }
    // Level and experience are taken over without comparing ids, so selectRole has to be the hero
    // who receives the experience for as long as the request runs. A null selectRole is traced,
    // and the bag and team are still updated.
    if (const auto selected = selectRole.asObject<RoleData>()) {
        selected->level = res->role->level;
        selected->exp = res->role->exp;
    } else if (selectRole.kind() == base::Value::Kind::Object) {
        selectRole.set("level", res->role->level);
        selectRole.set("exp", res->role->exp);
    } else {
        Debug::qzTrace("RoleDataManger.onRoleTransExpRes: no hero selected");
    }
    effect_.play(EffectFactory::KEY_ChuanGong, nullptr, [this](std::int32_t index) { oneEffectStopHandler(index); });
    // The receiver is stored with its new values, and the hero it came from, src_role_id, leaves
    // the bag. Both happen at once, without waiting for the effect, so lists built meanwhile are
    // already right.
    updateRoleInfoInBag(res->role);
    deleteRoleInBag(res->src_role_id);
    if (const auto team = teamData()) team->updateMemberByRoleData(res->role);
}

void RoleDataManger::oneEffectStopHandler(std::int32_t)
{
    // Left until the effect has ended, so that the source hero stays set and the page stays put
    // while it plays. The page to return to is read only now, not when the reply came.
    roleTransFrom = nullptr;
    ManagerSupport::swapPage(roleOperiateFromPage);
}

void RoleDataManger::onFuseRes(const managers::Rec<FuseRes>& res)
{
    if (!res) {
        Debug::qzTrace("RoleDataManger.onFuseRes: no reply");
        return;
    }
    using qz::common::enums::ItemType;
    // The reply names only a target id, and its item type picks the path. The hero and skill paths
    // close the fuse window and call clearFuseData themselves; the Taben path has no effect to
    // wait for and refreshes the page at once.
    const auto kind = ItemType::getItemTypeByItemid(res->targetId).value_or("");
    if (kind == ItemType::Role()) {
        onRollFuseRes(res);
    } else if (kind == ItemType::Skill()) {
        onSkillFuseRes(res);
    } else if (kind == ItemType::Taben()) {
        clearFuseData();
        if (const auto page = Screens::calls<SkillPageCalls>(Screens::onStage("SkillPage"))) page->refreshRongHeUI();
        const auto data = ManagerSupport::dataCenter();
        if (!data || !data->skillData) return;
        const base::Value rows =
            data->skillData->getTabenBagListDataByID(ManagerSupport::storedValue("SkillBagData"), 0, res->targetId);
        // The name for the notice comes from the first matching row of the stored skill bag. With
        // no such row the notice is left out.
        if (rows.length() > 0)
            GameHandle::getInstance().addSystemNotice("恭喜您获得" +
                                                      ManagerSupport::property(rows.at(0), "name").toString());
    }
}

// Stands for a hero the player doesn't own, or whose full record hasn't arrived: level 1, no
// experience, and the attributes of its table record. Without a table record the attributes stay
// as the new record has them.
RoleDataManger::Role RoleDataManger::placeholderRole(std::int32_t roleId) const
{
    auto role = base::make<RoleData>();
    role->role_id = roleId;
    role->level = 1;
    role->exp = 0;
    const base::Value record = heroRecord(roleId);
    if (!record.isNullish()) {
        role->total_attr->atk = record.get("atk").toInt();
        role->total_attr->def = record.get("def").toInt();
        role->total_attr->hp = record.get("hp").toInt();
        role->total_attr->mp = record.get("mp").toInt();
    }
    return role;
}

void RoleDataManger::onRollFuseRes(const managers::Rec<FuseRes>& res)
{
    if (!res) return;
    Screens::closePopUps("RonghePopWindow");
    // Called twice below, so the card and RecruitView each get a record of their own. The soul
    // count fills both is_soul and item_count: 30 marks the result as souls and gives their
    // number, while 0 marks a hero.
    const auto recruitOf = [&res] {
        auto recruit = base::make<net::data::cashshop::RecruitRes>();
        recruit->is_soul = res->soulCount;
        recruit->item_count = res->soulCount;
        recruit->item_id = res->targetId;
        recruit->role = res->role;
        return recruit;
    };
    const auto card = Screens::make("RoleCard", base::Value::array({recruitOf()}));
    effect_.play(EffectFactory::KEY_ZhaoMu, card, [this](std::int32_t index) { zhaoMuEffectComplete(index); });
    qz::common::sound::SoundPlayer::getInstance().play("zhaomu");
    ManagerSupport::swapPage(RecruitView::PAGE);
    const auto bag = ManagerSupport::stored<RoleBagData>(BAG);
    // Only a hero the bag lacks gets the placeholder, as it would overwrite the real level and
    // attributes of an owned one. A later onUpdateRoleInfo with the same role_id replaces the
    // placeholder in place.
    if (!getRoleInBag(std::to_string(res->targetId), bag)) updateRoleInfoInBag(placeholderRole(res->targetId));
    RecruitView::handOver(recruitOf(), "0101");
    clearFuseData();
}

void RoleDataManger::onSkillFuseRes(const managers::Rec<FuseRes>& res)
{
    if (!res) return;
    Screens::closePopUps("RonghePopWindow");
    // The skill page is refreshed in the callback, once the effect is over, while the notice and
    // clearFuseData follow at once.
    effect_.play(EffectFactory::KEY_CANWU, res->targetId,
                 [this](std::int32_t index) { skillFuseEffectStopHandler(index); });
    const base::Value skill = DatTool::getDatObj("Skill", res->targetId);
    GameHandle::getInstance().addSystemNotice("恭喜您获得，" +
                                              (skill.isNullish() ? std::string() : skill.get("name").toString()));
    clearFuseData();
}

void RoleDataManger::skillFuseEffectStopHandler(std::int32_t)
{
    if (const auto page = Screens::calls<SkillPageCalls>(Screens::onStage("SkillPage"))) page->refreshRongHeUI();
}

void RoleDataManger::clearFuseData()
{
    // Heroes used up by the fuse are taken out of the stored bag by id. Skills and equipment are
    // not removed here: their managers ask for the whole bag again, and only if the fuse used
    // some. Both managers are those last given to getRongHeLayerData; without them no request is
    // made.
    for (const std::int32_t id : rongheRoles) deleteRoleInBag(id);
    if (_equipHandler && !rongheEquips.empty()) _equipHandler->requestOpenBag();
    if (_skillHandler && !rongheSkills.empty()) _skillHandler->requestOpenBag();
}

// ---- lists

base::Value RoleDataManger::heroRecord(std::int32_t roleId) const
{
    // The table is keyed by the id as text. A missing record comes back as null, so callers need
    // only one test.
    const base::Value record =
        qz::common::QZUtil::getFromObject(roleDats_, base::Value::array({std::to_string(roleId)}));
    return record.isNullish() ? base::Value(nullptr) : record;
}

base::Value RoleDataManger::heroRow(const Role& role, const base::Value& atlas, std::int32_t poolid) const
{
    if (!role) return nullptr;
    const base::Value record = heroRecord(role->role_id);
    // A missing record counts as grade 0 and so fails the same range test as a bad grade. Such a
    // hero is traced and gives no row, which lets later code rely on a quality of 1 to 4.
    const std::int32_t grade = record.isNullish() ? 0 : record.get("apt").toInt();
    if (grade < 1 || grade > 4) {
        Debug::qzTrace("RoleDataManger: hero " + std::to_string(role->role_id) + " has no table record with a grade");
        return nullptr;
    }
    // The base row the hero lists add to. A null hero gave null above, so a caller that has a row
    // may use the hero without testing it again.
    return base::Value::object({{"role_id", role->role_id},
                                {"name", record.get("name")},
                                {"level", role->level},
                                {"exp", role->exp},
                                {"price", role->shenjia},
                                {"quality", grade},
                                {"cengci", role->cengci},
                                {"content", role},
                                {"atlas", atlas},
                                {"poolid", poolid}});
}

RoleDataManger::List RoleDataManger::getRolesInBag(const RoleBag& bag, const base::Value& atlas, std::int32_t poolid,
                                                   bool iskaorou, bool isxiulian)
{
    base::Value rows = base::Value::array();
    if (!bag) return ManagerSupport::collection(rows);
    const auto team = teamData();
    // The team's ids are read once before the loop, not for each hero. Without a team manager the
    // list is empty and each row gets inTeam false.
    const auto inTeam = team ? team->getRoleIdInTeam() : std::vector<std::int32_t>();
    for (const auto& role : bag->roles) {
        const base::Value row = heroRow(role, atlas, poolid);
        if (row.isNullish()) continue;
        // With isxiulian only heroes of level 40 and up with grade 1 or 2 stay: level 40 at grade
        // 2 is kept, level 39 at grade 1 and level 60 at grade 3 are not.
        if (isxiulian && !(role->level > 39 && row.get("quality").toInt() <= 2)) continue;
        row.set("inTeam", std::find(inTeam.begin(), inTeam.end(), role->role_id) != inTeam.end());
        row.set("total_attr", role->total_attr);
        row.set("qianli", role->potential);
        row.set("iskaorou", iskaorou);
        row.set("isxiulian", isxiulian);
        row.set("role", role);
        row.set("potentialOfTea", role->potentialOfTea);
        row.set("biguan_level", role->biguan_level);
        row.set("isRealm", role->isRealm);
        row.set("realm_Num", role->realm_Num);
        row.set("realm_Lv", role->realm_Lv);
        row.set("cur_realm", role->cur_realm);
        row.set("next_realm", role->next_realm);
        row.set("grow_realm", role->grow_realm);
        row.set("limit_realm", role->limit_realm);
        row.set("totalPotentialOfTea", role->totalPotentialOfTea());
        rows.push(row);
    }
    // Highest level first, and at equal level the better grade, whose number is smaller. Level 50
    // grade 2, level 60 grade 4 and level 50 grade 1 come out as 60/4, 50/1, 50/2.
    sortOn(rows, {{"level", SortKey::Numeric, true}, {"quality", SortKey::Numeric, false}});
    return ManagerSupport::collection(rows);
}

// Shared by the two lists below, which differ only in `leitai`: when it is true, heroes of the
// main team stay in. Heroes of the sub team are governed by withSubTeam in both cases.
RoleDataManger::List RoleDataManger::notInTeam(bool leitai, bool withSubTeam, const RoleBag& bag,
                                               const base::Value& atlas, std::int32_t poolid, bool useRank,
                                               bool descending, std::int32_t minLevel, bool skipSelected)
{
    base::Value rows = base::Value::array();
    if (!bag) return ManagerSupport::collection(rows);
    const auto rank = ListRank::of(0);
    const auto team = teamData();
    const auto inTeam = team ? team->getRoleIdInTeam() : std::vector<std::int32_t>();
    for (const auto& role : bag->roles) {
        if (!role) continue;
        if (!leitai && std::find(inTeam.begin(), inTeam.end(), role->role_id) != inTeam.end()) continue;
        if (!withSubTeam && team && team->isInSubTeam(role->role_id)) continue;
        const base::Value row = heroRow(role, atlas, poolid);
        if (row.isNullish()) continue;
        if (!ListRank::keeps(rank.get(), useRank, row.get("quality").toInt())) continue;
        // Leaves out the hero held in selectRole, compared by id, since that may be a record or a
        // row and needn't be the same object as the bag's entry.
        if (skipSelected && !selectRole.isNullish() &&
            ManagerSupport::property(selectRole, "role_id").toNumber() == role->role_id)
            continue;
        // The bound itself is excluded: a minLevel of 1 drops heroes of level 1, and 0 keeps them.
        if (!(role->level > minLevel)) continue;
        row.set("isSoul", false);
        rows.push(row);
    }
    // One direction serves both keys. Ascending puts grade 1 first but the lowest level first
    // within a grade, so 1/5 comes before 1/50 and both before 2/10; descending turns the whole
    // order round.
    const bool down = ListRank::descending(rank.get(), useRank, descending);
    sortOn(rows, {{"quality", SortKey::Numeric, down}, {"level", SortKey::Numeric, down}});
    return ManagerSupport::collection(rows);
}

RoleDataManger::List RoleDataManger::getRoleNotInTeamData(bool withSubTeam, const RoleBag& bag,
                                                          const base::Value& atlas, std::int32_t poolid, bool useRank,
                                                          bool descending, std::int32_t minLevel, bool skipSelected)
{
    return notInTeam(false, withSubTeam, bag, atlas, poolid, useRank, descending, minLevel, skipSelected);
}

RoleDataManger::List RoleDataManger::getRoleInLeitaiData(bool withSubTeam, const RoleBag& bag, const base::Value& atlas,
                                                         std::int32_t poolid, bool useRank, bool descending,
                                                         std::int32_t minLevel, bool skipSelected)
{
    return notInTeam(true, withSubTeam, bag, atlas, poolid, useRank, descending, minLevel, skipSelected);
}

RoleDataManger::List RoleDataManger::getXuYuanRoleData(const RoleBag& bag, const base::Value& atlas,
                                                       std::int32_t poolid)
{
    base::Value rows = base::Value::array();
    if (!bag) return ManagerSupport::collection(rows);
    const auto wish = ManagerSupport::stored<net::data::huodong::XuyuanData>("xuYuan");
    const auto data = ManagerSupport::dataCenter();
    const auto team = teamData();
    const auto inTeam = team ? team->getRoleIdInTeam() : std::vector<std::int32_t>();
    for (const auto& role : bag->roles) {
        const base::Value row = heroRow(role, atlas, poolid);
        // Only heroes of grade 1 can be wished for. The null test has to come first, as it also
        // covers a null hero.
        if (row.isNullish() || row.get("quality").toInt() != 1) continue;
        row.set("inTeam", std::find(inTeam.begin(), inTeam.end(), role->role_id) != inTeam.end());
        // The wish's soulId is compared with the hero's id directly, without the 1000000 that
        // getSoulListData takes off. "selected" is set only on the matching row; on the others it
        // is absent, not false.
        if (wish && wish->soulId == role->role_id) row.set("selected", true);
        row.set("enableXuYuan", data && data->qiyuData && data->qiyuData->getTargeRoleId(role->role_id) != 0);
        rows.push(row);
    }
    return ManagerSupport::collection(rows);
}

RoleDataManger::List RoleDataManger::getRoleTransformListData(const RoleBag& bag, const base::Value& atlas,
                                                              std::int32_t poolid)
{
    base::Value rows = base::Value::array();
    if (!bag) return ManagerSupport::collection(rows);
    const auto team = teamData();
    const auto inTeam = team ? team->getRoleIdInTeam() : std::vector<std::int32_t>();
    for (const auto& role : bag->roles) {
        const base::Value row = heroRow(role, atlas, poolid);
        if (row.isNullish()) continue;
        row.set("inTeam", std::find(inTeam.begin(), inTeam.end(), role->role_id) != inTeam.end());
        row.set("total_attr", role->total_attr);
        row.set("qianli", role->potential);
        rows.push(row);
    }
    // Best grade first, as 1 is the smallest number. The level plays no part here, unlike in
    // getRolesInBag.
    sortOn(rows, {{"quality", SortKey::Numeric, false}});
    return ManagerSupport::collection(rows);
}

RoleDataManger::List RoleDataManger::getSoulListData(const RoleBag& bag, const base::Value& atlas, std::int32_t poolid,
                                                     bool descending, bool hideSpecial)
{
    base::Value rows = base::Value::array();
    if (!bag) return ManagerSupport::collection(rows);
    const base::Value recruit = DatTool::getDatObj("Role", "RoleRecruit");
    const base::Value breaks = DatTool::getDatObj("Role", "RoleBreak");
    for (const auto& soul : bag->souls) {
        if (!soul) continue;
        // A soul's id is its hero's id plus 1000000, so soul 1000101 belongs to hero 101. The
        // hero's id is used for the table and the bag, while the row keeps both.
        const std::int32_t heroId = soul->id - 1000000;
        const base::Value record = heroRecord(heroId);
        const std::int32_t grade = record.isNullish() ? 0 : record.get("apt").toInt();
        // Besides dropping souls without a usable hero record, this keeps the index into GRADES
        // below within 1 to 4.
        if (grade < 1 || grade > 4) {
            Debug::qzTrace("no hero record------soulDataL" + std::to_string(soul->id), Debug::NORMAL_LEVEL);
            continue;
        }
        if (hideSpecial && soul->id == SPECIAL_SOUL) {
            Debug::qzTrace(std::to_string(SPECIAL_SOUL));
            continue;
        }
        const auto owned = getRoleInBag(std::to_string(heroId), bag);
        const std::string letter = GRADES[static_cast<std::size_t>(grade)];
        // The souls needed depend on ownership. For an owned hero it is the break count at its
        // present cengci: cengci 2 and grade 1 read "2", then "A_break_count". For one not owned
        // it is the recruit count under the grade's letter, or 0 without that table.
        const std::int32_t need =
            owned ? qz::common::QZUtil::getFromObject(
                        breaks, base::Value::array({std::to_string(owned->cengci), letter + "_break_count"}))
                        .toInt()
                  : (recruit.isNullish() ? 0 : recruit.get(letter).toInt());
        // leftCount is what is still missing and never goes below 0: with 30 needed, 12 souls
        // leave 18 and 45 leave 0. `role` is null for a hero not owned, so readers have to look at
        // `has` first.
        rows.push(base::Value::object({{"role_id", heroId},
                                       {"soul_id", soul->id},
                                       {"name", record.get("name")},
                                       {"count", soul->count},
                                       {"quality", grade},
                                       {"poolid", poolid},
                                       {"atlas", atlas},
                                       {"isSoul", true},
                                       {"has", owned ? 1 : 0},
                                       {"role", owned ? base::Value(owned) : base::Value(nullptr)},
                                       {"leftCount", soul->count < need ? need - soul->count : 0}}));
    }
    sortOn(rows, {{"quality", SortKey::Numeric, descending}});
    return ManagerSupport::collection(rows);
}

RoleDataManger::List RoleDataManger::getHighSoulListData(const List& list)
{
    base::Value rows = base::Value::array();
    if (!list) return ManagerSupport::collection(rows);
    // Picks from rows that getSoulListData has already built, and keeps their order. The rows are
    // passed on as they are; only grades 1 and 2 stay, and a row without a quality is traced and
    // passed over.
    for (const auto& row : list->data().elements()) {
        const base::Value quality = ManagerSupport::property(row, "quality");
        if (quality.isNullish()) {
            Debug::qzTrace("no quality------soulDataL" + ManagerSupport::property(row, "soul_id").toString(),
                           Debug::NORMAL_LEVEL);
            continue;
        }
        if (quality.toNumber() <= 2) rows.push(row);
    }
    return ManagerSupport::collection(rows);
}

RoleDataManger::List RoleDataManger::getRoleHeadListData(const managers::Rec<net::data::player::TeamRes>& teamRes,
                                                         std::int32_t poolid, const std::string& pos)
{
    base::Value rows = base::Value::array();
    if (!teamRes || !teamRes->team) return ManagerSupport::collection(rows);
    const auto data = ManagerSupport::dataCenter();
    // The number of places open to the player; 0 without a data center, so that only the members
    // given are shown as heads.
    const std::int32_t limit = data ? data->playerDat.get("team_limit").toInt() : 0;
    for (const auto& member : teamRes->team->members) {
        if (!member || !member->role) continue;
        rows.push(base::Value::object(
            {{"type", "full"}, {"role_id", member->role->role_id}, {"poolid", poolid}, {"pos", pos}}));
    }
    // Fills up with open places: 4 members and a limit of 6 give 2 of them, and a team already at
    // the limit gets none. The limit is raised to 0 before the cast, as a negative one would
    // become a huge unsigned number and the loop would run on.
    while (rows.length() < static_cast<std::size_t>(std::max(limit, 0))) {
        rows.push(
            base::Value::object({{"type", "open"}, {"pos", pos}, {"bgImage", ManagerSupport::iconTexture("head_bg")}}));
    }
    if (pos == "team")
        rows.push(base::Value::object(
            {{"type", "chenghao"}, {"pos", pos}, {"bgImage", ManagerSupport::iconTexture("icon_chenghao")}}));
    // Read from the stored "teamRes", not from the team handed in, so the sub team entry follows
    // the player's own formation even when another team's heads are listed.
    const auto stored = ManagerSupport::stored<net::data::player::TeamRes>("teamRes");
    if (stored && stored->formation && stored->formation->open == 1) {
        rows.push(base::Value::object(
            {{"type", "subTeam"}, {"pos", pos}, {"bgImage", ManagerSupport::iconTexture("icon_bu")}}));
    }
    // A single locked place closes the list while the limit is 7 or less; from 8 on there is none.
    if (limit <= 7)
        rows.push(base::Value::object(
            {{"type", "lock"}, {"pos", pos}, {"bgImage", ManagerSupport::iconTexture("head_lock")}}));
    return ManagerSupport::collection(rows);
}

base::Value RoleDataManger::getRongHeLayerData(const List& recipes, const RoleBag& bag,
                                               const std::shared_ptr<managers::ISkillDataManager>& skills,
                                               const std::shared_ptr<managers::IEquipDataManager>& equips)
{
    // Kept before the recipes are checked, so clearFuseData has the managers even when no layer is
    // built.
    _skillHandler = skills;
    _equipHandler = equips;
    base::Value layers = base::Value::array();
    if (!recipes) return layers;
    const base::Value heroNames = DatTool::getDatObj("Role", "Role");
    for (const auto& recipe : recipes->data().elements()) {
        const std::int32_t targetId = ManagerSupport::property(recipe, "targetId").toInt();
        // Collects heroes, then skills, then equipment in the recipe's order, and is filled up
        // with "lock" entries to 8. A recipe with more materials keeps them all.
        const base::Value materials = base::Value::array();
        const base::Value popData = base::Value::object({{"roles", base::Value::array()},
                                                         {"rolesInfo", base::Value::array()},
                                                         {"skills", base::Value::array()},
                                                         {"skillsInfo", base::Value::array()},
                                                         {"equips", base::Value::array()},
                                                         {"equipsInfo", base::Value::array()}});
        for (const std::int32_t id : idsIn(ManagerSupport::property(recipe, "roles"))) {
            const auto owned = getRoleInBag(std::to_string(id), bag);
            const auto content = owned ? owned : placeholderRole(id);
            materials.push(
                base::Value::object({{"type", "role"}, {"id", id}, {"has", owned != nullptr}, {"content", content}}));
            // Hero ids are listed whether owned or not, while the skills and equipment further
            // down enter popData only when owned, and as records instead of ids.
            popData.get("roles").push(id);
            if (!heroNames.isNullish()) {
                popData.get("rolesInfo")
                    .push(base::Value::object(
                        {{"name", heroNames.get(std::to_string(id)).get("name")}, {"level", content->level}}));
            }
        }
        // Skills and equipment: the player's copy that costs least to consume, else a level-1 stand-in.
        const auto items = [&](const char* type, const char* table, const char* list, const auto& find,
                               const auto& levelOf, const auto& standIn) {
            for (const std::int32_t id : idsIn(ManagerSupport::property(recipe, list))) {
                const auto owned = find(id);
                base::Value content = owned ? base::Value(owned) : base::Value(standIn(id));
                if (owned) {
                    popData.get(list).push(owned);
                    const base::Value record = DatTool::getDatObj(table, id);
                    if (!record.isNullish()) {
                        // The list's name does three jobs: it is the recipe's property, the key in
                        // popData and, with "Info" added, the key of the names and levels
                        // ("skills" gives "skillsInfo"). All three have to change together.
                        popData.get(std::string(list) + "Info")
                            .push(base::Value::object({{"name", record.get("name")}, {"level", levelOf(*owned)}}));
                    }
                }
                materials.push(base::Value::object(
                    {{"type", type}, {"id", id}, {"has", owned != nullptr}, {"content", std::move(content)}}));
            }
        };
        items(
            "skill", "Skill", "skills",
            [&](std::int32_t id) { return skills ? skills->getSkillDataWidthMinLossForPlayer(id, 1000, -1) : nullptr; },
            [](const net::data::player::SkillData& skill) { return skill.level; },
            [](std::int32_t id) {
                auto skill = base::make<net::data::player::SkillData>();
                skill->itemid = id;
                skill->level = 1;
                return skill;
            });
        items(
            "equip", "ZhuangBei", "equips",
            [&](std::int32_t id) {
                // Works as for the skills, but the level of a piece of equipment is its
                // `strength`, which is why the reading of the level is passed in.
                return equips ? equips->getEquipDataByItemIdWidthMinLossForPlayer(id, 1000, -1) : nullptr;
            },
            [](const net::data::player::EquipData& equip) { return equip.strength; },
            [](std::int32_t id) {
                auto equip = base::make<net::data::player::EquipData>();
                equip->itemid = id;
                equip->strength = 1;
                return equip;
            });
        while (materials.length() < 8) materials.push(base::Value::object({{"type", "lock"}}));
        const auto target = getRoleInBag(std::to_string(targetId), bag);
        // The hero to be made is shown with the player's own values when already owned, else as a
        // level 1 placeholder.
        layers.push(base::Value::object({{"targetId", targetId},
                                         {"cailiaoDataArr", materials},
                                         {"popData", popData},
                                         {"targetRoleData", target ? target : placeholderRole(targetId)}}));
    }
    return layers;
}

std::int32_t RoleDataManger::getTianFuSkillIdByRoleid(std::int32_t role_id) const
{
    const base::Value record = heroRecord(role_id);
    // 0 stands for "no skill known" when the table lacks the hero.
    return record.isNullish() ? 0 : record.get("skill_id").toInt();
}

base::Value RoleDataManger::getXiuLianInfoByRoleId(std::int32_t role_id) const
{
    base::Value info = base::Value::object();
    const base::Value record = heroRecord(role_id);
    if (!record.isNullish()) {
        // The table gives the starting values, with skill level 1; the bag entry then overrides
        // the level. A hero the player doesn't own therefore has no biguan_level in the result,
        // and an id found in neither place gives an empty object.
        info.set("skillId", record.get("skill_id"));
        info.set("skillLevel", 1);
        info.set("biguan", record.get("biguan"));
    }
    if (const auto role = getRoleInBag(std::to_string(role_id), ManagerSupport::stored<RoleBagData>(BAG))) {
        // A stored skill_level of 0 or less is shown as 1, the same as for a hero not owned; a
        // level of 5 stays 5.
        info.set("skillLevel", role->skill_level > 0 ? role->skill_level : 1);
        info.set("biguan_level", role->biguan_level);
    }
    return info;
}

} // namespace qz::ui::data
