#pragma once
// The common part of the three bitmap fonts packaged with the client (LabelFont, CommonFont,
// FontBloodInFight). Each is built from two compiled-in data items named after it: the font
// description `FACE_FontXML` (bitmap-font XML whose face name is the font's name, FACE) and the
// glyph texture `FACE_FontClass` (CTF bytes). Only FontManager may build one.
//
// Building: unless FontManager is building the font (FontManager::CreateByFontManager()), the
// constructor fails before anything is made, with "请不要自行创建 FACE,改为使用 FontManager." and
// the manager's getter of that font. Otherwise it makes the texture from the CTF bytes (scale 1,
// no mip-maps, at once), then reads the XML. Damaged data fails there (ArgumentError for XML that
// is not well-formed, the texture's error for bytes that are no CTF image) and leaves nothing.
//
// Test hook: `useBytes(face, bytes)` makes the next fonts of that face read other bytes (a damaged
// buffer); none puts the packaged ones back. Kept as a service, so a reset forgets it.
#include "engine/text/BitmapFont.h"

#include <memory>
#include <optional>
#include <string_view>

namespace engine::textures {
class Texture;
}

namespace qz::ui::fonts {

class PackagedFont : public engine::text::BitmapFont {
public:
    // The two data items of one font, as bytes.
    struct Bytes {
        std::string_view xml;
        std::string_view ctf;
    };

    // The packaged data items of `face`; ArgumentError for a face that is not packaged.
    static Bytes packaged(std::string_view face);
    // For tests: the bytes the fonts of `face` are built from from now on; none for the packaged
    // ones.
    static void useBytes(std::string_view face, std::optional<Bytes> bytes);

protected:
    explicit PackagedFont(std::string_view face);

private:
    PackagedFont(std::string_view face, const Bytes& bytes);
    // Refuses the construction unless the manager builds it, then makes the glyph texture.
    static std::shared_ptr<engine::textures::Texture> admittedTexture(std::string_view face, const Bytes& bytes);
    // The test's bytes of the face, else the packaged ones.
    static Bytes bytesOf(std::string_view face);
};

} // namespace qz::ui::fonts
