/*
 * Fetches the three parts of the collection, each with its own key-less request. All three replies
 * fill a CollectData, and the action alone decides which listener method gets it. A binding that
 * pairs an action with the wrong method would still compile and would show one part's ids as
 * another's.
 */
#include "qz/net/client/handlers/CollectProcessor.h"

#include "qz/net/client/ModuleCodes.h"
#include "qz/net/client/listeners/ICollectListener.h"
#include "qz/net/data/player/CollectRecords.h"

namespace qz::net::client::handlers {

using data::player::CollectData;
using listeners::ICollectListener;

CollectProcessor::CollectProcessor() : AbstractProcessor(ModuleCodes::MOD_COLLECT) {}

void CollectProcessor::onInit()
{
    registerRecord<CollectData>(ACT_ROLE, &CollectProcessor::listener, &ICollectListener::onRoleCollections);
    registerRecord<CollectData>(ACT_SKILL, &CollectProcessor::listener, &ICollectListener::onSkillCollections);
    registerRecord<CollectData>(ACT_EQUIP, &CollectProcessor::listener, &ICollectListener::onEquipCollections);
}

void CollectProcessor::requestRole()
{
    sendWithKeys(ACT_ROLE, {});
}

void CollectProcessor::requestSkill()
{
    sendWithKeys(ACT_SKILL, {});
}

void CollectProcessor::requestEquip()
{
    sendWithKeys(ACT_EQUIP, {});
}

} // namespace qz::net::client::handlers
