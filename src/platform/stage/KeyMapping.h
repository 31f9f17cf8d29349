#pragma once
// The window's keys in the runtime's terms: key code, location and the character typed (US
// layout). The phone's back key has no key of its own on a desktop: Escape plays it.
#include <cstdint>

namespace platform {

class KeyMapping {
public:
    struct Key {
        uint32_t code = 0; // 0: the runtime has no code for the key
        uint32_t location = 0;
        uint32_t charCode = 0;
    };

    // From an SDL key code and modifier state.
    static Key fromWindow(int32_t keycode, uint16_t modifiers);
};

} // namespace platform
