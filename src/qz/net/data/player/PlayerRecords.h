#pragma once
// The records of the player's possessions, shared by many modules: an item and its three kinds (a
// skill, an equipment piece, a ninja-way item), a hero with its attribute blocks and its souls, a
// team with its members and its substitute line-up, an achievement, and the player's own account
// values. The player, team, hero, skill and ninja-way modules carry them, and so do the equipment,
// item, enchantment, training, achievement, shop and event modules.
//
// Every nested record and list is made by the constructor, so a reply that lacks one still leaves
// an empty record or list in its place. Lists of numbers (and the seals of a skill) keep the
// received values as they are.
#include "base/Numbers.h"
#include "base/Object.h"
#include "base/Value.h"
#include "qz/net/data/ArrayObj.h"
#include "qz/net/data/Record.h"
#include "qz/net/data/train/PracticeInfoData.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace qz::net::data::player {

// An item type with a count: prizes, contents of a gift pack, fragment counts.
class SimpleItemData : public Record<SimpleItemData> {
public:
    std::int32_t itemid = 0;
    std::int32_t quantity = 0;

    QZ_FIELDS(itemid, quantity);
};

// The server-defined description of a gift pack, which the bag shows.
class ItemInfo : public Record<ItemInfo> {
public:
    std::optional<std::string> name;
    std::optional<std::string> desc;
    std::optional<std::string> icon;
    // The contents.
    ArrayObj<SimpleItemData> items;

    QZ_FIELDS(name, desc, icon, items);
};

// One item the player owns; the base of the skill, equipment, ninja-way and enchantment records.
class ItemData : public Record<ItemData> {
public:
    // The member slot that holds the item; -1 when it sits on no member.
    std::int32_t teamMember = 0;
    // The item's slot on that member.
    std::int32_t memberPos = 0;
    // The hero id.
    std::int32_t role = 0;
    // The instance's own id, by which requests name it.
    std::optional<std::string> uid;
    // The item type, the key of the game data tables.
    std::int32_t itemid = 0;
    std::int32_t quantity = 0;
    // The worth value.
    std::int32_t shenjia = 0;
    std::int32_t skillPos = 0;
    // The gift pack's description; an empty one when the reply has none.
    std::shared_ptr<ItemInfo> extra = base::make<ItemInfo>();

    QZ_FIELDS(teamMember, memberPos, role, uid, itemid, quantity, shenjia, skillPos, extra);
};

// One reforging line of an equipment piece.
class RecastData : public Record<RecastData> {
public:
    std::int32_t add = 0;
    std::optional<std::string> attr;
    std::int32_t addValue = 0;
    std::int32_t attrValue = 0;
    std::int32_t open = 0;

    QZ_FIELDS(add, attr, addValue, attrValue, open);
};

// An equipment piece.
class EquipData : public Record<EquipData, ItemData> {
public:
    // Strengthening level.
    std::int32_t strength = 0;
    // Refining level, and the progress within it.
    std::int32_t jingLianLevel = 0;
    std::int32_t currJingLianValue = 0;
    // The ids of the gems inlaid (game data table "Stone"), as received.
    ArrayObj<base::Value> stones;
    // The reforging lines.
    ArrayObj<RecastData> recasts;
    std::int32_t advanceLevel = 0;
    // The enchantment on the piece and its level.
    std::int32_t fumoId = 0;
    std::int32_t fumoLevel = 0;
    // The enchantment link id.
    std::optional<std::string> fid;
    // Enchantment combination ids, as received.
    ArrayObj<base::Value> fmcombines;
    // The effects opened on the piece, as received.
    ArrayObj<base::Value> openEffects;

    QZ_FIELDS(strength, jingLianLevel, currJingLianValue, stones, recasts, advanceLevel, fumoId, fumoLevel, fid,
              fmcombines, openEffects);
};

