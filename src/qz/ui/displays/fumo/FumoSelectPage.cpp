/*
 * Configures the shared slot picker for enchantments: a constant table of texts and captureless
 * callbacks, handed to SlotPickerPage by the constructor. The callbacks look up the data managers
 * whenever they run and meet through FumoDataManager, whose selectEquipPos both narrows the rows
 * offered and names the slot changed on confirm.
 */
#include "qz/ui/displays/fumo/FumoSelectPage.h"

#include "qz/net/data/player/FumoRecords.h"
#include "qz/ui/components/listRender/FumoListRender.h"
#include "qz/ui/data/FumoDataManager.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/RoleDataManger.h"

namespace qz::ui::displays::fumo {

namespace {

// Looked up at each use and not kept; the result may be null, so the callbacks below test it
// before use.
data::FumoDataManager* fumos()
{
    return data::manager<data::FumoDataManager>();
}

const SlotPickerPage::Shape kShape{
    .screen = "FumoSelectPage",
    .title = "txt_changeequip",
    .bagKey = "fumo_bag_data",
    .order = {"btn_rank", "btn_rank_down"},
    .filter = {},
    .filterKind = nullptr,
    .rows =
        [](const base::Value& bag, const base::Value& atlas, std::int32_t poolid, bool order) {
            auto* manager = fumos();
            return manager ? manager->getEquipSelectListData(SlotPickerPage::bagOf<net::data::player::FumoBagData>(bag),
                                                             atlas, poolid, manager->selectEquipPos, true, order)
                           : nullptr;
        },
    .renderer = [] { return components::QzList::RendererClass::of<components::listRender::FumoSelectListRender>(); },
    .requestBag =
        [] {
            if (auto* manager = fumos()) manager->requestOpenBag();
        },
    .confirm =
        [](const std::string& uid) {
            auto* manager = fumos();
            // Without a role manager the request goes out with member position -1; without the
            // enchantment manager nothing is sent.
            const auto* roles = data::manager<data::RoleDataManger>();
            if (manager) manager->requestChangeEquip(roles ? roles->selectRolePos : -1, manager->selectEquipPos, uid);
        },
    .leave =
        [] {
            if (auto* manager = fumos()) manager->setSelectFumo(nullptr);
        },
};

} // namespace

FumoSelectPage::FumoSelectPage(std::int32_t type) : SlotPickerPage(kShape, type) {}

} // namespace qz::ui::displays::fumo
