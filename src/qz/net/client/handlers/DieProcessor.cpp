/*
 * Opens the dice game, reads its board, rolls and lists the prizes, with one action and one record
 * type for each of the four. Requests and replies pair up one to one, and each reply goes to its
 * own listener method. The board's state is not kept here, so a screen must hold what it received.
 */
#include "qz/net/client/handlers/DieProcessor.h"

#include "qz/net/client/ModuleCodes.h"
#include "qz/net/client/listeners/IDieListener.h"
#include "qz/net/data/huodong/DieRecords.h"

namespace qz::net::client::handlers {

using listeners::IDieListener;
using namespace data::huodong;

DieProcessor::DieProcessor() : AbstractProcessor(ModuleCodes::MOD_DIE) {}

void DieProcessor::onInit()
{
    registerRecord<DieOpenRes>(ACT_OPEN, &DieProcessor::listener, &IDieListener::onOpenResult);
    registerRecord<Die>(ACT_QUERY, &DieProcessor::listener, &IDieListener::onQueryResult);
    registerRecord<DieRes>(ACT_DIE, &DieProcessor::listener, &IDieListener::onDieResult);
    registerRecord<DieGain>(ACT_GAIN, &DieProcessor::listener, &IDieListener::onGainResult);
}

void DieProcessor::requestOpen()
{
    sendWithKeys(ACT_OPEN, {});
}

void DieProcessor::requestQuery()
{
    sendWithKeys(ACT_QUERY, {});
}

void DieProcessor::requestDie(std::int32_t count)
{
    // The count is sent unchecked, so keeping it sensible is up to the caller.
    sendWithKeys(ACT_DIE, {{"count", count}});
}

void DieProcessor::requestQueryGain()
{
    sendWithKeys(ACT_GAIN, {});
}

} // namespace qz::net::client::handlers
