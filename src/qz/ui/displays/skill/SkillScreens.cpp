/*
 * Registers SkillPage as a page type with the screen directory; no page is built here.
 */
#include "qz/ui/displays/skill/SkillScreens.h"

#include "qz/game/handlers/ScreenDirectory.h"
#include "qz/ui/displays/skill/SkillPage.h"

namespace qz::ui::displays::skill {

void SkillScreens::addTo(game::handlers::ScreenDirectory& directory)
{
    directory.addScreen<SkillPage>();
}

} // namespace qz::ui::displays::skill
