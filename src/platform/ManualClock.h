#pragma once
// A clock that moves only when told to, for tests and stepped headless runs. Starts at 0.
#include "platform/Clock.h"

namespace platform {

class ManualClock : public Clock {
public:
    double now() const override { return now_; }
    bool isManual() const override { return true; }

    // Moves the time forward by `ms`; negative and non-finite amounts are ignored.
    void advance(double ms);
    // Moves the time forward to `ms`; a time in the past (or not finite) is ignored.
    void advanceTo(double ms);

private:
    double now_ = 0.0;
};

} // namespace platform
