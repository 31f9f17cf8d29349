#include "kit/core/ValidationQueue.h"

#include "engine/animation/Juggler.h"
#include "kit/core/CurrentEngine.h"
#include "kit/core/KitControl.h"

#include <algorithm>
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
}

ValidationQueue::~ValidationQueue()
{
    clear();
}

void ValidationQueue::clear()
{
    // Controls that outlive this queue must be queueable again by the next one.
    for (std::size_t i = _head; i < _queue.size(); ++i) {
        if (_queue[i]) --_queue[i]->_queuedCount;
    }
    _queue.clear();
    _head = 0;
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
        insert(_delayedQueue, 0, control, false);
    } else {
        insert(_queue, _head, control, true);
    }
}

void ValidationQueue::insert(std::vector<std::shared_ptr<KitControl>>& list, std::size_t from,
                             const std::shared_ptr<KitControl>& control, bool isCurrent)
{
    if (isCurrent && control->numChildren() == 0) {
        // A control without children stops the walk only at itself: it is either waiting
        // already or goes to the end.
        if (control->_queuedCount > 0) return;
        list.push_back(control);
        ++control->_queuedCount;
        return;
    }
    std::size_t i = from;
    for (; i < list.size(); ++i) {
        const KitControl* entry = list[i].get();
        if (entry == control.get() && isCurrent) return; // already waiting
        if (control->contains(entry)) break;             // the container goes before its descendant
    }
    list.insert(list.begin() + std::ptrdiff_t(i), control);
    if (isCurrent) ++control->_queuedCount;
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
            q._isValidating = false;
        }
    } endPass{*this};

    while (_head < _queue.size()) {
        std::shared_ptr<KitControl> control = std::move(_queue[_head]);
        ++_head;
        --control->_queuedCount;
        if (control->_validationPass != pass) {
            control->_validationPass = pass;
            control->_validationsInPass = 0;
        }
        if (control->_validationsInPass >= kMaxValidationsPerPass) {
            // Drawn often enough this frame: the rest waits for the next one.
            if (std::find(_delayedQueue.begin(), _delayedQueue.end(), control) == _delayedQueue.end()) {
                insert(_delayedQueue, 0, control, false);
            }
            continue;
        }
        ++control->_validationsInPass;
        control->validate();
    }
    _queue.clear();
    _head = 0;
    std::swap(_queue, _delayedQueue);
    for (const auto& control : _queue) ++control->_queuedCount;
}

} // namespace kit::core
