#pragma once
// The pop-up layer: display objects placed directly on the current engine's stage above
// everything else, each optionally behind a modal overlay that covers the whole stage and
// swallows the touches meant for the screens beneath. Statics only.
//
// A pop-up is open from addPopUp until it leaves the stage, however it leaves (removePopUp or
// any direct removal). Its overlay stays until the next "enterFrame" of the stage after that,
// still blocking touches, and is then removed and disposed. While any pop-up is open the manager
// follows the stage's "resize" and stretches every overlay to the new size; pop-ups keep their
// places.
//
// Adding a pop-up that is already open brings it to the top: its old overlay goes at once and,
// when modal, a new one is put below it.
//
// Ownership: holds the open pop-ups and the overlays until they are removed. The overlay table
// does not keep a pop-up alive.
#include "base/Callback.h"
#include "base/Class.h"

#include <memory>
#include <vector>

namespace engine::display {
class DisplayObject;
}
namespace engine::events {
class Event;
}

namespace kit::core {

class PopUpManager {
public:
    PopUpManager() = delete;

    using OverlayFactory = base::Callback<std::shared_ptr<engine::display::DisplayObject>()>;

    // A new overlay: a transparent black 100 x 100 rectangle that catches touches.
    static std::shared_ptr<engine::display::DisplayObject> defaultOverlayFactory();
    // The maker of the overlays of modal pop-ups added without one of their own; an empty
    // factory means defaultOverlayFactory.
    static const OverlayFactory& overlayFactory();
    static void setOverlayFactory(OverlayFactory factory);

    // The open pop-ups, oldest first.
    static const std::vector<std::shared_ptr<engine::display::DisplayObject>>& popUps();

    // Opens a pop-up on the stage of CurrentEngine, above every earlier pop-up: behind an
    // overlay when modal (made by `customOverlayFactory`, else overlayFactory, else
    // defaultOverlayFactory, and sized to the stage) and centred when asked. IllegalOperationError
    // when no engine runs. An error raised while the pop-up is added to the stage (by its own
    // listeners) reaches the caller with the pop-up off the stage, not open, and without overlay.
    static void addPopUp(std::shared_ptr<engine::display::DisplayObject> popUp, bool isModal = true,
                         bool isCentered = true, OverlayFactory customOverlayFactory = {});
    // Takes an open pop-up off the stage, disposing of it when asked (its overlay is always
    // disposed). Anything else is left alone.
    static void removePopUp(const std::shared_ptr<engine::display::DisplayObject>& popUp, bool dispose = true);
    // Removes and disposes every open pop-up that is an instance of `popUpClass`
    // (base::Class<DisplayObject>::of<T>(): of T or a subclass of it).
    static void removePopUpByClassName(const base::Class<engine::display::DisplayObject>& popUpClass);
    static bool isPopUp(const engine::display::DisplayObject* target);
    // Places the pop-up at the centre of the stage by its current size (unrounded).
    static void centerPopUp(engine::display::DisplayObject& popUp);
    // The overlay of a pop-up, also between its removal and the next frame; null when it has none.
    static std::shared_ptr<engine::display::DisplayObject> overlayOf(const engine::display::DisplayObject* popUp);

    // Forgets every pop-up and overlay without touching the stage, and restores the default
    // overlay factory. For tests.
    static void reset();

private:
    static void popUp_removedFromStageHandler(engine::events::Event* event);
    static void stage_resizeHandler(engine::events::Event* event);
    static void stage_enterFrameHandler(engine::events::Event* event);
};

} // namespace kit::core
