#pragma once
// What the team module's replies and pushes are handed to (the game client's team listener).
#include <cstdint>
#include <memory>

namespace qz::net::data::player {
class TeamMember;
class TeamData;
class RearrangeTeamRes;
class FormationData;
} // namespace qz::net::data::player

namespace qz::net::client::listeners {

class ITeamListener {
public:
    virtual ~ITeamListener() = default;

    // One member refreshed; null when the reply carried no data.
    virtual void onUpdateMember(const std::shared_ptr<data::player::TeamMember>& member) = 0;
    // Any player's team; null when the reply carried no data.
    virtual void onShowTeam(const std::shared_ptr<data::player::TeamData>& team) = 0;
    virtual void onRearrangeTeam(const std::shared_ptr<data::player::RearrangeTeamRes>& res) = 0;
    // The substitute line-up (a push).
    virtual void onUpdataFormation(const std::shared_ptr<data::player::FormationData>& formation) = 0;
    // Non-zero when the line-up position asked for was opened.
    virtual void onActivityFormationSucc(std::int32_t succ) = 0;
};

} // namespace qz::net::client::listeners
