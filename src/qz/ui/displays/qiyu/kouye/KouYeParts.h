#pragma once
// The parts the world boss's cell and fight page make alike: an untouchable one-line text field, an
// image of their atlas at the screen's scale, and a button with its "_clicked" and "_disable" skins.
#include <cstdint>
#include <memory>
#include <string>

namespace engine::display {
class Image;
}
namespace engine::text {
class TextField;
}
namespace engine::textures {
class TextureAtlas;
}
namespace qz::ui::components {
class QZButton;
}

namespace qz::ui::displays::qiyu::kouye {

// "Verdana" at `size`, centred vertically, aligned by `hAlign`, empty, not touchable.
std::shared_ptr<engine::text::TextField> textField(double width, double height, std::uint32_t color, double size,
                                                   const char* hAlign = "center");
// The atlas's image `name` at uiScale (a stand-in when the atlas lacks it).
std::shared_ptr<engine::display::Image> scaledImage(const std::shared_ptr<engine::textures::TextureAtlas>& atlas,
                                                    const char* name);
// A button of the atlas's `name`, `name` + "_clicked" and `name` + "_disable".
std::shared_ptr<components::QZButton> skinnedButton(const std::shared_ptr<engine::textures::TextureAtlas>& atlas,
                                                    const std::string& name);

} // namespace qz::ui::displays::qiyu::kouye
