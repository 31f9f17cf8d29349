#pragma once
// An event of the display engine: a type, a bubbling flag and one free data value.
//
// Events taken from the pool (dispatchEventWith, broadcastEventWith) are reused once the dispatch
// ends: a listener must not keep one past its return. The target links are checked: they read
// null once the object they name is gone.
#include "base/Object.h"
#include "base/Value.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine::events {

class EventDispatcher;

class Event : public base::Object {
public:
    static constexpr const char* ADDED = "added";
    static constexpr const char* ADDED_TO_STAGE = "addedToStage";
    static constexpr const char* ENTER_FRAME = "enterFrame";
    static constexpr const char* REMOVED = "removed";
    static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
    static constexpr const char* TRIGGERED = "triggered";
    static constexpr const char* FLATTEN = "flatten";
    static constexpr const char* RESIZE = "resize";
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* CONTEXT3D_CREATE = "context3DCreate";
    static constexpr const char* ROOT_CREATED = "rootCreated";
    static constexpr const char* REMOVE_FROM_JUGGLER = "removeFromJuggler";
    static constexpr const char* CHANGE = "change";
    static constexpr const char* CANCEL = "cancel";
    static constexpr const char* SCROLL = "scroll";
    static constexpr const char* OPEN = "open";
    static constexpr const char* CLOSE = "close";
    static constexpr const char* SELECT = "select";

    explicit Event(std::string type, bool bubbles = false, base::Value data = {});
    ~Event() override;

    // No further object of the bubble chain is visited; the current object's other listeners run.
    void stopPropagation() { mStopsPropagation = true; }
    // No further listener runs at all.
    void stopImmediatePropagation() { mStopsPropagation = mStopsImmediatePropagation = true; }

    // "[ClassName type="..." bubbles=..."]".
    std::string toString() const;
    // The class name that toString shows; subclasses give their own.
    virtual const char* className() const { return "Event"; }

    bool bubbles() const { return mBubbles; }
    EventDispatcher* target() const { return liveOrNull(mTarget, mTargetToken); }
    EventDispatcher* currentTarget() const { return liveOrNull(mCurrentTarget, mCurrentTargetToken); }
    const std::string& type() const { return mType; }
    // The free data value; a subclass may build it on first read.
    virtual const base::Value& data() const { return mData; }

    // Engine-internal: used by dispatchers and broadcasts.
    void setTarget(EventDispatcher* target);
    void setCurrentTarget(EventDispatcher* target);
    void setData(base::Value data) { mData = std::move(data); }
    bool stopsPropagation() const { return mStopsPropagation; }
    bool stopsImmediatePropagation() const { return mStopsImmediatePropagation; }
    Event* reset(std::string_view type, bool bubbles = false, base::Value data = {});

    // An event from the pool, or a new one when the pool is empty.
    static std::shared_ptr<Event> fromPool(std::string_view type, bool bubbles = false, base::Value data = {});
    // Returns an event to the pool; its targets and data are cleared.
    static void toPool(std::shared_ptr<Event> event);
    // Events waiting in the pool.
    static std::size_t poolSize();

private:
    static EventDispatcher* liveOrNull(EventDispatcher* p, const std::shared_ptr<base::LifetimeToken>& token)
    {
        return p && token && token->object ? p : nullptr;
    }

    EventDispatcher* mTarget = nullptr;
    std::shared_ptr<base::LifetimeToken> mTargetToken;
    EventDispatcher* mCurrentTarget = nullptr;
    std::shared_ptr<base::LifetimeToken> mCurrentTargetToken;
    std::string mType;
    bool mBubbles = false;
    bool mStopsPropagation = false;
    bool mStopsImmediatePropagation = false;
    base::Value mData;
};

} // namespace engine::events
