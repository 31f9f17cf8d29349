#pragma once
// The least frame screens of the interface root in the screen directory, under their class names,
// as stand-ins (over the placeholders, under the screens when they are built): the bottom menu bar,
// which the data key "CanjuanNum" is bound to, the notice bar and the pop-ups made by name. The
// program calls addTo at start-up, before the game root is made, beside the page placeholders and
// the pop-up catalogue.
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
