#pragma once
// The ninja way's screens in the screen directory, under their class names (the page "0503",
// RenDaoPage, and the item information pop-up, RenDaoInfoPopWindow, which the team page and the
// prize rows open by name), and its item cell behind qz::common::NinjaWayLink, so that the team
// page, the item icons and the layered rows show RenDaoCell. The interface's table (GameScreens::addTo) calls it at start-up.
namespace qz::game::handlers {
class ScreenDirectory;
}

namespace qz::ui::displays::rendao {

class RenDaoScreens {
public:
    RenDaoScreens() = delete;

    static void addTo(game::handlers::ScreenDirectory& directory);
};

} // namespace qz::ui::displays::rendao
