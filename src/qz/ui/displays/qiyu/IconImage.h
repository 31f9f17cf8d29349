#pragma once
// An image of the interface root's icon atlas (GameUI::atlas_icon) at `scale`, for the cells and
// windows of the lucky cat and the wish tree; null, traced, before the root has loaded the atlas.
#include <memory>
#include <string_view>

namespace engine::display {
class Image;
}

namespace qz::ui::displays::qiyu {

std::shared_ptr<engine::display::Image> iconImage(std::string_view name, double scale);

} // namespace qz::ui::displays::qiyu
