#pragma once
// What the game-object cells draw from: images of the shared interface atlases (the icon, hero-head,
// equipment and refining-badge atlases), made with QZUtil::getImage. Each answers null when its
// atlas is not loaded or lacks the name, so that a cell simply goes without that part.
#include <memory>
#include <string_view>

namespace engine::display {
class Image;
}
namespace engine::textures {
class TextureAtlas;
}

namespace qz::ui::components::cellPictures {

using ImagePtr = std::shared_ptr<engine::display::Image>;
using AtlasPtr = std::shared_ptr<engine::textures::TextureAtlas>;

ImagePtr fromAtlas(const AtlasPtr& atlas, std::string_view name, bool touchable);
// "ui_icon": frames, plates, marks, badges, currency pictures.
ImagePtr icon(std::string_view name, bool touchable);
// "ui_role_head": hero backings and the portrait background.
ImagePtr head(std::string_view name, bool touchable);
// "ui_equip_icon": equipment backings.
ImagePtr equip(std::string_view name, bool touchable);
// "ui_icon_jinglian": refining and practice badges.
ImagePtr refine(std::string_view name, bool touchable);

// The refining-badge atlas that refine() reads. (Seam: set by whoever loaded it.)
AtlasPtr& refineAtlas();

// Design units in pixels (n × Constants::uiScale()).
double units(double n);

} // namespace qz::ui::components::cellPictures
