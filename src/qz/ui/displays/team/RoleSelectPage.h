#pragma once
// The member picker "0203" (not cached): a member picker (MemberPickerPage) of the members who may
// fill the slot being edited (RoleDataManger::getRoleNotInTeamData): a line-up slot
// (RoleDataManger::selectRolePos) lists the members outside the line-up, a substitute slot
// (TeamDataManager::isSubTeam with subTeamPos) also leaves out the substitutes. OK at the stage's
// right edge, order and filter either side of the centre.
//
// - OK with a row fills the slot: the substitute slot by 9/10 {formationIndex, roleId}, the line-up
//   slot by 9/2 {teamMember, role}; with or without a row it clears isSubTeam and goes to "02",
//   where the result arrives with the team's deliveries.
// - Order: ascending by quality, then level, with the starting settings; a press reverses it, the
//   next gives it back.
#include "qz/ui/displays/team/MemberPickerPage.h"

namespace qz::ui::displays::team {

class RoleSelectPage : public MemberPickerPage {
public:
    RoleSelectPage();
    ~RoleSelectPage() override;

protected:
    std::shared_ptr<kit::data::ListCollection> memberRows(const std::shared_ptr<net::data::player::RoleBagData>& bag,
                                                          const base::Value& atlas, bool descending) override;
    void confirm(const base::Value& row) override;
    void placeButtons() override;
};

} // namespace qz::ui::displays::team
