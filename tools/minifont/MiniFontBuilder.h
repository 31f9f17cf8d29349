#pragma once
// Renders the engine's built-in "mini" bitmap font from an outline font file: a 128 x 64 glyph
// sheet (white glyphs, one bit of coverage, on transparent) and its font XML, for the codes 32 to
// 126, 161 to 255 and the euro sign. Size 8, line height 8, baseline 7, no kerning, no smoothing;
// the space has an empty picture and an advance of 3.
#include "platform/bitmap/BitmapData.h"

#include <cstdint>
#include <string>
#include <vector>

namespace minifont {

class MiniFontBuilder {
public:
    static constexpr int kSheetWidth = 128;
    static constexpr int kSheetHeight = 64;
    static constexpr int kSize = 8;
    static constexpr int kLineHeight = 8;
    static constexpr int kBaseline = 7;
    static constexpr int kSpaceAdvance = 3;

    struct Glyph {
        int id = 0;
        int x = 0, y = 0, width = 0, height = 0;
        int xOffset = 0, yOffset = 0, xAdvance = 0;
    };

    // The character codes of the font, in order.
    static std::vector<int> codes();

    // Renders every glyph and packs the sheet. Throws std::runtime_error when the font cannot be
    // read, lacks a glyph, or the glyphs do not fit the sheet.
    explicit MiniFontBuilder(const std::string& fontPath);

    const platform::BitmapData& sheet() const { return sheet_; }
    const std::vector<Glyph>& glyphs() const { return glyphs_; }

    // The font XML (info, common, pages, chars, kernings), naming `pageFile` as its picture.
    std::string xml(const std::string& pageFile) const;
    // The sheet as big-endian ARGB bytes, row by row, compressed with zlib.
    std::vector<uint8_t> compressedSheet() const;
    // A C++ header that carries the compressed sheet and the XML, for compiling them in.
    std::string header() const;

private:
    platform::BitmapData sheet_;
    std::vector<Glyph> glyphs_;
};

} // namespace minifont
