/*
 * Looks up and makes page cells through the screen directory by class name, and puts a plain list
 * page in place of anything that is not a page cell.
 */
#include "qz/ui/displays/qiyu/HubCells.h"

#include "qz/common/Debug.h"
#include "qz/game/handlers/ScreenDirectory.h"
#include "qz/ui/components/QzLayerPageListRender.h"
#include "qz/ui/data/Screens.h"

namespace qz::ui::displays::qiyu {

bool isCell(std::string_view className, const std::shared_ptr<components::QzLayerPageListRender>& cell)
{
    // The null test comes first, so an empty pointer costs no directory lookup.
    return cell && game::handlers::ScreenDirectory::getInstance().find(className).isInstance(cell.get());
}

std::shared_ptr<components::QzLayerPageListRender> makeCell(std::string_view hub, const std::string& className,
                                                            const base::Value& args)
{
    // The cast gives null both when nothing was made and when the object is no list page; both
    // cases take the fallback below, so the caller gets a cell to place.
    auto cell = std::dynamic_pointer_cast<components::QzLayerPageListRender>(data::Screens::make(className, args));
    if (cell) return cell;
    qz::common::Debug::qzTrace(std::string(hub) + ": the class \"" + className +
                               "\" makes no page cell; an empty page stands");
    return base::make<components::QzLayerPageListRender>();
}

} // namespace qz::ui::displays::qiyu
