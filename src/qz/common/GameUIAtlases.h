#pragma once
// The shared interface atlases that the interface shell loads and the common services read: the
// icon atlas (quality frames, plates, masks, badges, gem colour plates, currency pictures), the
// hero-head atlas, the equipment atlas and the refining-badge atlas. The interface root (GameUI)
// sets them once it has loaded them; each is null until then.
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
    std::shared_ptr<engine::textures::TextureAtlas> atlas_equip_jinglian;
};

} // namespace qz::common
