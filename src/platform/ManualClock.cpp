/*
 * Both moves can only raise the time, so `now()` never runs backwards between turns.
 */
#include "platform/ManualClock.h"

#include <cmath>

namespace platform {

void ManualClock::advance(double ms)
{
    if (std::isfinite(ms) && ms > 0.0) now_ += ms;
}

void ManualClock::advanceTo(double ms)
{
    if (std::isfinite(ms) && ms > now_) now_ = ms;
}

} // namespace platform
