#pragma once
// "keyDown" and "keyUp" of the native stage: the key's code (see Keyboard), the character it
// types (0 for keys that type none), where the key lies, and the modifier keys. Bubbles.
#include "platform/Event.h"

#include <cstdint>

namespace platform {

class KeyboardEvent : public Event {
public:
    static constexpr const char* KEY_DOWN = "keyDown";
    static constexpr const char* KEY_UP = "keyUp";

    explicit KeyboardEvent(std::string type, bool bubbles = true, bool cancelable = false, uint32_t charCode = 0,
                           uint32_t keyCode = 0, uint32_t keyLocation = 0, bool ctrlKey = false, bool altKey = false,
                           bool shiftKey = false);

    uint32_t charCode() const { return charCode_; }
    uint32_t keyCode() const { return keyCode_; }
    // A KeyLocation value.
    uint32_t keyLocation() const { return keyLocation_; }
    bool ctrlKey() const { return ctrlKey_; }
    bool altKey() const { return altKey_; }
    bool shiftKey() const { return shiftKey_; }

    std::unique_ptr<Event> clone() const override;
    std::string toString() const override;

private:
    uint32_t charCode_, keyCode_, keyLocation_;
    bool ctrlKey_, altKey_, shiftKey_;
};

} // namespace platform
