#pragma once
// What the everyday cells of the events hub (tutoring, noodle meals, exploration) and the tutoring
// result make alike: a text field of "Verdana" that takes no touches, an image of their atlas at
// the screen's scale, and a background that covers the hub's page.
#include <cstdint>
#include <memory>

namespace engine::display {
class Image;
}
namespace engine::text {
class TextField;
}
namespace engine::textures {
class TextureAtlas;
}

namespace qz::ui::displays::qiyu::eventCellParts {

// Empty, at least a pixel each way.
std::shared_ptr<engine::text::TextField> textField(double width, double height, std::uint32_t color, double size,
                                                   bool bold, const char* hAlign, const char* vAlign);
// The atlas's image `name` at uiScale (a stand-in when the atlas lacks it).
std::shared_ptr<engine::display::Image> scaledImage(const std::shared_ptr<engine::textures::TextureAtlas>& atlas,
                                                    const char* name);
// Scaled by the larger of width / its width and height / its height, centred on the page.
void coverPage(engine::display::Image& background, double width, double height);

} // namespace qz::ui::displays::qiyu::eventCellParts
