#pragma once
// The enchantment picker "02011107" (not cached), a slot picker (SlotPickerPage) without a filter:
// the pieces of the enchantment bag ("fumo_bag_data", asked for when none is kept) of the slot's
// kind (FumoDataManager::selectEquipPos: 0 weapon, 1 clothes, 2 accessory, -1 every kind), without
// the piece of FumoDataManager::selectFumo, in FumoSelectListRender rows. Confirm changes the slot
// of the member at RoleDataManger::selectRolePos (9/4); leaving clears selectFumo.
//
//   roles->selectRolePos = 1; fumos->selectEquipPos = -1; fumos->setSelectFumo(row);
//   root.swapPage("02011107");
#include "qz/ui/displays/SlotPickerPage.h"

namespace qz::ui::displays::fumo {

class FumoSelectPage : public SlotPickerPage {
public:
    explicit FumoSelectPage(std::int32_t type = NORMAL);
};

} // namespace qz::ui::displays::fumo
