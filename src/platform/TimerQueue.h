#pragma once
// The loop's timers: one-shot and repeating calls by deadline on the loop's clock.
//
// Ids are unsigned, start at 1 and are never reused while the queue lives. In one loop turn the
// queue runs the timers that were due when the turn began, earliest deadline first (ties in the
// order they were scheduled); a timer added or rescheduled during the turn waits for the next one,
// even with delay 0, so a zero-delay chain cannot starve the loop. A repeating timer keeps its
// cadence (deadline + delay) while it keeps up; when it fell a whole interval or more behind, it
// fires once and reschedules from now, without replaying the ticks it missed. A timer whose
// callback's object is gone is dropped instead of run. Each call is a delivery boundary: what it
// throws is traced and the next timer runs.
#include "base/Callback.h"
#include "base/Object.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <unordered_map>
#include <vector>

namespace platform {

class Clock;

class TimerQueue {
public:
    using Id = std::uint32_t;

    // What a timer runs.
    struct Task {
        // The callback's identity: the timer is dropped once its object is gone. Null: always
        // runs.
        std::shared_ptr<const base::CallbackTarget> identity;
        std::function<void()> call;
        // Held while the timer is scheduled (a running runtime timer is kept alive by the loop).
        std::shared_ptr<base::Object> keepAlive;
    };

    explicit TimerQueue(std::shared_ptr<Clock> clock);
    ~TimerQueue();
    TimerQueue(const TimerQueue&) = delete;
    TimerQueue& operator=(const TimerQueue&) = delete;

    // Schedules `task` `delayMs` from now (a negative or non-finite delay counts as 0).
    Id add(double delayMs, bool repeat, Task task);
    // False when no such timer is scheduled. Safe from inside any timer's call.
    bool remove(Id id);
    bool contains(Id id) const { return entries_.count(id) != 0; }
    std::size_t size() const { return entries_.size(); }

    // The earliest deadline, if any timer is scheduled.
    std::optional<double> nextDeadline() const;
    // Marks the start of a loop turn: what is scheduled from here on waits for the next turn.
    void beginTurn() { turnMark_ = nextSeq_; }
    // Runs the timers due now that were scheduled before the turn began.
    void runDue();

private:
    struct Key {
        double deadline;
        std::uint64_t seq;
        Id id;
        bool operator<(const Key& o) const
        {
            return deadline != o.deadline ? deadline < o.deadline : seq < o.seq;
        }
    };
    struct Entry {
        Key key;
        double delay;
        bool repeat;
        std::shared_ptr<const Task> task;
    };

    std::shared_ptr<Clock> clock_;
    std::set<Key> order_;
    std::unordered_map<Id, Entry> entries_;
    std::vector<Id> due_; // scratch, reused every turn
    Id nextId_ = 1;
    std::uint64_t nextSeq_ = 0;
    std::uint64_t turnMark_ = 0;
};

} // namespace platform
