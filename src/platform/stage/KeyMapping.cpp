/*
 * Turns an SDL key code and modifier bits into the key code, location and character that a
 * keyboard event carries. `typed` finds the character from the key, Shift and Caps Lock;
 * `fromWindow` then finds code and location from the key alone. Runs of consecutive keys are
 * mapped by arithmetic and the rest by a switch.
 */
#include "platform/stage/KeyMapping.h"

#include "platform/stage/Keyboard.h"

#include <SDL.h>

#include <string_view>

namespace platform {

namespace {

// The character a key types on a US layout, as the runtime reports it in charCode.
uint32_t typed(SDL_Keycode sym, bool shift, bool caps)
{
    // SDL names letter keys by their lower-case character, and upper case lies 32 below: 'a' 97
    // becomes 'A' 65. Shift and Caps Lock together cancel out.
    if (sym >= 'a' && sym <= 'z')
        return uint32_t((shift != caps) ? sym - 32 : sym);
    static constexpr std::string_view kPlain = "1234567890-=[]\\;',./`";
    // Must match `kPlain` position by position: '2' is at index 1, and so is '@'. Caps Lock has no
    // effect on these keys.
    static constexpr std::string_view kShifted = "!@#$%^&*()_+{}|:\"<>?~";
    // SDL codes for keys without a character are far larger; cut down to a char, one could match
    // by accident.
    if (sym > 0 && sym < 128) {
        const auto at = kPlain.find(char(sym));
        if (at != std::string_view::npos)
            return uint32_t(uint8_t(shift ? kShifted[at] : kPlain[at]));
    }
    switch (sym) {
    case SDLK_SPACE: return 32;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return 13;
    case SDLK_TAB: return 9;
    case SDLK_BACKSPACE: return 8;
    case SDLK_DELETE: return 127;
    case SDLK_KP_0: return '0';
    case SDLK_KP_MULTIPLY: return '*';
    case SDLK_KP_PLUS: return '+';
    case SDLK_KP_MINUS: return '-';
    case SDLK_KP_PERIOD: return '.';
    case SDLK_KP_DIVIDE: return '/';
    default: break;
    }
    // SDL numbers keypad 1 to 9 in a row with 0 after 9, which is why 0 has its own case above.
    if (sym >= SDLK_KP_1 && sym <= SDLK_KP_9)
        return uint32_t('1' + (sym - SDLK_KP_1));
    // Keys that type nothing, such as arrows and Shift, end here, as does a character outside the
    // tables, such as é (233).
    return 0;
}

} // namespace

KeyMapping::Key KeyMapping::fromWindow(int32_t keycode, uint16_t modifiers)
{
    Key key;
    const SDL_Keycode sym = keycode;
    // Filled in first so that the early returns below carry it too.
    key.charCode = typed(sym, (modifiers & KMOD_SHIFT) != 0, (modifiers & KMOD_CAPS) != 0);
    if (sym >= 'a' && sym <= 'z') {
        key.code = uint32_t(sym - 32);
        return key;
    }
    // The code ignores Shift: Shift+2 gives code 50 with charCode 64, '@'.
    if (sym >= '0' && sym <= '9') {
        key.code = uint32_t(sym);
        return key;
    }
    if (sym >= SDLK_F1 && sym <= SDLK_F12) {
        // F5 gives 112 + 4 = 116.
        key.code = Keyboard::F1 + uint32_t(sym - SDLK_F1);
        return key;
    }
    if ((sym >= SDLK_KP_1 && sym <= SDLK_KP_9) || sym == SDLK_KP_0) {
        // Keypad 7 gives 96 + 1 + 6 = 103. The location tells it from the 7 in the top row, and so
        // does the code, 55.
        key.code = Keyboard::NUMPAD_0 + (sym == SDLK_KP_0 ? 0u : uint32_t(1 + (sym - SDLK_KP_1)));
        key.location = KeyLocation::NUM_PAD;
        return key;
    }
    // Left and right modifiers share one code, so only the location tells them apart.
    auto side = [&](uint32_t code, bool left) {
        key.code = code;
        key.location = left ? KeyLocation::LEFT : KeyLocation::RIGHT;
    };
    auto pad = [&](uint32_t code) {
        key.code = code;
        key.location = KeyLocation::NUM_PAD;
    };
    switch (sym) {
    // The phone's back key has no key of its own on a desktop: Escape plays it.
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        key.code = Keyboard::BACK;
        key.charCode = 0;
        break;
    case SDLK_MENU:
    case SDLK_APPLICATION: key.code = Keyboard::MENU; break;
    case SDLK_AC_SEARCH: key.code = Keyboard::SEARCH; break;
    case SDLK_BACKSPACE: key.code = Keyboard::BACKSPACE; break;
    case SDLK_TAB: key.code = Keyboard::TAB; break;
    case SDLK_RETURN: key.code = Keyboard::ENTER; break;
    case SDLK_SPACE: key.code = Keyboard::SPACE; break;
    case SDLK_CAPSLOCK: key.code = Keyboard::CAPS_LOCK; break;
    case SDLK_PAGEUP: key.code = Keyboard::PAGE_UP; break;
    case SDLK_PAGEDOWN: key.code = Keyboard::PAGE_DOWN; break;
    case SDLK_END: key.code = Keyboard::END; break;
    case SDLK_HOME: key.code = Keyboard::HOME; break;
    case SDLK_LEFT: key.code = Keyboard::LEFT; break;
    case SDLK_UP: key.code = Keyboard::UP; break;
    case SDLK_RIGHT: key.code = Keyboard::RIGHT; break;
    case SDLK_DOWN: key.code = Keyboard::DOWN; break;
    case SDLK_INSERT: key.code = Keyboard::INSERT; break;
    case SDLK_DELETE: key.code = Keyboard::DELETE; break;
    case SDLK_LSHIFT: side(Keyboard::SHIFT, true); break;
    case SDLK_RSHIFT: side(Keyboard::SHIFT, false); break;
    case SDLK_LCTRL: side(Keyboard::CONTROL, true); break;
    case SDLK_RCTRL: side(Keyboard::CONTROL, false); break;
    case SDLK_LALT: side(Keyboard::ALTERNATE, true); break;
    case SDLK_RALT: side(Keyboard::ALTERNATE, false); break;
    case SDLK_SEMICOLON: key.code = Keyboard::SEMICOLON; break;
    case SDLK_EQUALS: key.code = Keyboard::EQUAL; break;
    case SDLK_COMMA: key.code = Keyboard::COMMA; break;
    case SDLK_MINUS: key.code = Keyboard::MINUS; break;
    case SDLK_PERIOD: key.code = Keyboard::PERIOD; break;
    case SDLK_SLASH: key.code = Keyboard::SLASH; break;
    case SDLK_BACKQUOTE: key.code = Keyboard::BACKQUOTE; break;
    case SDLK_LEFTBRACKET: key.code = Keyboard::LEFTBRACKET; break;
    case SDLK_BACKSLASH: key.code = Keyboard::BACKSLASH; break;
    case SDLK_RIGHTBRACKET: key.code = Keyboard::RIGHTBRACKET; break;
    case SDLK_QUOTE: key.code = Keyboard::QUOTE; break;
    case SDLK_KP_MULTIPLY: pad(Keyboard::NUMPAD_MULTIPLY); break;
    case SDLK_KP_PLUS: pad(Keyboard::NUMPAD_ADD); break;
    // Has the main Enter key's code, 13; listeners tell the two apart by location.
    case SDLK_KP_ENTER: pad(Keyboard::ENTER); break;
    case SDLK_KP_MINUS: pad(Keyboard::NUMPAD_SUBTRACT); break;
    case SDLK_KP_PERIOD: pad(Keyboard::NUMPAD_DECIMAL); break;
    case SDLK_KP_DIVIDE: pad(Keyboard::NUMPAD_DIVIDE); break;
    // A key not listed keeps code 0 and location 0.
    default: break;
    }
    return key;
}

} // namespace platform
