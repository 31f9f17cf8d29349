#pragma once
// The pop-ups of this package in the screen directory, under their class names: the data centre
// and the game handle make them by name. Each is a least form of its pop-up, so each stands in
// (ScreenDirectory::Standing::StandIn): the pop-up, once built, registers in its own package's
// table and takes the name, and the line here may stay. The program calls addTo at start-up,
// before the game root is made.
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
