#pragma once
// The hero pop-ups made for a hero (its record, an atlas, a mode), each showing the hero's id and
// level and its mode: the hero detail pop-up and the ascension pop-up.
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/displays/pop/LeastPopWindow.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine::textures {
class TextureAtlas;
}

namespace qz::ui::displays::pop {

class HeroPopWindow : public LeastPopWindow {
protected:
    HeroPopWindow(std::string name, const std::shared_ptr<net::data::player::RoleData>& role,
                  const std::shared_ptr<engine::textures::TextureAtlas>& atlas, std::int32_t mode)
        : LeastPopWindow(std::move(name), "",
                         {role ? "role " + std::to_string(role->role_id) + " level " + std::to_string(role->level)
                               : std::string("role null"),
                          atlas ? "atlas" : "no atlas", "mode " + std::to_string(mode)})
    {
    }
};

class RoleInfoPanel : public HeroPopWindow {
public:
    explicit RoleInfoPanel(std::shared_ptr<net::data::player::RoleData> role = nullptr,
                           std::shared_ptr<engine::textures::TextureAtlas> atlas = nullptr, std::int32_t mode = 0)
        : HeroPopWindow("RoleInfoPanel", role, atlas, mode)
    {
    }
};

class FlyInfoPanel : public HeroPopWindow {
public:
    explicit FlyInfoPanel(std::shared_ptr<net::data::player::RoleData> role = nullptr,
                          std::shared_ptr<engine::textures::TextureAtlas> atlas = nullptr, std::int32_t mode = 0)
        : HeroPopWindow("FlyInfoPanel", role, atlas, mode)
    {
    }
};

} // namespace qz::ui::displays::pop
