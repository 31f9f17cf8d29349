/*
 * Maps names to easing curves, which turn progress r from 0 to 1 into the share of the change
 * reached, starting at 0 and ending at 1. The in-out and out-in forms come from combined, which
 * joins two basic curves at the halfway point. One registry, filled on first use, serves both
 * getTransition and registerTransition.
 */
#include "engine/animation/Transitions.h"

#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace engine::animation {

namespace {

double linear(double r)
{
    return r;
}

double easeIn(double r)
{
    return r * r * r;
}

double easeOut(double r)
{
    // Mirrors easeIn: r = 0.5 gives 0.875, where easeIn gives 0.125.
    const double i = r - 1.0;
    return i * i * i + 1.0;
}

// The first curve over the first half of the way, the second over the second half.
template <double (*First)(double), double (*Second)(double)>
double combined(double r)
{
    // Each half is stretched to the full range and its result halved. With easeIn first, r = 0.25
    // gives 0.5 * 0.125 = 0.0625. The halves meet at 0.5 because each curve runs from 0 to 1.
    if (r < 0.5) return 0.5 * First(r * 2.0);
    return 0.5 * Second((r - 0.5) * 2.0) + 0.5;
}

constexpr double kBack = 1.70158;

double easeInBack(double r)
{
    // Negative until r passes about 0.63, so the value first backs away from its start.
    return r * r * ((kBack + 1.0) * r - kBack);
}

double easeOutBack(double r)
{
    const double i = r - 1.0;
    // Rises above 1 once r passes about 0.37 and comes back to 1 at the end.
    return i * i * ((kBack + 1.0) * i + kBack) + 1.0;
}

constexpr double kPeriod = 0.3;
// A quarter period puts the sine at -1 when easeOutElastic starts, which cancels its + 1.
constexpr double kShift = kPeriod / 4.0;

double easeInElastic(double r)
{
    // The formula gives about -0.0005 at r = 0, so the ends are returned exactly.
    if (r == 0.0 || r == 1.0) return r;
    const double i = r - 1.0;
    return -1.0 * std::pow(2.0, 10.0 * i) * std::sin((i - kShift) * (2.0 * std::numbers::pi) / kPeriod);
}

double easeOutElastic(double r)
{
    if (r == 0.0 || r == 1.0) return r;
    return std::pow(2.0, -10.0 * r) * std::sin((r - kShift) * (2.0 * std::numbers::pi) / kPeriod) + 1.0;
}

double easeOutBounce(double r)
{
    constexpr double s = 7.5625;
    constexpr double p = 2.75;
    // Since s is p squared, this arc reaches 1 at r = 1 / p. Each later arc is centred between its
    // limits and touches 1 at both, with a shallower dip each time: r = 0.5 lies in the second and
    // gives about 0.7656.
    if (r < 1.0 / p) return s * r * r;
    if (r < 2.0 / p) {
        r -= 1.5 / p;
        return s * r * r + 0.75;
    }
    if (r < 2.5 / p) {
        r -= 2.25 / p;
        return s * r * r + 0.9375;
    }
    r -= 2.625 / p;
    return s * r * r + 0.984375;
}

double easeInBounce(double r)
{
    return 1.0 - easeOutBounce(1.0 - r);
}

using Registry = std::vector<std::pair<std::string, Transitions::Curve>>;

Registry& registry()
{
    // Built once, on the first call; the reference handed out lets later registrations change this
    // same list.
    static Registry curves = [] {
        Registry r;
        const std::pair<const char*, double (*)(double)> builtIn[] = {
            {Transitions::LINEAR, &linear},
            {Transitions::EASE_IN, &easeIn},
            {Transitions::EASE_OUT, &easeOut},
            {Transitions::EASE_IN_OUT, &combined<easeIn, easeOut>},
            {Transitions::EASE_OUT_IN, &combined<easeOut, easeIn>},
            {Transitions::EASE_IN_BACK, &easeInBack},
            {Transitions::EASE_OUT_BACK, &easeOutBack},
            {Transitions::EASE_IN_OUT_BACK, &combined<easeInBack, easeOutBack>},
            {Transitions::EASE_OUT_IN_BACK, &combined<easeOutBack, easeInBack>},
            {Transitions::EASE_IN_ELASTIC, &easeInElastic},
            {Transitions::EASE_OUT_ELASTIC, &easeOutElastic},
            {Transitions::EASE_IN_OUT_ELASTIC, &combined<easeInElastic, easeOutElastic>},
            {Transitions::EASE_OUT_IN_ELASTIC, &combined<easeOutElastic, easeInElastic>},
            {Transitions::EASE_IN_BOUNCE, &easeInBounce},
            {Transitions::EASE_OUT_BOUNCE, &easeOutBounce},
            {Transitions::EASE_IN_OUT_BOUNCE, &combined<easeInBounce, easeOutBounce>},
            {Transitions::EASE_OUT_IN_BOUNCE, &combined<easeOutBounce, easeInBounce>},
        };
        for (const auto& [name, fn] : builtIn) r.emplace_back(name, Transitions::Curve(fn));
        return r;
    }();
    return curves;
}

} // namespace

Transitions::Curve Transitions::getTransition(std::string_view name)
{
    for (const auto& [n, curve] : registry()) {
        if (n == name) return curve;
    }
    // An unknown name is no error here: the caller gets a default-constructed Curve.
    return {};
}

void Transitions::registerTransition(std::string_view name, Curve curve)
{
    for (auto& [n, c] : registry()) {
        if (n == name) {
            // Replacing in place keeps each name unique, and lets a built-in curve be overridden
            // too.
            c = std::move(curve);
            return;
        }
    }
    registry().emplace_back(std::string(name), std::move(curve));
}

} // namespace engine::animation
