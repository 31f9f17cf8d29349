#pragma once
// The built-in "mini" bitmap font: size 8, line height 8, baseline 7, 191 glyphs (codes 32 to 126,
// 161 to 255 and the euro sign) on a 128 x 64 sheet, no kerning, no smoothing. Its sheet and XML
// are rendered at build time (tools/bmfont) and compiled in. Holds only class-wide members.
#include <cstdint>
#include <memory>
#include <string_view>

namespace engine::textures {
class Texture;
}
namespace platform {
class BitmapData;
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
    // Writes `text` (UTF-8, one line) on the bitmap in the font at its native size, the pen
    // starting at (x, y), the top of the line; the glyphs' pixels blend `argb` over the bitmap,
    // clipped to it. Needs no GPU context. Characters the font lacks take no room. Returns the
    // pen's x after the text.
    static int stamp(platform::BitmapData& target, int x, int y, std::string_view text, std::uint32_t argb);
};

} // namespace engine::text
