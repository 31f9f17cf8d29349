#pragma once
// The display engine's listener registry, base of every display object, animatable, control and
// collection of the engine and the control kit.
//
// Listeners are callbacks taking nothing, the event, or the event and its data; a callback made
// from an object and a member equals any other made from the same pair, so it can be removed with
// a fresh one. Each type's listeners are an immutable list replaced on every change: a dispatch
// iterates the list it started with, so listeners added during it are not called in it, and
// listeners removed during it may still be (callbacks whose object is gone do nothing).
//
// A bubbling event climbs the chain of display parents, fixed before the first listener runs.
// The chain holds every object in it, so objects released by a listener live until the dispatch
// ends.
#include "base/Callback.h"
#include "base/Object.h"
#include "base/Value.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::events {

class Event;

class EventDispatcher : public base::Object {
public:
    using Listener = base::Callback<void(Event*, const base::Value&)>;
    using ListenerList = std::vector<Listener>;

    EventDispatcher() = default;
    ~EventDispatcher() override;

    // Registers a listener; one already registered for the type is not added twice.
    void addEventListener(std::string_view type, Listener listener);
    // Unregisters a listener (compared by identity). The type keeps an entry, possibly empty.
    void removeEventListener(std::string_view type, const Listener& listener);
    // Drops the listeners of one type.
    void removeEventListeners(std::string_view type);
    // Drops every listener.
    void removeEventListeners();

    void dispatchEvent(Event* event);
    // Dispatches a pooled event, only when it bubbles or this object listens for the type.
    void dispatchEventWith(std::string_view type, bool bubbles = false, const base::Value& data = {});
    // True when this object itself has a listener for the type.
    bool hasEventListener(std::string_view type) const;

    // Engine-internal: runs this object's listeners for the event. True when propagation stops.
    bool invokeEvent(Event* event);

protected:
    // The next object up the bubble chain, for display objects; null ends the chain. Objects that
    // return null from every call (the default) are not display objects and never bubble.
    virtual EventDispatcher* bubbleParent() const { return nullptr; }
    virtual bool isDisplayObject() const { return false; }

private:
    void bubbleEvent(Event* event);
    // The stored list of a type, or null. The map itself is mutable through a const object only
    // for pruning entries whose object is gone.
    std::shared_ptr<const ListenerList>* find(std::string_view type) const;

    // Created on the first addEventListener.
    std::unique_ptr<std::vector<std::pair<std::string, std::shared_ptr<const ListenerList>>>> mEventListeners;
};

} // namespace engine::events
