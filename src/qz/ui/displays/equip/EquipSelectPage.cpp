/*
 * Configures the shared slot picker for equipment: one constant Shape supplies its textures, names
 * and callbacks, and the class only hands that Shape to its base. The callbacks read the chosen
 * slot and team member from the managers each time they run, so both must be set before the page
 * opens and stay valid until confirm.
 */
#include "qz/ui/displays/equip/EquipSelectPage.h"

#include "qz/net/data/player/EquipRecords.h"
#include "qz/ui/components/listRender/EquipSelectListRender.h"
#include "qz/ui/data/EquipDataManager.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/RoleDataManger.h"

namespace qz::ui::displays::equip {

namespace {

data::EquipDataManager* equips()
{
    return data::manager<data::EquipDataManager>();
}

// Gives -1 without a manager, which filterKind turns into 0; slots 0, 1 and 2 give filter kinds 1,
// 2 and 3.
std::int32_t slot()
{
    const auto* manager = equips();
    return manager ? manager->selectEquipPos : -1;
}

std::int32_t member()
{
    const auto* roles = data::manager<data::RoleDataManger>();
    return roles ? roles->selectRolePos : -1;
}

// Has static storage, so it outlives each page built on it. The lambdas capture nothing and look
// the managers up when called.
const SlotPickerPage::Shape kShape{
    .screen = "EquipSelectPage",
    .title = "txt_changeequip",
    .bagKey = "EquipBagData",
    .order = {"btn_rank", "btn_rank_down"},
    .filter = {"btn_select", "btn_select_down"},
    .filterKind = [] { return slot() + 1; },
    .rows =
        [](const base::Value& bag, const base::Value& atlas, std::int32_t poolid, bool order) {
            auto* manager = equips();
            // Without a manager the picker gets a null list instead of an empty one.
            return manager
                       ? manager->getEquipSelectListData(SlotPickerPage::bagOf<net::data::player::EquipBagData>(bag),
                                                         atlas, poolid, manager->selectEquipPos, true, order)
                       : nullptr;
        },
    .renderer = [] { return components::QzList::RendererClass::of<components::listRender::EquipSelectListRender>(); },
    .requestBag =
        [] {
            if (auto* manager = equips()) manager->requestOpenBag();
        },
    .confirm =
        [](const std::string& uid) {
            // Member and slot are read here, at the moment of confirming, not when the page was
            // built.
            if (auto* manager = equips()) manager->requestChangeEquip(member(), manager->selectEquipPos, uid);
        },
    .leave =
        [] {
            if (auto* manager = equips()) manager->setSelectEquip(nullptr);
        },
    .guideStep = EquipSelectPage::GUIDE_STEP,
    // The guide's weapon always goes to the first member's first slot.
    .guideConfirm =
        [](const std::string& uid) {
            if (auto* manager = equips()) manager->requestChangeEquip(0, 0, uid);
        },
};

} // namespace

EquipSelectPage::EquipSelectPage(std::int32_t type) : SlotPickerPage(kShape, type) {}

} // namespace qz::ui::displays::equip
