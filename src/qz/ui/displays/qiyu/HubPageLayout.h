#pragma once
// What the event hubs' page cells lay out alike: the page's size, the background that covers it and
// the page's plain text fields.
#include <cstdint>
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

namespace qz::ui::displays::qiyu {

// The hub's page height (the stage's board height until the hub set it).
double pageHeight();
// The picture `name` of `atlas`, scaled to cover the page and centred, added to `page`.
std::shared_ptr<engine::display::Image> addCover(engine::display::DisplayObjectContainer& page,
                                                 const std::shared_ptr<engine::textures::TextureAtlas>& atlas,
                                                 std::string_view name);

// A text field of the pages: "Verdana" at the normal size, not bold, untouchable, 0xFFFFFE unless
// another colour is given.
std::shared_ptr<engine::text::TextField> pageText(double width, double height, const std::string& value,
                                                  const char* hAlign, const char* vAlign = "center",
                                                  std::uint32_t colour = 0xFFFFFE);

} // namespace qz::ui::displays::qiyu
