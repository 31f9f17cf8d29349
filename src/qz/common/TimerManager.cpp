/*
 * Runs registered callbacks from one platform timer, which exists only between add() and
 * stopTimer(). Each tick walks a copy of the list, so callbacks may call add() and remove()
 * freely; the `removed` mark on the shared TimerData tells that copy which entries have left the
 * list meanwhile.
 */
#include "qz/common/TimerManager.h"

#include "platform/Timer.h"
#include "platform/TimerEvent.h"
#include "qz/common/Services.h"
#include "qz/common/TimerData.h"

#include <algorithm>

namespace qz::common {

TimerManager& TimerManager::getInstance()
{
    return Services::get<TimerManager>();
}

TimerManager::TimerManager()
{
    Services::admit<TimerManager>("#QZError 2.Only one TimerManager is allowed!");
}

TimerManager::~TimerManager()
{
    stopTimer();
}

void TimerManager::add(const Function& callback, bool noImmediate, std::int32_t ticks)
{
    // May empty the list and stop the timer, so it has to come before the timer check below, which
    // then starts a new one.
    dropDead();
    if (auto found = isExist(callback)) {
        found->delay = ticks;
        // The tick tests for equality, so a kept count could already lie past a shorter period:
        // count 4 with a new period of 3 would never match.
        found->delayCount = 0;
    } else {
        auto data = base::make<TimerData>();
        data->fun = callback;
        data->delay = ticks;
        data->index = index_++;
        vec_.push_back(std::move(data));
    }
    // This call does not touch the count: with 10 ticks, the callback runs now and again on the
    // tenth tick.
    if (!noImmediate) callback();
    if (!timer_) {
        timer_ = base::make<platform::Timer>(TICK_MS, 0);
        timer_->addEventListener(platform::TimerEvent::TIMER, platform::EventDispatcher::Listener(this, &TimerManager::onTimer));
        timer_->start();
    }
}

void TimerManager::remove(const Function& callback)
{
    auto it = std::find_if(vec_.begin(), vec_.end(), [&](const auto& d) { return d->fun == callback; });
    if (it != vec_.end()) {
        (*it)->removed = true;
        // Erasing does not destroy the entry while a running tick's copy still shares it, hence
        // the mark set first.
        vec_.erase(it);
    }
    if (vec_.empty()) stopTimer();
}

std::shared_ptr<TimerData> TimerManager::isExist(const Function& callback) const
{
    for (const auto& d : vec_) {
        if (d->fun == callback) return d;
    }
    return nullptr;
}

void TimerManager::onTimer(platform::Event&)
{
    // The registrations as the tick began; the list itself may change under the callbacks.
    const std::vector<std::shared_ptr<TimerData>> tick = vec_;
    for (const auto& d : tick) {
        if (d->removed) continue;
        if (++d->delayCount == d->delay) {
            // Reset before the call, so that a callback that throws still starts a new period; a
            // count left at the period would step past it.
            d->delayCount = 0;
            d->fun();
        }
    }
    dropDead();
}

void TimerManager::dropDead()
{
    const auto dead = std::remove_if(vec_.begin(), vec_.end(), [](const auto& d) {
        if (d->fun.alive()) return false;
        // Needed because a callback can reach this through add() in the middle of a tick.
        d->removed = true;
        return true;
    });
    if (dead == vec_.end()) return;
    vec_.erase(dead, vec_.end());
    if (vec_.empty()) stopTimer();
}

void TimerManager::stopTimer()
{
    if (!timer_) return;
    timer_->stop();
    timer_->removeEventListener(platform::TimerEvent::TIMER, platform::EventDispatcher::Listener(this, &TimerManager::onTimer));
    timer_.reset();
}

} // namespace qz::common
