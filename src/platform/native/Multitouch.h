#pragma once
// What the device says about touch input, from settings. `inputMode` is "none", "gesture" or
// "touchPoint" ("none" by default; the engine sets it).
#include <string>
#include <string_view>

namespace platform {

class Multitouch {
public:
    static const std::string& inputMode();
    // ArgumentError #2008 for another mode.
    static void setInputMode(std::string_view mode);
    static bool supportsTouchEvents();
    static int maxTouchPoints();

    static void setSupportsTouchEvents(bool supported);
    static void setMaxTouchPoints(int points);
    static void reset();
};

} // namespace platform
