#pragma once
// The built-in "mini" bitmap font: size 8, line height 8, baseline 7, 191 glyphs (codes 32 to 126,
// 161 to 255 and the euro sign) on a 128 x 64 sheet, no kerning, no smoothing. Its sheet and XML
// are rendered at build time (tools/bmfont) and compiled in. Holds only class-wide members.
#include <memory>
#include <string_view>

namespace engine::textures {
class Texture;
}

namespace engine::text {

class MiniBitmapFont {
public:
    MiniBitmapFont() = delete;

    static constexpr int BITMAP_WIDTH = 128;
    static constexpr int BITMAP_HEIGHT = 64;

    // A new texture of the glyph sheet on every call (needs a current GPU context).
    static std::shared_ptr<textures::Texture> texture();
    // The font XML.
    static std::string_view xml();
};

} // namespace engine::text
