/*
 * Builds, copies and prints a key event whose own fields are set once, in the constructor, and
 * have no setters.
 */
#include "platform/stage/KeyboardEvent.h"

namespace platform {

// `charCode` comes before `keyCode`, and both are `uint32_t`: the compiler will not notice a swap.
KeyboardEvent::KeyboardEvent(std::string type, bool bubbles, bool cancelable, uint32_t charCode, uint32_t keyCode,
                             uint32_t keyLocation, bool ctrlKey, bool altKey, bool shiftKey)
    : Event(std::move(type), bubbles, cancelable), charCode_(charCode), keyCode_(keyCode), keyLocation_(keyLocation),
      ctrlKey_(ctrlKey), altKey_(altKey), shiftKey_(shiftKey)
{
}

// The copy is built from constructor arguments alone, so a new field must be added here as well as
// in `toString`.
std::unique_ptr<Event> KeyboardEvent::clone() const
{
    return std::make_unique<KeyboardEvent>(type(), bubbles(), cancelable(), charCode_, keyCode_, keyLocation_,
                                           ctrlKey_, altKey_, shiftKey_);
}

std::string KeyboardEvent::toString() const
{
    // `std::to_string` would print a bool as 1 or 0.
    auto flag = [](bool b) { return std::string(b ? "true" : "false"); };
    return formatToString("KeyboardEvent", {{"charCode", std::to_string(charCode_)},
                                            {"keyCode", std::to_string(keyCode_)},
                                            {"keyLocation", std::to_string(keyLocation_)},
                                            {"ctrlKey", flag(ctrlKey_)},
                                            {"altKey", flag(altKey_)},
                                            {"shiftKey", flag(shiftKey_)}});
}

} // namespace platform
