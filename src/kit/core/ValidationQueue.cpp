#include "kit/core/ValidationQueue.h"

#include "engine/animation/Juggler.h"
#include "kit/core/CurrentEngine.h"
#include "kit/core/KitControl.h"

#include <utility>

namespace kit::core {

namespace {

std::shared_ptr<ValidationQueue>& theInstance()
{
    static std::shared_ptr<ValidationQueue> queue = base::make<ValidationQueue>();
    return queue;
}

} // namespace

// Room for the controls a frame usually validates, made with the queue in both lists (they trade
// places after each pass), so that a frame queueing more than ever before is rare.
constexpr std::size_t kQueueRoom = 32;

ValidationQueue::ValidationQueue()
{
    _queue.reserve(kQueueRoom);
    _delayedQueue.reserve(kQueueRoom);
    _ancestors.reserve(kQueueRoom);
}

ValidationQueue::~ValidationQueue()
{
    clear();
}

void ValidationQueue::clear()
{
    // Controls that outlive this queue must be queueable again by the next one.
    for (std::size_t i = _head; i < _queue.size(); ++i) {
        if (_queue[i]) _queue[i]->_queueSlot = KitControl::kNotQueued;
    }
    _queue.clear();
    _head = 0;
    _pending = 0;
    _delayedQueue.clear();
}

const std::shared_ptr<ValidationQueue>& ValidationQueue::instance()
{
    return theInstance();
}

void ValidationQueue::resetInstance()
{
    theInstance()->clear();
    theInstance() = base::make<ValidationQueue>();
}

void ValidationQueue::addControl(const std::shared_ptr<KitControl>& control, bool delay)
{
    if (!control) return;
    if (const auto juggler = CurrentEngine::juggler(); juggler && juggler != _juggler.lock()) {
        _juggler = juggler;
        if (auto self = sharedAs<ValidationQueue>()) juggler->add(std::move(self));
    }
    if (_isValidating && delay) {
        _delayedQueue.push_back(control);
        return;
    }
    if (control->_queueSlot != KitControl::kNotQueued) return; // already waiting
    control->_queueSlot = _queue.size();
    _queue.push_back(control);
    ++_pending;
}

std::shared_ptr<KitControl> ValidationQueue::takeOut(KitControl& control)
{
    std::shared_ptr<KitControl> taken = std::move(_queue[control._queueSlot]);
    control._queueSlot = KitControl::kNotQueued;
    --_pending;
    return taken;
}

void ValidationQueue::renumber(std::size_t from)
{
    for (std::size_t i = from; i < _queue.size(); ++i) {
        auto& entry = _queue[i];
        if (!entry) continue;
        if (entry->_queueSlot != KitControl::kNotQueued) {
            entry.reset(); // waiting already, further up
            continue;
        }
        entry->_queueSlot = i;
        ++_pending;
    }
}

void ValidationQueue::takeTurn(std::shared_ptr<KitControl> control, std::uint64_t pass)
{
    // A container goes before its queued descendants: those of the control's ancestors that wait
    // take their turns now, the outermost first. Nothing to look for when nothing else waits.
    _ancestors.clear();
    if (_pending > 0) {
        for (engine::display::DisplayObjectContainer* p = control->parent(); p; p = p->parent()) {
            ++_visits;
            auto* ancestor = dynamic_cast<KitControl*>(p);
            if (ancestor && ancestor->_queueSlot != KitControl::kNotQueued)
                _ancestors.push_back(_queue[ancestor->_queueSlot]);
        }
    }
    try {
        for (std::size_t i = _ancestors.size(); i-- > 0;) {
            KitControl& ancestor = *_ancestors[i];
            // An outer one's draw may have validated it; its entry still waits, and goes now.
            if (ancestor._queueSlot != KitControl::kNotQueued) validateInPass(takeOut(ancestor), pass);
        }
    } catch (...) {
        // The control has not had its turn: it waits first among the untried ones.
        if (control->_queueSlot == KitControl::kNotQueued) {
            _queue.insert(_queue.begin() + std::ptrdiff_t(_head), control);
            ++_pending; // its place is written as the pass ends
        }
        throw;
    }
    _ancestors.clear();
    validateInPass(control, pass);
}

void ValidationQueue::validateInPass(const std::shared_ptr<KitControl>& control, std::uint64_t pass)
{
    if (control->_validationPass != pass) {
        control->_validationPass = pass;
        control->_validationsInPass = 0;
    }
    if (control->_validationsInPass >= kMaxValidationsPerPass) {
        // Drawn often enough this frame: the rest waits for the next one.
        _delayedQueue.push_back(control);
        return;
    }
    ++control->_validationsInPass;
    control->validate();
}

void ValidationQueue::advanceTime(double)
{
    const auto self = sharedAs<ValidationQueue>(); // a control may reset the program's queue
    _isValidating = true;
    const std::uint64_t pass = ++_pass;
    struct EndPass {
        ValidationQueue& q;
        ~EndPass()
        {
            // A draw() that throws leaves the untried controls for the next pass.
            q._queue.erase(q._queue.begin(), q._queue.begin() + std::ptrdiff_t(q._head));
            q._head = 0;
            for (std::size_t i = 0; i < q._queue.size(); ++i) {
                if (q._queue[i]) q._queue[i]->_queueSlot = i;
            }
            q._ancestors.clear();
            q._isValidating = false;
        }
    } endPass{*this};

    while (_head < _queue.size()) {
        std::shared_ptr<KitControl> control = std::move(_queue[_head]);
        ++_head;
        if (!control) continue; // its turn came with a descendant's
        control->_queueSlot = KitControl::kNotQueued;
        --_pending;
        takeTurn(std::move(control), pass);
    }
    _queue.clear();
    _head = 0;
    std::swap(_queue, _delayedQueue);
    renumber(0);
}

} // namespace kit::core
