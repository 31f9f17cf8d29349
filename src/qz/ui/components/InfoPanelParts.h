#pragma once
// What the detail pop-ups of "ui_infopanel" (the skill's and the equipment piece's) build alike in
// their scrolling area, with s = Constants::uiScale():
// - the area: a ScrollContainer at my 65 (or the my given), as tall as the background less 90 s,
//   scrolled vertically only, added to the panel; what goes in it goes into its scrolled view port (ScrollContainer's
//   own addChild, which hides the container's);
// - untouchable images of an atlas at design positions in it (a region the atlas lacks gives its
//   stand-in, traced);
// - the two clouds at the picture frame's upper left and lower right corners, 20 s outside it;
// - the black dot of the shared icon atlas (a stand-in, traced, while that atlas is not there) in
//   the frame's lower left corner with the level on it in the label font.
//
//   _scroll = infoPanel::addScrollArea(*this, _bg->height());
//   info_bg = infoPanel::addImageMXY(*_scroll, atlas, "info_bg", 25, 20, s, s);
#include <memory>
#include <string>
#include <string_view>

namespace engine::display {
class DisplayObjectContainer;
class Image;
} // namespace engine::display
namespace engine::text {
class TextField;
}
namespace engine::textures {
class TextureAtlas;
}
namespace kit::controls {
class ScrollContainer;
}

namespace qz::ui::components::infoPanel {

using ImagePtr = std::shared_ptr<engine::display::Image>;
using AtlasPtr = std::shared_ptr<engine::textures::TextureAtlas>;

std::shared_ptr<kit::controls::ScrollContainer> addScrollArea(engine::display::DisplayObjectContainer& panel,
                                                              double backgroundHeight, double my = 65);

ImagePtr addImageMXY(kit::controls::ScrollContainer& area, const AtlasPtr& atlas, std::string_view textureName,
                     double mx, double my, double scaleX, double scaleY);

// The label font's name ("Verdana" while it is not made).
std::string labelFontName();

struct Clouds {
    ImagePtr first, second;
};
Clouds addClouds(kit::controls::ScrollContainer& area, const AtlasPtr& atlas, const engine::display::Image& frame);

struct LevelDot {
    ImagePtr dot;
    std::shared_ptr<engine::text::TextField> level;
};
// The dot at mx = the frame's + 25, 30 s above the frame's bottom; the level 30 units right of it
// and 18 units down, white and bold, 100 s x 40 s.
LevelDot addLevelDot(kit::controls::ScrollContainer& area, const engine::display::Image& frame,
                     const std::string& level);

} // namespace qz::ui::components::infoPanel
