/*
 * Carries an I/O failure through cloning and printing, leaving the field layout to ErrorEvent.
 */
#include "platform/IOErrorEvent.h"

namespace platform {

IOErrorEvent::IOErrorEvent(std::string type, bool bubbles, bool cancelable, std::string text, int errorID)
    : ErrorEvent(std::move(type), bubbles, cancelable, std::move(text), errorID)
{
}

std::unique_ptr<Event> IOErrorEvent::clone() const
{
    auto copy = std::make_unique<IOErrorEvent>(type(), bubbles(), cancelable(), text(), errorID());
    // Not a constructor argument, so it has to be carried over separately.
    copy->setSystemError(systemError());
    return copy;
}

std::string IOErrorEvent::toString() const
{
    return errorFields("IOErrorEvent");
}

} // namespace platform
