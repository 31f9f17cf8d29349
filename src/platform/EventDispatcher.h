#pragma once
// The base of the runtime's objects that send events: loaders, sockets, timers, the native stage.
//
// Listeners run highest priority first, equal priorities in the order they were added. A listener
// is identified by its callback's identity and its phase: adding it again changes nothing, not even
// its priority. Each type's list is an immutable snapshot replaced on change, so a listener added
// during a dispatch is not called in it and one removed during it may still be called in it.
// Listeners whose object is gone are dropped when adding and after each dispatch. The dispatcher
// does not catch what a listener throws; the loop does, where it delivered the event.
//
// Callbacks never hold their object, so every listener is already weak in the sense of
// `useWeakReference`; the flag is accepted and changes nothing.
#include "base/Callback.h"
#include "base/Object.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform {

class Event;

class EventDispatcher : public base::Object {
public:
    using Listener = base::Callback<void(Event&)>;

    EventDispatcher();
    ~EventDispatcher() override;

    // Throws TypeError for an empty listener.
    void addEventListener(const std::string& type, Listener listener, bool useCapture = false, int priority = 0,
                          bool useWeakReference = false);
    void removeEventListener(const std::string& type, const Listener& listener, bool useCapture = false);
    bool hasEventListener(const std::string& type) const;
    // Whether dispatching `type` here would reach a listener. Without ancestors, the same as
    // `hasEventListener`.
    virtual bool willTrigger(const std::string& type) const;
    // Sends `event` to this dispatcher's listeners (target phase). An event that was dispatched
    // before is cloned and the clone is sent. Returns false when the default was prevented.
    virtual bool dispatchEvent(Event& event);

protected:
    // Runs this dispatcher's listeners of one phase for `event` (which already has its target),
    // as the current target; for subclasses that carry an event along a chain.
    void callListeners(Event& event, bool capturePhase);

private:
    struct Entry {
        Listener listener;
        bool useCapture;
        int priority;
    };
    using List = std::vector<Entry>;

    void dropDead(const std::string& type);

    std::unordered_map<std::string, std::shared_ptr<const List>> listeners_;
};

} // namespace platform
