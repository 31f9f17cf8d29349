#pragma once
// The built screens of the interface root's frame in the screen directory, under their class names
// (standing over their placeholders): the bottom menu bar, which the data key "CanjuanNum" is bound
// to, and the pop-ups made by name. The program calls addTo at start-up, before the game root is
// made, beside the page placeholders and the pop-up catalogue.
namespace qz::game::handlers {
class ScreenDirectory;
}

namespace qz::ui {

class GameScreens {
public:
    GameScreens() = delete;

    static void addTo(game::handlers::ScreenDirectory& directory);
};

} // namespace qz::ui
