/*
 * Builds a text format from a font, or from a font name that is first looked up among the text
 * fields' registered fonts.
 */
#include "kit/text/BitmapFontTextFormat.h"

#include "base/Error.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"

namespace kit::text {

BitmapFontTextFormat::BitmapFontTextFormat(std::shared_ptr<engine::text::BitmapFont> font, double size,
                                           std::uint32_t color, std::string_view align)
    : font(std::move(font)), color(color), size(size), align(align)
{
    // The parameter of the same name has been moved from by now, so the check must read the
    // member.
    if (!this->font)
        throw base::ArgumentError("BitmapFontTextFormat font must be a String or a BitmapFont instance.");
}

// Delegating puts the looked-up font through the same null check.
BitmapFontTextFormat::BitmapFontTextFormat(std::string_view fontName, double size, std::uint32_t color,
                                           std::string_view align)
    : BitmapFontTextFormat(engine::text::TextField::getBitmapFont(fontName), size, color, align)
{
}

const std::string& BitmapFontTextFormat::fontName() const
{
    return font->name();
}

} // namespace kit::text
