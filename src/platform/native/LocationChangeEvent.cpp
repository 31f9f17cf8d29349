#include "platform/native/LocationChangeEvent.h"

namespace platform {

LocationChangeEvent::LocationChangeEvent(std::string type, bool bubbles, bool cancelable, std::string location)
    : Event(std::move(type), bubbles, cancelable), location_(std::move(location))
{
}

std::unique_ptr<Event> LocationChangeEvent::clone() const
{
    return std::make_unique<LocationChangeEvent>(type(), bubbles(), cancelable(), location_);
}

// The address is left out: a payment page's query carries the account.
std::string LocationChangeEvent::toString() const { return formatToString("LocationChangeEvent"); }

} // namespace platform
