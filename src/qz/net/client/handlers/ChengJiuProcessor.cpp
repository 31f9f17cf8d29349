/*
 * Receives achievement updates and passes each one to the listener as a ChengJiuInfo. It sends
 * nothing, so its whole work is the single binding made in onInit.
 */
#include "qz/net/client/handlers/ChengJiuProcessor.h"

#include "qz/net/client/ModuleCodes.h"
#include "qz/net/client/listeners/IChengJiuListener.h"
#include "qz/net/data/player/PlayerRecords.h"

namespace qz::net::client::handlers {

using data::player::ChengJiuInfo;
using listeners::IChengJiuListener;

ChengJiuProcessor::ChengJiuProcessor() : AbstractProcessor(ModuleCodes::MOD_CHENGJIU) {}

void ChengJiuProcessor::onInit()
{
    registerRecord<ChengJiuInfo>(ACTION_UPDATE, &ChengJiuProcessor::listener, &IChengJiuListener::onUpdateOne);
}

} // namespace qz::net::client::handlers
