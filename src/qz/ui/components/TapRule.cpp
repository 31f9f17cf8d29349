/*
 * Judges a touch one event at a time, keeping nothing itself: the progress between calls sits in
 * the three variables the caller passes by reference, so the same three must come back for the
 * whole gesture.
 */
#include "qz/ui/components/TapRule.h"

#include "engine/events/Touch.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"

#include <cmath>

namespace qz::ui::components {

namespace {

// A "moved" further sideways than this gives the touch up.
constexpr double kGiveUp = 10;

} // namespace

bool TapRule::follow(engine::events::TouchEvent& event, const engine::display::DisplayObject& stage,
                     std::int32_t& touchPointID, bool& hasScrolled, std::optional<base::Point>& begin, double endBelow)
{
    using engine::events::TouchPhase;
    const auto touch = event.getTouch(&stage);
    if (!touch) return false;
    const double x = touch->globalX();
    if (touch->phase() == TouchPhase::BEGAN) {
        begin = base::Point(x, touch->globalY());
        touchPointID = touch->id();
        hasScrolled = false;
    } else if (touch->phase() == TouchPhase::MOVED) {
        // The limit itself is still allowed: from a start at x 100, 110 keeps the touch and 111
        // drops it.
        if (begin && std::abs(begin->x - x) > kGiveUp) {
            touchPointID = -1;
            begin.reset();
        }
    } else if (touch->phase() == TouchPhase::ENDED && touch->id() == touchPointID) {
        touchPointID = -1;
        // Strictly below: with endBelow 8 and a start at 100, a release at 107 is a tap and one at
        // 108 is not.
        const bool tap = !hasScrolled && begin && std::abs(begin->x - x) < endBelow;
        begin.reset();
        if (tap) event.stopPropagation();
        return tap;
    }
    return false;
}

} // namespace qz::ui::components
