#pragma once
// The line-up data manager.
// Reached as DataCenter::teamData; the data centre makes it once, through DataManagerFactory.
#include "qz/game/dataCenter/managers/ManagerRecords.h"

#include <vector>

namespace qz::game::dataCenter::managers {

class ITeamDataManager {
public:
    virtual ~ITeamDataManager() = default;

    // Replaces the member in the stored "teamRes" and delivers it under "TeamMemberData".
    virtual void updateMemberData(const Rec<player::TeamMember>& member) = 0;

    // Opens another player's team, or shows "队伍中没有队员" for a team without members.
    virtual void onShowTeam(const Rec<player::TeamData>& team) = 0;

    // Writes the new order into "teamRes", "SkillBagData" and "EquipBagData".
    virtual void onRearrangeTeam(const Rec<player::RearrangeTeamRes>& res) = 0;

    // Puts the substitute line-up into "teamRes" and delivers "teamRes".
    virtual void onUpdataSubTeam(const Rec<player::FormationData>& formation) = 0;

    // Non-zero closes the substitute notice pop-up; zero refreshes it.
    virtual void onActivityFormationSucc(std::int32_t succ) = 0;

    // Puts the hero's new record into its member of "teamRes" and delivers the member.
    virtual void updateMemberByRoleData(const Rec<player::RoleData>& role) = 0;

    // The hero ids of the line-up, in battle order.
    virtual std::vector<std::int32_t> getRoleIdInTeam() = 0;

    // Whether the substitute line-up holds the hero id.
    virtual bool isInSubTeam(std::int32_t roleId) = 0;

    // The hero name of the member in slot `pos`; "" when none.
    virtual std::string getMemberName(std::int32_t pos) const = 0;
    // Whether a member of the line-up is a hero of that grade ("Role" apt).
    virtual bool hasPlayer(std::int32_t apt) const = 0;
    // Asks the server for another player's team (team module, show team); it opens in the
    // show-team pop-up.
    virtual void requestShowTeam(std::int32_t serverId, std::int32_t playerId) = 0;
};

} // namespace qz::game::dataCenter::managers
