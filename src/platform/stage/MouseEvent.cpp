/*
 * Builds, copies and prints the stage's mouse events. An event starts with one position used for
 * both its local and its stage coordinates; a dispatcher may then move the stage pair with
 * setStagePosition, and clone carries that change over.
 */
#include "platform/stage/MouseEvent.h"

#include "base/Ecma.h"

namespace platform {

MouseEvent::MouseEvent(std::string type, bool bubbles, bool cancelable, double localX, double localY, bool ctrlKey,
                       bool altKey, bool shiftKey, bool buttonDown, int32_t delta)
    : Event(std::move(type), bubbles, cancelable), localX_(localX), localY_(localY), stageX_(localX),
      stageY_(localY), ctrlKey_(ctrlKey), altKey_(altKey), shiftKey_(shiftKey), buttonDown_(buttonDown),
      delta_(delta)
{
}

std::unique_ptr<Event> MouseEvent::clone() const
{
    auto e = std::make_unique<MouseEvent>(type(), bubbles(), cancelable(), localX_, localY_, ctrlKey_, altKey_,
                                          shiftKey_, buttonDown_, delta_);
    // The constructor takes no stage position and has just copied the local one. Without this call
    // an event at local (5, 5) and stage (105, 45) would be cloned with stage (5, 5).
    e->setStagePosition(stageX_, stageY_);
    return e;
}

std::string MouseEvent::toString() const
{
    auto flag = [](bool b) { return std::string(b ? "true" : "false"); };
    return formatToString("MouseEvent", {{"localX", base::numberToString(localX_)},
                                         {"localY", base::numberToString(localY_)},
                                         {"stageX", base::numberToString(stageX_)},
                                         {"stageY", base::numberToString(stageY_)},
                                         {"ctrlKey", flag(ctrlKey_)},
                                         {"altKey", flag(altKey_)},
                                         {"shiftKey", flag(shiftKey_)},
                                         {"buttonDown", flag(buttonDown_)},
                                         {"delta", std::to_string(delta_)}});
}

} // namespace platform
