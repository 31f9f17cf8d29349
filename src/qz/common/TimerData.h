#pragma once
// One registration of the shared timer: a callback called every `delay` ticks of 100 ms.
#include "base/Callback.h"
#include "base/Object.h"

#include <cstdint>

namespace qz::common {

class TimerData : public base::Object {
public:
    // The registration number, from the manager's counter.
    std::int32_t index = 0;
    // Period in ticks.
    std::int32_t delay = 0;
    // Ticks counted since the last call.
    std::int32_t delayCount = 0;
    base::Callback<void()> fun;
    // Set when the registration is removed, so a tick already under way passes it by.
    bool removed = false;
};

} // namespace qz::common
