#pragma once
// The parts the lucky cat's and the wish tree's screens make alike:
// - iconImage: an image of the interface root's icon atlas (GameUI::atlas_icon) at `scale`; null,
//   traced, before the root has loaded the atlas;
// - cellText: an untouchable "Verdana" text field of at least a pixel each way, top-aligned, with
//   its horizontal alignment;
// - halvedPixels: half a pixel difference, truncated to an integer first.
#include <cstdint>
#include <memory>
#include <string_view>

namespace engine::display {
class Image;
}
namespace engine::text {
class TextField;
}

namespace qz::ui::displays::qiyu {

std::shared_ptr<engine::display::Image> iconImage(std::string_view name, double scale);

std::shared_ptr<engine::text::TextField> cellText(double width, double height, std::string_view value, double size,
                                                  std::uint32_t color, const char* align, bool bold = false);

double halvedPixels(double difference);

} // namespace qz::ui::displays::qiyu
