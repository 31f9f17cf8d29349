/*
 * Registers the bag page and the three item pop-ups by class, one addScreen call for each; a
 * further window of this package needs its own call here.
 */
#include "qz/ui/displays/bag/BagScreens.h"

#include "qz/game/handlers/ScreenDirectory.h"
#include "qz/ui/displays/bag/BagPanel.h"
#include "qz/ui/displays/bag/BaoXiangInfoWindow.h"
#include "qz/ui/displays/bag/ItemInfoWindow.h"
#include "qz/ui/displays/bag/LiBaoInfoWindow.h"

namespace qz::ui::displays::bag {

void BagScreens::addTo(game::handlers::ScreenDirectory& directory)
{
    directory.addScreen<BagPanel>();
    directory.addScreen<ItemInfoWindow>();
    directory.addScreen<LiBaoInfoWindow>();
    directory.addScreen<BaoXiangInfoWindow>();
}

} // namespace qz::ui::displays::bag
