/*
 * Sends a module's requests and routes the replies to the handlers its subclass registered by
 * action. sendRequest picks the road: the client's socket, or an HTTP post of the processor's own.
 * An HTTP reply does not go straight to processAction; sucFunction broadcasts it, and a listening
 * client splits it into messages and hands each one to the processor of its module. The handler
 * table is filled in onInit, so init has to run before replies can be handled.
 */
#include "qz/net/client/AbstractProcessor.h"

#include "base/Json.h"
#include "platform/net/URLVariables.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/Eventer.h"
#include "qz/common/GameLink.h"
#include "qz/common/InterfaceLink.h"
#include "qz/common/ShellLink.h"
#include "qz/net/client/BaseClient.h"
#include "qz/net/client/HttpTransport.h"
#include "qz/net/client/IQzClientListener.h"
#include "qz/net/client/PHPEvent.h"
#include "qz/net/data/ProtoObj.h"

#include <algorithm>

namespace qz::net::client {

AbstractProcessor::AbstractProcessor(std::int32_t moduleId) : moduleId_(moduleId), http_(base::make<HttpTransport>()) {}

AbstractProcessor::~AbstractProcessor() = default;

std::shared_ptr<IBaseClientListener> AbstractProcessor::baseListener() const
{
    return client_ ? client_->baseListener() : nullptr;
}

std::shared_ptr<IQzClientListener> AbstractProcessor::channelListener() const
{
    return std::dynamic_pointer_cast<IQzClientListener>(baseListener());
}

void AbstractProcessor::init(BaseClient& client)
{
    // The link is set before onInit, so a subclass can already reach the client and its listener
    // while registering.
    client_ = &client;
    onInit();
}

void AbstractProcessor::dispose()
{
    // From here on a request for the socket is dropped, while one over HTTP is still posted.
    client_ = nullptr;
}

void AbstractProcessor::registerAction(std::int32_t act, Handler handler)
{
    actionHandlers_[act] = std::move(handler);
    // A plain handler builds no known record, so an earlier maker is forgotten. The record
    // variants call this method first and store their maker afterwards; in the other order the
    // maker would be erased at once.
    recordMakers_.erase(act);
}

base::Value AbstractProcessor::text(const std::optional<std::string>& s)
{
    // A text that is present but empty stays a text; only an absent one becomes null.
    return s ? base::Value(*s) : base::Value(nullptr);
}

void AbstractProcessor::sendRequest(std::int32_t act, const base::Value& request)
{
    // The request as the server reads it: JSON with two-space indentation ("null" for none).
    const std::string json = base::Json::stringify(request, 2).value_or("null");
    common::Debug::qzTrace("sendRequest_" + std::to_string(moduleId_) + "_" + std::to_string(act) + ": " +
                           common::Debug::cut(json));

    if (common::ShellLink::current().platformFlag() == common::ShellLink::PLATFORM_SV) {
        // The socket road gets the value itself and packs it in its own way; the JSON above then
        // serves the trace only.
        if (client_) client_->sendSocketRequest(moduleId_, act, request);
        return;
    }
    sendOverHttp(act, json);
}

void AbstractProcessor::sendOverHttp(std::int32_t act, const std::string& json)
{
    const common::ShellLink& shell = common::ShellLink::current();
    // Without a chosen server the address is refused by the loader, which ends as a failure.
    std::string url = common::Constants::Config_BaseURL().value_or("null");
    // Module 5 with action 3 gives "?moduleId=5&actId=3".
    url += "?moduleId=" + std::to_string(moduleId_) + "&actId=" + std::to_string(act);
    const std::optional<std::string> token = shell.gameToken();
    // Escaped, because a "&" or "=" inside the token would otherwise split the query.
    if (token && !token->empty()) url += "&token=" + platform::URLVariables::escape(*token);
    if (const std::int32_t version = shell.clientVersion(); version != 0) url += "&version=" + std::to_string(version);
    common::Debug::qzTrace("tempURL:" + common::Debug::cut(url));

    http_->post(std::move(url), json, HttpTransport::Completion(this, &AbstractProcessor::sucFunction),
                HttpTransport::Failure(this, &AbstractProcessor::errFunction));
    common::InterfaceLink::current().showLoading(10, "");
}

void AbstractProcessor::sucFunction(const base::Value& reply)
{
    // Hidden before the dispatch, because a handler may send a further request at once and that
    // request's showLoading must come after this call.
    common::InterfaceLink::current().hideLoading();
    PHPEvent event(PHPEvent::DATA_BACK, reply);
    common::Eventer::getInstance().dispatchEvent(event);
}

void AbstractProcessor::errFunction(platform::Event&)
{
    common::InterfaceLink::current().hideLoading();
    // Only the player is told: no handler runs, so the module's listener does not learn that its
    // request failed.
    common::GameLink::current().addSystemNotice(NETWORK_FAILURE_NOTICE);
}

void AbstractProcessor::processAction(std::int32_t act, const base::Value& data)
{
    auto at = actionHandlers_.find(act);
    // An empty handler counts as none, here as in actions().
    if (at == actionHandlers_.end() || !at->second) {
        common::Debug::qzTrace("Unknown action mod = " + std::to_string(moduleId_) + ", act = " + std::to_string(act));
        return;
    }
    // A copy: the handler may replace itself.
    const Handler handler = at->second;
    // An exception passes to the client, which catches it per message or frame.
    handler(act, data);
}

std::size_t AbstractProcessor::requestsInFlight() const
{
    return http_->inFlight();
}

std::vector<std::int32_t> AbstractProcessor::actions() const
{
    std::vector<std::int32_t> acts;
    for (const auto& [act, handler] : actionHandlers_) {
        if (handler) acts.push_back(act);
    }
    // The map has no order of its own; sorting makes the result repeatable.
    std::sort(acts.begin(), acts.end());
    return acts;
}

std::vector<std::int32_t> AbstractProcessor::recordActions() const
{
    std::vector<std::int32_t> acts;
    for (const auto& [act, maker] : recordMakers_) acts.push_back(act);
    std::sort(acts.begin(), acts.end());
    return acts;
}

std::shared_ptr<data::ProtoObj> AbstractProcessor::recordOf(std::int32_t act, const base::Value& data) const
{
    auto at = recordMakers_.find(act);
    return at == recordMakers_.end() ? nullptr : at->second(data);
}

base::Value AbstractProcessor::objectData(std::int32_t act, const base::Value& data) const
{
    // Only null and undefined are replaced; false, 0 or a text passes through unchanged.
    if (!data.isNullish()) return data;
    common::Debug::qzTrace("No data mod = " + std::to_string(moduleId_) + ", act = " + std::to_string(act) +
                           ", read as {}");
    return base::Value::object();
}

void AbstractProcessor::traceNoListener(std::int32_t act) const
{
    common::Debug::qzTrace("No listener mod = " + std::to_string(moduleId_) + ", act = " + std::to_string(act));
}

} // namespace qz::net::client
