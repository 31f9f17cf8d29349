/*
 * Makes textures and atlases on demand and keeps them in static slots and two tables until
 * dispose. An atlas request goes through getTexture, so the image's texture is stored under its
 * field name ("PNGQZUI_MAIN") and the atlas under its short name ("MAIN"), both sharing one
 * texture. Lookups try the tables first, so an entry stored by other code wins over the embedded
 * data.
 */
#include "qz/common/Assets.h"

#include "base/ByteArray.h"
#include "base/Object.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "qz/common/Assets_AtlasXmlQZUI_MAIN.h"
#include "qz/common/Assets_PNGQZUI_MAIN.h"
#include "qz/common/Assets_QZUI_ICON.h"

#include <cstdint>
#include <optional>
#include <string>

namespace qz::common {

namespace {

// Fills the caller's slot through the reference; a slot emptied by dispose is filled again on the
// next call.
std::shared_ptr<engine::textures::Texture>& colourTexture(std::shared_ptr<engine::textures::Texture>& kept,
                                                          std::uint32_t argb)
{
    if (!kept) {
        kept = engine::textures::Texture::fromColor(8, 8, argb, false, -1);
        kept->setKeepAlways(true);
    }
    return kept;
}

void disposeKept(std::shared_ptr<engine::textures::Texture>& kept)
{
    if (!kept) return;
    // The slot is emptied before the dispose call, so code reached from that call finds no
    // half-disposed texture there, while the local pointer keeps the object alive.
    const auto texture = std::move(kept);
    kept.reset();
    texture->dispose();
}

} // namespace

const Assets::EmbeddedClass Assets::AtlasXmlQZUI_MAIN = EmbeddedClass::of<Assets_AtlasXmlQZUI_MAIN>();
const Assets::EmbeddedClass Assets::PNGQZUI_MAIN = EmbeddedClass::of<Assets_PNGQZUI_MAIN>();
const Assets::EmbeddedClass Assets::AtlasXmlQZUI_ICON = EmbeddedClass::of<Assets_AtlasXmlQZUI_ICON>();
const Assets::EmbeddedClass Assets::PNGQZUI_ICON = EmbeddedClass::of<Assets_PNGQZUI_ICON>();

namespace {

// The fields that hold embedded images, by name: what getTexture may make a texture of.
Assets::EmbeddedClass embeddedImage(std::string_view field)
{
    if (field == "PNGQZUI_MAIN") return Assets::PNGQZUI_MAIN;
    if (field == "PNGQZUI_ICON") return Assets::PNGQZUI_ICON;
    return nullptr;
}

// The embedded atlas XML of an atlas name, when it has one.
Assets::EmbeddedClass embeddedAtlasXml(std::string_view atlasName)
{
    if (atlasName == "MAIN") return Assets::AtlasXmlQZUI_MAIN;
    if (atlasName == "ICON") return Assets::AtlasXmlQZUI_ICON;
    return nullptr;
}

std::string imageFieldOf(std::string_view atlasName)
{
    // An empty name gets no underscore: "MAIN" gives "PNGQZUI_MAIN", but an empty one gives
    // "PNGQZUI", which embeddedImage does not know.
    return atlasName.empty() ? std::string("PNGQZUI") : "PNGQZUI_" + std::string(atlasName);
}

} // namespace

std::shared_ptr<engine::textures::Texture> Assets::EmptyTexture()
{
    if (!emptyTexture_) emptyTexture_ = engine::textures::Texture::empty(2, 2, false, true, -1);
    return emptyTexture_;
}

std::shared_ptr<engine::textures::Texture> Assets::BlueTexture()
{
    // The colour is alpha, red, green, blue from the top byte down: FF, 00, 00, FF is opaque blue.
    return colourTexture(blueTexture_, 0xFF0000FF);
}

std::shared_ptr<engine::textures::Texture> Assets::WhiteTexutre()
{
    return colourTexture(whiteTexture_, 0xFFFFFFFF);
}

std::shared_ptr<engine::textures::Texture> Assets::GreenTexture()
{
    return colourTexture(greenTexture_, 0xFF00FF00);
}

std::shared_ptr<engine::textures::Texture> Assets::BlackTexture()
{
    return colourTexture(blackTexture_, 0xFF000000);
}

std::shared_ptr<engine::textures::Texture> Assets::RedTexture()
{
    return colourTexture(redTexture_, 0xFFFF0000);
}

std::shared_ptr<engine::textures::Texture> Assets::getTexture(std::string_view name, bool)
{
    if (const auto it = gameTextures.find(name); it != gameTextures.end()) return it->second;
    const EmbeddedClass image = embeddedImage(name);
    if (!image) return nullptr;
    auto texture = engine::textures::Texture::fromCtfData(image.newInstance(), 1, false, nullptr);
    // Stored only after the texture has been made, so an exception from fromCtfData leaves no
    // entry and the next call tries again.
    gameTextures.emplace(std::string(name), texture);
    return texture;
}

std::shared_ptr<engine::textures::TextureAtlas> Assets::getAtlas(std::string_view name)
{
    if (const auto it = gameTextureAtlas.find(name); it != gameTextureAtlas.end()) return it->second;
    const std::string field = imageFieldOf(name);
    // Checked before getTexture, so a texture that other code put in gameTextures under this field
    // name does not lead to an atlas.
    if (!embeddedImage(field)) return nullptr;
    auto texture = getTexture(field);
    std::optional<std::string> xml;
    // The text is copied into its own string, because the view refers to the byte array created
    // within this expression.
    if (const EmbeddedClass description = embeddedAtlasXml(name)) xml = std::string(description.newInstance()->view());
    auto atlas = base::make<engine::textures::TextureAtlas>(texture, xml);
    gameTextureAtlas.emplace(std::string(name), atlas);
    return atlas;
}

void Assets::dispose()
{
    disposeKept(emptyTexture_);
    disposeKept(blackTexture_);
    disposeKept(greenTexture_);
    disposeKept(redTexture_);
    disposeKept(blueTexture_);
    disposeKept(whiteTexture_);

    // Emptied before anything is disposed, so the tables are clean whatever a dispose does.
    auto textures = std::move(gameTextures);
    gameTextures.clear();
    for (auto& [name, texture] : textures) {
        // The table is public and may hold null entries, hence the check.
        if (texture) texture->dispose();
    }
    auto atlases = std::move(gameTextureAtlas);
    gameTextureAtlas.clear();
    // An atlas from getAtlas shares its texture with the table handled above, so that texture is
    // reached a second time through its atlas.
    for (auto& [name, atlas] : atlases) {
        if (atlas) atlas->dispose();
    }
}

} // namespace qz::common
