/*
 * Finds pictures in the shared interface atlases and reads table fields with fallbacks for missing
 * data. The named helpers pass their atlas to fromAtlas, which answers null for a missing atlas or
 * an empty name. The atlas is fetched from GameUIAtlases on every call, so one that loads later is
 * found by the next call.
 */
#include "qz/ui/components/CellPictures.h"

#include "base/Rectangle.h"
#include "engine/display/Image.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/display/Scale9Image.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/GameUIAtlases.h"
#include "qz/common/QZUtil.h"

namespace qz::ui::components::cellPictures {

using qz::common::GameUIAtlases;

ImagePtr fromAtlas(const AtlasPtr& atlas, std::string_view name, bool touchable)
{
    if (!atlas || name.empty()) return nullptr;
    return qz::common::QZUtil::findImage(name, atlas, touchable);
}

ImagePtr icon(std::string_view name, bool touchable)
{
    return fromAtlas(GameUIAtlases::inst().atlas_icon, name, touchable);
}

ImagePtr head(std::string_view name, bool touchable)
{
    return fromAtlas(GameUIAtlases::inst().atlas_head, name, touchable);
}

ImagePtr equip(std::string_view name, bool touchable)
{
    return fromAtlas(GameUIAtlases::inst().atlas_equip, name, touchable);
}

ImagePtr refine(std::string_view name, bool touchable)
{
    return fromAtlas(GameUIAtlases::inst().atlas_equip_jinglian, name, touchable);
}

// The texture is checked before the nine-slice image is made, so callers must be ready for null.
std::shared_ptr<engine::display::DisplayObject> countBadge(const base::Rectangle& grid)
{
    const auto& atlas = GameUIAtlases::inst().atlas_icon;
    if (!atlas || !atlas->hasTexture("bg_point")) {
        qz::common::Debug::qzTrace("A count without its badge: no \"bg_point\" in the icon atlas");
        return nullptr;
    }
    return qz::common::QZUtil::getScale9Image("bg_point", atlas, grid);
}

double units(double n)
{
    return n * qz::common::Constants::uiScale();
}

std::string recordText(const base::Value& record, const char* name)
{
    return record.isObject() && record.has(name) ? record.get(name).toString() : std::string("undefined");
}

// A missing field reads as 0, so a caller that must tell it from a real 0 has to test the record
// itself, as aptitudeOf does for equipment.
double recordNumber(const base::Value& record, const char* name)
{
    return record.isObject() && record.has(name) ? record.get(name).toNumber() : 0;
}

} // namespace qz::ui::components::cellPictures
