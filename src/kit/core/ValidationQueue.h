#pragma once
// The one queue of the program that validates invalid controls, once per frame, as an
// animatable of the current engine's juggler (it joins the juggler of CurrentEngine on the first
// addControl that finds one, and never leaves it).
//
// Order: a container validates before any of its queued descendants; otherwise controls validate
// in the order in which they were queued, with no sorting by depth. Controls queued during a pass,
// including one that queues itself again, are validated in the same pass; the delayed list waits
// for the next frame.
//
// A pass ends: a control is validated at most kMaxValidationsPerPass times in one pass. Controls
// that keep invalidating each other beyond that wait for the next frame instead of spinning the
// frame for ever.
//
// Ownership: holds the queued controls until their turn.
#include "base/Object.h"
#include "engine/animation/IAnimatable.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine::animation {
class Juggler;
}

namespace kit::core {

class KitControl;

class ValidationQueue : public base::Object, public engine::animation::IAnimatable {
public:
    static constexpr std::int32_t kMaxValidationsPerPass = 10;

    ValidationQueue();
    ~ValidationQueue() override;

    // The program's queue.
    static const std::shared_ptr<ValidationQueue>& instance();
    // A new, empty queue for the program (tests). The old one stays wherever it was added.
    static void resetInstance();

    // True while a pass runs.
    bool isValidating() const { return _isValidating; }
    // Queues a control: into the delayed list when `delay` is on during a pass, else into the
    // current list (where a control already waiting is not queued twice).
    void addControl(const std::shared_ptr<KitControl>& control, bool delay);
    // One pass: validates every control of the current list, then makes the delayed list the
    // current one.
    void advanceTime(double time) override;

    // Controls waiting in the current list and in the delayed list.
    std::size_t pendingCount() const { return _queue.size() - _head; }
    std::size_t delayedCount() const { return _delayedQueue.size(); }

private:
    // Drops every queued control.
    void clear();
    void insert(std::vector<std::shared_ptr<KitControl>>& list, std::size_t from,
                const std::shared_ptr<KitControl>& control, bool isCurrent);

    std::weak_ptr<engine::animation::Juggler> _juggler;
    bool _isValidating = false;
    std::vector<std::shared_ptr<KitControl>> _delayedQueue;
    // The current list; entries before _head have had their turn in the running pass.
    std::vector<std::shared_ptr<KitControl>> _queue;
    std::size_t _head = 0;
    std::uint64_t _pass = 0;
};

} // namespace kit::core
