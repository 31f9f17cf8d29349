#pragma once
// The collection book module's listener: the hero, skill and equipment collections are only traced.
#include "qz/game/mod/ModBase.h"
#include "qz/net/client/listeners/ICollectListener.h"

namespace qz::game::mod {

class ModCollect final : public ModBase, public net::client::listeners::ICollectListener {
public:
    void onRoleCollections(const std::shared_ptr<net::data::player::CollectData>& collect) override;
    void onSkillCollections(const std::shared_ptr<net::data::player::CollectData>& collect) override;
    void onEquipCollections(const std::shared_ptr<net::data::player::CollectData>& collect) override;
};

} // namespace qz::game::mod
