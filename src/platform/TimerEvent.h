#pragma once
// The events of a `Timer`: "timer" on every tick, "timerComplete" after the last one.
#include "platform/Event.h"

namespace platform {

class TimerEvent : public Event {
public:
    static constexpr const char* TIMER = "timer";
    static constexpr const char* TIMER_COMPLETE = "timerComplete";

    explicit TimerEvent(std::string type, bool bubbles = false, bool cancelable = false);

    std::unique_ptr<Event> clone() const override;
    std::string toString() const override;
};

} // namespace platform
