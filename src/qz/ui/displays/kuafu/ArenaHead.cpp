/*
 * Turns the raw ids of an arena entry into what a row draws, taking the remainder of an id in both
 * functions and keeping no state between calls.
 */
#include "qz/ui/displays/kuafu/ArenaHead.h"

#include "base/Utf16.h"
#include "qz/common/image/RIPicture.h"
#include "qz/ui/components/CellPictures.h"
#include "qz/ui/components/QZCell.h"
#include "qz/ui/components/RoleHeadCell.h"
#include "qz/ui/components/listRender/RowParts.h"

#include <cmath>

namespace qz::ui::displays::kuafu {

std::string arenaName(double serverId, const std::string& name, std::int32_t chars)
{
    // Server id 12003 gives 3 and the prefix "[3区]"; 5000 gives 0 and no prefix. The cut comes
    // after joining, so the prefix uses up part of chars: with 6, "[3区]" leaves two for the name.
    const std::int32_t server = components::listRender::toInt32(std::fmod(serverId, 1000));
    return base::utf16::substr(server != 0 ? "[" + std::to_string(server) + "区]" + name : name, 0, chars);
}

std::shared_ptr<components::QZCell> arenaHead(double face, bool computer, std::int32_t poolid)
{
    using components::listRender::toInt32;
    std::shared_ptr<components::QZCell> cell;
    if (computer) {
        auto layers = std::make_shared<components::QZCell::Layers>();
        layers->bg = components::cellPictures::icon("head_bg", false);
        layers->icon =
            components::QZCell::DisplayObjectPtr(qz::common::image::RIFaceIcon::create(toInt32(face), poolid));
        cell = base::make<components::QZCell>();
        cell->setData(layers);
    } else {
        // Face 2000123 leaves 123 and so becomes head 10000123.
        cell = base::make<components::RoleHeadCell>(10000000 + toInt32(std::fmod(toInt32(face), 1000000)), poolid);
    }
    // Multiplies the scale the cell already has instead of replacing it, so a cell at 0.9 ends at
    // 0.6.
    cell->setScale(cell->scaleX() * 2 / 3);
    cell->setTouchable(false);
    return cell;
}

} // namespace qz::ui::displays::kuafu
