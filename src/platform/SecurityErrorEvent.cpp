/*
 * Passes its text and error number on to ErrorEvent and keeps no state of its own, so a clone is
 * rebuilt entirely from the inherited accessors.
 */
#include "platform/SecurityErrorEvent.h"

namespace platform {

SecurityErrorEvent::SecurityErrorEvent(std::string type, bool bubbles, bool cancelable, std::string text,
                                       int errorID)
    : ErrorEvent(std::move(type), bubbles, cancelable, std::move(text), errorID)
{
}

std::unique_ptr<Event> SecurityErrorEvent::clone() const
{
    return std::make_unique<SecurityErrorEvent>(type(), bubbles(), cancelable(), text(), errorID());
}

std::string SecurityErrorEvent::toString() const { return errorFields("SecurityErrorEvent"); }

} // namespace platform
