#pragma once
// The one way to show a pop-up window: the kit's pop-up layer with the game's modal overlay (a
// half-transparent black sheet over the whole screen), the busy indicator for the time in which a
// new pop-up loads its atlases and builds itself, a queue of delayed pop-ups shown one at a time,
// and finding and closing open pop-ups by class. Statics only.
//
//   QZPopUpManager::addPopUp(window);                   // modal, centred, the indicator shown
//   QZPopUpManager::addDelayPop(levelUp);               // shown when an open pop-up closes
//   QZPopUpManager::addDelayPop(tip, true);             // ... after every other queued one
//   QZPopUpManager::removePopUpExceptClassName(Class::of<DisconnectPop>());
//
// The queue is a stack: popDelay shows the control at its tail, addDelayPop appends to the tail, or
// with true inserts at the head. Queuing A, B, then C with true, three popDelay calls show B, A, C.
// A control queued already is not queued again, and popDelay passes over a screen control disposed
// while it waited. The window bases call popDelay when they close, so queued pop-ups appear one
// after the other.
//
// Showing swallows any error of the pop-up's addition (its build runs inside it when its atlases
// are in): the error is traced, the indicator hidden, and the pop-up taken off the layer and
// disposed, its overlay with it.
//
// The queue is a service (qz/common/Services.h) and holds its controls until they are shown.
#include "base/Class.h"
#include "kit/core/PopUpManager.h"

#include <memory>
#include <vector>

namespace engine::display {
class DisplayObject;
}
namespace kit::core {
class KitControl;
}

namespace qz::ui::common {

class QZPopUpManager : public kit::core::PopUpManager {
public:
    using PopUpClass = base::Class<engine::display::DisplayObject>;

    QZPopUpManager() = delete;

    // Shows `popUp` centred on the stage, behind the game's overlay when modal, with the busy
    // indicator under both; the window hides the indicator at the end of its build, and a screen
    // control removed or disposed before its build hides it then. Null does nothing.
    static void addPopUp(const std::shared_ptr<engine::display::DisplayObject>& popUp, bool isModal = true);

    // Queues `control`: at the tail, or at the head with `first`. Shows nothing.
    static void addDelayPop(const std::shared_ptr<kit::core::KitControl>& control, bool first = false);
    // Shows the control at the tail of the queue, modal; nothing when the queue is empty.
    static void popDelay();
    // The queue, head first.
    static const std::vector<std::shared_ptr<kit::core::KitControl>>& delayPopWindow();

    // The oldest open pop-up that is an instance of `popUpClass` (subclasses count); null for none.
    static std::shared_ptr<engine::display::DisplayObject> getPopUpByClassName(const PopUpClass& popUpClass);
    // Closes and disposes every open pop-up that is such an instance (the kit's own walk).
    using PopUpManager::removePopUpByClassName;
    // Closes and disposes every open pop-up that is not such an instance.
    static void removePopUpExceptClassName(const PopUpClass& popUpClass);

private:
    static std::shared_ptr<engine::display::DisplayObject> qzOverlayFactory();
};

} // namespace qz::ui::common
