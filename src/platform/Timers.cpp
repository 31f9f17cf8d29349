/*
 * Forwards scheduling, clearing and time reads to the timer queue and clock of the loop instance.
 */
#include "platform/Timers.h"

#include "base/Numbers.h"
#include "platform/Clock.h"
#include "platform/Loop.h"
#include "platform/TimerQueue.h"

namespace platform {

std::uint32_t timers_detail::schedule(std::shared_ptr<const base::CallbackTarget> identity,
                                      std::function<void()> call, double delayMs, bool repeat)
{
    // The null keepAlive adds no hold on a runtime object beyond what the call and its identity
    // carry themselves.
    return Loop::instance().timers()->add(delayMs, repeat, TimerQueue::Task{std::move(identity), std::move(call), nullptr});
}

void clearTimeout(std::uint32_t id) { Loop::instance().timers()->remove(id); }
void clearInterval(std::uint32_t id) { Loop::instance().timers()->remove(id); }

std::int32_t getTimer() { return base::toInt32(Loop::instance().clock().now()); }

} // namespace platform
