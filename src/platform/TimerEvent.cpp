/*
 * Builds an event with no fields beyond the base ones, so a clone needs just the type and two
 * flags.
 */
#include "platform/TimerEvent.h"

namespace platform {

TimerEvent::TimerEvent(std::string type, bool bubbles, bool cancelable)
    : Event(std::move(type), bubbles, cancelable)
{
}

std::unique_ptr<Event> TimerEvent::clone() const
{
    return std::make_unique<TimerEvent>(type(), bubbles(), cancelable());
}

std::string TimerEvent::toString() const { return formatToString("TimerEvent"); }

} // namespace platform
