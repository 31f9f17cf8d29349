// The scroller and the native stage: the mouse wheel, and hearing the stage only while on it.
#include "kit/controls/Scroller.h"

#include "base/Numbers.h"
#include "base/Point.h"
#include "engine/display/Stage.h"
#include "engine/events/Event.h"
#include "engine/events/TouchEvent.h"
#include "kit/core/CurrentEngine.h"
#include "kit/utils/math/MathUtils.h"
#include "platform/stage/MouseEvent.h"
#include "platform/stage/NativeStage.h"

#include <algorithm>

namespace kit::controls {

namespace {

using engine::events::Event;
using engine::events::TouchEvent;
namespace math = kit::utils::math;

} // namespace

void Scroller::nativeStage_mouseWheelEvent(platform::Event& event)
{
    if (auto* wheel = dynamic_cast<platform::MouseEvent*>(&event))
        nativeStage_mouseWheelHandler(wheel->stageX(), wheel->stageY(), wheel->delta());
}

void Scroller::nativeStage_mouseWheelHandler(double stageX, double stageY, std::int32_t delta)
{
    showScrollBar(_verticalScrollBar, _verticalScrollBarHideTween);
    if (stage()) {
        const base::Point local = globalToLocal(base::Point(stageX, stageY));
        // A step that is not a number (a view port that does not know its height yet) scrolls
        // nothing.
        if (hitTest(local, true) && !base::isNaN(actualVerticalScrollStep)) {
            setVerticalScrollPosition(std::min(
                _maxVerticalScrollPosition, std::max(0.0, _verticalScrollPosition - delta * actualVerticalScrollStep)));
        }
    }
    hideVerticalScrollBar(0.25);
}

void Scroller::addedToStageHandler()
{
    using NativeListener = platform::EventDispatcher::Listener;
    // Without a running engine there is no native stage, and nothing to hear.
    const auto native = kit::core::CurrentEngine::native().nativeStage;
    if (!native) return;
    native->addEventListener(platform::MouseEvent::MOUSE_WHEEL,
                             NativeListener(this, &Scroller::nativeStage_mouseWheelEvent));
    native->addEventListener(platform::Event::ORIENTATION_CHANGE,
                             NativeListener(this, &Scroller::nativeStage_orientationChangeHandler));
    _nativeStage = native;
}

void Scroller::removedFromStageHandler()
{
    using NativeListener = platform::EventDispatcher::Listener;
    // The listeners come off the native stage they went on, even if the current engine changed.
    if (const auto native = _nativeStage.lock()) {
        native->removeEventListener(platform::MouseEvent::MOUSE_WHEEL,
                                    NativeListener(this, &Scroller::nativeStage_mouseWheelEvent));
        native->removeEventListener(platform::Event::ORIENTATION_CHANGE,
                                    NativeListener(this, &Scroller::nativeStage_orientationChangeHandler));
    }
    _nativeStage.reset();
    _horizontalScrollBarTouchPointID = -1;
    _verticalScrollBarTouchPointID = -1;
    _touchPointID = -1;
    _velocityX = 0;
    _velocityY = 0;
    _previousVelocityX.clear();
    _previousVelocityY.clear();
    removeEventListener(Event::ENTER_FRAME, Listener(this, &Scroller::enterFrameHandler));
    if (auto* onStage = stage())
        onStage->removeEventListener(TouchEvent::TOUCH, Listener(this, &Scroller::stage_touchHandler));
    stopAutoScrollTween(_verticalAutoScrollTween);
    stopAutoScrollTween(_horizontalAutoScrollTween);
    const double h = math::clamp(_horizontalScrollPosition, 0, _maxHorizontalScrollPosition);
    const double v = math::clamp(_verticalScrollPosition, 0, _maxVerticalScrollPosition);
    const bool changed = h != _horizontalScrollPosition || v != _verticalScrollPosition;
    _horizontalScrollPosition = h;
    _verticalScrollPosition = v;
    if (changed) dispatchEventWith(Event::SCROLL);
}

} // namespace kit::controls
