#pragma once
// The monotonic system clock, counted from the moment the clock was made.
#include "platform/Clock.h"

#include <cstdint>

namespace platform {

class RealClock : public Clock {
public:
    RealClock();
    double now() const override;

private:
    std::int64_t startNs_;
};

} // namespace platform
