/*
 * Keeps one listener list per event type, ordered by falling priority, behind a shared pointer to
 * const. Adding, removing and sweeping build a new vector and swap the pointer, so a pass that
 * holds the old pointer goes on undisturbed. dispatchEvent readies the event and hands it to
 * callListeners, which runs the listeners of one phase and then lets dropDead clear out those
 * whose object is gone. Removing or sweeping the last listener also erases the type's map entry.
 */
#include "platform/EventDispatcher.h"

#include "base/Error.h"
#include "platform/Event.h"

#include <algorithm>

namespace platform {

EventDispatcher::EventDispatcher() = default;
EventDispatcher::~EventDispatcher() = default;

void EventDispatcher::addEventListener(const std::string& type, Listener listener, bool useCapture, int priority,
                                       bool useWeakReference)
{
    if (!listener) throw base::TypeError("Parameter listener must be non-null.", 2007);
    auto next = std::make_shared<List>();
    if (auto it = listeners_.find(type); it != listeners_.end()) {
        next->reserve(it->second->size() + 1);
        for (const Entry& e : *it->second) {
            // Returning here throws away the half-built copy; the stored list has not been
            // touched.
            if (e.useCapture == useCapture && e.listener == listener) return; // already there: unchanged
            if (e.listener.alive()) next->push_back(e);
        }
    }
    // After every entry of the same or a higher priority.
    auto at = std::find_if(next->begin(), next->end(), [&](const Entry& e) { return e.priority < priority; });
    // With priorities 5, 0, 0 in the list, a new 3 goes before the first 0 and a new 0 goes to the
    // end.
    next->insert(at, Entry{std::move(listener), useCapture, priority});
    listeners_[type] = std::move(next);
}

void EventDispatcher::removeEventListener(const std::string& type, const Listener& listener, bool useCapture)
{
    auto it = listeners_.find(type);
    if (it == listeners_.end()) return;
    const List& now = *it->second;
    auto hit = std::find_if(now.begin(), now.end(),
                            [&](const Entry& e) { return e.useCapture == useCapture && e.listener == listener; });
    if (hit == now.end()) return;
    if (now.size() == 1) {
        // `now` and `hit` refer into the list that may die with this entry, so nothing may use
        // them afterwards.
        listeners_.erase(it);
        return;
    }
    auto next = std::make_shared<List>();
    next->reserve(now.size() - 1);
    for (auto e = now.begin(); e != now.end(); ++e) {
        if (e != hit) next->push_back(*e);
    }
    it->second = std::move(next);
}

bool EventDispatcher::hasEventListener(const std::string& type) const
{
    auto it = listeners_.find(type);
    return it != listeners_.end() && !it->second->empty();
}

bool EventDispatcher::willTrigger(const std::string& type) const { return hasEventListener(type); }

bool EventDispatcher::dispatchEvent(Event& event)
{
    if (event.dispatched_) {
        // The caller's event is left as it was: what listeners do to the copy shows only in the
        // return value.
        std::unique_ptr<Event> copy = event.clone();
        return dispatchEvent(*copy);
    }
    auto self = sharedAs<base::Object>(); // a listener may drop the last other reference
    event.dispatched_ = true;
    event.target_ = {this, lifetimeToken()};
    event.phase_ = Event::AT_TARGET;
    // Only listeners added without `useCapture` run here; capture listeners need a call with true.
    callListeners(event, false);
    return !event.isDefaultPrevented();
}

void EventDispatcher::callListeners(Event& event, bool capturePhase)
{
    auto it = listeners_.find(event.type());
    if (it == listeners_.end()) return;
    // Holds the list alive while listeners add or remove others, which may replace or erase the
    // map entry behind `it`.
    std::shared_ptr<const List> snapshot = it->second;
    event.currentTarget_ = {this, lifetimeToken()};

    // Dead listeners are swept after the pass, also when a listener throws.
    struct Sweep {
        EventDispatcher* self;
        const std::string& type;
        ~Sweep()
        {
            // An exception leaving a destructor would end the program.
            try {
                self->dropDead(type);
            } catch (...) {
                // Out of memory while sweeping: the dead entries stay until the next change.
            }
        }
    } sweep{this, event.type()};

    for (const Entry& e : *snapshot) {
        // Checked just before each call, because an earlier listener may have destroyed a later
        // one's object.
        if (e.useCapture != capturePhase || !e.listener.alive()) continue;
        e.listener(event);
        if (event.isImmediatePropagationStopped()) break;
    }
}

void EventDispatcher::dropDead(const std::string& type)
{
    auto it = listeners_.find(type);
    if (it == listeners_.end()) return;
    const List& now = *it->second;
    // With nothing dead, the usual case, no new list is allocated.
    if (std::all_of(now.begin(), now.end(), [](const Entry& e) { return e.listener.alive(); })) return;
    auto next = std::make_shared<List>();
    for (const Entry& e : now) {
        if (e.listener.alive()) next->push_back(e);
    }
    if (next->empty()) {
        listeners_.erase(it);
    } else {
        it->second = std::move(next);
    }
}

} // namespace platform
