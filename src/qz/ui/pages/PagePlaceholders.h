#pragma once
// The interface's table of page placeholders: one line for each page, top bar and window class
// that the page registry or the data-key bindings name and that is not built yet. Each stands in
// the screen directory over the game package's placeholder of the same name (a screen control in
// place of a labelled sprite), and under the screen once it is built, whose line may then go.
//
// The program calls addTo at start-up, before the game root is made: the game handle's init
// seals the directory.
namespace qz::game::handlers {
class ScreenDirectory;
}

namespace qz::ui::pages {

class PagePlaceholders {
public:
    PagePlaceholders() = delete;

    static void addTo(game::handlers::ScreenDirectory& directory);
};

} // namespace qz::ui::pages
