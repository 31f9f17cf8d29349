#pragma once
// The rule book of item ids. An item id's millions tell its kind (10 a member, 11 its soul, 12 a
// skill fragment, 13 an equipment fragment, 14 a rubbing fragment, 21 to 29 skills, equipment,
// gift packs, auxiliary and special items, ninja-way items, gems, rubbings and enchantment pieces;
// -1 and -2 the two currencies). Kinds with a game data table are named after it, so a kind is
// also a table name. Family tests read the item record's "spec"."type".
#include <cstdint>
#include <optional>
#include <string>

namespace qz::common::enums {

class ItemType {
public:
    ItemType() = delete;

    static std::string TeShu() { return "TeShu"; }
    static std::string FuZhu() { return "FuZhu"; }
    static std::string LiBao() { return "LiBao"; }
    static std::string ZhuangBei() { return "ZhuangBei"; }
    static std::string Skill() { return "Skill"; }
    static std::string Role() { return "Role"; }
    static std::string Spirit() { return "Spirit"; }
    static std::string Stone() { return "Stone"; }
    static std::string Taben() { return "TuoBen"; }
    static std::string Fumo() { return "Fumo"; }
    static std::string Soul() { return "Soul"; }
    static std::string ZhuangBeiSuiPian() { return "ZhuangBeiSuiPian"; }
    static std::string CanJuan() { return "CanJuan"; }
    static std::string TaBenSuiPian() { return "TaBenSuiPian"; }
    static std::string YuanBao() { return "YuanBao"; }
    static std::string YinBi() { return "YinBi"; }

    // The kind of an id, or none.
    static std::optional<std::string> getItemTypeByItemid(std::int32_t id);
    // The same, as the name of the table holding the id's records.
    static std::optional<std::string> getDatTypeByItemid(std::int32_t id) { return getItemTypeByItemid(id); }

    static bool isItemASkill(std::int32_t id) { return millions(id) == 21; }
    static bool isItemAEquip(std::int32_t id) { return millions(id) == 22; }
    static bool isItemAEquipSuiPian(std::int32_t id) { return millions(id) == 13; }
    // The dynamic gift packs, 23030000 to 23039999.
    static bool isDongTaiLiBao(std::int32_t id) { return id >= 23030000 && id < 23040000; }

    // Whether the item's record has a "spec" whose "type" is `type`; false for anything missing.
    static bool isThisType(std::int32_t id, const std::string& type);
    static bool isItemALinMu(std::int32_t id) { return isThisType(id, "lingmu"); }
    static bool isItemASiJIN(std::int32_t id) { return isThisType(id, "sijing"); }
    static bool isItemAJingTieShi(std::int32_t id) { return isThisType(id, "jingtie"); }
    static bool isItemAXiuLian(std::int32_t id) { return isThisType(id, "xiulian"); }
    static bool isItemARenameTeam(std::int32_t id) { return isThisType(id, "gaiming"); }
    static bool isItemATiaoZhanFu(std::int32_t id) { return isThisType(id, "tiaozhanfu"); }
    static bool isItemAXiaoHao(std::int32_t id) { return isThisType(id, "xiaohao"); }
    static bool isItemABaoXiang(std::int32_t id) { return isThisType(id, "baoxiang"); }
    static bool isItemAYaoShi(std::int32_t id) { return isThisType(id, "yaoshi"); }
    static bool isItemAChuanChengJuan(std::int32_t id) { return isThisType(id, "chuancheng"); }
    // The refining materials: "lingmu", "sijing" or "jingtie".
    static bool isItemAJingLian(std::int32_t id);

    // Ids wrap as the runtime's ints do.
    static std::int32_t getEquipIdByFragment(std::int32_t id) { return wrap(std::int64_t(id) + 9000000); }
    static std::int32_t getFragmentIdByEquip(std::int32_t id) { return wrap(std::int64_t(id) - 9000000); }
    // A soul id to its member id.
    static std::int32_t getSouldByFragment(std::int32_t id) { return wrap(std::int64_t(id) - 1000000); }
    // A skill fragment to its skill: 21000000 + (id mod 100000); 0 for any other kind.
    static std::int32_t getSkillIdFromCanjuanId(std::int32_t id);

    // A rubbing's properties, from the "tuoBen" section of the table TuoBen: 0 or none when the
    // section lacks the id.
    static std::int32_t getTaBenSkillIdById(std::int32_t id);
    static std::optional<std::string> getTaBenTypeById(std::int32_t id);
    static std::optional<std::string> getTaBenAptById(std::int32_t id);
    // The same for a rubbing fragment (its rubbing is id + 14000000).
    static std::int32_t getTaBenSuiPianSkillIdById(std::int32_t id) { return getTaBenSkillIdById(wrap(std::int64_t(id) + 14000000)); }
    static std::optional<std::string> getTaBenSuiPianTypeById(std::int32_t id) { return getTaBenTypeById(wrap(std::int64_t(id) + 14000000)); }
    static std::optional<std::string> getTaBenSuiPianAptById(std::int32_t id) { return getTaBenAptById(wrap(std::int64_t(id) + 14000000)); }

private:
    // The integer part of id / 1,000,000, truncated toward zero.
    static std::int32_t millions(std::int32_t id) { return id / 1000000; }
    static std::int32_t wrap(std::int64_t v) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(v)); }
};

} // namespace qz::common::enums
