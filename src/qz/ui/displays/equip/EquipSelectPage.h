#pragma once
// The equipment picker "0207" (not cached), a slot picker (SlotPickerPage): the pieces of the
// equipment bag ("EquipBagData", 5/1 when none is kept) of the slot's kind
// (EquipDataManager::selectEquipPos: 0 weapon, 1 armour, 2 accessory), whoever wears them, without
// the piece in the slot (EquipDataManager::selectEquip), in EquipSelectListRender rows. The filter
// is RankPopWindow of kind selectEquipPos + 1. Confirm changes the slot of the member at
// RoleDataManger::selectRolePos (9/4); leaving clears selectEquip.
//
//   roles->selectRolePos = 1; equips->selectEquipPos = 0; equips->setSelectEquip(row);
//   root.swapPage("0207");
//
// New-player guide: the first row shows step 15; once it is done, step 16 rings OK (also when the
// page is built with 15 done and 16 due); finishing 16 with a row selected puts it into slot 0 of
// member 0 (9/4), whatever slot the page shows, and leaves to "02".
#include "qz/ui/displays/SlotPickerPage.h"

namespace qz::ui::displays::equip {

class EquipSelectPage : public SlotPickerPage {
public:
    static constexpr std::int32_t GUIDE_STEP = 16;

    explicit EquipSelectPage(std::int32_t type = NORMAL);
};

} // namespace qz::ui::displays::equip
