#pragma once
// One finger on the screen, the mouse pointer, or the simulated second finger, as the engine sees
// it: its id, its position in stage coordinates now and before its last update, its phase, tap
// count, the time of its last update, its contact size and pressure, and the display object it is
// on (its target) with that object's ancestors at the time the target was set (its bubble
// chain).
//
// The touch processor creates and updates touches; everybody else only reads them.
//
// Ownership: holds its target and its bubble chain, so an object removed and released while a
// finger is down on it stays valid until the touch ends.
#include "base/Object.h"
#include "base/Point.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::display {
class DisplayObject;
}

namespace engine::events {

class EventDispatcher;
class TouchEvent;

class Touch : public base::Object {
public:
    using BubbleChain = std::vector<std::shared_ptr<EventDispatcher>>;

    Touch(std::int32_t id, double globalX, double globalY, std::string_view phase,
          std::shared_ptr<display::DisplayObject> target);
    ~Touch() override;

    // The position in the space of an object; meaningful while the object is on the stage.
    base::Point getLocation(const display::DisplayObject& space) const;
    base::Point getPreviousLocation(const display::DisplayObject& space) const;
    // The location minus the previous location, both in the space of the object.
    base::Point getMovement(const display::DisplayObject& space) const;
    // True when the object is the target or was one of its ancestors when the target was set.
    bool isTouching(const display::DisplayObject* object) const;
    // "Touch 0: globalX=10, globalY=20, phase=began".
    std::string toString() const;
    // A copy with a bubble chain built afresh from the target.
    std::shared_ptr<Touch> clone() const;

    std::int32_t id() const { return mID; }
    double globalX() const { return mGlobalX; }
    double globalY() const { return mGlobalY; }
    double previousGlobalX() const { return mPreviousGlobalX; }
    double previousGlobalY() const { return mPreviousGlobalY; }
    // 1 for a single tap, 2 for the second quick tap at the same place, ...; 0 while only hovering.
    std::int32_t tapCount() const { return mTapCount; }
    const std::string& phase() const { return mPhase; }
    const std::shared_ptr<display::DisplayObject>& target() const { return mTarget; }
    // The touch processor's clock at the last update, in seconds; NaN before the first.
    double timestamp() const { return mTimestamp; }
    double pressure() const { return mPressure; }
    double width() const { return mWidth; }
    double height() const { return mHeight; }

    // Engine-internal: used by the touch processor.
    // Sends the event along the bubble chain; nothing without a target.
    void dispatchEvent(TouchEvent& event) const;
    // The chain as it is; replaced, never changed, when the target changes.
    const std::shared_ptr<const BubbleChain>& bubbleChain() const { return mBubbleChain; }
    void setTarget(std::shared_ptr<display::DisplayObject> target);
    // The current position becomes the previous one.
    void setPosition(double globalX, double globalY);
    void setSize(double width, double height)
    {
        mWidth = width;
        mHeight = height;
    }
    void setPhase(std::string_view phase) { mPhase.assign(phase); }
    void setTapCount(std::int32_t count) { mTapCount = count; }
    void setTimestamp(double seconds) { mTimestamp = seconds; }
    void setPressure(double pressure) { mPressure = pressure; }

private:
    void updateBubbleChain();

    std::int32_t mID;
    double mGlobalX;
    double mGlobalY;
    double mPreviousGlobalX;
    double mPreviousGlobalY;
    std::int32_t mTapCount = 0;
    std::string mPhase;
    std::shared_ptr<display::DisplayObject> mTarget;
    double mTimestamp;
    double mPressure = 1.0;
    double mWidth = 1.0;
    double mHeight = 1.0;
    std::shared_ptr<const BubbleChain> mBubbleChain;
};

} // namespace engine::events
