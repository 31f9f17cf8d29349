#pragma once
// The registry of easing curves by name, with the seventeen built-in curves. A curve maps the
// ratio of a tween's cycle (0 at the start, 1 at the end) to the share of the way from the start
// value to the end value; the built-in back and elastic curves overshoot.
//
// The registry is filled with the built-in curves on first use; `registerTransition` adds or
// replaces one.
#include "base/Callback.h"

#include <string_view>

namespace engine::animation {

class Transitions {
public:
    using Curve = base::Callback<double(double)>;

    static constexpr const char* LINEAR = "linear";
    static constexpr const char* EASE_IN = "easeIn";
    static constexpr const char* EASE_OUT = "easeOut";
    static constexpr const char* EASE_IN_OUT = "easeInOut";
    static constexpr const char* EASE_OUT_IN = "easeOutIn";
    static constexpr const char* EASE_IN_BACK = "easeInBack";
    static constexpr const char* EASE_OUT_BACK = "easeOutBack";
    static constexpr const char* EASE_IN_OUT_BACK = "easeInOutBack";
    static constexpr const char* EASE_OUT_IN_BACK = "easeOutInBack";
    static constexpr const char* EASE_IN_ELASTIC = "easeInElastic";
    static constexpr const char* EASE_OUT_ELASTIC = "easeOutElastic";
    static constexpr const char* EASE_IN_OUT_ELASTIC = "easeInOutElastic";
    static constexpr const char* EASE_OUT_IN_ELASTIC = "easeOutInElastic";
    static constexpr const char* EASE_IN_BOUNCE = "easeInBounce";
    static constexpr const char* EASE_OUT_BOUNCE = "easeOutBounce";
    static constexpr const char* EASE_IN_OUT_BOUNCE = "easeInOutBounce";
    static constexpr const char* EASE_OUT_IN_BOUNCE = "easeOutInBounce";

    Transitions() = delete;

    // The curve registered under the name, or an empty callback.
    static Curve getTransition(std::string_view name);
    // Adds a curve, or replaces the one of that name.
    static void registerTransition(std::string_view name, Curve curve);
};

} // namespace engine::animation
