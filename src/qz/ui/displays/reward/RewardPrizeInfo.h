#pragma once
// What a tap on a prize icon of a limited-time event row tells, one table by the item's kind
// (ItemType::getItemTypeByItemid of the icon's id):
//
//   kind               shown
//   YinBi, YuanBao     notice count + "银币" / "元宝" (the icon's badge count)
//   TuoBen             notice: the rubbing's name ("TuoBen"/"tuoBen" under the id)
//   TaBenSuiPian       notice: the name of rubbing id + 14,000,000, + " 碎片"
//   ZhuangBei, Skill,  the shared prize pop-ups (prizeTaps::openPrize: EquipInfoPanel,
//   FuZhu, TeShu,      SkillInfoPanel, ItemInfoWindow, RenDaoInfoPopWindow)
//   Spirit
//   ZhuangBeiSuiPian   notice prizeTaps::fragmentNotice ("X的碎片，集齐N可合成")
//   Soul               notice "X的灵魂,集齐N可合成" (N of "Role"/"RoleRecruit" under "", "A" ... "D"
//                      by the hero's apt)
//   Role               RoleInfoPanel [RoleData of the hero record, null, 1]
//   Stone              notice: the gem's name
//   LiBao              LiBaoInfoWindow [items, "libao" | "dongtailibao"]: a server pack's
//                      extra.items, else the "LiBao" pack's spec.params.items then its money
//                      (point as -2, cash as -1, each when above 0)
//   any other          nothing
//
// A record a notice or the hero pop-up needs that is missing shows nothing and is traced; like a
// gem without record, the row's list then keeps scrolling. showPrizeInfo answers whether the list
// is to stop scrolling.
#include "base/Value.h"

#include <cstdint>
#include <optional>
#include <string>

namespace qz::ui::displays::reward {

// The tapped icon's id and badge count, the record the row keeps for it ({itemId, num, extra}),
// and the row's texture pool.
bool showPrizeInfo(std::int32_t itemId, std::int32_t count, const base::Value& item, std::int32_t poolId);

// The soul line of the table; none without the hero's record.
std::optional<std::string> soulNotice(std::int32_t soulId);
// The gift pack's items as ItemData records, as the table lists them.
base::Value packItems(std::int32_t packId, const base::Value& item);

} // namespace qz::ui::displays::reward
