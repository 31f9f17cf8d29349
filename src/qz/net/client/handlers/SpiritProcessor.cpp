/*
 * Sends the ninja-way module's requests and routes its replies and pushes to a weakly held
 * listener. onInit ties each action code to a record type and a listener method, and the request
 * methods send their keyed objects under the same codes.
 */
#include "qz/net/client/handlers/SpiritProcessor.h"

#include "qz/net/client/ModuleCodes.h"
#include "qz/net/client/listeners/ISpiritListener.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/net/data/player/SpiritRecords.h"

namespace qz::net::client::handlers {

using listeners::ISpiritListener;
using namespace data::player;

SpiritProcessor::SpiritProcessor() : AbstractProcessor(ModuleCodes::MOD_SPIRIT) {}

void SpiritProcessor::onInit()
{
    registerRecord<SpiritPanelData>(ACTION_OPEN, &SpiritProcessor::listener, &ISpiritListener::onOpen);
    registerRecordOrNull<SpiritData>(ACTION_LEVELUP, &SpiritProcessor::listener, &ISpiritListener::onLevelUp);
    registerRecord<SpiritSoulRes>(ACTION_QUERY_SOUL, &SpiritProcessor::listener, &ISpiritListener::onQuerySoulRes);
    registerRecord<SpiritExchangeRes>(ACTION_EXCHANGE, &SpiritProcessor::listener,
                                      &ISpiritListener::onExchangeSpiritRes);
    registerRecord<SpiritLearnRes>(ACTION_LEARN, &SpiritProcessor::listener, &ISpiritListener::onSpiritLearnRes);
    // No request here sends this code. A batch practice goes out through requestLearnSpirit under
    // ACTION_LEARN, yet its result arrives here, so a listener that handles only onSpiritLearnRes
    // would miss it.
    registerRecord<SpiritMultiLearnRes>(ACTION_MULTI_LEARN, &SpiritProcessor::listener,
                                        &ISpiritListener::onSpiritMultiLearnRes);
    // Carries the same record type as the level-up reply but calls its own listener method, so a
    // pushed change is not taken for the answer to a level-up.
    registerRecord<SpiritData>(ACTION_UPDATE_SPIRIT_INFO, &SpiritProcessor::listener,
                               &ISpiritListener::onUpdateSpiritInfo);
}

void SpiritProcessor::requestOpenPanel()
{
    sendWithKeys(ACTION_OPEN, {});
}

void SpiritProcessor::requestLevelUp(std::int32_t teamMember, std::int32_t memberPos,
                                     const std::optional<std::string>& uid, const base::Value& consumes)
{
    sendWithKeys(ACTION_LEVELUP,
                 {{"teamMember", teamMember}, {"memberPos", memberPos}, {"uid", text(uid)}, {"consumes", consumes}});
}

void SpiritProcessor::requestQuerySoul()
{
    sendWithKeys(ACTION_QUERY_SOUL, {});
}

void SpiritProcessor::requestExchangeSpirit(std::int32_t itemid)
{
    sendWithKeys(ACTION_EXCHANGE, {{"itemid", itemid}});
}

// The type alone selects the kind of practice: requestLearnSpirit(10) sends {type: 10} under
// action 5, the same code as a single practice.
void SpiritProcessor::requestLearnSpirit(std::int32_t type)
{
    sendWithKeys(ACTION_LEARN, {{"type", type}});
}

} // namespace qz::net::client::handlers
