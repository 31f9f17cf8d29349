#include "qz/ui/components/CellPictures.h"

#include "engine/display/Image.h"
#include "engine/textures/TextureAtlas.h"
#include "qz/common/Constants.h"
#include "qz/common/GameUIAtlases.h"
#include "qz/common/QZUtil.h"

namespace qz::ui::components::cellPictures {

using qz::common::GameUIAtlases;

ImagePtr fromAtlas(const AtlasPtr& atlas, std::string_view name, bool touchable)
{
    if (!atlas || name.empty()) return nullptr;
    return qz::common::QZUtil::getImage(name, atlas, touchable);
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

double units(double n)
{
    return n * qz::common::Constants::uiScale();
}

std::string recordText(const base::Value& record, const char* name)
{
    return record.isObject() && record.has(name) ? record.get(name).toString() : std::string("undefined");
}

double recordNumber(const base::Value& record, const char* name)
{
    return record.isObject() && record.has(name) ? record.get(name).toNumber() : 0;
}

} // namespace qz::ui::components::cellPictures
