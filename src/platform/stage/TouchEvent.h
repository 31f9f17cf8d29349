#pragma once
// "touchBegin", "touchMove", "touchEnd" of the native stage: one touch point, its position in
// stage pixels, contact size and pressure, and whether it is the primary point (the first finger
// down while no other was). Bubbles. On the stage the local position is the stage position.
#include "platform/Event.h"

namespace platform {

class TouchEvent : public Event {
public:
    static constexpr const char* TOUCH_BEGIN = "touchBegin";
    static constexpr const char* TOUCH_MOVE = "touchMove";
    static constexpr const char* TOUCH_END = "touchEnd";

    explicit TouchEvent(std::string type, bool bubbles = true, bool cancelable = false, int touchPointID = 0,
                        bool isPrimaryTouchPoint = false, double localX = 0, double localY = 0, double sizeX = 0,
                        double sizeY = 0, double pressure = 0, bool ctrlKey = false, bool altKey = false,
                        bool shiftKey = false);

    int touchPointID() const { return touchPointID_; }
    bool isPrimaryTouchPoint() const { return isPrimaryTouchPoint_; }
    double localX() const { return localX_; }
    double localY() const { return localY_; }
    double stageX() const { return stageX_; }
    double stageY() const { return stageY_; }
    void setStagePosition(double x, double y)
    {
        stageX_ = x;
        stageY_ = y;
    }
    double sizeX() const { return sizeX_; }
    double sizeY() const { return sizeY_; }
    double pressure() const { return pressure_; }
    bool ctrlKey() const { return ctrlKey_; }
    bool altKey() const { return altKey_; }
    bool shiftKey() const { return shiftKey_; }

    std::unique_ptr<Event> clone() const override;
    std::string toString() const override;

private:
    int touchPointID_;
    bool isPrimaryTouchPoint_;
    double localX_, localY_;
    double stageX_, stageY_;
    double sizeX_, sizeY_, pressure_;
    bool ctrlKey_, altKey_, shiftKey_;
};

} // namespace platform
