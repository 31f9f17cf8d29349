#include "engine/events/EventDispatcher.h"

#include "base/Error.h"
#include "engine/events/Event.h"
#include "engine/events/ListenersLive.h"
#include "engine/utils/ScopeExit.h"

#include <algorithm>
#include <atomic>

namespace engine::events {

namespace {

using Chain = std::vector<std::shared_ptr<EventDispatcher>>;

// Emptied bubble chains, reused so that a bubbling dispatch allocates nothing once warm.
std::vector<Chain>& bubbleChains()
{
    static std::vector<Chain> chains;
    return chains;
}

// A strong reference for the length of a dispatch. An object not held by a shared_ptr (or being
// destroyed) is kept alive by its owner; it gets a reference that owns nothing.
std::shared_ptr<EventDispatcher> hold(EventDispatcher* d)
{
    if (auto strong = d->weak_from_this().lock()) return std::static_pointer_cast<EventDispatcher>(strong);
    return std::shared_ptr<EventDispatcher>(std::shared_ptr<void>(), d);
}

std::atomic<std::int64_t> gListeners{0};

// The listeners held in a registry, gone ones not yet dropped included.
template <class Entries>
std::int64_t held(const Entries& entries)
{
    std::int64_t n = 0;
    if (entries) {
        for (const auto& e : *entries) n += std::int64_t(e.second->size());
    }
    return n;
}

// Keeps the process's count of listeners as a change of one registry goes.
template <class Entries>
struct Recount {
    const Entries& entries;
    std::int64_t was = held(entries);
    ~Recount() { gListeners.fetch_add(held(entries) - was, std::memory_order_relaxed); }
};
template <class Entries>
Recount(const Entries&) -> Recount<Entries>;

} // namespace

std::int64_t listenersLive()
{
    return gListeners.load(std::memory_order_relaxed);
}

EventDispatcher::~EventDispatcher()
{
    gListeners.fetch_sub(held(mEventListeners), std::memory_order_relaxed);
}

std::shared_ptr<const EventDispatcher::ListenerList>* EventDispatcher::find(std::string_view type) const
{
    if (!mEventListeners) return nullptr;
    for (auto& [t, list] : *mEventListeners) {
        if (t == type) return &list;
    }
    return nullptr;
}

void EventDispatcher::addEventListener(std::string_view type, Listener listener)
{
    if (!listener) return;
    const Recount recount{mEventListeners};
    if (!mEventListeners)
        mEventListeners = std::make_unique<std::vector<std::pair<std::string, std::shared_ptr<const ListenerList>>>>();
    for (auto& [t, list] : *mEventListeners) {
        if (t != type) continue;
        if (std::find(list->begin(), list->end(), listener) != list->end()) return;
        auto next = std::make_shared<ListenerList>();
        next->reserve(list->size() + 1);
        for (const auto& l : *list) {
            if (l.alive()) next->push_back(l); // entries whose object is gone are dropped here
        }
        next->push_back(std::move(listener));
        list = std::move(next);
        return;
    }
    mEventListeners->emplace_back(std::string(type), std::make_shared<const ListenerList>(1, std::move(listener)));
}

void EventDispatcher::removeEventListener(std::string_view type, const Listener& listener)
{
    if (!mEventListeners) return;
    const Recount recount{mEventListeners};
    for (auto& [t, list] : *mEventListeners) {
        if (t != type) continue;
        if (std::find(list->begin(), list->end(), listener) == list->end()) return;
        // A new list: a dispatch running over the old one goes on with it unchanged.
        auto next = std::make_shared<ListenerList>();
        next->reserve(list->size());
        for (const auto& l : *list) {
            if (!(l == listener)) next->push_back(l);
        }
        list = std::move(next);
        return;
    }
}

void EventDispatcher::removeEventListeners(std::string_view type)
{
    if (!mEventListeners) return;
    const Recount recount{mEventListeners};
    auto& entries = *mEventListeners;
    entries.erase(std::remove_if(entries.begin(), entries.end(), [&](const auto& e) { return e.first == type; }),
                  entries.end());
}

void EventDispatcher::removeEventListeners()
{
    const Recount recount{mEventListeners};
    mEventListeners.reset();
}

bool EventDispatcher::hasEventListener(std::string_view type) const
{
    const auto* list = find(type);
    return list && !(*list)->empty();
}

void EventDispatcher::dispatchEvent(Event* event)
{
    if (!event) throw base::ArgumentError("Event must not be null");
    const bool bubbles = event->bubbles();
    if (!bubbles && !find(event->type())) return;

    // Listeners may release this object; it stays valid until the dispatch ends.
    const std::shared_ptr<EventDispatcher> self = hold(this);
    // A dispatch from inside a listener hands the event back with its old target; that target is
    // checked first, since listeners may have released it meanwhile.
    EventDispatcher* previousTarget = event->target();
    std::shared_ptr<base::LifetimeToken> previousToken;
    if (previousTarget) previousToken = previousTarget->lifetimeToken();
    event->setTarget(this);
    utils::ScopeExit restore([&] {
        if (previousTarget && previousToken->object) event->setTarget(previousTarget);
    });

    if (bubbles && isDisplayObject()) {
        bubbleEvent(event);
    } else {
        invokeEvent(event);
    }
}

bool EventDispatcher::invokeEvent(Event* event)
{
    auto* entry = find(event->type());
    if (!entry || (*entry)->empty()) return false;
    // The list as it is now; adding and removing replace the stored list and leave this one be.
    const std::shared_ptr<const ListenerList> listeners = *entry;
    event->setCurrentTarget(this);

    bool sawDead = false;
    bool stop = false;
    for (const Listener& listener : *listeners) {
        if (!listener.alive()) {
            sawDead = true;
            continue;
        }
        // Only a listener that takes the data asks for it: some events make it on first read.
        static const base::Value noData;
        listener(event, listener.paramCount() >= 2 ? event->data() : noData);
        if (event->stopsImmediatePropagation()) {
            stop = true;
            break;
        }
    }
    if (!stop) stop = event->stopsPropagation();

    if (sawDead) {
        // Drop the entries whose object is gone, unless a listener replaced the list meanwhile.
        entry = find(event->type());
        if (entry && *entry == listeners) {
            auto next = std::make_shared<ListenerList>();
            for (const auto& l : *listeners) {
                if (l.alive()) next->push_back(l);
            }
            gListeners.fetch_sub(std::int64_t(listeners->size() - next->size()), std::memory_order_relaxed);
            *entry = std::move(next);
        }
    }
    return stop;
}

void EventDispatcher::bubbleEvent(Event* event)
{
    auto& pool = bubbleChains();
    Chain chain;
    if (!pool.empty()) {
        chain = std::move(pool.back());
        pool.pop_back();
    }
    utils::ScopeExit giveBack([&] {
        chain.clear();
        bubbleChains().push_back(std::move(chain));
    });

    // The chain is fixed before any listener runs: moving objects in the tree does not change
    // who receives this event, and every object in it stays alive until the dispatch ends.
    chain.push_back(hold(this));
    for (EventDispatcher* p = bubbleParent(); p; p = p->bubbleParent()) chain.push_back(hold(p));

    for (const auto& d : chain) {
        if (d->invokeEvent(event)) break;
    }
}

void EventDispatcher::dispatchEventWith(std::string_view type, bool bubbles, const base::Value& data)
{
    if (!bubbles && !hasEventListener(type)) return;
    std::shared_ptr<Event> event = Event::fromPool(type, bubbles, data);
    utils::ScopeExit giveBack([&] { Event::toPool(std::move(event)); });
    dispatchEvent(event.get());
}

} // namespace engine::events
