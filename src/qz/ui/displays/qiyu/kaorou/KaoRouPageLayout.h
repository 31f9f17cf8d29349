#pragma once
// What the feast's sub-pages share: the page's size and the background that covers it.
#include "base/Value.h"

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

namespace qz::ui::displays::qiyu::kaorou {

// The whole number `name` of a feast record or a plain object (0 when absent).
std::int32_t intOf(const base::Value& data, std::string_view name);
// The hub's page height (the stage's board height until the hub set it).
double pageHeight();
// The picture `name` of `atlas`, scaled to cover the page and centred, added to `page`.
std::shared_ptr<engine::display::Image> addCover(engine::display::DisplayObjectContainer& page,
                                                 const std::shared_ptr<engine::textures::TextureAtlas>& atlas,
                                                 std::string_view name);

// A text field of the feast's pages: "Verdana" at the normal size, 0xFFFFFE, not bold, untouchable.
std::shared_ptr<engine::text::TextField> pageText(double width, double height, const std::string& value,
                                                  const char* hAlign, const char* vAlign = "center");

} // namespace qz::ui::displays::qiyu::kaorou
