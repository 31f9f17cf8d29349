/*
 * Supplies what the shared slot picker needs to work on skills: names, button orders and callbacks
 * gathered in one constant. The constructor passes that constant and the type to SlotPickerPage,
 * and the callbacks look the managers up on every call, so each one also has to cope with a
 * missing manager.
 */
#include "qz/ui/displays/skill/SkillSelectPage.h"

#include "qz/net/data/player/SkillRecords.h"
#include "qz/ui/components/listRender/SkillListRender.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/RoleDataManger.h"
#include "qz/ui/data/SkillDataManager.h"

namespace qz::ui::displays::skill {

namespace {

data::SkillDataManager* skills()
{
    return data::manager<data::SkillDataManager>();
}

const SlotPickerPage::Shape kShape{
    .screen = "SkillSelectPage",
    .title = "txt_changeskill",
    .bagKey = "SkillBagData",
    .order = {"btn_rank", "btn_rank1"},
    .filter = {"btn_select", "btn_select1"},
    .filterKind = [] { return SkillSelectPage::FILTER_KIND; },
    .rows =
        [](const base::Value& bag, const base::Value& atlas, std::int32_t poolid, bool order) {
            auto* manager = skills();
            // Without a manager the result is a null list, not an empty one.
            return manager
                       ? manager->getSkillSelectListData(SlotPickerPage::bagOf<net::data::player::SkillBagData>(bag),
                                                         atlas, poolid, true, order)
                       : nullptr;
        },
    .renderer = [] { return components::QzList::RendererClass::of<components::listRender::SkillSelectListRender>(); },
    .requestBag =
        [] {
            if (auto* manager = skills()) manager->requestOpenBag();
        },
    .confirm =
        [](const std::string& uid) {
            auto* manager = skills();
            const auto* roles = data::manager<data::RoleDataManger>();
            // Member and slot are read at the moment of confirming, so they must still hold the
            // picker's target then; without a role manager the member goes out as -1.
            if (manager) manager->requestChangeSkill(roles ? roles->selectRolePos : -1, manager->selectSkillPos, uid);
        },
    .leave =
        [] {
            if (auto* manager = skills()) manager->selectSkill = nullptr;
        },
};

} // namespace

SkillSelectPage::SkillSelectPage(std::int32_t type) : SlotPickerPage(kShape, type) {}

} // namespace qz::ui::displays::skill
