#pragma once
// The textures that exist before any content file is loaded: the main interface atlas compiled
// into the program, and plain colour textures (modal overlays, the busy indicator, the guide,
// battle skill backgrounds). Everything is made on first use and kept until dispose().
//
// Colour textures are 8 x 8 of one opaque colour and marked keepAlways, so images that show them
// never free them; each getter answers the same texture until dispose(). EmptyTexture() is a
// 2 x 2 empty texture, kept but not marked.
//
// Embedded data: each embedded file is a class whose new object holds the file's bytes; the class
// references below name them (base::Class). getTexture(name) makes a texture of the embedded image held
// by the field `name` ("PNGQZUI_MAIN" and "PNGQZUI_ICON"), getAtlas(name) the atlas of the embedded
// image "PNGQZUI_" + name and, for "MAIN" and "ICON", the embedded atlas XML. A name without embedded data
// gives null and stores nothing: getTexture answers only embedded images (not the XML), and
// getAtlas answers a name without an embedded image only with what another part of the client
// stored under it in `gameTextureAtlas` (the interface shell's "TEXT", for one).
//
// dispose() disposes and forgets everything, in a fixed order (see there); afterwards every getter
// makes its texture or atlas again on the next call.
//
// Needs a current GPU context to make anything (MissingContextError otherwise).
#include "base/Class.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace base {
class ByteArray;
}
namespace engine::textures {
class Texture;
class TextureAtlas;
} // namespace engine::textures

namespace qz::common {

class Assets {
public:
    Assets() = delete;

    // A class of embedded data: its new instance is a byte array of one compiled-in file.
    using EmbeddedClass = base::Class<base::ByteArray>;

    // Assets_AtlasXmlQZUI_MAIN: the atlas XML of the main interface atlas.
    static const EmbeddedClass AtlasXmlQZUI_MAIN;
    // Assets_PNGQZUI_MAIN: the CTF image of the main interface atlas.
    static const EmbeddedClass PNGQZUI_MAIN;
    // Assets_QZUI_ICON.h: the atlas XML and the CTF image of the cells' plate atlas "ICON".
    static const EmbeddedClass AtlasXmlQZUI_ICON;
    static const EmbeddedClass PNGQZUI_ICON;

    // Field name -> texture made from that embedded image.
    static inline std::map<std::string, std::shared_ptr<engine::textures::Texture>, std::less<>> gameTextures;
    // Atlas name -> texture atlas.
    static inline std::map<std::string, std::shared_ptr<engine::textures::TextureAtlas>, std::less<>> gameTextureAtlas;

    // The 2 x 2 empty texture, made on the first call.
    static std::shared_ptr<engine::textures::Texture> EmptyTexture();
    // 8 x 8 colour textures, made on first read, keepAlways.
    static std::shared_ptr<engine::textures::Texture> BlueTexture();  // 0xFF0000FF
    static std::shared_ptr<engine::textures::Texture> WhiteTexutre(); // 0xFFFFFFFF (the name callers know)
    static std::shared_ptr<engine::textures::Texture> GreenTexture(); // 0xFF00FF00
    static std::shared_ptr<engine::textures::Texture> BlackTexture(); // 0xFF000000
    static std::shared_ptr<engine::textures::Texture> RedTexture();   // 0xFFFF0000

    // The atlas stored under `name`; when there is none, the atlas of the embedded image of that
    // name is made and stored. Null when there is neither.
    static std::shared_ptr<engine::textures::TextureAtlas> getAtlas(std::string_view name);
    // The texture of the embedded image held by the field `name`, made from its CTF bytes on the
    // first call and stored. Null for a name without an embedded image. `flag` is not used.
    static std::shared_ptr<engine::textures::Texture> getTexture(std::string_view name, bool flag = false);

    // Disposes and forgets the kept textures in the order empty, black, green, red, blue, white
    // (those made), then every texture of `gameTextures`, then every atlas of `gameTextureAtlas`
    // (which disposes its texture). Harmless with nothing made, and repeatable.
    static void dispose();

private:
    static inline std::shared_ptr<engine::textures::Texture> emptyTexture_;
    static inline std::shared_ptr<engine::textures::Texture> blueTexture_;
    static inline std::shared_ptr<engine::textures::Texture> whiteTexture_;
    static inline std::shared_ptr<engine::textures::Texture> greenTexture_;
    static inline std::shared_ptr<engine::textures::Texture> blackTexture_;
    static inline std::shared_ptr<engine::textures::Texture> redTexture_;
};

} // namespace qz::common
