#pragma once
// The bag package's screens in the screen directory, under their class names: the bag page
// BagPanel ("0105") and the item pop-ups that the whole game opens by name (ItemInfoWindow,
// LiBaoInfoWindow, BaoXiangInfoWindow). The interface's table (GameScreens::addTo) calls it at start-up; tests of the data managers call it beside the pop-up
// catalogue.
namespace qz::game::handlers {
class ScreenDirectory;
}

namespace qz::ui::displays::bag {

class BagScreens {
public:
    BagScreens() = delete;

    static void addTo(game::handlers::ScreenDirectory& directory);
};

} // namespace qz::ui::displays::bag
