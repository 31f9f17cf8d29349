#pragma once
// A small bitmap font with round metrics for layout tests, on a texture without GPU memory (layout
// needs none; filling quad batches needs a current GPU context for the batch's buffers).
//
// Size 10, line height 10, baseline 8. Glyphs (picture width x height, offsets, advance):
// - 'a', 'b', 'c', 'd': 4 x 8, offsets (0, 1), advance 5;
// - 'o': 4 x 8, offsets (2, 1), advance 6 (a glyph drawn right of its pen position);
// - 'W': 8 x 8, offsets (0, 1), advance 9;
// - '.': 1 x 8, offsets (0, 1), advance 2;
// - space: 0 x 0, advance 3; tab: 0 x 0, advance 6.
// Kerning: 'b' after 'a' moves by -1. No glyph for '?'.
#include <memory>
#include <string>

namespace engine::text {
class BitmapFont;
}
namespace engine::textures {
class Texture;
}

namespace testing_text {

// The fixture font's XML, with attributes multiplied by `scale` (for textures of that scale).
std::string fixtureFontXml(double scale = 1);
// A texture of 128 x 64 points at the scale, holding no GPU texture.
std::shared_ptr<engine::textures::Texture> bareTexture(double scale = 1);
// The fixture font on a bare texture.
std::shared_ptr<engine::text::BitmapFont> fixtureFont(double scale = 1);

} // namespace testing_text
