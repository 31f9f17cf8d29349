#pragma once
// The pointer: whether the device has one, and the cursor shown over the stage.
//
// `supportsCursor` comes from the window (a desktop window has a pointer) or from settings
// headless, where it is false as on a phone. `cursor` is "auto" (default), "arrow", "button",
// "hand" or "ibeam" (ArgumentError #2008 otherwise); a window shows it through the hook it installs.
#include <functional>
#include <string>
#include <string_view>

namespace platform {

class Mouse {
public:
    static constexpr const char* AUTO = "auto";
    static constexpr const char* ARROW = "arrow";
    static constexpr const char* BUTTON = "button";
    static constexpr const char* HAND = "hand";
    static constexpr const char* IBEAM = "ibeam";

    static bool supportsCursor();
    static void setSupportsCursor(bool supported);
    static const std::string& cursor();
    static void setCursor(std::string_view cursor);

    // Called with each new cursor; the window installs one, an empty function removes it.
    static void setCursorHook(std::function<void(const std::string&)> hook);
    static void reset();
};

} // namespace platform
