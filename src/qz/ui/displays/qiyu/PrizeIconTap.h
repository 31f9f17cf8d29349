#pragma once
// What a tap on a prize icon of the events hub's cells shows, read from the icon (its id, kind and
// count), one table for every hub cell that lists prizes:
//
//   the icon               effect
//   silver (id -2)         notice count + "银币"
//   gold (id -1)           notice count + "元宝"
//   ZhuangBei              EquipInfoPanel [EquipData {itemid, strength 1}, 3, "装备信息"]
//   Skill                  SkillInfoPanel [SkillData {itemid, level 1}, 101, "忍术信息", null, true, true]
//   FuZhu, TeShu           ItemInfoWindow [{itemData: ItemData {itemid, quantity 1}}, "物品信息", true]
//   ZhuangBeiSuiPian       notice: the equipment's name + "的碎片，集齐" + need + "可合成"
//   Soul                   notice: the member's name + "的魂魄,集齐" + need + "可合成" (the need of
//                          "Role"/"RoleRecruit" under "A" to "D" for the member's apt 1 to 4)
//   Role                   RoleInfoPanel [RoleData {role_id, level 1, exp 0, total_attr atk, def,
//                          hp, mp of the member's record}, null, 1]
//   any other kind         nothing
//
// The count is the one the icon's badge was drawn with (0 without one). Pop-ups are made by name
// and shown modal; a notice whose record is missing is not given.
#include <cstdint>
#include <optional>
#include <string>

namespace qz::ui::components {
class ItemIcon2;
}

namespace qz::ui::displays::qiyu {

void openPrizeIcon(const components::ItemIcon2& icon);

// The member panel of the table's Role line for `roleId`.
void openMemberInfo(std::int32_t roleId);

// The soul notice of the table; none without the member's record.
std::optional<std::string> soulNotice(std::int32_t soulId);

} // namespace qz::ui::displays::qiyu