// A block of fighting attributes.
class RoleAttr : public Record<RoleAttr> {
public:
    std::int32_t hp = 0;
    std::int32_t atk = 0;
    std::int32_t def = 0;
    std::int32_t mp = 0;
    std::int32_t bsk = 0;
    std::int32_t reduce = 0;
    std::int32_t avd = 0;
    std::int32_t unti_bsk = 0;
    std::int32_t reflect = 0;
    std::int32_t hit = 0;

    QZ_FIELDS(hp, atk, def, mp, bsk, reduce, avd, unti_bsk, reflect, hit);
};

// One hero.
class RoleData : public Record<RoleData> {
public:
    std::int32_t role_id = 0;
    std::int32_t level = 0;
    // The level of the hero's own skill.
    std::int32_t skill_level = 0;
    std::int32_t exp = 0;
    // Training potential left.
    std::int32_t potential = 0;
    std::int32_t shenjia = 0;
    // Breakthrough tier.
    std::int32_t cengci = 0;
    // Potential gained at the tea feast.
    std::int32_t potentialOfTea = 0;
    // Attributes added by training, and the totals.
    std::shared_ptr<RoleAttr> train_attr = base::make<RoleAttr>();
    std::shared_ptr<RoleAttr> total_attr = base::make<RoleAttr>();
    // Closed-door training level.
    std::int32_t biguan_level = 0;
    std::int32_t realm_Num = 0;
    std::int32_t realm_Lv = 0;
    std::int32_t isRealm = 0;
    // The realm's attributes: current, next, growth and limit.
    std::shared_ptr<RoleAttr> cur_realm = base::make<RoleAttr>();
    std::shared_ptr<RoleAttr> next_realm = base::make<RoleAttr>();
    std::shared_ptr<RoleAttr> grow_realm = base::make<RoleAttr>();
    std::shared_ptr<RoleAttr> limit_realm = base::make<RoleAttr>();

    // The most potential the tea feast can give: twice the level (never sent by the server).
    std::int32_t totalPotentialOfTea() const { return 2 * level; }

    QZ_FIELDS(role_id, level, skill_level, exp, potential, shenjia, cengci, potentialOfTea, train_attr, total_attr,
              biguan_level, realm_Num, realm_Lv, isRealm, cur_realm, next_realm, grow_realm, limit_realm);
};

// The shape of one seal on a skill. Not a record: a skill's seals stay the objects received, which
// carry these two names (and may carry more).
class SkillTuoBenData {
public:
    // The seal slot.
    std::int32_t pos = 0;
    // The seal.
    std::int32_t id = 0;
};

// A skill owned as an item.
class SkillData : public Record<SkillData, ItemData> {
public:
    std::int32_t level = 0;
    std::int32_t exp = 0;
    // The seals on the skill: the received objects, shaped as SkillTuoBenData.
    ArrayObj<base::Value> tuoBen;

    QZ_FIELDS(level, exp, tuoBen);
};

// A hero's souls held by the player.
class SoulData : public Record<SoulData> {
public:
    // The hero whose souls they are.
    std::int32_t id = 0;
    std::int32_t count = 0;

    QZ_FIELDS(id, count);
};

// A ninja-way item.
class SpiritData : public Record<SpiritData, ItemData> {
public:
    std::int32_t level = 0;
    std::int32_t exp = 0;

    QZ_FIELDS(level, exp);
};

// One achievement of the player (also the achievement module's reply).
class ChengJiuInfo : public Record<ChengJiuInfo> {
public:
    std::int32_t id = 0;
    std::int32_t level = 0;
    bool available = false;
    std::int32_t lastLevel = 0;
    double lastUpdateTime = base::NaN;
    double left = base::NaN;

    QZ_FIELDS(id, level, available, lastLevel, lastUpdateTime, left);
};

