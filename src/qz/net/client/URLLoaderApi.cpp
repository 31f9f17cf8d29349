/*
 * Runs one POST from address to callbacks. load() stores the callbacks, completes the address and
 * attaches its listeners; the loader's events then lead to fireComplete or loadError. Both finish
 * through end(), which tells the holder that the request is over and may thereby destroy it, so
 * the caller's callback has to come first. Messages of a decoded reply are traced before the
 * caller sees them.
 */
#include "qz/net/client/URLLoaderApi.h"

#include "base/Date.h"
#include "base/Error.h"
#include "base/Json.h"
#include "platform/HTTPStatusEvent.h"
#include "platform/IOErrorEvent.h"
#include "platform/SecurityErrorEvent.h"
#include "platform/net/URLLoader.h"
#include "platform/net/URLRequest.h"
#include "platform/net/URLVariables.h"
#include "qz/common/Debug.h"
#include "qz/common/ShellLink.h"

#include <cstdint>

namespace qz::net::client {

namespace {

void traceMessage(const base::Value& message) noexcept
{
    using common::Debug;
    try {
        Debug::qzTrace("onPacket_" + Debug::fieldText(message["mod"]) + "_" + Debug::fieldText(message["act"]) + ": " +
                       Debug::dataText(message["data"]));
    } catch (...) {
        // A trace that cannot be written is not worth the reply.
    }
}

} // namespace

URLLoaderApi::URLLoaderApi() = default;

URLLoaderApi::~URLLoaderApi()
{
    // req_ is null when load() never got as far as making the loader.
    if (req_) req_->close();
}

base::Value URLLoaderApi::json_decode(std::string_view text)
{
    try {
        return base::Json::parse(text, kMaxReplyBytes);
    } catch (const base::Error& e) {
        common::Debug::qzTrace(std::string("reply is not JSON: ") + e.what());
        // Unlike decodeReply, this hides the failure: the caller can't tell bad text from a real
        // "{}".
        return base::Value::object();
    }
}

std::shared_ptr<platform::URLVariables> URLLoaderApi::getHashedData(const Params& params)
{
    auto vars = base::make<platform::URLVariables>();
    for (const auto& [name, value] : params) vars->add(name, value);
    return vars;
}

void URLLoaderApi::load(std::string url, const Params& params, Completion onComplete, Failure onError, bool addTs,
                        End onEnd)
{
    onComplete_ = std::move(onComplete);
    onError_ = std::move(onError);
    onEnd_ = std::move(onEnd);
    if (addTs) {
        // The parts are appended with "&", so the address must already hold its "?": "p?a=1" at
        // 1000 ms with session "x&y" becomes "p?a=1&ts=1000&_session=x%26y&".
        url += "&ts=" + std::to_string(static_cast<std::int64_t>(base::Date::now().getTime()));
        const std::optional<std::string> session = common::ShellLink::current().accountSession();
        if (session && !session->empty()) url += "&_session=" + platform::URLVariables::escape(*session);
        url += "&";
    }
    url_ = std::move(url);
    data_ = getHashedData(params)->toString();

    platform::URLRequest request(url_);
    request.setMethod("POST");
    request.setData(base::Value(data_));
    request.setMaxBodyBytes(kMaxReplyBytes);
    req_ = base::make<platform::URLLoader>();
    using Listener = platform::EventDispatcher::Listener;
    // Listeners are attached before load(), so an event raised during that call is not missed.
    req_->addEventListener(platform::Event::COMPLETE, Listener(this, &URLLoaderApi::fireComplete));
    req_->addEventListener(platform::IOErrorEvent::IO_ERROR, Listener(this, &URLLoaderApi::loadError));
    // Refused addresses end the request like failed transfers, so the player is told.
    req_->addEventListener(platform::SecurityErrorEvent::SECURITY_ERROR, Listener(this, &URLLoaderApi::loadError));
    req_->addEventListener(platform::HTTPStatusEvent::HTTP_STATUS, Listener(this, &URLLoaderApi::setStatus));
    req_->load(request);
}

std::optional<base::Value> URLLoaderApi::decodeReply(std::string_view text)
{
    base::Value reply;
    try {
        reply = base::Json::parse(text, kMaxReplyBytes);
    } catch (const base::Error& e) {
        common::Debug::qzTrace(std::string("reply is not JSON: ") + common::Debug::cut(e.what()));
        return std::nullopt;
    }
    const std::size_t n = reply.length();
    for (std::size_t i = 0; i < n; ++i) traceMessage(reply.at(i));
    return reply;
}

void URLLoaderApi::fireComplete(platform::Event&)
{
    // The guard is the first local, so it is destroyed last: end() runs on every return, and when
    // a callback's exception unwinds, after the decoded reply is gone and nothing here needs this
    // object any more.
    struct EndGuard {
        URLLoaderApi* self;
        ~EndGuard() { self->end(); }
    } guard{this};
    // Without a completion callback the reply is neither decoded nor traced, but the request still
    // ends.
    if (!onComplete_ || !req_) return;
    const std::optional<base::Value> reply = decodeReply(req_->data().toString());
    if (!reply) {
        // An answer that is not JSON (an error page, a cut body) is a failed request, not data.
        platform::IOErrorEvent failed(platform::IOErrorEvent::IO_ERROR, false, false, "the reply is not JSON");
        if (onError_) onError_(failed);
        return;
    }
    onComplete_(*reply);
}

void URLLoaderApi::loadError(platform::Event& event)
{
    struct EndGuard {
        URLLoaderApi* self;
        ~EndGuard() { self->end(); }
    } guard{this};
    if (onError_) onError_(event);
}

void URLLoaderApi::setStatus(platform::Event& event)
{
    if (auto* status = dynamic_cast<platform::HTTPStatusEvent*>(&event)) status_ = status->status();
}

void URLLoaderApi::end()
{
    // Moved to a local and cleared first, so a second call does nothing and the callback survives
    // if HttpTransport::ended drops the last reference to this object. No member may be touched
    // after it runs.
    End onEnd = std::move(onEnd_);
    onEnd_ = nullptr;
    if (onEnd) onEnd(*this);
}

} // namespace qz::net::client
