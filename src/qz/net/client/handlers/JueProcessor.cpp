/*
 * Sends the technique requests and routes the list and the upgrade result to a weakly held
 * listener as records.
 */
#include "qz/net/client/handlers/JueProcessor.h"

#include "qz/net/client/ModuleCodes.h"
#include "qz/net/client/listeners/IJueListener.h"
#include "qz/net/data/player/CollectRecords.h"

namespace qz::net::client::handlers {

using listeners::IJueListener;
using namespace data::player;

JueProcessor::JueProcessor() : AbstractProcessor(ModuleCodes::MOD_JUE) {}

void JueProcessor::onInit()
{
    registerRecord<JueListData>(ACT_QUERY_JUE_INFO, &JueProcessor::listener, &IJueListener::onJueInfoList);
    // An upgrade answers with a JueData, not with the whole list again.
    registerRecord<JueData>(ACT_UPGRADE_JUE, &JueProcessor::listener, &IJueListener::onUpgradeJue);
}

void JueProcessor::requestQueryJueInfo()
{
    sendWithKeys(ACT_QUERY_JUE_INFO, {});
}

void JueProcessor::requestUpgradeJue(const std::optional<std::string>& jue, const base::Value& roles)
{
    // With roles {"12": 3} the message gives up three of id 12; ids and counts are the caller's
    // responsibility.
    sendWithKeys(ACT_UPGRADE_JUE, {{"jue", text(jue)}, {"roles", roles}});
}

} // namespace qz::net::client::handlers
