#pragma once
// The hero detail pop-up: the hero's id and level, and its mode.
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/displays/pop/LeastPopWindow.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine::textures {
class TextureAtlas;
}

namespace qz::ui::displays::pop {

class RoleInfoPanel : public LeastPopWindow {
public:
    explicit RoleInfoPanel(std::shared_ptr<net::data::player::RoleData> role = nullptr,
                           std::shared_ptr<engine::textures::TextureAtlas> atlas = nullptr, std::int32_t mode = 0)
        : LeastPopWindow("RoleInfoPanel", "",
                         {role ? "role " + std::to_string(role->role_id) + " level " + std::to_string(role->level)
                               : std::string("role null"),
                          atlas ? "atlas" : "no atlas", "mode " + std::to_string(mode)})
    {
    }
};

} // namespace qz::ui::displays::pop
