#include "platform/IOErrorEvent.h"

namespace platform {

IOErrorEvent::IOErrorEvent(std::string type, bool bubbles, bool cancelable, std::string text, int errorID)
    : ErrorEvent(std::move(type), bubbles, cancelable, std::move(text), errorID)
{
}

std::unique_ptr<Event> IOErrorEvent::clone() const
{
    return std::make_unique<IOErrorEvent>(type(), bubbles(), cancelable(), text(), errorID());
}

std::string IOErrorEvent::toString() const { return errorFields("IOErrorEvent"); }

} // namespace platform
