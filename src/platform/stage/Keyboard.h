/*
 * Gives the numbers that `KeyMapping` writes into a key's code and location, and that listeners
 * can compare with those of a `KeyboardEvent`. A code stands for a key, not for the character it
 * types. Some constants are bases that `KeyMapping` adds an offset to, so changing one moves its
 * whole run.
 */
#pragma once
// Key codes of the runtime's keyboard events, and where a key lies. Letters and digits are their
// upper-case ASCII codes (A = 65, 0 = 48); the phone's own keys have codes above 2^24.
#include <cstdint>

namespace platform {

struct Keyboard {
    static constexpr uint32_t BACKSPACE = 8;
    static constexpr uint32_t TAB = 9;
    static constexpr uint32_t ENTER = 13;
    static constexpr uint32_t SHIFT = 16;
    static constexpr uint32_t CONTROL = 17;
    static constexpr uint32_t ALTERNATE = 18;
    static constexpr uint32_t CAPS_LOCK = 20;
    // `KeyMapping` reports the Escape key as `BACK`, not with this code.
    static constexpr uint32_t ESCAPE = 27;
    static constexpr uint32_t SPACE = 32;
    static constexpr uint32_t PAGE_UP = 33;
    static constexpr uint32_t PAGE_DOWN = 34;
    static constexpr uint32_t END = 35;
    static constexpr uint32_t HOME = 36;
    static constexpr uint32_t LEFT = 37;
    static constexpr uint32_t UP = 38;
    static constexpr uint32_t RIGHT = 39;
    static constexpr uint32_t DOWN = 40;
    static constexpr uint32_t INSERT = 45;
    static constexpr uint32_t DELETE = 46;
    static constexpr uint32_t NUMBER_0 = 48;
    static constexpr uint32_t A = 65;
    // Base of the keypad digits, which fill 96 to 105 right up to `NUMPAD_MULTIPLY`.
    static constexpr uint32_t NUMPAD_0 = 96;
    static constexpr uint32_t NUMPAD_MULTIPLY = 106;
    static constexpr uint32_t NUMPAD_ADD = 107;
    static constexpr uint32_t NUMPAD_ENTER = 108;
    static constexpr uint32_t NUMPAD_SUBTRACT = 109;
    static constexpr uint32_t NUMPAD_DECIMAL = 110;
    static constexpr uint32_t NUMPAD_DIVIDE = 111;
    // Base of the function keys: F12 is 112 + 11 = 123.
    static constexpr uint32_t F1 = 112;
    // From here to `QUOTE` the codes are not ASCII: ';' is character 59 but key 186, and ':' comes
    // from the same key.
    static constexpr uint32_t SEMICOLON = 186;
    static constexpr uint32_t EQUAL = 187;
    static constexpr uint32_t COMMA = 188;
    static constexpr uint32_t MINUS = 189;
    static constexpr uint32_t PERIOD = 190;
    static constexpr uint32_t SLASH = 191;
    static constexpr uint32_t BACKQUOTE = 192;
    static constexpr uint32_t LEFTBRACKET = 219;
    static constexpr uint32_t BACKSLASH = 220;
    static constexpr uint32_t RIGHTBRACKET = 221;
    static constexpr uint32_t QUOTE = 222;
    // The phone's hardware keys.
    static constexpr uint32_t MENU = 16777234;
    // 2^24 + 22, too large for 16 bits, so key codes need the full `uint32_t`.
    static constexpr uint32_t BACK = 16777238;
    static constexpr uint32_t SEARCH = 16777247;
};

// `STANDARD` is 0, which is also the default location of a `KeyMapping::Key` and of a
// `KeyboardEvent`.
struct KeyLocation {
    static constexpr uint32_t STANDARD = 0;
    static constexpr uint32_t LEFT = 1;
    static constexpr uint32_t RIGHT = 2;
    static constexpr uint32_t NUM_PAD = 3;
};

} // namespace platform
