/*
 * Ties three action codes to record types and listener methods, and sends the two requests that
 * take no data. A draw's outcome reaches the listener through the registered handler, since the
 * request methods return nothing.
 */
#include "qz/net/client/handlers/ZhaoCaiProcessor.h"

#include "qz/net/client/ModuleCodes.h"
#include "qz/net/client/listeners/IZhaoCaiListener.h"
#include "qz/net/data/huodong/ZhaoCaiRecords.h"

namespace qz::net::client::handlers {

using listeners::IZhaoCaiListener;
using namespace data::huodong;

ZhaoCaiProcessor::ZhaoCaiProcessor() : AbstractProcessor(ModuleCodes::MOD_ZHAOCAI) {}

void ZhaoCaiProcessor::onInit()
{
    registerRecord<ZhaoCaiRes>(ACT_REQUEST_QUERY, &ZhaoCaiProcessor::listener, &IZhaoCaiListener::onQueryResult);
    registerRecord<ZhaoCaiResult>(ACT_REQUEST_YBRESULT, &ZhaoCaiProcessor::listener,
                                  &IZhaoCaiListener::onZhaoCaiResult);
    // No request method here sends this code; it is registered for incoming messages alone.
    registerRecord<ZhaoCaiMessege>(ACT_NOTICE_ROLLMESSAGE, &ZhaoCaiProcessor::listener,
                                   &IZhaoCaiListener::onZhaoCaiMessege);
}

void ZhaoCaiProcessor::requestQuery()
{
    sendWithKeys(ACT_REQUEST_QUERY, {});
}

void ZhaoCaiProcessor::requestZhaoCai()
{
    // Neither a price nor a count goes with the draw.
    sendWithKeys(ACT_REQUEST_YBRESULT, {});
}

} // namespace qz::net::client::handlers
