#pragma once
// A material icon of the reforge page with its count to the right: the icon from the atlas given
// at construction (every later icon too), scaled by the interface scale, and the count in gold
// "Verdana" text as wide as the icon plus 40 design units.
//
//   auto stone = base::make<Icon>("icon_stone", 12, atlas);
//   stone->update("icon_gem", 3);   // another material and its count
//
// A texture the atlas lacks gives the interface's labelled stand-in, traced.
//
// Ownership: holds the icon and the text as children; a replaced icon is disposed.
#include "engine/display/Sprite.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace engine::display {
class Image;
}
namespace engine::text {
class TextField;
}
namespace engine::textures {
class TextureAtlas;
}

namespace qz::ui::displays::chongzhu {

class Icon : public engine::display::Sprite {
public:
    using AtlasPtr = std::shared_ptr<engine::textures::TextureAtlas>;

    Icon(std::string_view name, std::int32_t count, AtlasPtr atlas);

    void setText(std::string_view value);
    // The icon of `name` in place of the present one, at the bottom (below the text).
    void setIcon(std::string_view name);
    // The icon of `name` in place of the present one, on top (above the text), and the count.
    void update(std::string_view name, std::int32_t count);

    const std::shared_ptr<engine::display::Image>& icon() const { return _icon; }
    const std::shared_ptr<engine::text::TextField>& countText() const { return _cTf; }

    void dispose() override;

private:
    // Removes and disposes the present icon and makes the one of `name`.
    void replaceIcon(std::string_view name);

    std::shared_ptr<engine::display::Image> _icon;
    std::shared_ptr<engine::text::TextField> _cTf;
    AtlasPtr _atlas;
};

} // namespace qz::ui::displays::chongzhu
