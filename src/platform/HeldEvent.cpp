/*
 * Clones the event on construction, so the holder does not depend on the original's lifetime.
 */
#include "platform/HeldEvent.h"

#include "platform/Event.h"

namespace platform {

HeldEvent::HeldEvent(const Event& event) : event_(event.clone()) {}

HeldEvent::~HeldEvent() = default;

base::Value HeldEvent::wrap(const Event& event)
{
    return base::Value(base::make<HeldEvent>(event));
}

} // namespace platform
