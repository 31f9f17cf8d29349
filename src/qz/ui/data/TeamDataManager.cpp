/*
 * Keeps the player's line-up in the stored "teamRes" record and turns it into rows, names and
 * figures for the team screens. Replies change the record's members or formation and save it
 * again, and some also deliver the change to listeners. The queries read the record afresh on each
 * call, so they follow the last save and answer with an empty, 0 or false result when there is
 * none. Title figures rest on table "ChengJiu", loaded once on first use. Activating a substitute
 * slot runs from showSubTeamPop through canJiHuo to the request, and onActivityFormationSucc then
 * closes or refreshes the confirmation.
 */
#include "qz/ui/data/TeamDataManager.h"

#include "kit/data/ListCollection.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/QZUtil.h"
#include "qz/common/dat/DatTool.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/IBagDataManager.h"
#include "qz/game/dataCenter/managers/ICashShopDataManager.h"
#include "qz/game/dataCenter/managers/IRoleDataManger.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/game/handlers/UiRoot.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/EquipProcessor.h"
#include "qz/net/client/handlers/TeamProcessor.h"
#include "qz/net/data/player/PlayerModuleRecords.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/net/data/player/TeamRecords.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/displays/chenghao/ChengHaoInfo.h"
#include "qz/ui/displays/subTeam/NoticePopWindow2.h"

#include <cmath>

