#pragma once
// The label font: Latin letters, digits and signs, no Chinese glyphs.
// Built only by FontManager::labelFont(), from the packaged data items LabelFont_FontXML and
// LabelFont_FontClass (see PackagedFont).
#include "qz/ui/fonts/PackagedFont.h"

#include <string_view>

namespace qz::ui::fonts {

class LabelFont final : public PackagedFont {
public:
    // The label font is the one without Chinese glyphs; this is its face name.
    static constexpr std::string_view NAME_NO_CHINESE_FONT = "LabelFont";

    // Fails with "请不要自行创建 LabelFont,改为使用 FontManager.labelFont" unless FontManager builds it.
    LabelFont() : PackagedFont("LabelFont") {}
};

} // namespace qz::ui::fonts
