#pragma once
// The look of a bitmap-font text renderer's text: the font, tint, size, letter spacing, alignment
// within the line width, and whether kerning pairs apply.
//
// Ownership: holds the font (fonts live for the whole run).
#include "base/Numbers.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine::text {
class BitmapFont;
}

namespace kit::text {

class BitmapFontTextFormat {
public:
    // A null font: ArgumentError "BitmapFontTextFormat font must be a String or a BitmapFont
    // instance."
    explicit BitmapFontTextFormat(std::shared_ptr<engine::text::BitmapFont> font, double size = base::NaN,
                                  std::uint32_t color = 0xffffff, std::string_view align = "left");
    // The font registered under the name with the engine's text fields; a name that is not
    // registered fails as a null font does.
    explicit BitmapFontTextFormat(std::string_view fontName, double size = base::NaN,
                                  std::uint32_t color = 0xffffff, std::string_view align = "left");

    // The font's name.
    const std::string& fontName() const;

    std::shared_ptr<engine::text::BitmapFont> font;
    // Glyph tint 0xRRGGBB.
    std::uint32_t color;
    // Font size; not a number means the font's own size.
    double size;
    // Extra space after every glyph.
    double letterSpacing = 0;
    // "left", "center" or "right".
    std::string align;
    bool isKerningEnabled = true;
};

} // namespace kit::text
