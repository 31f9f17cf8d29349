/*
 * Sends the wish tree's requests and routes the replies to actions 1 and 3, each under its own
 * record type, to the matching method of the listener.
 */
#include "qz/net/client/handlers/XuyuanProcessor.h"

#include "qz/net/client/ModuleCodes.h"
#include "qz/net/client/listeners/IXuyuanListener.h"
#include "qz/net/data/huodong/XuyuanRecords.h"

namespace qz::net::client::handlers {

using listeners::IXuyuanListener;
using namespace data::huodong;

XuyuanProcessor::XuyuanProcessor() : AbstractProcessor(ModuleCodes::MOD_XUYUAN) {}

void XuyuanProcessor::onInit()
{
    registerRecord<XuyuanData>(ACT_QUERY, &XuyuanProcessor::listener, &IXuyuanListener::onQueryResult);
    // The answer to requestXuyuan arrives here, not as a return value of the request.
    registerRecord<XuyuanRes>(ACT_XUYUAN, &XuyuanProcessor::listener, &IXuyuanListener::onXuyuanResult);
}

void XuyuanProcessor::requestQuery()
{
    sendWithKeys(ACT_QUERY, {});
}

void XuyuanProcessor::requestChangeRole(std::int32_t role)
{
    // The one request here that carries data: role 7 goes out as {"role": 7}.
    sendWithKeys(ACT_CHANGE, {{"role", role}});
}

void XuyuanProcessor::requestXuyuan()
{
    sendWithKeys(ACT_XUYUAN, {});
}

} // namespace qz::net::client::handlers
