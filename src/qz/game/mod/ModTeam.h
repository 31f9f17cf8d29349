#pragma once
// The line-up module's listener: every reply goes to the line-up manager.
#include "qz/game/mod/ModBase.h"
#include "qz/net/client/listeners/ITeamListener.h"

#include <cstdint>

namespace qz::game::mod {

class ModTeam final : public ModBase, public net::client::listeners::ITeamListener {
public:
    void onUpdateMember(const std::shared_ptr<net::data::player::TeamMember>& member) override;
    void onShowTeam(const std::shared_ptr<net::data::player::TeamData>& team) override;
    void onRearrangeTeam(const std::shared_ptr<net::data::player::RearrangeTeamRes>& res) override;
    // The substitute line-up goes to the manager's onUpdataSubTeam.
    void onUpdataFormation(const std::shared_ptr<net::data::player::FormationData>& formation) override;
    void onActivityFormationSucc(std::int32_t succ) override;
};

} // namespace qz::game::mod