namespace qz::ui::data {

namespace {

using game::handlers::GameHandle;
using net::data::player::FormationData;
using net::data::player::RearrangeTeamRes;
using net::data::player::RoleData;
using net::data::player::TeamData;
using net::data::player::TeamMember;
using net::data::player::TeamRes;

constexpr std::string_view TEAM = "teamRes";

std::shared_ptr<TeamRes> storedTeam()
{
    return ManagerSupport::stored<TeamRes>(TEAM);
}

// The stored line-up's members; empty without a team record.
std::vector<std::shared_ptr<TeamMember>> members()
{
    const auto team = storedTeam();
    if (!team || !team->team) return {};
    return team->team->members.array;
}

// A missing member or role gives 0, so callers can go through a line-up with gaps without checking
// each entry.
std::int32_t roleIdOf(const std::shared_ptr<TeamMember>& member)
{
    return member && member->role ? member->role->role_id : 0;
}

// The hero's record of table "Role" (the hero manager's map); null when none.
base::Value heroRecord(std::int32_t roleId)
{
    const auto data = ManagerSupport::dataCenter();
    if (!data || !data->roleData) return nullptr;
    return qz::common::QZUtil::getFromObject(data->roleData->roleDats(), base::Value::array({std::to_string(roleId)}));
}

std::string heroName(std::int32_t roleId)
{
    const base::Value record = heroRecord(roleId);
    return record.isNullish() ? std::string() : record.get("name").toString();
}

// The shortest decimal text of a number, as the game prints numbers.
std::string numberText(double value)
{
    return base::Value(value).toString();
}

// Compares as numbers, because an entry may be something other than a role id.
bool formStatesHold(const base::Value& formStates, std::int32_t roleId)
{
    if (formStates.kind() != base::Value::Kind::Array) return false;
    for (const auto& state : formStates.elements()) {
        if (state.toNumber() == roleId) return true;
    }
    return false;
}

// The bonuses are keyed by the slot number as text. Without the table section the result is a
// nullish value, so callers test isNullish before reading a field.
base::Value formationAdd(std::int32_t slot)
{
    const base::Value adds = qz::common::dat::DatTool::getDatObj("Formation", "formationAdds");
    return adds.isNullish() ? base::Value() : adds.get(std::to_string(slot));
}

// A 32-bit sum truncated toward zero.
std::int32_t truncated(double sum)
{
    // Infinity and NaN have no integer value and casting them is undefined behaviour, so they
    // count as 0.
    if (!std::isfinite(sum)) return 0;
    return static_cast<std::int32_t>(std::trunc(sum));
}

} // namespace

void TeamDataManager::requestRearrangeTeam(const base::Value& list)
{
    if (const auto client = ManagerSupport::client("requestRearrangeTeam"))
        client->modTeam()->requestRearrangeTeam(list);
}

void TeamDataManager::requestShowTeam(std::int32_t serverId, std::int32_t playerId)
{
    if (const auto client = ManagerSupport::client("requestShowTeam"))
        client->modTeam()->requestShowTeam(serverId, playerId);
}

void TeamDataManager::onShowTeam(const managers::Rec<TeamData>& team)
{
    if (!team) return;
    if (!team->members.empty()) {
        Screens::popUp("ShowTeamPopWindow", base::Value::array({team}));
    } else {
        GameHandle::getInstance().addSystemNotice("队伍中没有队员");
    }
}

void TeamDataManager::onRearrangeTeam(const managers::Rec<RearrangeTeamRes>& res)
{
    // Comes before the checks, so the loading display also goes away when the reply or the team is
    // missing.
    common::Loading::hideLoading();
    const auto team = storedTeam();
    if (!res || !team || !team->team) {
        qz::common::Debug::qzTrace("TeamDataManager.onRearrangeTeam: no team or no reply");
        return;
    }
    // Rebuilds the line-up in the order of the reply's role ids. With members 10, 20, 30 and the
    // reply [30, 10, 20], role 30 gets position 0, role 10 position 1 and role 20 position 2. A
    // member whose id is not in the reply is not carried over.
    std::vector<std::shared_ptr<TeamMember>> ordered;
    const auto& list = res->role_list.array;
    for (std::size_t w = 0; w < list.size(); ++w) {
        for (const auto& member : team->team->members) {
            if (!member || !member->role || member->role->role_id != list[w].toNumber()) continue;
            const auto position = static_cast<std::int32_t>(w);
            member->teamMember = position;
            // Worn equipment and skills carry the position of their wearer themselves, so they
            // must be renumbered together with the member or they would point at whoever stands
            // there now.
            for (const auto& equip : member->equips) {
                if (equip) equip->teamMember = position;
            }
            for (const auto& skill : member->skills) {
                if (skill) skill->teamMember = position;
            }
            ordered.push_back(member);
            break;
        }
    }
    team->team->members.array = std::move(ordered);
    ManagerSupport::save(TEAM, team);
    // Both stored bags are emptied once the positions have changed. The equip bag is asked for
    // again right away; the skill bag is not requested here.
    ManagerSupport::save("SkillBagData", nullptr);
    ManagerSupport::save("EquipBagData", nullptr);
    if (const auto client = ManagerSupport::client("requestOpenBag")) client->modEquip()->requestOpenBag();
    ManagerSupport::swapPage("01");
}

void TeamDataManager::onUpdataSubTeam(const managers::Rec<FormationData>& formation)
{
    const auto team = storedTeam();
    if (!team) {
        qz::common::Debug::qzTrace("TeamDataManager.onUpdataSubTeam: no team");
        return;
    }
    // The reply replaces the formation as a whole. Saving before delivering lets a listener that
    // reads the stored team find the new formation.
    team->formation = formation;
    ManagerSupport::save(TEAM, team);
    ManagerSupport::deliver(TEAM, team);
}

// Any value but 0 ends the confirmation: the window is closed and its reference dropped. On 0 the
// window stays open, if there still is one, and updateNum refreshes it.
void TeamDataManager::onActivityFormationSucc(std::int32_t succ)
{
    if (succ != 0) {
        Screens::closePopUps("NoticePopWindow2");
        exitPopUpPnl2_.forget();
    } else if (const auto confirmation = exitPopUpPnl2_.get()) {
        confirmation->updateNum();
    }
}

// Takes in one member sent by the server: into the stored team if there is one, then to the
// listeners, and last to an open skill panel. The last two happen even without a stored team.
void TeamDataManager::updateMemberData(const managers::Rec<TeamMember>& member)
{
    if (!member) {
        qz::common::Debug::qzTrace("TeamDataManager.updateMemberData: no member");
        return;
    }
    if (const auto team = storedTeam(); team && team->team) {
        auto& list = team->team->members.array;
        const std::int32_t pos = member->teamMember;
        // The member's own position picks the entry to replace. With three members stored,
        // position 1 replaces the second, while 3 or -1 lies outside the list and appends. The
        // sign is tested first, as a negative number cast to size_t would become huge.
        if (pos >= 0 && static_cast<std::size_t>(pos) < list.size()) {
            list[static_cast<std::size_t>(pos)] = member;
        } else {
            list.push_back(member);
        }
        ManagerSupport::save(TEAM, team);
    }
    ManagerSupport::deliver("TeamMemberData", member);
    // The panel is held weakly and may be gone, or may be of a class without these calls; in both
    // cases the cast gives null and the step is skipped.
    const auto panel =
        std::dynamic_pointer_cast<SkillInfoPanelCalls>(qz::common::Constants::currentSkillInfoPanel.lock());
    if (panel) panel->updateTabenData(member->skills.toValue());
}

// Swaps the role record of the first member with the same role id and stops there. Listeners get
// the whole member under the same key as in updateMemberData, so one handler serves both. A role
// outside the team changes nothing.
void TeamDataManager::updateMemberByRoleData(const managers::Rec<RoleData>& role)
{
    if (!role) return;
    const auto team = storedTeam();
    for (const auto& member : members()) {
        if (roleIdOf(member) != role->role_id) continue;
        member->role = role;
        ManagerSupport::deliver("TeamMemberData", member);
        ManagerSupport::save(TEAM, team);
        return;
    }
}

std::int32_t TeamDataManager::teamCount() const
{
    return static_cast<std::int32_t>(members().size());
}

// Keeps the order of the line-up and puts 0 for an entry without a role, so an index in the result
// is also an index in the member list.
std::vector<std::int32_t> TeamDataManager::getRoleIdInTeam()
{
    std::vector<std::int32_t> ids;
    for (const auto& member : members()) ids.push_back(roleIdOf(member));
    return ids;
}

// Tests the role itself instead of using roleIdOf, so asking for id 0 does not match an entry
// without a role.
bool TeamDataManager::isInTeam(std::int32_t roleId) const
{
    for (const auto& member : members()) {
        if (member && member->role && member->role->role_id == roleId) return true;
    }
    return false;
}

// Substitutes are recorded in the formation's slot states, not among the members, so isInTeam does
// not look at them.
bool TeamDataManager::isInSubTeam(std::int32_t roleId)
{
    const auto team = storedTeam();
    if (!team || !team->formation) return false;
    return formStatesHold(team->formation->formStates.toValue(), roleId);
}

// Returns 0 when the role is not in the team.
std::int32_t TeamDataManager::getMemeberLevel(std::int32_t roleId) const
{
    for (const auto& member : members()) {
        if (member && member->role && member->role->role_id == roleId) return member->role->level;
    }
    return 0;
}

// Searches by the member's teamMember value, not by its index in the list. An unoccupied position
// gives empty text, as does a hero without a "Role" record.
std::string TeamDataManager::getMemberName(std::int32_t pos) const
{
    for (const auto& member : members()) {
        if (member && member->teamMember == pos) return heroName(roleIdOf(member));
    }
    return "";
}

// The apt value belongs to the hero table, not to the member, so each role id is looked up there
// first; heroes without a record are passed over.
bool TeamDataManager::hasPlayer(std::int32_t apt) const
{
    for (const auto& member : members()) {
        const base::Value record = heroRecord(roleIdOf(member));
        if (!record.isNullish() && record.get("apt").toNumber() == apt) return true;
    }
    return false;
}

// Builds one row for each place. With useLimit the player's team_limit sets the number of rows: a
// limit of 6 with 4 members gives 4 member rows and 2 "open" rows, and a limit of 3 shows the
// first 3 members. Without it there is one row per member and no "open" row.
base::Value TeamDataManager::getTileListData(const base::Value& members, bool useLimit) const
{
    std::size_t count = members.length();
    if (useLimit) {
        const auto data = ManagerSupport::dataCenter();
        const std::int32_t limit = data ? data->playerDat.get("team_limit").toInt() : 0;
        // A limit of 0 or less gives no rows; a negative one cast to size_t would make the loop
        // run almost without end.
        count = limit > 0 ? static_cast<std::size_t>(limit) : 0;
    }
    base::Value rows = base::Value::array();
    for (std::size_t i = 0; i < count; ++i) {
        if (i < members.length()) {
            const base::Value member = members.at(i);
            const base::Value role = ManagerSupport::property(member, "role");
            rows.push(base::Value::object({{"role_id", ManagerSupport::property(role, "role_id")},
                                           {"content", member},
                                           {"exp", ManagerSupport::property(role, "exp")}}));
        } else {
            rows.push(base::Value::object({{"content", base::Value::object({{"type", "open"}})}}));
        }
    }
    return rows;
}

// Head rows come first, then the title row and, with withSub, the substitutes row. These closing
// rows are added even for a null team, so the list is never empty.
std::shared_ptr<kit::data::ListCollection> TeamDataManager::getRoleHeadListData(const managers::Rec<TeamData>& team,
                                                                                std::int32_t poolid, bool withSub) const
{
    base::Value rows = base::Value::array();
    if (team) {
        for (const auto& member : team->members) {
            if (!member || !member->role) continue;
            rows.push(base::Value::object({{"role_id", member->role->role_id},
                                           {"isRealm", member->role->isRealm},
                                           {"poolid", poolid},
                                           {"type", "full"}}));
        }
    }
    rows.push(base::Value::object({{"type", "chenghao"}, {"bgImage", ManagerSupport::iconTexture("icon_chenghao")}}));
    if (withSub)
        rows.push(base::Value::object({{"type", "subTeam"}, {"bgImage", ManagerSupport::iconTexture("icon_bu")}}));
    return base::make<kit::data::ListCollection>(rows);
}

std::shared_ptr<kit::data::ListCollection> TeamDataManager::getSubTeamAddValue(const base::Value& atlas) const
{
    base::Value rows = base::Value::array();
    const auto team = storedTeam();
    const base::Value states = team && team->formation ? team->formation->formStates.toValue() : base::Value();
    if (states.kind() == base::Value::Kind::Array) {
        // The index is the slot number, so skipped entries must still be counted. The states [0,
        // 1, 205] give a single row, for role 205 with the bonus of slot 2.
        for (std::size_t i = 0; i < states.length(); ++i) {
            const double state = states.at(i).toNumber();
            // Values above 100 are taken as role ids. Written as a negated test, it also skips
            // NaN, which must not reach the cast below.
            if (!(state > 100)) continue;
            const auto roleId = static_cast<std::int32_t>(state);
            const base::Value add = formationAdd(static_cast<std::int32_t>(i));
            rows.push(base::Value::object({{"roleid", roleId},
                                           {"name", heroName(roleId)},
                                           {"attrType", add.isNullish() ? base::Value() : add.get("attType")},
                                           {"attrValue", add.isNullish() ? base::Value() : add.get("value")},
                                           {"atlas", atlas}}));
        }
    }
    return base::make<kit::data::ListCollection>(rows);
}

// Runs once: the array is set before the records are read, so later calls return at the first line
// even if some ids had no record. The two ranges give 7 + 11 = 18 ids, and their order is the
// order in which titles are listed.
void TeamDataManager::loadChengHao()
{
    if (!chengHaoDatInfo.isNullish()) return;
    chengHaoDatInfo = base::Value::array();
    std::vector<std::int32_t> ids;
    for (std::int32_t id = 101; id <= 107; ++id) ids.push_back(id);
    for (std::int32_t id = 1001; id <= 1011; ++id) ids.push_back(id);
    for (const std::int32_t id : ids) {
        const base::Value record = qz::common::dat::DatTool::getDatObj("ChengJiu", id);
        if (record.isNullish()) {
            qz::common::Debug::qzTrace("TeamDataManager: no title record " + std::to_string(id));
            continue;
        }
        // getOneChengHaoInfoByID and getChengHaoInfo find a title by this field, so it has to be
        // set before the record joins the list.
        record.set("chengjiuid", id);
        chengHaoDatInfo.push(record);
    }
}

// Does not load the table itself, being const: until loadChengHao has run, every id gives null.
base::Value TeamDataManager::getOneChengHaoInfoByID(std::int32_t id) const
{
    if (chengHaoDatInfo.kind() != base::Value::Kind::Array) return nullptr;
    for (const auto& record : chengHaoDatInfo.elements()) {
        if (record.get("chengjiuid").toNumber() == id) return record;
    }
    return nullptr;
}

// Gives one info for each loaded title record, in table order, whether the player holds the title
// or not. For a held title the server's state is taken over, owen is set and the rate text is
// recomputed with the level; the others keep the table's plain rate.
base::Value TeamDataManager::getChengHaoInfo(const base::Value& titles)
{
    loadChengHao();
    base::Value infos = base::Value::array();
    for (const auto& record : chengHaoDatInfo.elements()) {
        auto info = base::make<displays::chenghao::ChengHaoInfo>();
        info->addRate = record.get("addRate").toString();
        const std::int32_t id = record.get("chengjiuid").toInt();
        for (const auto& title : titles.elements()) {
            if (ManagerSupport::property(title, "id").toInt() != id) continue;
            info->takeState(title);
            info->owen = true;
            info->addRate = displays::chenghao::momentumText(info->addRate, info->level);
            break;
        }
        info->id = id;
        info->takeRow(record);
        infos.push(base::Value(info));
    }
    return infos;
}

// Adds up the momentum of the available titles in two passes: first those without a base title,
// then those that build on one. Say a base title has rate 10 at level 3, which gives 30, and a
// title built on it has rate 0.25 at level 1. It adds 0.25 * 1 * (10 * 3) = 7.5, and 37.5 is cut
// to 37.
std::int32_t TeamDataManager::getZongQiShi(const base::Value& titles)
{
    if (titles.length() == 0) return 0;
    loadChengHao();
    std::int32_t sum = 0;
    // An unknown title also gives 0 here. The first pass therefore tests for a missing record
    // separately, while in the second pass the 0 is enough to skip it.
    const auto baseIdOf = [](const base::Value& info) { return info.isNullish() ? 0 : info.get("baseId").toInt(); };
    for (const auto& title : titles.elements()) {
        if (!ManagerSupport::property(title, "available").toBool()) continue;
        const base::Value info = getOneChengHaoInfoByID(ManagerSupport::property(title, "id").toInt());
        if (info.isNullish() || baseIdOf(info) != 0) continue;
        // The sum is cut to a whole number after each title, not once at the end, so two titles
        // worth 0.5 each add nothing.
        sum = truncated(sum + info.get("addRate").toNumber() * ManagerSupport::property(title, "level").toNumber());
    }
    for (const auto& title : titles.elements()) {
        if (!ManagerSupport::property(title, "available").toBool()) continue;
        const base::Value info = getOneChengHaoInfoByID(ManagerSupport::property(title, "id").toInt());
        const std::int32_t baseId = baseIdOf(info);
        if (baseId == 0) continue;
        const base::Value base = getOneChengHaoInfoByID(baseId);
        if (base.isNullish()) continue;
        // The base title's level comes from the player's own titles. If the base is not among
        // them, the inner loop finds no match and the title adds nothing.
        for (const auto& held : titles.elements()) {
            if (ManagerSupport::property(held, "id").toNumber() != baseId) continue;
            sum = truncated(sum +
                            info.get("addRate").toNumber() * ManagerSupport::property(title, "level").toNumber() *
                                (base.get("addRate").toNumber() * ManagerSupport::property(held, "level").toNumber()));
        }
    }
    return sum;
}

// Starts with a comma because the text continues a sentence: "HP" and 5 give "，生命提高5%". A type
// outside the four leaves the name blank.
std::string TeamDataManager::getCombineString(const std::string& type, double value)
{
    std::string name;
    if (type == "HP") name = "生命";
    if (type == "MP") name = "查克拉";
    if (type == "ATK") name = "攻击力";
    if (type == "DEF") name = "防御";
    return "，" + name + "提高" + numberText(value) + "%";
}

void TeamDataManager::switchTeamView()
{
    // Does nothing unless the team page is on stage.
    if (const auto page = Screens::calls<TeamPageCalls>(Screens::onStage("TeamPage"))) page->updateTeamCell();
}

void TeamDataManager::switchOtherTeamView()
{
    if (const auto pop = Screens::calls<ShowTeamPopWindowCalls>(Screens::openPopUp("ShowTeamPopWindow"))) {
        pop->updateTeamCell();
    }
}

// An id below 1000 in the table is not accepted as the scroll item, and DEFAULT_SCROLL takes its
// place.
std::int32_t TeamDataManager::scrollId()
{
    const std::int32_t id = qz::common::dat::DatTool::getDatObj("Formation", "itemId").toInt();
    return id < 1000 ? DEFAULT_SCROLL : id;
}

// Tells whether the player owns enough scrolls for the slot, and if not, opens the purchase window
// before returning false. Callers should expect that side effect. A missing bag counts as 0
// scrolls and a slot without a bonus record costs 0, so such a slot passes.
bool TeamDataManager::canJiHuo(std::int32_t slot, std::int32_t poolid)
{
    const auto data = ManagerSupport::dataCenter();
    if (!data) return false;
    const std::int32_t scroll = scrollId();
    const std::int32_t owned = data->bagData ? data->bagData->getItemCount(scroll) : 0;
    const base::Value add = formationAdd(slot);
    const std::int32_t needed = add.isNullish() ? 0 : add.get("costItem").toInt();
    if (owned >= needed) return true;
    // Stays null when the shop has no entry for the scroll; the purchase window is opened with
    // that null all the same.
    base::Value shopRecord = nullptr;
    if (data->cashShopData) {
        data->cashShopData->setShowBuyResult(false);
        for (const auto& record : data->cashShopData->getCashItems("daoju").elements()) {
            if (ManagerSupport::property(record, "itemid").toNumber() == scroll) {
                shopRecord = record;
                break;
            }
        }
    }
    // The confirmation goes before the purchase window comes up, and its reference is dropped with
    // it so that a later reply does not try to refresh a closed window.
    Screens::closePopUps("NoticePopWindow2");
    exitPopUpPnl2_.forget();
    Screens::popUp("BuyItemPopWindow",
                   base::Value::array({base::Value::object({{"poolid", poolid}, {"itemData", shopRecord}}), needed}));
    return false;
}

// Slots count from 0 but the text counts from 1: slot 0 reads as position 1 with certain success,
// slots 1 and 2 promise a high chance and later ones some chance. The range check protects the
// eatItemNum access below.
void TeamDataManager::showSubTeamPop(std::int32_t slot, std::int32_t poolid)
{
    if (slot < 0 || static_cast<std::size_t>(slot) >= eatItemNum.size()) {
        qz::common::Debug::qzTrace("TeamDataManager.showSubTeamPop: no substitute slot " + std::to_string(slot));
        return;
    }
    const std::int32_t position = slot + 1;
    const char* chance = position == 1                    ? "，100%激活成功"
                         : position == 2 || position == 3 ? "，有较高几率激活成功"
                                                          : "，有一定几率激活成功";
    // The cost shown comes from eatItemNum, while canJiHuo compares against costItem of the
    // "Formation" table, so a change of price has to be made in both.
    const std::string message = "激活第" + std::to_string(position) + "位需要消耗守护卷轴" +
                                std::to_string(eatItemNum[static_cast<std::size_t>(slot)]) + "个" + chance +
                                "，是否确认激活？";
    // The scrolls are counted when the player confirms, not when the window opens, so scrolls
    // gained or spent in between are taken into account. If there are too few, canJiHuo has
    // already opened the purchase window and no request is sent.
    const auto confirm = displays::subTeam::NoticePopWindow2::OkAction(this, [this, slot, poolid] {
        if (!canJiHuo(slot, poolid)) return;
        if (const auto client = ManagerSupport::client("requestActivityFormation")) {
            client->modTeam()->requestActivityFormation(slot);
        }
    });
    const auto window =
        base::make<displays::subTeam::NoticePopWindow2>("提示", message, confirm, false, scrollId(), poolid);
    common::QZPopUpManager::addPopUp(window, true);
    // Kept so that onActivityFormationSucc can refresh this window when the server refuses the
    // activation.
    exitPopUpPnl2_.keep(window);
}

} // namespace qz::ui::data