// The substitute line-up.
class FormationData : public Record<FormationData> {
public:
    std::int32_t open = 0;
    // The attribute bonus the line-up gives.
    std::shared_ptr<RoleAttr> attr = base::make<RoleAttr>();
    // The state of each line-up position, as received.
    ArrayObj<base::Value> formStates;

    QZ_FIELDS(open, attr, formStates);
};

// One member slot of a team, with everything it carries.
class TeamMember : public Record<TeamMember> {
public:
    // The slot (member index).
    std::int32_t teamMember = 0;
    std::shared_ptr<RoleData> role = base::make<RoleData>();
    ArrayObj<SkillData> skills;
    ArrayObj<EquipData> equips;
    // The member's ninja-way items.
    ArrayObj<SpiritData> spirits;
    std::int32_t total_shenjia = 0;
    // The ids of the member's bonds (game data table "Combine"), as received.
    ArrayObj<base::Value> combines;
    std::shared_ptr<train::PracticeInfoData> rolePractice = base::make<train::PracticeInfoData>();

    QZ_FIELDS(teamMember, role, skills, equips, spirits, total_shenjia, combines, rolePractice);
};

// A team as shown to others or to the player.
class TeamData : public Record<TeamData> {
public:
    // The members in slot order.
    ArrayObj<TeamMember> members;
    std::int32_t teamid = 0;
    // The game server and the player that own the team.
    std::int32_t serverId = 0;
    std::int32_t playerId = 0;
    ArrayObj<ChengJiuInfo> chengJiu;
    std::shared_ptr<FormationData> formation = base::make<FormationData>();

    QZ_FIELDS(members, teamid, serverId, playerId, chengJiu, formation);
};

// The player's account values: the reply of the player module's load.
class PlayerData : public Record<PlayerData> {
public:
    std::optional<std::string> name;
    // Premium currency.
    std::int32_t yuanbao = 0;
    // Silver.
    double yinbi = base::NaN;
    // Stamina.
    std::int32_t tili = 0;
    std::int32_t yuanqi = 0;
    std::int32_t level = 0;
    // Prestige.
    std::int32_t weiwang = 0;
    std::int32_t vip = 0;
    // Yuanbao recharged in total, and what is still to recharge for the next VIP level.
    std::int32_t yuanbao_charge = 0;
    std::int32_t vip_levelup_need = 0;
    // The payment platform's currency.
    std::int32_t sorvelbi = 0;
    // Recharge data: the received value as it is.
    base::Value chongzhiData = base::Value::object();

    QZ_FIELDS(name, yuanbao, yinbi, tili, yuanqi, level, weiwang, vip, yuanbao_charge, vip_levelup_need, sorvelbi,
              chongzhiData);
};

// The codes of the player module's stat push: its data object's keys are these codes in decimal,
// its values the new values of the PlayerData fields named beside them.
class PlayerStat {
public:
    PlayerStat() = delete;

    static constexpr std::int32_t TILI = 1;             // tili
    static constexpr std::int32_t WEIWANG = 2;          // weiwang
    static constexpr std::int32_t NAME = 3;             // name
    static constexpr std::int32_t YUANBAO = 4;          // yuanbao
    static constexpr std::int32_t YINBI = 5;            // yinbi
    static constexpr std::int32_t YUANQI = 6;           // yuanqi
    static constexpr std::int32_t LEVEL = 7;            // level
    static constexpr std::int32_t VIP = 8;              // vip
    static constexpr std::int32_t POTENTIAL = 9;        // no field
    static constexpr std::int32_t YUANBAO_CHARGE = 10;  // yuanbao_charge
    static constexpr std::int32_t YUANBAO_SYSTEM = 11;  // no field
    static constexpr std::int32_t YUANBAO_CONSUME = 12; // no field
    static constexpr std::int32_t TEAM_CAPACITY = 13;   // no field: the capacity comes with the team
    static constexpr std::int32_t VIP_LEVEL_UP = 14;    // vip_levelup_need
};

} // namespace qz::net::data::player
