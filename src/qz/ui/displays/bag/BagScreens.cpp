#include "qz/ui/displays/bag/BagScreens.h"

#include "qz/game/handlers/ScreenDirectory.h"
#include "qz/ui/displays/bag/ItemInfoWindow.h"

namespace qz::ui::displays::bag {

void BagScreens::addTo(game::handlers::ScreenDirectory& directory)
{
    directory.addScreen<ItemInfoWindow>();
}

} // namespace qz::ui::displays::bag
