/*
 * Sends the device's wheel and orientation notices as engine events from one shared dispatcher.
 */
#include "kit/system/NativeStageEvents.h"

#include "base/Value.h"

namespace kit::system {

NativeStageEvents& NativeStageEvents::instance()
{
    // Built on the first call and held until the program ends, so the returned reference stays
    // valid between calls.
    static const std::shared_ptr<NativeStageEvents> events = base::make<NativeStageEvents>();
    return *events;
}

void NativeStageEvents::dispatchMouseWheel(double stageX, double stageY, std::int32_t delta)
{
    dispatchEventWith(MOUSE_WHEEL, false, base::Value::array({base::Value(stageX), base::Value(stageY), base::Value(delta)}));
}

void NativeStageEvents::dispatchOrientationChange()
{
    dispatchEventWith(ORIENTATION_CHANGE);
}

} // namespace kit::system
