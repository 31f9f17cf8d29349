#pragma once
// The native stage's mouse wheel and orientation changes, as the controls of the kit hear them.
//
// Whoever receives these from the device (the application's driver) passes them on here; every
// scroller on the stage listens while it is there. "mouseWheel" carries the stage location and
// the whole-number delta as an array [stageX, stageY, delta]; "orientationChange" carries
// nothing.
//
// Ownership: one dispatcher for the program; listeners are held as callbacks, which do not keep
// their objects alive.
#include "engine/events/EventDispatcher.h"

#include <cstdint>
#include <memory>

namespace kit::system {

class NativeStageEvents : public engine::events::EventDispatcher {
public:
    static constexpr const char* MOUSE_WHEEL = "mouseWheel";
    static constexpr const char* ORIENTATION_CHANGE = "orientationChange";

    static NativeStageEvents& instance();

    void dispatchMouseWheel(double stageX, double stageY, std::int32_t delta);
    void dispatchOrientationChange();
};

} // namespace kit::system
