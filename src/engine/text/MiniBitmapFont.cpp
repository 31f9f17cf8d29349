/*
 * Unpacks the compiled-in glyph sheet and serves it in two ways: as a new GPU texture, with the
 * font XML handed out beside it, or as glyphs blended by the CPU straight into a bitmap. The CPU
 * path goes through a sheet that is decoded on the first stamp and shared by later ones. The text
 * is then read code point by code point, each code is looked up among the glyphs, and the covered
 * pixels are mixed into the target while the pen moves right.
 */
#include "engine/text/MiniBitmapFont.h"

#include "base/ByteArray.h"
#include "base/Rectangle.h"
#include "engine/textures/Texture.h"
#include "minifont/MiniFontData.h"
#include "platform/bitmap/BitmapData.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstdlib>
#include <unordered_map>
#include <vector>

namespace engine::text {

namespace {

struct Glyph {
    int x, y, width, height, xOffset, yOffset, xAdvance;
};

// The sheet's straight ARGB pixels and the glyphs, read once (both are constant).
struct Sheet {
    std::vector<std::uint32_t> pixels;
    std::unordered_map<std::uint32_t, Glyph> glyphs;
};

// An absent attribute reads as 0, since pugixml then gives an empty string and atoi turns that
// into 0.
int attribute(const pugi::xml_node& node, const char* name)
{
    return std::atoi(node.attribute(name).value());
}

const Sheet& sheet()
{
    static const Sheet kept = [] {
        Sheet built;
        base::ByteArray bytes;
        bytes.writeBytes(minifont::MiniFontData::kSheetZlib, minifont::MiniFontData::kSheetZlibSize);
        bytes.uncompress();
        platform::BitmapData bitmap(MiniBitmapFont::BITMAP_WIDTH, MiniBitmapFont::BITMAP_HEIGHT, true, 0);
        bitmap.setPixels(bitmap.rect(), bytes);
        // Copied out because the bitmap is local to this initializer, while the pixels must last
        // as long as the static sheet.
        built.pixels.assign(bitmap.pixels(),
                            bitmap.pixels() + MiniBitmapFont::BITMAP_WIDTH * MiniBitmapFont::BITMAP_HEIGHT);
        pugi::xml_document doc;
        const std::string_view xml = minifont::MiniFontData::kXml;
        // If the XML does not parse, the glyph map stays empty, and stamp then draws nothing and
        // returns x unchanged.
        if (doc.load_buffer(xml.data(), xml.size())) {
            for (auto c = doc.document_element().child("chars").child("char"); c; c = c.next_sibling("char")) {
                built.glyphs[std::uint32_t(attribute(c, "id"))] = Glyph{
                    attribute(c, "x"),       attribute(c, "y"),       attribute(c, "width"),   attribute(c, "height"),
                    attribute(c, "xoffset"), attribute(c, "yoffset"), attribute(c, "xadvance")};
            }
        }
        return built;
    }();
    return kept;
}

// The next code point of UTF-8 text; a malformed byte reads as itself.
std::uint32_t nextCode(std::string_view text, std::size_t& i)
{
    // Needs i < text.size(). The euro sign E2 82 AC has more = 2, so the lead keeps 0xE2 & 0x0F =
    // 2, and the two following bytes make it 0x82 and then 0x20AC.
    const auto lead = std::uint8_t(text[i++]);
    int more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    std::uint32_t code = more == 0 ? lead : lead & (0x3F >> more);
    // Stops at the first byte that is not a continuation byte, so a cut sequence does not swallow
    // the character after it.
    for (; more > 0 && i < text.size() && (std::uint8_t(text[i]) & 0xC0) == 0x80; --more) {
        code = (code << 6) | (std::uint8_t(text[i++]) & 0x3F);
    }
    return code;
}

std::uint32_t blend(std::uint32_t under, std::uint32_t over, std::uint32_t coverage)
{
    // The colour's own alpha is scaled by the coverage: alpha 255 at coverage 128 gives a = 128,
    // which turns a channel of 0 under 255 into 128.
    const std::uint32_t a = ((over >> 24) * coverage) / 255;
    auto mix = [&](int shift) {
        const std::uint32_t u = (under >> shift) & 0xFF;
        const std::uint32_t o = (over >> shift) & 0xFF;
        return ((o * a + u * (255 - a)) / 255) << shift;
    };
    const std::uint32_t alpha = a + ((under >> 24) * (255 - a)) / 255;
    return (alpha << 24) | mix(16) | mix(8) | mix(0);
}

} // namespace

// Decoding and the pixel index in stamp both take the row length from these constants, so a sheet
// of another size must stop the build.
static_assert(minifont::MiniFontData::kSheetWidth == MiniBitmapFont::BITMAP_WIDTH);
static_assert(minifont::MiniFontData::kSheetHeight == MiniBitmapFont::BITMAP_HEIGHT);

std::shared_ptr<textures::Texture> MiniBitmapFont::texture()
{
    auto bitmap = std::make_shared<platform::BitmapData>(BITMAP_WIDTH, BITMAP_HEIGHT, true, 0xFFFFFFFF);
    base::ByteArray bytes;
    bytes.writeBytes(minifont::MiniFontData::kSheetZlib, minifont::MiniFontData::kSheetZlibSize);
    bytes.uncompress();
    bitmap->setPixels(base::Rectangle(0, 0, BITMAP_WIDTH, BITMAP_HEIGHT), bytes);
    return textures::Texture::fromBitmapData(bitmap, false, false, 1);
}

std::string_view MiniBitmapFont::xml()
{
    return minifont::MiniFontData::kXml;
}

int MiniBitmapFont::stamp(platform::BitmapData& target, int x, int y, std::string_view text, std::uint32_t argb)
{
    const Sheet& font = sheet();
    std::uint32_t* pixels = target.pixels();
    const int w = target.width();
    const int h = target.height();
    for (std::size_t i = 0; i < text.size();) {
        const auto found = font.glyphs.find(nextCode(text, i));
        // nextCode has already moved i on, so skipping an unknown character cannot stall the loop.
        if (found == font.glyphs.end()) continue;
        const Glyph& g = found->second;
        for (int row = 0; row < g.height; ++row) {
            const int ty = y + g.yOffset + row;
            if (ty < 0 || ty >= h) continue;
            for (int col = 0; col < g.width; ++col) {
                const int tx = x + g.xOffset + col;
                if (tx < 0 || tx >= w) continue;
                // Rows lie end to end: a glyph at x 5, y 2 reads row 1, column 3 from index 3 *
                // 128 + 8 = 392.
                const std::uint32_t src = font.pixels[std::size_t((g.y + row) * BITMAP_WIDTH + g.x + col)];
                // A sheet pixel counts only as far as it is both opaque and bright in red, so
                // opaque black gives 0 and leaves the target alone.
                const std::uint32_t coverage = std::min(src >> 24, (src >> 16) & 0xFF);
                if (coverage == 0) continue;
                std::uint32_t& dst = pixels[std::size_t(ty * w + tx)];
                dst = blend(dst, argb, coverage);
            }
        }
        // Outside the clipping tests, so glyphs beyond the bitmap's edge still move the pen and
        // the result does not depend on the target's size.
        x += g.xAdvance;
    }
    return x;
}

} // namespace engine::text
