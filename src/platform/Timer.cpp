/*
 * Puts a repeating entry in the loop's queue whose call is tick, which counts, dispatches and ends
 * the run after the last count. A non-zero id marks the timer as running, and the queue is held
 * weakly. Each start and stop changes a generation number, by which tick sees whether a listener
 * altered the run during dispatch.
 */
#include "platform/Timer.h"

#include "base/Error.h"
#include "platform/Loop.h"
#include "platform/TimerEvent.h"
#include "platform/TimerQueue.h"

#include <cmath>
#include <exception>

namespace platform {

namespace {
void checkDelay(double delayMs)
{
    if (!std::isfinite(delayMs) || delayMs < 0.0)
        throw base::RangeError("The Timer delay specified is out of range.", 2066);
}
} // namespace

Timer::Timer(double delayMs, int repeatCount) : delay_(delayMs), repeatCount_(repeatCount)
{
    checkDelay(delayMs);
}

Timer::~Timer()
{
    if (id_ == 0) return;
    if (auto queue = queue_.lock()) queue->remove(id_);
}

void Timer::setDelay(double delayMs)
{
    checkDelay(delayMs);
    delay_ = delayMs;
    if (running()) {
        stop();
        start();
    }
}

void Timer::setRepeatCount(int count)
{
    repeatCount_ = count;
    if (running() && repeatCount_ > 0 && currentCount_ >= repeatCount_) stop();
}

void Timer::start()
{
    if (running()) return;
    std::shared_ptr<TimerQueue> queue = Loop::instance().timers();
    base::Callback<void()> onTick(this, &Timer::tick);
    TimerQueue::Task task{onTick.target(), [onTick] { onTick(); }, sharedAs<base::Object>()};
    id_ = queue->add(delay_, true, std::move(task));
    queue_ = queue;
    ++generation_;
}

void Timer::stop()
{
    if (!running()) return;
    const std::uint32_t id = id_;
    // Cleared before the removal, which may destroy this timer; the destructor then sees id 0 and
    // does not remove again.
    id_ = 0;
    ++generation_;
    if (auto queue = queue_.lock()) queue->remove(id); // may release the loop's hold on this timer
}

void Timer::reset()
{
    stop();
    currentCount_ = 0;
}

void Timer::tick()
{
    auto self = sharedAs<base::Object>(); // stopping releases the loop's hold
    ++currentCount_;
    const std::uint64_t generation = generation_;
    // Fixed before the listeners run: with a repeat count of 3, the third tick is last even if a
    // listener raises the count. Zero or less never ends.
    const bool last = repeatCount_ > 0 && currentCount_ >= repeatCount_;

    // The last tick stops the timer even when a listener throws, unless a listener already
    // stopped or restarted it.
    struct StopOnThrow {
        Timer* timer;
        bool last;
        std::uint64_t generation;
        // The count at entry is the baseline, so an exception already unwinding around this tick
        // is not taken for one thrown by a listener.
        int exceptions = std::uncaught_exceptions();
        ~StopOnThrow()
        {
            if (last && std::uncaught_exceptions() > exceptions && timer->generation_ == generation) timer->stop();
        }
    } stopOnThrow{this, last, generation};

    TimerEvent ev(TimerEvent::TIMER);
    dispatchEvent(ev);
    if (last && generation_ == generation) {
        stop();
        TimerEvent done(TimerEvent::TIMER_COMPLETE);
        dispatchEvent(done);
    }
}

} // namespace platform
