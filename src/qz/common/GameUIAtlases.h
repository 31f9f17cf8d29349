#pragma once
// The shared interface atlases that the interface shell loads and the common services read: the
// icon atlas (quality frames, plates, masks, badges, gem colour plates, currency pictures), the
// hero-head atlas and the equipment atlas. The interface shell sets them once it has loaded them;
// each is null until then.
//
// A service (qz/common/Services.h) reached through inst(). Holds the atlases; does not dispose
// them.
#include <memory>

namespace engine::textures {
class TextureAtlas;
}

namespace qz::common {

class GameUIAtlases {
public:
    static GameUIAtlases& inst();

    std::shared_ptr<engine::textures::TextureAtlas> atlas_icon;
    std::shared_ptr<engine::textures::TextureAtlas> atlas_head;
    std::shared_ptr<engine::textures::TextureAtlas> atlas_equip;
};

} // namespace qz::common
