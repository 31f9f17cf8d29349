#pragma once
// The shared interface atlases that the interface shell loads and the common services read: the
// icon atlas (quality frames, plates, masks, badges, gem colour plates, currency pictures), the
// hero-head atlas and the equipment atlas. The interface shell sets them once it has loaded them;
// each is null until then.
#include <memory>

namespace engine::textures {
class TextureAtlas;
}

namespace qz::common {

class GameUIAtlases {
public:
    GameUIAtlases() = delete;

    static inline std::shared_ptr<engine::textures::TextureAtlas> atlas_icon;
    static inline std::shared_ptr<engine::textures::TextureAtlas> atlas_head;
    static inline std::shared_ptr<engine::textures::TextureAtlas> atlas_equip;

    // Forgets the three (does not dispose them). For tests.
    static void resetForTests()
    {
        atlas_icon.reset();
        atlas_head.reset();
        atlas_equip.reset();
    }
};

} // namespace qz::common
