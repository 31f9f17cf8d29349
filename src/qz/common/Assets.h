#pragma once
// The interface atlases that exist before any content file is loaded, by name ("MAIN", "TEXT").
//
// For now this holds only the table of atlases by name and its lookup: the embedded main atlas
// and the kept colour textures are not made here yet, so a name is answered only once an atlas
// has been stored under it. Whoever makes an atlas for a name puts it in `gameTextureAtlas`;
// `dispose()` disposes and forgets every stored atlas.
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine::textures {
class TextureAtlas;
}

namespace qz::common {

class Assets {
public:
    Assets() = delete;

    // Atlas name -> texture atlas.
    static inline std::map<std::string, std::shared_ptr<engine::textures::TextureAtlas>, std::less<>> gameTextureAtlas;

    // The atlas stored under `name`, or null when there is none.
    static std::shared_ptr<engine::textures::TextureAtlas> getAtlas(std::string_view name);
    // Disposes every stored atlas (which disposes its texture) and forgets it.
    static void dispose();
};

} // namespace qz::common
