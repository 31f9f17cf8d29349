#pragma once
// The common font: the general text font, with the Chinese characters the client writes.
// Built only by FontManager::commonFont(), from the packaged data items CommonFont_FontXML and
// CommonFont_FontClass (see PackagedFont).
#include "qz/ui/fonts/PackagedFont.h"

namespace qz::ui::fonts {

class CommonFont final : public PackagedFont {
public:
    // Fails with "请不要自行创建 CommonFont,改为使用 FontManager.commonFont" unless FontManager builds it.
    CommonFont() : PackagedFont("CommonFont") {}
};

} // namespace qz::ui::fonts
