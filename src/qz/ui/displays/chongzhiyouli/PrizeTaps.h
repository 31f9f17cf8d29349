#pragma once
// What a tap on a prize icon opens, by the prize's kind (ItemType::getItemTypeByItemid): one table
// shared by the screens that list prizes (the recharge rebate rows, the events' prize rows).
//
//   kind               effect
//   ZhuangBei          EquipInfoPanel [EquipData {itemid, strength 1}, 3, "装备信息"]
//   Skill              SkillInfoPanel [SkillData {itemid, level 1}, 101, "忍术信息", null, true, true]
//   FuZhu, TeShu       ItemInfoWindow [{itemData: ItemData {itemid, quantity 1}}, "物品信息", true]
//   ZhuangBeiSuiPian   notice fragmentNotice(id)
//   Soul               notice soulNotice(id)
//   Spirit             RenDaoInfoPopWindow [the ninja-way item of SpiritData {itemid, level 1,
//                      exp 0}, "weihuode", null]
//   Stone              notice stoneName(id)
//   any other          nothing
//
// Pop-ups are made by name and shown modal; notices go to the game handle's system notices. A
// notice whose look-up finds no record is not given.
#include <cstdint>
#include <optional>
#include <string>

namespace qz::ui::displays::chongzhiyouli {

namespace prizeTaps {

// Opens what the table gives for the prize `itemid`; `poolId` loads a ninja-way item's pictures.
void openPrize(std::int32_t itemid, std::int32_t poolId);

// "X的碎片，集齐N可合成": the name of the equipment id + 9,000,000 (table "ZhuangBei") and the
// fragments it needs ("Etc" record "ZhuangBei_fragment" under the fragment id); none without the
// equipment's record.
std::optional<std::string> fragmentNotice(std::int32_t fragmentId);
// "X的魂魄，集齐N可合成": the hero id - 1,000,000 of the hero records and the souls its grade needs
// ("Role" record "RoleRecruit" under "", "A", "B", "C" or "D" by the hero's `apt`); none without
// the hero's record.
std::optional<std::string> soulNotice(std::int32_t soulId);
// The gem's name from table "Stone" record "items"; none without the record or the entry.
std::optional<std::string> stoneName(std::int32_t stoneId);

} // namespace prizeTaps

} // namespace qz::ui::displays::chongzhiyouli
