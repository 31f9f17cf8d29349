#pragma once
// The enchantment package's pages in the screen directory, under their class names: the
// enchantment bag page "0111" (FumoPage). The interface's table (GameScreens::addTo) calls it at
// start-up.
namespace qz::game::handlers {
class ScreenDirectory;
}

namespace qz::ui::displays::fumo {

class FumoScreens {
public:
    FumoScreens() = delete;

    static void addTo(game::handlers::ScreenDirectory& directory);
};

} // namespace qz::ui::displays::fumo
