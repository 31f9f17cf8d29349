#pragma once
// Renders a bitmap font from an outline font: one glyph picture per character (white, its
// coverage as alpha, cut to its ink), packed onto one sheet with the atlas packer, and the font
// XML that the engine's BitmapFont reads (info, common, pages, chars; no kerning pairs).
//
// Characters are Unicode code points from U+0020 to U+FFFF, surrogates excepted: the engine lays
// text out by UTF-16 code unit, so a character beyond cannot be shown and is refused here, as is a
// character the font has no glyph for. Characters without ink (the space) get an empty picture
// and only their advance.
//
// Two layouts: the general one packs the glyphs tallest first, then by code, with 2 pixels between
// them, on the smallest power-of-two sheet up to 2048 x 2048, line height and baseline taken from
// the font; mini() is the engine's built-in "mini" font as it has always been drawn (DejaVu Sans
// Mono at 8 pixels, one bit of coverage, codes 32 to 126, 161 to 255 and the euro sign packed in
// code order with 1 pixel between them on a 128 x 64 sheet, line height 8, baseline 7, space
// advance 3).
#include "platform/bitmap/BitmapData.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace bmfont {

struct FontOptions {
    std::string fontPath;
    int faceIndex = 0;   // within a font collection (.ttc)
    int pixelSize = 16;
    bool smooth = true;  // greyscale coverage; false: one bit, and the XML says smooth="0"
    std::string face;    // the font's name in its XML, under which the client registers it
    std::vector<int> codes; // sorted, without repeats

    // The layout; the defaults are the general one.
    int gap = 2;
    bool codeOrder = false;              // pack in code order instead of tallest first
    int sheetWidth = 0, sheetHeight = 0; // a fixed sheet, or 0: the smallest that holds the glyphs
    std::optional<int> lineHeight, baseline, spaceAdvance;
};

class BitmapFontBuilder {
public:
    static constexpr int kMaxSheetSide = 2048;

    struct Glyph {
        int id = 0;
        int x = 0, y = 0, width = 0, height = 0;
        int xOffset = 0, yOffset = 0, xAdvance = 0;
    };

    // The options of the built-in mini font, rendered from `fontPath`.
    static FontOptions mini(const std::string& fontPath);

    // Renders and packs. tools::ToolError when the font cannot be read, lacks a glyph, a character
    // is out of range, or the glyphs overflow the sheet.
    explicit BitmapFontBuilder(const FontOptions& options);

    const FontOptions& options() const { return options_; }
    const platform::BitmapData& sheet() const { return sheet_; }
    // In code order.
    const std::vector<Glyph>& glyphs() const { return glyphs_; }
    int lineHeight() const { return lineHeight_; }
    int baseline() const { return baseline_; }

    // The font XML, naming `pageFile` as its picture.
    std::string xml(const std::string& pageFile) const;
    // The sheet as big-endian ARGB bytes, row by row, compressed with zlib (the mini font's form).
    std::vector<std::uint8_t> compressedSheet() const;

private:
    FontOptions options_;
    platform::BitmapData sheet_;
    std::vector<Glyph> glyphs_;
    int lineHeight_ = 0;
    int baseline_ = 0;
};

} // namespace bmfont
