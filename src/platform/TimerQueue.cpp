#include "platform/TimerQueue.h"

#include "platform/Clock.h"
#include "platform/Loop.h"

#include <cmath>

namespace platform {

TimerQueue::TimerQueue(std::shared_ptr<Clock> clock) : clock_(std::move(clock)) {}

TimerQueue::~TimerQueue()
{
    // Tasks may hold the last reference to objects whose destructors reach back for this queue
    // through a weak handle; empty the tables before they go.
    auto entries = std::move(entries_);
    entries_.clear();
    order_.clear();
}

TimerQueue::Id TimerQueue::add(double delayMs, bool repeat, Task task)
{
    const double delay = std::isfinite(delayMs) && delayMs > 0.0 ? delayMs : 0.0;
    Id id = nextId_++;
    if (nextId_ == 0) nextId_ = 1; // after four billion timers; ids still in use are never 0
    Key key{clock_->now() + delay, nextSeq_++, id};
    order_.insert(key);
    entries_.emplace(id, Entry{key, delay, repeat, std::make_shared<const Task>(std::move(task))});
    return id;
}

bool TimerQueue::remove(Id id)
{
    auto it = entries_.find(id);
    if (it == entries_.end()) return false;
    std::shared_ptr<const Task> task = std::move(it->second.task); // released after the tables
    order_.erase(it->second.key);
    entries_.erase(it);
    return true;
}

std::optional<double> TimerQueue::nextDeadline() const
{
    if (order_.empty()) return std::nullopt;
    return order_.begin()->deadline;
}

void TimerQueue::runDue()
{
    const double now = clock_->now();
    due_.clear();
    for (const Key& k : order_) {
        if (k.deadline > now) break;
        if (k.seq < turnMark_) due_.push_back(k.id);
    }
    for (std::size_t i = 0; i < due_.size(); ++i) {
        auto it = entries_.find(due_[i]);
        if (it == entries_.end()) continue; // cleared by an earlier call in this turn
        Entry& e = it->second;
        if (e.key.seq >= turnMark_) continue;
        std::shared_ptr<const Task> task = e.task;
        if (task->identity && !task->identity->alive()) {
            remove(e.key.id);
            continue;
        }
        if (e.repeat) {
            double next = e.key.deadline + e.delay;
            if (next <= now) next = now + e.delay; // fell behind: no replay of missed ticks
            auto node = order_.extract(e.key);
            e.key.deadline = next;
            e.key.seq = nextSeq_++;
            node.value() = e.key;
            order_.insert(std::move(node));
        } else {
            remove(e.key.id);
        }
        try {
            task->call();
        } catch (...) {
            Loop::reportUncaught("a timer");
        }
    }
}

} // namespace platform
