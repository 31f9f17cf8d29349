#pragma once
// The engine's one touch event, "touch". Each step of the touch processor builds one, carrying
// every current touch, and sends it, bubbling, along the chain of each touch that changed; every
// object on those chains receives it at most once. Listeners ask it for the touches on
// themselves with getTouch or getTouches, usually filtered by phase.
//
// The event shares the touch processor's own list of current touches, so one kept past its step
// sees the list as it is later. Its data (for two-parameter listeners) is an array of the
// touches as they were listed when it was built; the array is made when it is first read.
//
// The touch processor renews the event of the last step for the next one when nobody else holds
// it, so that a step under a moving finger allocates nothing; an event a listener keeps (through a
// shared_ptr) is left alone and the processor makes a new one.
#include "engine/events/Event.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::display {
class DisplayObject;
}

namespace engine::events {

class Touch;

class TouchEvent : public Event {
public:
    static constexpr const char* TOUCH = "touch";

    using TouchList = std::vector<std::shared_ptr<Touch>>;

    TouchEvent(std::string type, std::shared_ptr<const TouchList> touches, bool shiftKey = false, bool ctrlKey = false,
               bool bubbles = true);
    ~TouchEvent() override;

    // The touches as listed when the event was built, as an array.
    const base::Value& data() const override;

    // Appends the touches on the object (its own or its descendants'), in the event's order, and
    // of the given phase when one is given (empty: any phase).
    void getTouches(const display::DisplayObject* object, std::string_view phase, TouchList& result) const;
    TouchList getTouches(const display::DisplayObject* object, std::string_view phase = {}) const;
    // The first such touch, or null.
    std::shared_ptr<Touch> getTouch(const display::DisplayObject* object, std::string_view phase = {}) const;
    // True when a touch is on the object in a phase other than "ended" (hovering included).
    bool interactsWith(const display::DisplayObject* object) const;

    // The latest timestamp among the touches when the event was built, or -1.
    double timestamp() const { return mTimestamp; }
    // A copy of the touches.
    TouchList touches() const;
    bool shiftKey() const { return mShiftKey; }
    bool ctrlKey() const { return mCtrlKey; }
    const char* className() const override { return "TouchEvent"; }

    // Engine-internal: runs the listeners of each object of the chain that has not received this
    // event yet, in order, until one stops the propagation. The visited objects and the stop
    // flags stay with the event, so a stop also ends the walks of later chains.
    void dispatch(const std::vector<std::shared_ptr<EventDispatcher>>& chain);
    // Engine-internal: the event as new for the next step, over the same list of touches as it
    // stands now; its lists keep their room.
    void renew(bool shiftKey, bool ctrlKey);
    // Engine-internal: lets go of the touches it listed, for an event kept only to be renewed.
    void releaseTouches();

private:
    void takeTouches();

    std::shared_ptr<const TouchList> mTouches;
    TouchList mListed; // the touches as listed when built
    mutable base::Value mListedValue;
    mutable bool mListedValueMade = false;
    bool mShiftKey;
    bool mCtrlKey;
    double mTimestamp = -1;
    // Identities only, never followed: every chain of a step holds its objects meanwhile.
    std::vector<const EventDispatcher*> mVisitedObjects;
};

} // namespace engine::events
