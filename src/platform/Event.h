#pragma once
// An event of the runtime's own objects (loaders, sockets, timers, the native stage, readers).
//
// Separate from the display engine's events. A plain runtime dispatcher has no ancestors, so an
// event reaches only its target, in the target phase. Subclasses carry more data and override
// `clone` and `toString`. The target is a checked weak reference: it reads as null once the
// dispatcher is gone.
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace base {
struct LifetimeToken;
}

namespace platform {

class EventDispatcher;

class Event {
public:
    // Standard event types.
    static constexpr const char* ACTIVATE = "activate";
    static constexpr const char* ADDED = "added";
    static constexpr const char* ADDED_TO_STAGE = "addedToStage";
    static constexpr const char* CANCEL = "cancel";
    static constexpr const char* CHANGE = "change";
    static constexpr const char* CLOSE = "close";
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* CONNECT = "connect";
    static constexpr const char* CONTEXT3D_CREATE = "context3DCreate";
    static constexpr const char* DEACTIVATE = "deactivate";
    static constexpr const char* ENTER_FRAME = "enterFrame";
    static constexpr const char* EXITING = "exiting";
    static constexpr const char* INIT = "init";
    static constexpr const char* OPEN = "open";
    static constexpr const char* ORIENTATION_CHANGE = "orientationChange";
    static constexpr const char* REMOVED = "removed";
    static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
    static constexpr const char* RESIZE = "resize";
    static constexpr const char* SCROLL = "scroll";
    static constexpr const char* SELECT = "select";
    static constexpr const char* SOUND_COMPLETE = "soundComplete";
    static constexpr const char* TEXTURE_READY = "textureReady";
    static constexpr const char* UNLOAD = "unload";

    // Event phases.
    static constexpr int CAPTURING_PHASE = 1;
    static constexpr int AT_TARGET = 2;
    static constexpr int BUBBLING_PHASE = 3;

    explicit Event(std::string type, bool bubbles = false, bool cancelable = false);
    virtual ~Event();

    const std::string& type() const { return type_; }
    bool bubbles() const { return bubbles_; }
    bool cancelable() const { return cancelable_; }
    int eventPhase() const { return phase_; }
    // The dispatcher the event was sent to, and the one whose listeners are running; null before
    // dispatch and once that dispatcher is gone.
    EventDispatcher* target() const;
    EventDispatcher* currentTarget() const;

    // Cancels the default behaviour; does nothing unless the event is cancelable.
    void preventDefault();
    bool isDefaultPrevented() const { return defaultPrevented_; }
    // Stops the event from reaching further dispatchers; the rest of the current one's listeners
    // still run.
    void stopPropagation() { stopped_ = true; }
    // Stops the event at once: no further listener runs, on this dispatcher or any other.
    void stopImmediatePropagation() { stopped_ = stoppedImmediately_ = true; }
    bool isPropagationStopped() const { return stopped_; }
    bool isImmediatePropagationStopped() const { return stoppedImmediately_; }

    // A fresh, undispatched copy with the same type and data. Subclasses override it so that
    // re-dispatching keeps their type and data.
    virtual std::unique_ptr<Event> clone() const;
    // "[Event type="complete" bubbles=false cancelable=false eventPhase=2]".
    virtual std::string toString() const;

protected:
    // The text of `toString`: the class name, the common fields, then `extra` as name=value
    // pairs (values are written as given; quote strings yourself).
    std::string formatToString(std::string_view className,
                               std::initializer_list<std::pair<std::string_view, std::string>> extra = {}) const;

private:
    friend class EventDispatcher;

    struct Ref {
        EventDispatcher* dispatcher = nullptr;
        std::shared_ptr<base::LifetimeToken> token;
        EventDispatcher* get() const;
    };

    std::string type_;
    bool bubbles_;
    bool cancelable_;
    bool defaultPrevented_ = false;
    bool stopped_ = false;
    bool stoppedImmediately_ = false;
    bool dispatched_ = false;
    int phase_ = AT_TARGET;
    Ref target_;
    Ref currentTarget_;
};

} // namespace platform
