/*
 * Registers one screen of this package, FumoPage, with the directory the caller passes in.
 */
#include "qz/ui/displays/fumo/FumoScreens.h"

#include "qz/game/handlers/ScreenDirectory.h"
#include "qz/ui/displays/fumo/FumoPage.h"

namespace qz::ui::displays::fumo {

void FumoScreens::addTo(game::handlers::ScreenDirectory& directory)
{
    directory.addScreen<FumoPage>();
}

} // namespace qz::ui::displays::fumo
