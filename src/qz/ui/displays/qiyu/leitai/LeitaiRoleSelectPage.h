#pragma once
// The arena ring's sign-up page "0903": a member picker (MemberPickerPage) of the player's free
// members for the ring (RoleDataManger::getRoleInLeitaiData), OK at the right and order and filter
// side by side at the centre.
//
// - OK signs the selected member up (40/2 {serverId, playerId, role_id}); with or without a row it
//   marks the ring for the contest hub (showFirePageType "leitaiZhanIndex") and goes to "09".
// - Order reverses the configured direction while _isOrder is set; a refill from the store builds
//   with the direction unreversed.
#include "qz/ui/displays/team/MemberPickerPage.h"

namespace qz::ui::displays::qiyu::leitai {

class LeitaiRoleSelectPage : public team::MemberPickerPage {
public:
    LeitaiRoleSelectPage();
    ~LeitaiRoleSelectPage() override;

protected:
    std::shared_ptr<kit::data::ListCollection> memberRows(const std::shared_ptr<net::data::player::RoleBagData>& bag,
                                                          const base::Value& atlas, bool descending) override;
    void confirm(const base::Value& row) override;
    void placeButtons() override;
};

} // namespace qz::ui::displays::qiyu::leitai
