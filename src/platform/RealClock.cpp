/*
 * Reads the steady clock in nanoseconds and returns the time since construction in fractional
 * milliseconds, unaffected by changes to the wall clock.
 */
#include "platform/RealClock.h"

#include <chrono>

namespace platform {

namespace {
std::int64_t monotonicNs()
{
    using namespace std::chrono;
    return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
}
} // namespace

RealClock::RealClock() : startNs_(monotonicNs()) {}

double RealClock::now() const { return double(monotonicNs() - startNs_) / 1e6; }

} // namespace platform
