/*
 * Ties the dungeon module's action codes to typed records and listener methods, and turns each
 * request into one keyed message. onInit sets up the answers; the request methods only send and
 * return nothing, so a result arrives later through the listener.
 */
#include "qz/idea/fb/FBProcessor.h"

#include "base/Trace.h"
#include "qz/idea/fb/IFBListener.h"
#include "qz/idea/fb/protocol/FBRecords.h"
#include "qz/net/client/ModuleCodes.h"

namespace qz::idea::fb {

FBProcessor::FBProcessor() : AbstractProcessor(net::client::ModuleCodes::MOD_FB) {}

void FBProcessor::onInit()
{
    // The listener is given as a member, not a value, and is held weakly, so its owner must keep
    // it alive.
    registerRecord<protocol::FBData>(ACT_OPEN, &FBProcessor::listener, &IFBListener::onUpdateAll);
    registerRecord<protocol::FBSubData>(ACT_QUERY, &FBProcessor::listener, &IFBListener::onQuerySubFBResult);
    registerRecord<protocol::FBSubMission>(ACT_UPDATE_MISSION, &FBProcessor::listener, &IFBListener::onUpdateMission);
    registerAction(ACT_RESET, &FBProcessor::handleReset);
}

void FBProcessor::requestOpen()
{
    sendWithKeys(ACT_OPEN, {});
}

void FBProcessor::requestQuery(std::int32_t fbId)
{
    sendWithKeys(ACT_QUERY, {{"id", fbId}});
}

void FBProcessor::requestFight(std::int32_t chapter, std::int32_t mission)
{
    sendWithKeys(ACT_FIGHT, {{"chapter", chapter}, {"mission", mission}});
}

void FBProcessor::requestReset(std::int32_t fbId)
{
    sendWithKeys(ACT_RESET, {{"id", fbId}});
}

void FBProcessor::handleReset(std::int32_t, const base::Value&)
{
    base::trace("重置返回");
}

} // namespace qz::idea::fb
