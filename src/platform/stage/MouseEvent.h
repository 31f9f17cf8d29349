#pragma once
// "mouseDown", "mouseMove", "mouseUp" and "mouseWheel" of the native stage: the pointer's position
// in stage pixels, whether the primary button is held, and the modifier keys. Bubbles. On the stage
// the local position is the stage position. A wheel event also carries the wheel's whole-number
// delta: notches turned, positive away from the user (towards the top of the content); 0 for the
// other types.
#include "platform/Event.h"

#include <cstdint>

namespace platform {

class MouseEvent : public Event {
public:
    static constexpr const char* MOUSE_DOWN = "mouseDown";
    static constexpr const char* MOUSE_MOVE = "mouseMove";
    static constexpr const char* MOUSE_UP = "mouseUp";
    static constexpr const char* MOUSE_WHEEL = "mouseWheel";

    explicit MouseEvent(std::string type, bool bubbles = true, bool cancelable = false, double localX = 0,
                        double localY = 0, bool ctrlKey = false, bool altKey = false, bool shiftKey = false,
                        bool buttonDown = false, int32_t delta = 0);

    double localX() const { return localX_; }
    double localY() const { return localY_; }
    double stageX() const { return stageX_; }
    double stageY() const { return stageY_; }
    // Where the target lies on the stage is for its dispatcher to say; the native stage sets both.
    void setStagePosition(double x, double y)
    {
        stageX_ = x;
        stageY_ = y;
    }
    bool ctrlKey() const { return ctrlKey_; }
    bool altKey() const { return altKey_; }
    bool shiftKey() const { return shiftKey_; }
    bool buttonDown() const { return buttonDown_; }
    int32_t delta() const { return delta_; }

    std::unique_ptr<Event> clone() const override;
    std::string toString() const override;

private:
    double localX_, localY_;
    double stageX_, stageY_;
    bool ctrlKey_, altKey_, shiftKey_, buttonDown_;
    int32_t delta_;
};

} // namespace platform
