/*
 * Forwards team replies to the team data manager by direct calls and keeps no state of its own.
 * The records are passed on as they came, without a null check here.
 */
#include "qz/game/mod/ModTeam.h"

#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/ITeamDataManager.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/net/data/player/TeamRecords.h"

namespace qz::game::mod {

void ModTeam::onUpdateMember(const std::shared_ptr<net::data::player::TeamMember>& member)
{
    trace("ModTeam.onUpdateMember ", member);
    data().teamData->updateMemberData(member);
}

void ModTeam::onShowTeam(const std::shared_ptr<net::data::player::TeamData>& team)
{
    trace("ModTeam.onShowTeam ", team);
    data().teamData->onShowTeam(team);
}

// Not traced, like onActivityFormationSucc; the other three replies write a trace line before the
// manager is called.
void ModTeam::onRearrangeTeam(const std::shared_ptr<net::data::player::RearrangeTeamRes>& res)
{
    data().teamData->onRearrangeTeam(res);
}

void ModTeam::onUpdataFormation(const std::shared_ptr<net::data::player::FormationData>& formation)
{
    trace("ModTeam.onUpdataFormation ", formation);
    data().teamData->onUpdataSubTeam(formation);
}

// The result is passed on as a plain number and is not interpreted here, so its meaning rests with
// the manager.
void ModTeam::onActivityFormationSucc(std::int32_t succ)
{
    data().teamData->onActivityFormationSucc(succ);
}

} // namespace qz::game::mod
