#pragma once
// What the game-object cells draw from: images of the shared interface atlases (the icon, hero-head,
// equipment and refining-badge atlases), made with QZUtil::getImage. Each answers null when its
// atlas is not loaded or lacks the name, so that a cell simply goes without that part.
#include "base/Value.h"

#include <memory>
#include <string>
#include <string_view>

namespace base {
struct Rectangle;
}
namespace engine::display {
class DisplayObject;
class Image;
} // namespace engine::display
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

// The count badge: the nine-slice image "bg_point" of "ui_icon" on `grid`; null, traced, while
// the atlas is not loaded or lacks the image (a count then shows without its badge).
std::shared_ptr<engine::display::DisplayObject> countBadge(const base::Rectangle& grid);

// Design units in pixels (n × Constants::uiScale()).
double units(double n);

// A field of a table record as text ("undefined" when the record or the field is missing, so that
// a texture name made of it names nothing) and as a number (0 when missing).
std::string recordText(const base::Value& record, const char* name);
double recordNumber(const base::Value& record, const char* name);

// Removes a part from its parent, disposing it, and clears the pointer (nothing when null).
template <class T>
void release(std::shared_ptr<T>& part)
{
    if (!part) return;
    part->removeFromParent(true);
    part.reset();
}
// The same for each part, in the order given.
template <class... T>
requires(sizeof...(T) > 1) void release(std::shared_ptr<T>&... parts)
{
    (release(parts), ...);
}

} // namespace qz::ui::components::cellPictures
