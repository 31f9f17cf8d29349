/*
 * Makes the TeamRoleView class by name, takes its role id from the first argument in construct,
 * then draws a labelled panel in initialize; construct has to run first, because the label prints
 * the id.
 */
#include "qz/ui/displays/kuafu/TeamRoleViewPlaceholder.h"

#include "qz/common/Constants.h"
#include "qz/game/handlers/PlaceholderPanel.h"
#include "qz/net/data/player/PlayerRecords.h"

#include <cmath>

namespace qz::ui::displays::kuafu {

const base::Class<engine::display::DisplayObject>& TeamRoleViewPlaceholder::screenClass()
{
    static const auto type =
        base::Class<engine::display::DisplayObject>::madeBy<TeamRoleViewPlaceholder>("TeamRoleView", [] {
            return std::shared_ptr<engine::display::DisplayObject>(base::make<TeamRoleViewPlaceholder>());
        });
    return type;
}

void TeamRoleViewPlaceholder::construct(const base::Value& args)
{
    // The role may be a typed record or a plain object; with anything else roleId_ stays 0.
    const base::Value role = args.at(0);
    if (const auto record = role.asObject<net::data::player::RoleData>()) {
        roleId_ = record->role_id;
    } else if (role.isObject()) {
        roleId_ = role.get("role_id").toInt();
    }
    data::recordScreenCall("TeamRoleView", "new", roleId_);
}

void TeamRoleViewPlaceholder::initialize()
{
    QZKitControl::initialize();
    const double u = qz::common::Constants::uiScale();
    // A scale that is not finite or not positive counts as 1; at 1.5 the panel is 450 by 630.
    const double s = std::isfinite(u) && u > 0 ? u : 1;
    addChild(base::make<game::handlers::PlaceholderPanel>(std::floor(kWidth * s), std::floor(kHeight * s), 0x4C3A5E,
                                                          "TeamRoleView " + std::to_string(roleId_)));
}

} // namespace qz::ui::displays::kuafu
