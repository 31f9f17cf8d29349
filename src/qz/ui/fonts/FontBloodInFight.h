#pragma once
// The battle-number font: the damage numbers of the skill animations (also the world-boss ranking).
// Built only by FontManager::fightBloodFont(), from the packaged data items FontBloodInFight_FontXML and
// FontBloodInFight_FontClass (see PackagedFont).
#include "qz/ui/fonts/PackagedFont.h"

namespace qz::ui::fonts {

class FontBloodInFight final : public PackagedFont {
public:
    // Fails with "请不要自行创建 FontBloodInFight,改为使用 FontManager.fightBloodFont" unless FontManager builds it.
    FontBloodInFight() : PackagedFont("FontBloodInFight") {}
};

} // namespace qz::ui::fonts
