#pragma once
// The engine's one touch event, "touch". Each step of the touch processor builds one, carrying
// every current touch, and sends it, bubbling, along the chain of each touch that changed; every
// object on those chains receives it at most once. Listeners ask it for the touches on
// themselves with getTouch or getTouches, usually filtered by phase.
//
// The event shares the touch processor's own list of current touches, so one kept past its step
// sees the list as it is later. Its data (for two-parameter listeners) is an array of the
// touches as they were listed when it was built.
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

private:
    std::shared_ptr<const TouchList> mTouches;
    bool mShiftKey;
    bool mCtrlKey;
    double mTimestamp = -1;
    // Identities only, never followed: every chain of a step holds its objects meanwhile.
    std::vector<const EventDispatcher*> mVisitedObjects;
};

} // namespace engine::events
