#pragma once
// Delayed and repeating calls on the loop, and the millisecond clock.
//
//   auto id = platform::setTimeout([&] { ... }, 250);
//   platform::setInterval(base::Callback<void(int)>(this, &Page::tick), 1000, step);
//
// Ids are unsigned, start at 1 and are never reused in a run; clearing an unknown or finished id
// does nothing, and `clearTimeout` and `clearInterval` each clear either kind. The arguments are
// copied when the call is set up and passed on every call; the callback may take fewer of them.
// A call whose callback's object is gone is dropped. See TimerQueue for the order of calls.
#include "base/Callback.h"
#include "base/Error.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace platform {

namespace timers_detail {
std::uint32_t schedule(std::shared_ptr<const base::CallbackTarget> identity, std::function<void()> call,
                       double delayMs, bool repeat);

template <class... Args>
std::uint32_t make(base::Callback<void(Args...)> callback, double delayMs, bool repeat, Args... args)
{
    if (!callback) throw base::TypeError("Parameter closure must be non-null.", 2007);
    auto identity = callback.target();
    return schedule(
        std::move(identity), [callback = std::move(callback), ... args = std::move(args)] { callback(args...); },
        delayMs, repeat);
}
} // namespace timers_detail

// Calls `callback(args...)` once, `delayMs` from now (negative or non-finite: 0, which still
// waits for the next loop turn).
template <class... Args>
std::uint32_t setTimeout(std::type_identity_t<base::Callback<void(Args...)>> callback, double delayMs, Args... args)
{
    return timers_detail::make<Args...>(std::move(callback), delayMs, false, std::move(args)...);
}

// Calls `callback(args...)` every `delayMs` until cleared.
template <class... Args>
std::uint32_t setInterval(std::type_identity_t<base::Callback<void(Args...)>> callback, double delayMs, Args... args)
{
    return timers_detail::make<Args...>(std::move(callback), delayMs, true, std::move(args)...);
}

void clearTimeout(std::uint32_t id);
void clearInterval(std::uint32_t id);

// Whole milliseconds since the run started, on the loop's clock.
std::int32_t getTimer();

} // namespace platform
