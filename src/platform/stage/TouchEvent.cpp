/*
 * Builds, copies and prints a touch event whose values are stored as given, without range checks.
 * The constructor takes a single position and uses it for both the local and the stage
 * coordinates; setStagePosition can part the two later, and clone carries both pairs over.
 */
#include "platform/stage/TouchEvent.h"

#include "base/Ecma.h"

namespace platform {

// The stage position starts equal to the local one: an event made at 30, 40 reads stageX 30 and
// stageY 40 until setStagePosition is called.
TouchEvent::TouchEvent(std::string type, bool bubbles, bool cancelable, int touchPointID, bool isPrimaryTouchPoint,
                       double localX, double localY, double sizeX, double sizeY, double pressure, bool ctrlKey,
                       bool altKey, bool shiftKey)
    : Event(std::move(type), bubbles, cancelable), touchPointID_(touchPointID),
      isPrimaryTouchPoint_(isPrimaryTouchPoint), localX_(localX), localY_(localY), stageX_(localX), stageY_(localY),
      sizeX_(sizeX), sizeY_(sizeY), pressure_(pressure), ctrlKey_(ctrlKey), altKey_(altKey), shiftKey_(shiftKey)
{
}

std::unique_ptr<Event> TouchEvent::clone() const
{
    auto e = std::make_unique<TouchEvent>(type(), bubbles(), cancelable(), touchPointID_, isPrimaryTouchPoint_,
                                          localX_, localY_, sizeX_, sizeY_, pressure_, ctrlKey_, altKey_, shiftKey_);
    // The constructor has just set the copy's stage position from its local one; without this call
    // an event with local 5, 5 and stage 105, 205 would be copied with stage 5, 5.
    e->setStagePosition(stageX_, stageY_);
    return e;
}

std::string TouchEvent::toString() const
{
    auto flag = [](bool b) { return std::string(b ? "true" : "false"); };
    return formatToString("TouchEvent", {{"touchPointID", std::to_string(touchPointID_)},
                                         {"isPrimaryTouchPoint", flag(isPrimaryTouchPoint_)},
                                         {"localX", base::numberToString(localX_)},
                                         {"localY", base::numberToString(localY_)},
                                         {"stageX", base::numberToString(stageX_)},
                                         {"stageY", base::numberToString(stageY_)},
                                         {"sizeX", base::numberToString(sizeX_)},
                                         {"sizeY", base::numberToString(sizeY_)},
                                         {"pressure", base::numberToString(pressure_)},
                                         {"ctrlKey", flag(ctrlKey_)},
                                         {"altKey", flag(altKey_)},
                                         {"shiftKey", flag(shiftKey_)}});
}

} // namespace platform
