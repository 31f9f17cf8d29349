/*
 * Queries the stamina meals and asks to eat one, routing both replies to the listener. Both carry
 * the same record type, so the listener method called is what tells a query from a meal.
 */
#include "qz/net/client/handlers/ChijiProcessor.h"

#include "qz/net/client/ModuleCodes.h"
#include "qz/net/client/listeners/IChiJiListener.h"
#include "qz/net/data/huodong/ChiJiRecords.h"

namespace qz::net::client::handlers {

using data::huodong::ChiJiRes;
using listeners::IChiJiListener;

ChijiProcessor::ChijiProcessor() : AbstractProcessor(ModuleCodes::MOD_CHIJI) {}

void ChijiProcessor::onInit()
{
    registerRecord<ChiJiRes>(ACT_QUERY, &ChijiProcessor::listener, &IChiJiListener::onQueryResult);
    registerRecord<ChiJiRes>(ACT_EAT, &ChijiProcessor::listener, &IChiJiListener::onEatResult);
}

void ChijiProcessor::requestQuery()
{
    sendWithKeys(ACT_QUERY, {});
}

void ChijiProcessor::requestEat()
{
    // No meal is named in the message, so the choice cannot be made by the caller.
    sendWithKeys(ACT_EAT, {});
}

} // namespace qz::net::client::handlers
