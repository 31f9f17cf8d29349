#pragma once
// The pop-ups of this package in the screen directory, under their class names: the data centre
// and the game handle make them by name. Most are a least form of their pop-up, so they stand in
// (ScreenDirectory::Standing::StandIn): the pop-up, once built, registers in its own package's
// table and takes the name, and the line here may stay; the built ones here (the notice, the
// disconnect pop-up) register as screens. The program calls addTo at start-up, before the game
// root is made.
namespace qz::game::handlers {
class ScreenDirectory;
}

namespace qz::ui::displays::pop {

class PopWindows {
public:
    PopWindows() = delete;

    static void addTo(game::handlers::ScreenDirectory& directory);
};

} // namespace qz::ui::displays::pop
