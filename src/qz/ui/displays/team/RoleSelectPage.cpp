/*
 * Supplies the slot-specific parts of the member picker: the rows to offer, the effect of OK and
 * the button positions. Both `memberRows` and `confirm` branch on TeamDataManager's `isSubTeam`,
 * so the list and the request refer to the same kind of slot as long as the flag stays unchanged
 * in between.
 */
#include "qz/ui/displays/team/RoleSelectPage.h"

#include "kit/data/ListCollection.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/TeamProcessor.h"
#include "qz/net/data/player/RoleRecords.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/RoleDataManger.h"
#include "qz/ui/data/TeamDataManager.h"

#include <cmath>

namespace qz::ui::displays::team {

namespace {

using qz::common::Constants;

} // namespace

RoleSelectPage::RoleSelectPage() = default;

RoleSelectPage::~RoleSelectPage() = default;

void RoleSelectPage::placeButtons()
{
    // Before the shell has measured the screen's density, the design density's gap.
    const double measured = common::QZUtil::numberDPITrans(10);
    // A non-finite gap would carry over into the button positions. With 10, order and filter each
    // stand 2 from the centre, 4 apart.
    const double g = std::isfinite(measured) ? measured : 10;
    _okBtn->setX(Constants::StageWidth - _okBtn->width());
    _okBtn->setMy(60);
    _rankBtn->setX(Constants::StageWidth / 2.0 - _rankBtn->width() - g / 5);
    _rankBtn->setMy(140);
    _selectBtn->setX(Constants::StageWidth / 2.0 + g / 5);
    _selectBtn->setMy(140);
}

std::shared_ptr<kit::data::ListCollection> RoleSelectPage::memberRows(
    const std::shared_ptr<net::data::player::RoleBagData>& bag, const base::Value& atlas, bool descending)
{
    const auto* team = data::manager<data::TeamDataManager>();
    auto* roles = data::manager<data::RoleDataManger>();
    if (!roles) return nullptr;
    // The first argument is true for a line-up slot, also when there is no team manager.
    return roles->getRoleNotInTeamData(!(team && team->isSubTeam), bag, atlas, poolId(), true, descending, 0, false);
}

// A null row sends nothing but still leaves the page.
void RoleSelectPage::confirm(const base::Value& row)
{
    auto* team = data::manager<data::TeamDataManager>();
    if (!row.isNullish()) {
        const std::int32_t roleId = row.get("role_id").toInt();
        if (team && team->isSubTeam) {
            if (const auto client = data::ManagerSupport::client("requestChangeFormation"))
                client->modTeam()->requestChangeFormation(team->subTeamPos, roleId);
        } else if (auto* roles = data::manager<data::RoleDataManger>()) {
            roles->requestChangeRole(roles->selectRolePos, roleId);
        }
    }
    // Cleared only after the branch above has read it, so the next opening does not inherit
    // substitute mode.
    if (team) team->isSubTeam = false;
    data::ManagerSupport::swapPage("02");
}

} // namespace qz::ui::displays::team
