// The scroller under a finger: starting and following a drag, the release that throws, and the
// scroll bars' own touches.
#include "kit/controls/Scroller.h"

#include "base/Point.h"
#include "engine/animation/Juggler.h"
#include "engine/animation/Tween.h"
#include "engine/display/Stage.h"
#include "engine/events/Event.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "kit/controls/IScrollBar.h"
#include "kit/core/CurrentEngine.h"
#include "kit/events/KitEventType.h"
#include "platform/Timers.h"

#include <cmath>

namespace kit::controls {

namespace {

using engine::animation::Tween;
using engine::events::Event;
using engine::events::Touch;
using engine::events::TouchEvent;
using engine::events::TouchPhase;
using kit::events::KitEventType;

// One scratch list for every scroller's touch look-ups; emptied after each use.
TouchEvent::TouchList& helperTouches()
{
    // Being shared, the list must not be relied on across calls that may run other handlers; take
    // a copy of the touch needed first.
    static TouchEvent::TouchList touches;
    return touches;
}

// Clearing in a destructor covers each early return, so no touches linger in the shared list after
// a handler ends.
struct ClearHelperTouches {
    ~ClearHelperTouches() { helperTouches().clear(); }
};

// The release velocity: the latest velocity weighted 2.33 and the saved ones by their weights,
// over the saved weights alone. NaN when nothing was saved. Empties the saved list.
double releaseVelocity(double latest, std::vector<double>& saved)
{
    double sum = latest * 2.33;
    double totalWeight = 0;
    // The saved list runs from newest to oldest, since enterFrameHandler inserts at the front, so
    // weight 0 belongs to the most recent saved velocity.
    for (std::size_t i = 0; i < saved.size() && i < Scroller::MAXIMUM_SAVED_VELOCITY_COUNT; ++i) {
        sum += saved[i] * Scroller::VELOCITY_WEIGHTS[i];
        totalWeight += Scroller::VELOCITY_WEIGHTS[i];
    }
    saved.clear();
    return sum / totalWeight;
}

} // namespace

// ---- dragging

bool Scroller::isHorizontallyScrollable() const
{
    // Policy ON allows dragging even when the content fits, whereas AUTO needs a maximum position
    // above 0. Any other policy rules it out.
    return _horizontalScrollPolicy == SCROLL_POLICY_ON ||
           (_horizontalScrollPolicy == SCROLL_POLICY_AUTO && _maxHorizontalScrollPosition > 0);
}

bool Scroller::isVerticallyScrollable() const
{
    return _verticalScrollPolicy == SCROLL_POLICY_ON ||
           (_verticalScrollPolicy == SCROLL_POLICY_AUTO && _maxVerticalScrollPosition > 0);
}

// Tells whether the followed finger is still down as the same touch. A missing id means it has
// gone, and the same id in the BEGAN phase means that the number has been reused for a new touch.
bool Scroller::stillFollows(const TouchEvent& event) const
{
    ClearHelperTouches clear;
    TouchEvent::TouchList& touches = helperTouches();
    event.getTouches(stage(), {}, touches);
    for (const auto& touch : touches) {
        if (touch->id() == _touchPointID) return touch->phase() != TouchPhase::BEGAN;
    }
    return false;
}

// Starts following a finger. One finger is followed at a time: while _touchPointID is 0 or more, a
// further touch is ignored unless the followed one turns out to be gone.
void Scroller::touchHandler(Event* event)
{
    auto* touchEvent = dynamic_cast<TouchEvent*>(event);
    if (!touchEvent || !isEnabled()) return;
    if (_touchPointID >= 0) {
        // A control inside that took a tap may have kept the release from the stage: the finger
        // followed is gone (or its id now names a new touch), and it ends here, at rest.
        if (stillFollows(*touchEvent)) return;
        endTouch(false);
    }
    const std::shared_ptr<Touch> touch = touchEvent->getTouch(this, TouchPhase::BEGAN);
    if (!touch) return;
    const base::Point location = touch->getLocation(*this);

    // A free throw leaves its drag flag set, so a finger that catches it mid-flight goes on
    // dragging without covering the minimum distance again. A spring back has already cleared the
    // flag, and with no tween it is cleared here, so in those cases the distance has to be covered
    // first.
    if (_horizontalAutoScrollTween) {
        stopAutoScrollTween(_horizontalAutoScrollTween);
    } else {
        _isDraggingHorizontally = false;
    }
    if (_verticalAutoScrollTween) {
        stopAutoScrollTween(_verticalAutoScrollTween);
    } else {
        _isDraggingVertically = false;
    }

    _touchPointID = touch->id();
    _velocityX = 0;
    _velocityY = 0;
    _previousVelocityX.clear();
    _previousVelocityY.clear();
    _previousTouchTime = platform::getTimer();
    // Start, current and previous begin at the same point, so the first frame sees neither
    // distance nor speed.
    _startTouchX = _currentTouchX = _previousTouchX = location.x;
    _startTouchY = _currentTouchY = _previousTouchY = location.y;
    _startHorizontalScrollPosition = _horizontalScrollPosition;
    _startVerticalScrollPosition = _verticalScrollPosition;
    _isScrollingStopped = false;

    // The touch handler only records where the finger is; scrolling happens once a frame in
    // enterFrameHandler. Listening on the stage keeps the drag going when the finger leaves the
    // scroller. endTouch removes both listeners.
    addEventListener(Event::ENTER_FRAME, Listener(this, &Scroller::enterFrameHandler));
    if (auto* onStage = stage())
        onStage->addEventListener(TouchEvent::TOUCH, Listener(this, &Scroller::stage_touchHandler));
}

void Scroller::stage_touchHandler(Event* event)
{
    ClearHelperTouches clear;
    auto* touchEvent = dynamic_cast<TouchEvent*>(event);
    auto* onStage = stage();
    if (!touchEvent || !onStage || _touchPointID < 0) return;
    TouchEvent::TouchList& touches = helperTouches();
    touchEvent->getTouches(onStage, {}, touches);
    // Held as its own shared pointer, so the touch stays valid if a nested handler empties the
    // shared list.
    std::shared_ptr<Touch> touch;
    for (const auto& candidate : touches) {
        if (candidate->id() == _touchPointID) {
            touch = candidate;
            break;
        }
    }
    if (!touch) return;

    if (touch->phase() == TouchPhase::BEGAN) {
        _hasTouchBeginPoint = true;
        _touchBeginX = touch->globalX();
        _touchBeginY = touch->globalY();
    } else if (touch->phase() == TouchPhase::MOVED) {
        // Without a start delay every move counts, a perfectly vertical one too.
        const bool accepted = _scrollerDelayMoveDuration <= 0 || !_hasTouchBeginPoint ||
                              std::abs(_touchBeginX - touch->globalX()) > _scrollerDelayMoveDuration;
        // With a delay value of 10 and a touch that began at x 100, a move to 108 is dropped and
        // one to 111 is taken. A dropped move leaves the current touch point where it was, so the
        // frame handler sees no motion.
        if (accepted) {
            const base::Point location = touch->getLocation(*this);
            _currentTouchX = location.x;
            _currentTouchY = location.y;
        }
    } else if (touch->phase() == TouchPhase::ENDED) {
        // Stopped scrolling stays stopped: no throw, and no page snap either.
        endTouch(!_isScrollingStopped);
    }
}

// Stops following the finger and settles each axis: beyond an edge it springs back, after a drag
// within range it is thrown or brought to rest, and otherwise its bar just fades.
void Scroller::endTouch(bool throwing)
{
    _hasTouchBeginPoint = false;
    removeEventListener(Event::ENTER_FRAME, Listener(this, &Scroller::enterFrameHandler));
    if (auto* onStage = stage())
        onStage->removeEventListener(TouchEvent::TOUCH, Listener(this, &Scroller::stage_touchHandler));
    // Reset before the event goes out, so a listener finds the scroller no longer following a
    // touch.
    _touchPointID = -1;
    dispatchEventWith(KitEventType::END_INTERACTION);

    // Both axes are checked before either is finished, because finishing can move the position and
    // clears the drag flag.
    const bool finishingX = _horizontalScrollPosition < 0 || _horizontalScrollPosition > _maxHorizontalScrollPosition;
    const bool finishingY = _verticalScrollPosition < 0 || _verticalScrollPosition > _maxVerticalScrollPosition;
    if (finishingX) finishScrollingHorizontally();
    if (finishingY) finishScrollingVertically();
    if (finishingX && finishingY) return;

    if (!finishingX && _isDraggingHorizontally) {
        if (throwing) {
            throwHorizontally(releaseVelocity(_velocityX, _previousVelocityX));
        } else {
            finishScrollingHorizontally();
        }
    } else {
        // Also reached when this axis is springing back, so its floating bar starts to fade while
        // the content is still returning.
        hideHorizontalScrollBar(0);
    }
    if (!finishingY && _isDraggingVertically) {
        if (throwing) {
            throwVertically(releaseVelocity(_velocityY, _previousVelocityY));
        } else {
            finishScrollingVertically();
        }
    } else {
        hideVerticalScrollBar(0);
    }
}

void Scroller::showScrollBar(const std::shared_ptr<IScrollBar>& bar, std::shared_ptr<Tween>& hideTween)
{
    if (!bar) return;
    // A fade left running would lower the alpha again after it is set to 1. Dropping the pointer
    // as well lets hideScrollBar start a new fade later.
    if (hideTween) {
        if (auto juggler = kit::core::CurrentEngine::juggler()) juggler->remove(hideTween.get());
        hideTween.reset();
    }
    if (_scrollBarDisplayMode == SCROLL_BAR_DISPLAY_MODE_FLOAT) bar->displayObject().setAlpha(1);
}

void Scroller::enterFrameHandler()
{
    if (_isScrollingStopped) return;
    const std::int32_t now = platform::getTimer();
    const std::int32_t dt = now - _previousTouchTime;
    // Two frames within the same millisecond would divide by zero, so the sample waits for a later
    // frame and the movement is counted then.
    if (dt > 0) {
        // The previous sample moves to the front of the list and the oldest falls off beyond the
        // maximum count. The latest velocity stays outside the list, as releaseVelocity weighs it
        // separately.
        _previousVelocityX.insert(_previousVelocityX.begin(), _velocityX);
        if (_previousVelocityX.size() > MAXIMUM_SAVED_VELOCITY_COUNT) _previousVelocityX.pop_back();
        _previousVelocityY.insert(_previousVelocityY.begin(), _velocityY);
        if (_previousVelocityY.size() > MAXIMUM_SAVED_VELOCITY_COUNT) _previousVelocityY.pop_back();
        // Pixels per millisecond: 24 pixels in 16 ms give 1.5. A finger moving left or up gives a
        // negative value.
        _velocityX = (_currentTouchX - _previousTouchX) / dt;
        _velocityY = (_currentTouchY - _previousTouchY) / dt;
        _previousTouchTime = now;
        _previousTouchX = _currentTouchX;
        _previousTouchY = _currentTouchY;
    }
    // Measured in inches so that the drag threshold is the same physical distance on screens of
    // different density.
    const double inchesX = std::abs(_currentTouchX - _startTouchX) / pixelsPerInch();
    const double inchesY = std::abs(_currentTouchY - _startTouchY) / pixelsPerInch();

    if (isHorizontallyScrollable() && !_isDraggingHorizontally && inchesX >= MINIMUM_DRAG_DISTANCE) {
        showScrollBar(_horizontalScrollBar, _horizontalScrollBarHideTween);
        // Sent by whichever axis starts first. If both pass the threshold in one frame, the
        // horizontal flag is already set when the vertical test runs, so the event goes out once.
        if (!_isDraggingVertically) dispatchEventWith(KitEventType::BEGIN_INTERACTION);
        // The drag is measured from here rather than from the first touch; otherwise the content
        // would jump by the threshold distance when dragging starts.
        _startTouchX = _currentTouchX;
        _startHorizontalScrollPosition = _horizontalScrollPosition;
        _isDraggingHorizontally = true;
    }
    if (isVerticallyScrollable() && !_isDraggingVertically && inchesY >= MINIMUM_DRAG_DISTANCE) {
        showScrollBar(_verticalScrollBar, _verticalScrollBarHideTween);
        if (!_isDraggingHorizontally) dispatchEventWith(KitEventType::BEGIN_INTERACTION);
        _startTouchY = _currentTouchY;
        _startVerticalScrollPosition = _verticalScrollPosition;
        _isDraggingVertically = true;
    }
    // While a tween is moving an axis, the finger does not set its position, so the two do not
    // compete.
    if (_isDraggingHorizontally && !_horizontalAutoScrollTween) updateHorizontalScrollFromTouchPosition(_currentTouchX);
    if (_isDraggingVertically && !_verticalAutoScrollTween) updateVerticalScrollFromTouchPosition(_currentTouchY);
}

void Scroller::updateHorizontalScrollFromTouchPosition(double touchX)
{
    // Content follows the finger, so moving left raises the position: from 100, a touch going from
    // x 200 to 150 gives 150.
    double position = _startHorizontalScrollPosition + (_startTouchX - touchX);
    if (position < 0) {
        // With an elasticity of 0.5, a pull to -60 shows as -30. Without elastic edges the
        // position stops at 0.
        position = _hasElasticEdges ? position * _elasticity : 0;
    } else if (position > _maxHorizontalScrollPosition) {
        // This keeps the elastic share of the overshoot: with a maximum of 400 and an elasticity
        // of 0.5, 460 becomes 460 - 60 * 0.5 = 430.
        position = _hasElasticEdges ? position - (position - _maxHorizontalScrollPosition) * (1 - _elasticity)
                                    : _maxHorizontalScrollPosition;
    }
    setHorizontalScrollPosition(position);
}

void Scroller::updateVerticalScrollFromTouchPosition(double touchY)
{
    double position = _startVerticalScrollPosition + (_startTouchY - touchY);
    if (position < 0) {
        position = _hasElasticEdges ? position * _elasticity : 0;
    } else if (position > _maxVerticalScrollPosition) {
        // For a maximum of 1000 and an elasticity of 0.25, a pull to 1100 gives 1100 - 100 * 0.75
        // = 1025.
        position = _hasElasticEdges ? position - (position - _maxVerticalScrollPosition) * (1 - _elasticity)
                                    : _maxVerticalScrollPosition;
    }
    setVerticalScrollPosition(position);
}

// ---- a turn of the screen mid-drag

void Scroller::nativeStage_orientationChangeHandler()
{
    // Only a finger being followed needs new starting points. Start and previous touch move to the
    // current one and the start positions to the present ones, so distance dragged before the turn
    // is not applied a second time.
    if (_touchPointID < 0) return;
    _startTouchX = _previousTouchX = _currentTouchX;
    _startTouchY = _previousTouchY = _currentTouchY;
    _startHorizontalScrollPosition = _horizontalScrollPosition;
    _startVerticalScrollPosition = _verticalScrollPosition;
}

// ---- the bars' touches

void Scroller::horizontalScrollBar_touchHandler(Event* event)
{
    scrollBarTouch(event, _horizontalScrollBar, _horizontalScrollBarTouchPointID, _horizontalScrollBarHideTween, true);
}

void Scroller::verticalScrollBar_touchHandler(Event* event)
{
    scrollBarTouch(event, _verticalScrollBar, _verticalScrollBarTouchPointID, _verticalScrollBarHideTween, false);
}

// Serves both bars: the references point at the calling bar's own touch id and fade tween, and the
// flag picks which bar hide() fades.
void Scroller::scrollBarTouch(Event* event, const std::shared_ptr<IScrollBar>& bar, std::int32_t& touchPointID,
                              std::shared_ptr<Tween>& hideTween, bool horizontal)
{
    ClearHelperTouches clear;
    const auto hide = [&] {
        if (horizontal) {
            hideHorizontalScrollBar(0);
        } else {
            hideVerticalScrollBar(0);
        }
    };
    if (!isEnabled()) {
        // Forgets a press in progress, so a bar that is enabled again does not wait for the old
        // touch.
        touchPointID = -1;
        return;
    }
    auto* touchEvent = dynamic_cast<TouchEvent*>(event);
    auto* target = event ? dynamic_cast<DisplayObject*>(event->currentTarget()) : nullptr;
    if (!touchEvent || !target || !bar) return;
    TouchEvent::TouchList& touches = helperTouches();
    touchEvent->getTouches(target, {}, touches);
    // No touch is left on the bar, not even a hovering pointer, so it may fade.
    if (touches.empty()) {
        hide();
        return;
    }
    // While the bar is pressed, just that touch counts; hovering and further presses are passed
    // over until it ends.
    if (touchPointID >= 0) {
        std::shared_ptr<Touch> touch;
        for (const auto& candidate : touches) {
            if (candidate->id() == touchPointID) {
                touch = candidate;
                break;
            }
        }
        if (!touch) {
            hide();
            return;
        }
        if (touch->phase() == TouchPhase::ENDED) {
            touchPointID = -1;
            DisplayObject& object = bar->displayObject();
            // The point is converted to the bar's own coordinates for the test. A release over the
            // bar keeps it visible, and one outside lets it fade.
            if (!object.hitTest(touch->getLocation(object), true)) hide();
        }
        return;
    }
    for (const auto& touch : touches) {
        if (touch->phase() == TouchPhase::HOVER) {
            showScrollBar(bar, hideTween);
            // showScrollBar sets the alpha in floating mode alone; here it is set whatever the
            // display mode.
            bar->displayObject().setAlpha(1);
            return;
        }
        if (touch->phase() == TouchPhase::BEGAN) {
            // Remembering the id ties the later events to this press. The first hovering or
            // beginning touch in the list decides, and the rest are not looked at.
            touchPointID = touch->id();
            return;
        }
    }
}

} // namespace kit::controls
