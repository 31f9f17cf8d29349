/*
 * Adds an error's text and numbers to the basic event and keeps them through cloning and printing.
 */
#include "platform/ErrorEvent.h"

namespace platform {

ErrorEvent::ErrorEvent(std::string type, bool bubbles, bool cancelable, std::string text, int errorID)
    : Event(std::move(type), bubbles, cancelable), text_(std::move(text)), errorID_(errorID)
{
}

std::unique_ptr<Event> ErrorEvent::clone() const
{
    auto copy = std::make_unique<ErrorEvent>(type(), bubbles(), cancelable(), text_, errorID_);
    // The constructor does not take the system error, so it must be carried over separately.
    copy->setSystemError(systemError_);
    return copy;
}

// Takes the class name so that subclasses can print the same fields under their own.
std::string ErrorEvent::errorFields(std::string_view className) const
{
    return formatToString(className, {{"text", "\"" + text_ + "\""}, {"errorID", std::to_string(errorID_)}});
}

std::string ErrorEvent::toString() const
{
    return errorFields("ErrorEvent");
}

} // namespace platform
