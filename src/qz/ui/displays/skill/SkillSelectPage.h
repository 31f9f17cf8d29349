#pragma once
// The skill picker "0205" (not cached), a slot picker (SlotPickerPage): the skills of the skill bag
// ("SkillBagData", 6/1 when none is kept) that have a record in the "Skill" table, every member's,
// without the one in the slot (SkillDataManager::selectSkill), in SkillSelectListRender rows;
// aptitudes switched off in the skills' list setting (entry 4) are left out. The filter is
// RankPopWindow of kind 4. Confirm changes skill slot SkillDataManager::selectSkillPos of the member
// at RoleDataManger::selectRolePos (9/3); leaving clears selectSkill.
//
//   roles->selectRolePos = 1; skills->selectSkillPos = 2; skills->selectSkill = skill;
//   root.swapPage("0205");
#include "qz/ui/displays/SlotPickerPage.h"

namespace qz::ui::displays::skill {

class SkillSelectPage : public SlotPickerPage {
public:
    static constexpr std::int32_t FILTER_KIND = 4;

    explicit SkillSelectPage(std::int32_t type = NORMAL);
};

} // namespace qz::ui::displays::skill
