#pragma once
// The pop-ups of this package in the screen directory, under their class names: the data centre
// and the game handle make them by name. The program calls addTo at start-up, before the game root
// is made.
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
