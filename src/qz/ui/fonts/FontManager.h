#pragma once
// The owner of the game's three bitmap fonts: the label font (no Chinese glyphs), the common font
// and the battle-number font. Each is built on its first read from the data packaged with the
// client and registered with the engine's text field under its face name (LabelFont::
// NAME_NO_CHINESE_FONT, "CommonFont", "FontBloodInFight"), so text fields and text renderers pick
// it by that name.
//
//   label->setFontName(FontManager::commonFont()->name());   // or simply "CommonFont"
//
// Only the manager builds a font: CreateByFontManager() is true just while it does, and the font
// classes refuse any other construction with their own message. The flag drops even when a
// build fails, so a failure never opens the door to other constructions.
//
// A build that fails (damaged packaged data) throws to the reader and leaves the slot empty: the
// next read tries again. dispose() unregisters and releases every font built so far (fight-blood,
// label, common), each exactly once; a later read builds a fresh one. The slots are a service
// (qz/common/Services.h). Building needs a current GPU context.
#include <memory>

namespace engine::text {
class BitmapFont;
}

namespace qz::ui::fonts {

class FontManager {
public:
    FontManager() = delete;

    static std::shared_ptr<engine::text::BitmapFont> labelFont();
    static std::shared_ptr<engine::text::BitmapFont> commonFont();
    static std::shared_ptr<engine::text::BitmapFont> fightBloodFont();

    // True only while the manager is constructing a font.
    static bool CreateByFontManager();

    static void dispose();
};

} // namespace qz::ui::fonts
