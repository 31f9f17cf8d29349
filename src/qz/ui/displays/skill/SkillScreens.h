#pragma once
// The skill package's pages in the screen directory, under their class names: the skill bag page
// "0103" (SkillPage). The interface's table (GameScreens::addTo) calls it at start-up.
namespace qz::game::handlers {
class ScreenDirectory;
}

namespace qz::ui::displays::skill {

class SkillScreens {
public:
    SkillScreens() = delete;

    static void addTo(game::handlers::ScreenDirectory& directory);
};

} // namespace qz::ui::displays::skill
