/*
 * Sends the two key-less requests of the exploration activity and routes their replies, each with
 * its own record type, to the listener. No count or limit is kept here, so every call to
 * requestSign sends another request, and a caller wanting one exploration must call it once.
 */
#include "qz/net/client/handlers/CanBaiProcessor.h"

#include "qz/net/client/ModuleCodes.h"
#include "qz/net/client/listeners/ICanBaiListener.h"
#include "qz/net/data/huodong/CanBaiRecords.h"

namespace qz::net::client::handlers {

using listeners::ICanBaiListener;
using namespace data::huodong;

CanBaiProcessor::CanBaiProcessor() : AbstractProcessor(ModuleCodes::MOD_CANBAI) {}

void CanBaiProcessor::onInit()
{
    registerRecord<CanBaiQueryResult>(ACT_QUERY, &CanBaiProcessor::listener, &ICanBaiListener::onQueryResult);
    registerRecord<CanBaiSignResult>(ACT_SIGN, &CanBaiProcessor::listener, &ICanBaiListener::onSignResult);
}

void CanBaiProcessor::requestQuery()
{
    sendWithKeys(ACT_QUERY, {});
}

void CanBaiProcessor::requestSign()
{
    sendWithKeys(ACT_SIGN, {});
}

} // namespace qz::net::client::handlers
