#pragma once
// Draws the placeholder main interface atlas, the one the client compiles in so that it exists
// before any content file is loaded: a few interface pictures drawn in code, shelf-packed into one
// 128 x 128 sheet with 2 empty pixels between them, and the atlas XML that names them.
//
// The pictures (straight ARGB, transparent around rounded corners):
//   qz_ui_main_bg      32 x 64  the main background: a dark slate gradient, lighter top line
//   qz_ui_btn_common   80 x 32  a button, up: orange, highlighted upper third, brown 2-px border
//   qz_ui_btn_common1  80 x 32  the same button, down: darker orange with a shadow along the top
//   qz_ui_frame        32 x 32  a frame for nine-slicing: gold 3-px border, half-clear black inside
//
// The sheet goes into the program as a CTF image of raw BGRA pixels (format code 0, one level), so
// what the client shows is exactly what was drawn.
#include "platform/bitmap/BitmapData.h"

#include <cstdint>
#include <string>
#include <vector>

namespace uiatlas {

class MainAtlasBuilder {
public:
    static constexpr int kSheetSide = 128;
    static constexpr int kGap = 2;

    // Colours of the flat parts, for whoever checks pixels.
    static constexpr uint32_t kButtonUpFill = 0xFFE8922E;
    static constexpr uint32_t kButtonUpHighlight = 0xFFF4B45C;
    static constexpr uint32_t kButtonDownFill = 0xFFB86A1A;
    static constexpr uint32_t kButtonBorder = 0xFF6B3A10;
    static constexpr uint32_t kFrameBorder = 0xFFD8B04A;
    static constexpr uint32_t kFrameInside = 0x80000000;

    struct Region {
        std::string name;
        int x = 0, y = 0, width = 0, height = 0;
    };

    // Draws and packs every picture. Throws std::runtime_error when they do not fit the sheet.
    MainAtlasBuilder();

    const platform::BitmapData& sheet() const { return sheet_; }
    // In name order.
    const std::vector<Region>& regions() const { return regions_; }

    // The atlas XML, one SubTexture per region, naming `imagePath` as its picture.
    std::string xml(const std::string& imagePath) const;
    // The sheet as a CTF image: raw BGRA, one level.
    std::vector<uint8_t> ctf() const;
    // A C++ header carrying the CTF bytes and the XML, for compiling them in.
    std::string header() const;

private:
    platform::BitmapData sheet_;
    std::vector<Region> regions_;
};

} // namespace uiatlas
