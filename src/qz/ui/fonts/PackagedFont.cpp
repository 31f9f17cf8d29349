/*
 * Turns a face name into a bitmap font built from glyph XML and a compressed texture. The
 * constructor picks the bytes through bytesOf, where a replacement set by useBytes wins over the
 * packaged data, and admittedTexture then checks with FontManager that construction is allowed
 * before it makes the texture. The table kFaces links each face to its data and to the getter
 * named in the refusal message.
 */
#include "qz/ui/fonts/PackagedFont.h"

#include "base/ByteArray.h"
#include "base/Error.h"
#include "content/FontData.h"
#include "engine/textures/Texture.h"
#include "qz/common/Services.h"
#include "qz/ui/fonts/FontManager.h"

#include <array>
#include <map>
#include <string>

namespace qz::ui::fonts {

namespace {

using Data = content::FontData;

// One packaged font: its face, the manager's getter that builds it, its data items.
struct Face {
    std::string_view face;
    std::string_view getter;
    const char* xml;
    // The sizes are references, so they are read when a face is used and not copied while the
    // table is being initialised.
    const std::size_t& xmlSize;
    const unsigned char* ctf;
    const std::size_t& ctfSize;
};

const std::array<Face, 3> kFaces = {{
    {"LabelFont", "labelFont", Data::kLabelFontXml, Data::kLabelFontXmlSize, Data::kLabelFontCtf,
     Data::kLabelFontCtfSize},
    {"CommonFont", "commonFont", Data::kCommonFontXml, Data::kCommonFontXmlSize, Data::kCommonFontCtf,
     Data::kCommonFontCtfSize},
    {"FontBloodInFight", "fightBloodFont", Data::kFontBloodInFightXml, Data::kFontBloodInFightXmlSize,
     Data::kFontBloodInFightCtf, Data::kFontBloodInFightCtfSize},
}};

// Matches the exact face name: "CommonFont" is found, while the getter's name "commonFont" throws.
const Face& faceOf(std::string_view face)
{
    for (const Face& f : kFaces) {
        if (f.face == face) return f;
    }
    throw base::ArgumentError("No font is packaged as " + std::string(face));
}

// Bytes that tests put in place of a face's packaged data.
struct ReplacedBytes {
    // The transparent comparator lets find take a string_view without building a string.
    std::map<std::string, PackagedFont::Bytes, std::less<>> byFace;
};

ReplacedBytes& replaced()
{
    return qz::common::Services::get<ReplacedBytes>();
}

} // namespace

PackagedFont::Bytes PackagedFont::packaged(std::string_view face)
{
    const Face& f = faceOf(face);
    return {{f.xml, f.xmlSize}, {reinterpret_cast<const char*>(f.ctf), f.ctfSize}};
}

// Passing nullopt drops the replacement, so the packaged data applies again; it does nothing if
// none was set. Fonts already built are not changed.
void PackagedFont::useBytes(std::string_view face, std::optional<Bytes> bytes)
{
    auto& byFace = replaced().byFace;
    if (bytes) {
        byFace.insert_or_assign(std::string(face), *bytes);
    } else if (const auto it = byFace.find(face); it != byFace.end()) {
        byFace.erase(it);
    }
}

PackagedFont::Bytes PackagedFont::bytesOf(std::string_view face)
{
    const auto& byFace = replaced().byFace;
    const auto it = byFace.find(face);
    return it == byFace.end() ? packaged(face) : it->second;
}

std::shared_ptr<engine::textures::Texture> PackagedFont::admittedTexture(std::string_view face, const Bytes& bytes)
{
    // Runs while the base class argument is evaluated, so a refused construction ends before any
    // texture is created.
    if (!FontManager::CreateByFontManager()) {
        throw base::Error("请不要自行创建 " + std::string(face) + ",改为使用 FontManager." +
                          std::string(faceOf(face).getter));
    }
    return engine::textures::Texture::fromCtfData(base::make<base::ByteArray>(bytes.ctf), 1, false, nullptr);
}

// Delegating looks the bytes up once, so texture and XML come from the same set.
PackagedFont::PackagedFont(std::string_view face) : PackagedFont(face, bytesOf(face)) {}

PackagedFont::PackagedFont(std::string_view face, const Bytes& bytes)
    : BitmapFont(admittedTexture(face, bytes), bytes.xml)
{
}

} // namespace qz::ui::fonts
