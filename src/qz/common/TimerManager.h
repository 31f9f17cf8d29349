#pragma once
// The one shared 100 ms timer of the client. Countdowns and periodic refreshes register a callback
// with a period in ticks; on every tick each registration counts one more and its callback is
// called when the count reaches the period. The platform timer is made and started by the first
// registration and stopped by the removal that empties the list.
//
// A tick works on the registrations as they were when it began: one added during the tick waits
// for the next, one removed during it is not called, and every other one is counted exactly once,
// even when a callback removes itself or another. Registrations whose callback's object is gone
// are dropped when adding and after each tick. Callbacks compare by identity (base::Callback).
//
// A service (qz/common/Services.h): made by getInstance(); any other construction throws
// "#QZError 2.Only one TimerManager is allowed!".
#include "base/Callback.h"
#include "base/Object.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {
class Event;
class Timer;
} // namespace platform

namespace qz::common {

class TimerData;

class TimerManager : public base::Object {
public:
    using Function = base::Callback<void()>;

    static constexpr double TICK_MS = 100;

    static TimerManager& getInstance();

    TimerManager();
    ~TimerManager() override;

    // Registers `callback` every `ticks` ticks (a period of 0 or less is never reached by the
    // timer). Adding a registered callback again sets its period and starts its count again, in
    // its place. Unless `noImmediate`, the callback is also called once at once.
    void add(const Function& callback, bool noImmediate, std::int32_t ticks);
    // Removes the registration of `callback`, if any; the list emptied, the timer stops.
    void remove(const Function& callback);
    // The registration of `callback`, or null.
    std::shared_ptr<TimerData> isExist(const Function& callback) const;

    // The registrations in the order they were first added.
    const std::vector<std::shared_ptr<TimerData>>& registrations() const { return vec_; }
    bool timerRunning() const { return timer_ != nullptr; }

private:
    void onTimer(platform::Event& event);
    void dropDead();
    void stopTimer();

    std::int32_t index_ = 0;
    std::shared_ptr<platform::Timer> timer_;
    std::vector<std::shared_ptr<TimerData>> vec_;
};

} // namespace qz::common
