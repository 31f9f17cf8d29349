#pragma once
// Module 9, the player's team: refreshing a member, putting a hero, a skill, an equipment piece or
// a ninja-way item into a member's slot, swapping two members, the battle order, any player's team,
// and the positions of the substitute line-up.
//
// Most changes have no reply of their own (actions 2, 3, 4, 6, 8 and 10): the server answers them
// with the pushes of the modules concerned.
#include "qz/net/client/AbstractProcessor.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace qz::net::client::listeners {
class ITeamListener;
}

namespace qz::net::client::handlers {

class TeamProcessor : public AbstractProcessor {
public:
    static constexpr std::int32_t ACT_UPDATE_MEMBER = 1;
    static constexpr std::int32_t ACT_CHANGE_ROLE = 2;
    static constexpr std::int32_t ACT_CHANGE_SKILL = 3;
    static constexpr std::int32_t ACT_CHANGE_EQUIP = 4;
    static constexpr std::int32_t ACT_SHOW_TEAM = 5;
    static constexpr std::int32_t ACT_SWAP_MEMBER = 6;
    static constexpr std::int32_t ACT_REARRANGE_TEAM = 7;
    static constexpr std::int32_t ACT_CHANGE_SPIRIT = 8;
    static constexpr std::int32_t ACT_ACTIVITY_FROMATION = 9;
    static constexpr std::int32_t ACT_CHANGE_FROMATION = 10;
    static constexpr std::int32_t ACT_UPDATE_FORMATION = 11;

    TeamProcessor();

    std::weak_ptr<listeners::ITeamListener> listener;

    // {teamMember}: the member slot.
    void requestUpdateMember(std::int32_t teamMember);
    // {teamMember, role}: the hero put into the slot. No reply handler.
    void requestChangeRole(std::int32_t teamMember, std::int32_t role);
    // {teamMember, skillPos, uid}: the skill put into the member's skill slot. No reply handler.
    void requestChangeSkill(std::int32_t teamMember, std::int32_t skillPos, const std::optional<std::string>& uid);
    // {teamMember, equipPos, uid}. No reply handler.
    void requestChangeEquip(std::int32_t teamMember, std::int32_t equipPos, const std::optional<std::string>& uid);
    // {serverid, playerid}, in lower case: whose team to show.
    void requestShowTeam(std::int32_t serverId, std::int32_t playerId);
    // {member1, member2}: the two slots. No reply handler.
    void requestSwapMember(std::int32_t member1, std::int32_t member2);
    // {role_list}: the hero ids in the new battle order, as given.
    void requestRearrangeTeam(const base::Value& roleList);
    // {teamMember, spiritPos, uid}. No reply handler.
    void requestChangeSpirit(std::int32_t teamMember, std::int32_t spiritPos, const std::optional<std::string>& uid);
    // {formationIndex}: the line-up position to open.
    void requestActivityFormation(std::int32_t formationIndex);
    // {formationIndex, roleId}: the hero placed at a line-up position. No reply handler.
    void requestChangeFormation(std::int32_t formationIndex, std::int32_t roleId);

protected:
    void onInit() override;

private:
    // Hands over the reply's member `succ` as an int (0 when the reply has none, or no data).
    void onActivityFormationSucc(std::int32_t act, const base::Value& data);
};

} // namespace qz::net::client::handlers
