/*
 * Copies and prints an HTTP status event, including the address and headers that its constructor
 * does not take.
 */
#include "platform/HTTPStatusEvent.h"

namespace platform {

HTTPStatusEvent::HTTPStatusEvent(std::string type, bool bubbles, bool cancelable, int status)
    : Event(std::move(type), bubbles, cancelable), status_(status)
{
}

std::unique_ptr<Event> HTTPStatusEvent::clone() const
{
    // The constructor covers only the status; the other fields must be copied by hand or a
    // repeated dispatch would lose them.
    auto e = std::make_unique<HTTPStatusEvent>(type(), bubbles(), cancelable(), status_);
    e->responseURL_ = responseURL_;
    e->responseHeaders_ = responseHeaders_;
    return e;
}

std::string HTTPStatusEvent::toString() const
{
    return formatToString("HTTPStatusEvent", {{"status", std::to_string(status_)},
                                              {"responseURL", responseURL_.empty() ? "null" : "\"" + responseURL_ + "\""}});
}

} // namespace platform
