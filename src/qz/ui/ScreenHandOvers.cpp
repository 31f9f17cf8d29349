#include "qz/ui/ScreenHandOvers.h"

#include "base/Error.h"
#include "qz/common/Debug.h"
#include "qz/common/RenDaoItem.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/ICanJuanDataManager.h"
#include "qz/game/dataCenter/managers/IEquipDataManager.h"
#include "qz/game/dataCenter/managers/IFumoDataManager.h"
#include "qz/game/dataCenter/managers/IXinFaDataManager.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/data/player/EquipRecords.h"
#include "qz/net/data/player/ItemRecords.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/data/BagDataManager.h"
#include "qz/ui/data/EquipDataManager.h"
#include "qz/ui/data/FumoDataManager.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/RenDaoManager.h"
#include "qz/ui/data/RoleDataManger.h"
#include "qz/ui/data/SkillDataManager.h"
#include "qz/ui/displays/family/FamilyDataManager.h"

#include <array>
#include <string>

namespace qz::ui {

namespace {

using game::dataCenter::DataCenter;
using game::dataCenter::managers::IEquipDataManager;
using game::dataCenter::managers::IFumoDataManager;

DataCenter* centre()
{
    return game::handlers::GameHandle::getInstance().data().get();
}

void missing(std::string_view manager)
{
    qz::common::Debug::qzTrace("ScreenHandOvers: no " + std::string(manager) + " is installed");
}

// The equipment row's buttons: the page to come back to, the record, then the action's preparation.
template <void (IEquipDataManager::*prepare)()>
void equipRow(const base::Value& row)
{
    auto* data = centre();
    if (!data || !data->equipData) return missing("equipment data manager");
    data->equipData->setEquipOperateFromPage("0102");
    data->equipData->setSelectEquip(row);
    if constexpr (prepare != nullptr) (data->equipData.get()->*prepare)();
}

// The strengthening's end, as the equipment manager leaves it for the result page: the row before
// the step and the reply of the step (an EquipData's fields, or null).
void strengthStep(const base::Value& step)
{
    auto* manager = data::manager<data::EquipDataManager>();
    if (!manager) return missing("equipment data manager");
    manager->setSelectEquip(step.get("selectEquip").isObject() ? step.get("selectEquip") : base::Value(nullptr));
    const base::Value reply = step.get("strengthResult");
    if (auto record = reply.asObject<net::data::player::EquipData>()) {
        manager->strengthResult = record;
    } else if (reply.isObject()) {
        auto read = base::make<net::data::player::EquipData>();
        read->fromObject(reply);
        manager->strengthResult = read;
    } else {
        manager->strengthResult = nullptr;
    }
}

// The equipment bag page's sell button: the kind chosen there (-1 all).
void sellKind(const base::Value& kind)
{
    auto* manager = data::manager<data::EquipDataManager>();
    if (!manager) return missing("equipment data manager");
    manager->selectType = kind.toInt();
}

// The bag page's group (0-4), kept by the bag data manager from one visit to the next.
void bagGroup(const base::Value& group)
{
    auto* manager = data::manager<data::BagDataManager>();
    if (!manager) return missing("bag data manager");
    manager->selectedType = group.toInt();
}

// The item bag as the bag listener stores it (the record the bag data manager counts in), from
// its plain form {items: [{itemid, quantity}, ...]}.
void itemBag(const base::Value& bag)
{
    auto record = base::make<net::data::player::ItemBagData>();
    if (!record->fromObject(bag)) qz::common::Debug::qzTrace("ScreenHandOvers: the item bag is no ItemBagData");
    data::ManagerSupport::save("BagData", base::Value(record));
}

void fumoRow(const base::Value& row)
{
    auto* data = centre();
    if (!data || !data->fumoData) return missing("enchantment data manager");
    data->fumoData->setFumoOperateFromPage("0111");
    data->fumoData->setSelectFumo(row);
}

data::SkillDataManager* skills()
{
    auto* found = data::manager<data::SkillDataManager>();
    if (!found) missing("skill data manager");
    return found;
}

void thinkSkill(const base::Value& row)
{
    if (auto* manager = skills()) {
        manager->selectThinkSkill = row;
        manager->thinkResultSkill = nullptr;
    }
}

void thinkFrom(const base::Value& code)
{
    if (auto* manager = skills()) manager->thinkFromPage = code.toString();
}

// The last comprehension's skill (a SkillData or its fields), which the result page puts back.
void thinkResult(const base::Value& skill)
{
    auto* manager = skills();
    if (!manager) return;
    if (auto record = skill.asObject<net::data::player::SkillData>()) {
        manager->thinkResultSkill = record;
    } else if (skill.isObject()) {
        auto read = base::make<net::data::player::SkillData>();
        read->fromObject(skill);
        manager->thinkResultSkill = read;
    } else {
        manager->thinkResultSkill = nullptr;
    }
}

void skillPos(const base::Value& pos)
{
    if (auto* manager = skills()) manager->selectSkillPos = pos.toInt();
}

data::RoleDataManger* roles()
{
    auto* found = data::manager<data::RoleDataManger>();
    if (!found) missing("hero data manager");
    return found;
}

// The member the member list's training row, or the realm row's buttons, leave for the pages.
void selectRole(const base::Value& member)
{
    if (auto* manager = roles()) manager->selectRole = member;
}

// The experience transfer: the donor row (or null), the page to return to, the scroll chosen.
void transfer(const base::Value& state)
{
    auto* manager = roles();
    auto* bag = data::manager<data::BagDataManager>();
    if (!manager || !bag) return missing("hero or bag data manager");
    manager->roleTransFrom =
        state.get("roleTransFrom").isUndefined() ? base::Value(nullptr) : state.get("roleTransFrom");
    manager->roleOperiateFromPage = state.get("roleOperiateFromPage").isString()
                                        ? state.get("roleOperiateFromPage").toString()
                                        : std::string("0101");
    if (state.get("selectJuanZhou").isNumber()) bag->selectJuanZhou = state.get("selectJuanZhou").toInt();
}

void realmPage(const base::Value& tab)
{
    if (auto* manager = roles()) manager->realmPage(tab.toInt());
}

// A fragment row's snatch button: the skill whose fragment owners the owners page shows.
void fragmentSkill(const base::Value& skillId)
{
    auto* data = centre();
    if (!data || !data->canjuanData) return missing("fragment data manager");
    data->canjuanData->setSelectSkillId(skillId.toInt());
}

// The mind art the mind-art list's row leaves for the upgrade page.
void xinFaRow(const base::Value& row)
{
    auto* data = centre();
    if (!data || !data->xinFaData) return missing("mind-art data manager");
    data->xinFaData->setSelectXinFa(row);
}

// The member a line-up slot belongs to, as the line-up screen leaves it for the slot pickers.
void slotMember(const base::Value& slot)
{
    if (auto* manager = roles()) manager->selectRolePos = slot.get("selectRolePos").toInt();
}

// A skill slot's change: its member, its slot and the skill in it (a SkillData or its fields, or
// null), as the skill panel's change button leaves them.
void skillSlot(const base::Value& slot)
{
    slotMember(slot);
    auto* manager = skills();
    if (!manager) return;
    manager->selectSkillPos = slot.get("selectSkillPos").toInt();
    const base::Value skill = slot.get("selectSkill");
    if (auto record = skill.asObject<net::data::player::SkillData>()) {
        manager->selectSkill = record;
    } else if (skill.isObject()) {
        auto read = base::make<net::data::player::SkillData>();
        read->fromObject(skill);
        manager->selectSkill = read;
    } else {
        manager->selectSkill = nullptr;
    }
}

// An equipment slot's change: its member, its slot (0-2) and the piece in it (a row with its uid,
// or null).
void equipSlot(const base::Value& slot)
{
    slotMember(slot);
    auto* manager = data::manager<data::EquipDataManager>();
    if (!manager) return missing("equipment data manager");
    manager->selectEquipPos = slot.get("selectEquipPos").toInt();
    manager->setSelectEquip(slot.get("selectEquip").isObject() ? slot.get("selectEquip") : base::Value(nullptr));
}

// An enchantment slot's change: its member, its slot (0-2, -1 any kind) and the piece in it.
void fumoSlot(const base::Value& slot)
{
    slotMember(slot);
    auto* manager = data::manager<data::FumoDataManager>();
    if (!manager) return missing("enchantment data manager");
    manager->selectEquipPos = slot.has("selectEquipPos") ? slot.get("selectEquipPos").toInt() : -1;
    manager->setSelectFumo(slot.get("selectFumo").isObject() ? slot.get("selectFumo") : base::Value(nullptr));
}

// The level-up page's target as the owned-item row and the item pop-up leave it: the item (a
// ninja-way item's fields), no feed chosen, and the page to return to ("0503" unless named).
void shengJiItem(const base::Value& state)
{
    auto* manager = data::manager<data::RenDaoManager>();
    if (!manager) return missing("ninja-way data manager");
    manager->enterType = state.get("enterType").isString() ? state.get("enterType").toString() : std::string("0503");
    manager->chooseForLevelUp(qz::common::RenDaoItem::of(state.get("shengji_item")));
}

// An item slot of a member, as the team screen leaves it for the equip selection page.
void renDaoSlot(const base::Value& slot)
{
    slotMember(slot);
    auto* manager = data::manager<data::RenDaoManager>();
    if (!manager) return missing("ninja-way data manager");
    manager->setPos(slot.get("pos").toInt());
}

// The player's post in the guild, as the guild home leaves it (1 the leader).
void familyPost(const base::Value& post)
{
    auto* manager = data::manager<displays::family::FamilyDataManager>();
    if (!manager) return missing("guild data manager");
    manager->myRank = post.toInt();
}

// The chests of the spoils row a distribution started from, as its distribute button leaves them.
void spoilsChests(const base::Value& count)
{
    auto* manager = data::manager<displays::family::FamilyDataManager>();
    if (!manager) return missing("guild data manager");
    manager->baoxiangNum = count.toInt();
}

constexpr std::array kHandOvers{
    ScreenHandOvers::HandOver{"selectEquip", "02010201", "an equipment row", &equipRow<nullptr>},
    ScreenHandOvers::HandOver{"selectEquip.jingLian", "02010204", "an equipment row",
                              &equipRow<&IEquipDataManager::getJingLianEquipData>},
    ScreenHandOvers::HandOver{"selectEquip.xiangQian", "0517", "an equipment row",
                              &equipRow<&IEquipDataManager::getEquipXiangQianInfo>},
    ScreenHandOvers::HandOver{"selectEquip.chongZhu", "0600", "an equipment row",
                              &equipRow<&IEquipDataManager::getEquipChongZhuData>},
    ScreenHandOvers::HandOver{"selectEquip.advance", "0208", "an equipment row", &equipRow<nullptr>},
    ScreenHandOvers::HandOver{"strengthResult", "02010202", "{selectEquip: an equipment row, strengthResult: a piece}",
                              &strengthStep},
    ScreenHandOvers::HandOver{"selectType", "02010203", "an equipment kind, -1 for all", &sellKind},
    ScreenHandOvers::HandOver{"selectedType", "0105", "a bag group, 0 to 4", &bagGroup},
    ScreenHandOvers::HandOver{"itemBag", "02010204", "the item bag {items: [{itemid, quantity}]}", &itemBag},
    ScreenHandOvers::HandOver{"selectFumo", "02011101", "an enchantment row", &fumoRow},
    ScreenHandOvers::HandOver{"selectThinkSkill", "02010301", "a skill row", &thinkSkill},
    ScreenHandOvers::HandOver{"thinkFromPage", "02010301, 02010303", "a page code", &thinkFrom},
    ScreenHandOvers::HandOver{"thinkResultSkill", "02010303", "a skill (SkillData), or null", &thinkResult},
    ScreenHandOvers::HandOver{"selectSkillPos", "0205", "a skill slot number", &skillPos},
    ScreenHandOvers::HandOver{"selectRole", "01010101, 01010102, 01010106, 01010107",
                              "a member row, or a member (RoleData)", &selectRole},
    ScreenHandOvers::HandOver{"transfer", "01010103, 01010104",
                              "{roleTransFrom: a donor row or null, roleOperiateFromPage, selectJuanZhou}", &transfer},
    ScreenHandOvers::HandOver{"realmpage", "01010106, 01010107", "the breakthrough tab, 0 or 1", &realmPage},
    ScreenHandOvers::HandOver{"selectSkillId", "0401", "a skill id", &fragmentSkill},
    ScreenHandOvers::HandOver{"selectXinFa", "01010401", "a mind-art row", &xinFaRow},
    ScreenHandOvers::HandOver{"skillSlot", "0205", "{selectRolePos, selectSkillPos, selectSkill}", &skillSlot},
    ScreenHandOvers::HandOver{"equipSlot", "0207", "{selectRolePos, selectEquipPos, selectEquip}", &equipSlot},
    ScreenHandOvers::HandOver{"fumoSlot", "02011107", "{selectRolePos, selectEquipPos (-1 any), selectFumo}",
                              &fumoSlot},
    ScreenHandOvers::HandOver{"shengji_item", "0504", "{shengji_item: a ninja-way item's fields, enterType}",
                              &shengJiItem},
    ScreenHandOvers::HandOver{"rendaoSlot", "0505", "{selectRolePos, pos}", &renDaoSlot},
    ScreenHandOvers::HandOver{"myRank", "0516", "the player's guild post, 1 the leader", &familyPost},
    ScreenHandOvers::HandOver{"baoxiangNum", "FamilyFenPeiPop", "the chests of the spoils row", &spoilsChests},
};

} // namespace

std::span<const ScreenHandOvers::HandOver> ScreenHandOvers::all()
{
    return kHandOvers;
}

void ScreenHandOvers::apply(std::string_view name, const base::Value& value)
{
    for (const HandOver& h : kHandOvers) {
        if (h.name == name) return h.write(value);
    }
    throw base::Error("no hand-over is named " + std::string(name));
}

} // namespace qz::ui
