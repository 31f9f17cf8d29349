#pragma once
// A runtime timer: dispatches TimerEvent "timer" every `delay` milliseconds and, when the last of
// `repeatCount` ticks has been dispatched (0: never), stops and dispatches "timerComplete".
//
// A running timer is held by the loop, so it keeps running when nothing else holds it; `stop`
// lets it go. A timer that fell behind ticks once on the next turn, without replaying the ticks it
// missed. Make timers with `base::make<Timer>(...)`.
#include "platform/EventDispatcher.h"

#include <cstdint>
#include <memory>

namespace platform {

class TimerQueue;

class Timer : public EventDispatcher {
public:
    // RangeError when `delayMs` is negative or not finite.
    explicit Timer(double delayMs, int repeatCount = 0);
    ~Timer() override;

    double delay() const { return delay_; }
    // RangeError when negative or not finite. A running timer starts its interval again with the
    // new delay, keeping its count.
    void setDelay(double delayMs);
    int repeatCount() const { return repeatCount_; }
    // A running timer that has already ticked that often stops (without "timerComplete").
    void setRepeatCount(int count);
    int currentCount() const { return currentCount_; }
    bool running() const { return id_ != 0; }

    void start();
    void stop();
    // Stops and sets the count back to 0.
    void reset();

private:
    void tick();

    double delay_;
    int repeatCount_;
    int currentCount_ = 0;
    std::uint32_t id_ = 0; // in the queue, while running
    std::weak_ptr<TimerQueue> queue_;
    std::uint64_t generation_ = 0; // changes on every start and stop
};

} // namespace platform
