/*
 * Sends the changes and queries of the player's team and routes the answers that have a handler to
 * a weakly held listener. Slots are addressed by number and items by uid, and the arguments are
 * passed on without being checked here. For the changes without a handler, the listener gets no
 * call from this class that marks them as done.
 */
#include "qz/net/client/handlers/TeamProcessor.h"

#include "qz/net/client/ModuleCodes.h"
#include "qz/net/client/listeners/ITeamListener.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/net/data/player/TeamRecords.h"

namespace qz::net::client::handlers {

using listeners::ITeamListener;
using namespace data::player;

TeamProcessor::TeamProcessor() : AbstractProcessor(ModuleCodes::MOD_TEAM) {}

void TeamProcessor::onInit()
{
    registerRecordOrNull<TeamMember>(ACT_UPDATE_MEMBER, &TeamProcessor::listener, &ITeamListener::onUpdateMember);
    registerRecordOrNull<TeamData>(ACT_SHOW_TEAM, &TeamProcessor::listener, &ITeamListener::onShowTeam);
    registerRecord<RearrangeTeamRes>(ACT_REARRANGE_TEAM, &TeamProcessor::listener, &ITeamListener::onRearrangeTeam);
    // No request here sends this code: requestChangeFormation uses ACT_CHANGE_FROMATION, so this
    // entry serves data that the server sends of its own accord.
    registerRecord<FormationData>(ACT_UPDATE_FORMATION, &TeamProcessor::listener, &ITeamListener::onUpdataFormation);
    registerAction(ACT_ACTIVITY_FROMATION, &TeamProcessor::onActivityFormationSucc);
}

void TeamProcessor::requestUpdateMember(std::int32_t teamMember)
{
    sendWithKeys(ACT_UPDATE_MEMBER, {{"teamMember", teamMember}});
}

void TeamProcessor::requestChangeRole(std::int32_t teamMember, std::int32_t role)
{
    sendWithKeys(ACT_CHANGE_ROLE, {{"teamMember", teamMember}, {"role", role}});
}

// The skill, equipment and ninja-way changes share one shape but not one position key: skillPos,
// equipPos and spiritPos. The key has to change together with the action code.
void TeamProcessor::requestChangeSkill(std::int32_t teamMember, std::int32_t skillPos,
                                       const std::optional<std::string>& uid)
{
    sendWithKeys(ACT_CHANGE_SKILL, {{"teamMember", teamMember}, {"skillPos", skillPos}, {"uid", text(uid)}});
}

void TeamProcessor::requestChangeEquip(std::int32_t teamMember, std::int32_t equipPos,
                                       const std::optional<std::string>& uid)
{
    sendWithKeys(ACT_CHANGE_EQUIP, {{"teamMember", teamMember}, {"equipPos", equipPos}, {"uid", text(uid)}});
}

void TeamProcessor::requestShowTeam(std::int32_t serverId, std::int32_t playerId)
{
    sendWithKeys(ACT_SHOW_TEAM, {{"serverid", serverId}, {"playerid", playerId}});
}

void TeamProcessor::requestSwapMember(std::int32_t member1, std::int32_t member2)
{
    sendWithKeys(ACT_SWAP_MEMBER, {{"member1", member1}, {"member2", member2}});
}

// The caller builds the whole list; it travels as one value under role_list. Unlike the slot
// changes, this one has a reply record, delivered to onRearrangeTeam.
void TeamProcessor::requestRearrangeTeam(const base::Value& roleList)
{
    sendWithKeys(ACT_REARRANGE_TEAM, {{"role_list", roleList}});
}

void TeamProcessor::requestChangeSpirit(std::int32_t teamMember, std::int32_t spiritPos,
                                        const std::optional<std::string>& uid)
{
    sendWithKeys(ACT_CHANGE_SPIRIT, {{"teamMember", teamMember}, {"spiritPos", spiritPos}, {"uid", text(uid)}});
}

// The handler below passes on only succ, not the position, so a caller that needs formationIndex
// when the reply comes must keep it.
void TeamProcessor::requestActivityFormation(std::int32_t formationIndex)
{
    sendWithKeys(ACT_ACTIVITY_FROMATION, {{"formationIndex", formationIndex}});
}

void TeamProcessor::requestChangeFormation(std::int32_t formationIndex, std::int32_t roleId)
{
    sendWithKeys(ACT_CHANGE_FROMATION, {{"formationIndex", formationIndex}, {"roleId", roleId}});
}

void TeamProcessor::onActivityFormationSucc(std::int32_t act, const base::Value& data)
{
    // The listener is called whatever succ holds, 0 included, so despite the method's name it must
    // look at the value before it treats the position as opened.
    if (const auto l = reach(listener, act)) l->onActivityFormationSucc(data["succ"].toInt());
}

} // namespace qz::net::client::handlers
