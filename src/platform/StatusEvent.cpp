/*
 * Keeps a code and a level beside the base event's fields; a clone receives both strings, while
 * the printed form shows the quoted code alone.
 */
#include "platform/StatusEvent.h"

namespace platform {

StatusEvent::StatusEvent(std::string type, bool bubbles, bool cancelable, std::string code, std::string level)
    : Event(std::move(type), bubbles, cancelable), code_(std::move(code)), level_(std::move(level))
{
}

std::unique_ptr<Event> StatusEvent::clone() const
{
    return std::make_unique<StatusEvent>(type(), bubbles(), cancelable(), code_, level_);
}

std::string StatusEvent::toString() const
{
    return formatToString("StatusEvent", {{"code", "\"" + code_ + "\""}});
}

} // namespace platform
