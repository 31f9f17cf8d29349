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
// Cost: queueing a control is constant time, whatever the number waiting (a page that makes
// thousands of controls in one frame queues each in a step). The rule for containers is kept when
// a control's turn comes: the controls waiting among its ancestors take their turns first, the
// outermost first, which is the order the list would have had with each container put before its
// first queued descendant.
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
    // Queues a control: into the delayed list when `delay` is on during a pass, else at the end of
    // the current list (where a control already waiting is not queued twice).
    void addControl(const std::shared_ptr<KitControl>& control, bool delay);
    // One pass: validates every control of the current list, then makes the delayed list the
    // current one.
    void advanceTime(double time) override;

    // Controls waiting in the current list and in the delayed list.
    std::size_t pendingCount() const { return _pending; }
    std::size_t delayedCount() const { return _delayedQueue.size(); }
    // The entries and ancestors the queue has looked at since it was made (queueing looks at none;
    // a turn at the control's ancestors while others wait): what the queue's work grows with, for
    // tests and benchmarks to count.
    std::uint64_t visits() const { return _visits; }

private:
    // Drops every queued control.
    void clear();
    // The turn of a control taken from the current list: first those of its ancestors that wait
    // there, the outermost first, then its own.
    void takeTurn(std::shared_ptr<KitControl> control, std::uint64_t pass);
    // Validates the control, or sends it to the delayed list when it was validated often enough in
    // this pass.
    void validateInPass(const std::shared_ptr<KitControl>& control, std::uint64_t pass);
    // Takes the control's waiting entry out of the current list.
    std::shared_ptr<KitControl> takeOut(KitControl& control);
    // Records where each control of the current list waits, from `from` on; a second entry of a
    // control (the delayed list keeps them) is dropped.
    void renumber(std::size_t from);

    std::weak_ptr<engine::animation::Juggler> _juggler;
    bool _isValidating = false;
    std::vector<std::shared_ptr<KitControl>> _delayedQueue;
    // The current list, in the order of queueing; entries before _head have had their turn in the
    // running pass, and an entry whose turn was taken early (an ancestor's) is null.
    std::vector<std::shared_ptr<KitControl>> _queue;
    std::size_t _head = 0;
    std::size_t _pending = 0; // entries waiting in the current list
    std::uint64_t _visits = 0;
    std::uint64_t _pass = 0;
    std::vector<std::shared_ptr<KitControl>> _ancestors; // scratch of takeTurn
};

} // namespace kit::core
