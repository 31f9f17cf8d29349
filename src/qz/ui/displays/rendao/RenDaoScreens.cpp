/*
 * Registers the four ninja-way windows in the directory by their types and then installs the item
 * cell's link, so that a single call makes both the screens and the cell available to other code.
 */
#include "qz/ui/displays/rendao/RenDaoScreens.h"

#include "qz/game/handlers/ScreenDirectory.h"
#include "qz/ui/displays/rendao/RenDaoCell.h"
#include "qz/ui/displays/rendao/RenDaoInfoPopWindow.h"
#include "qz/ui/displays/rendao/RenDaoPage.h"
#include "qz/ui/displays/rendao/RenDaoSelectPage.h"
#include "qz/ui/displays/rendao/RenDaoShengJiPage.h"

namespace qz::ui::displays::rendao {

void RenDaoScreens::addTo(game::handlers::ScreenDirectory& directory)
{
    directory.addScreen<RenDaoInfoPopWindow>();
    directory.addScreen<RenDaoPage>();
    directory.addScreen<RenDaoShengJiPage>();
    directory.addScreen<RenDaoSelectPage>();
    RenDaoCell::installLink();
}

} // namespace qz::ui::displays::rendao
