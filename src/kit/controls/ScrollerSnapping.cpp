// The scroller after the finger: friction throws, throws to positions and pages, the spring back
// from an elastic edge, and the scroll bars fading out.
#include "kit/controls/Scroller.h"

#include "base/Numbers.h"
#include "base/PropertyTable.h"
#include "engine/animation/Juggler.h"
#include "engine/animation/Tween.h"
#include "kit/controls/IScrollBar.h"
#include "kit/controls/supportClasses/ScrollerThrow.h"
#include "kit/core/CurrentEngine.h"
#include "kit/events/KitEventType.h"

#include <algorithm>
#include <cmath>

namespace kit::controls {

namespace {

using engine::animation::Tween;
using engine::display::DisplayObject;
using kit::events::KitEventType;

} // namespace

// What the throw tweens animate: the scroller's two positions, reached through a weak link so
// that a running tween does not keep its scroller alive (the scroller holds the tween).
class Scroller::TweenTarget : public base::Object {
public:
    explicit TweenTarget(const std::shared_ptr<Scroller>& scroller) : scroller(scroller) {}

    // Reads 0 once the scroller is gone, and the setters then do nothing, so a tween that is still
    // running can outlast its scroller.
    double horizontal() const
    {
        const auto s = scroller.lock();
        return s ? s->horizontalScrollPosition() : 0;
    }
    void setHorizontal(double value)
    {
        if (const auto s = scroller.lock()) s->setHorizontalScrollPosition(value);
    }
    double vertical() const
    {
        const auto s = scroller.lock();
        return s ? s->verticalScrollPosition() : 0;
    }
    void setVertical(double value)
    {
        if (const auto s = scroller.lock()) s->setVerticalScrollPosition(value);
    }

    // The names in this table are the strings throwTo hands to animate, so a name changed on one
    // side must change on the other too. The table is built on the first call and shared by every
    // target.
    static const base::PropertyTable& properties()
    {
        using P = base::PropertyTable;
        using C = TweenTarget;
        static const P table(nullptr, {
                                          P::property<&C::horizontal, &C::setHorizontal>("horizontalScrollPosition"),
                                          P::property<&C::vertical, &C::setVertical>("verticalScrollPosition"),
                                      });
        return table;
    }
    const base::PropertyTable* propertyTable() const override { return &properties(); }

private:
    std::weak_ptr<Scroller> scroller;
};

// ---- throwing

void Scroller::throwHorizontally(double pixelsPerMS)
{
    // Page snapping takes precedence over the speed test below: even a slow release goes through
    // the page calculation and ends in throwToPage.
    if (_snapToPages) {
        const double target = supportClasses::ScrollerThrow::page(_horizontalScrollPosition, pixelsPerMS, actualWidth,
                                                                  _maxHorizontalScrollPosition, pixelsPerInch());
        // The target is a scroll position, so dividing it by the page width gives the page index:
        // 640 over a width of 320 is page 2. The -1 asks for no page change on the vertical axis.
        throwToPage(base::toInt32(target / actualWidth), -1, _pageThrowDuration);
        return;
    }
    // A release this slow is not thrown, but it still has to go through the finish step, which
    // clears the drag flag and springs back from beyond an edge.
    if (std::abs(pixelsPerMS) <= MINIMUM_VELOCITY) {
        finishScrollingHorizontally();
        return;
    }
    const auto t = supportClasses::ScrollerThrow::free(_horizontalScrollPosition, pixelsPerMS,
                                                       _maxHorizontalScrollPosition, _hasElasticEdges);
    // The throw is computed in milliseconds while the tween takes seconds, so 1500 becomes 1.5.
    // NaN leaves the vertical axis alone, including a tween already running there.
    throwTo(t.target, base::NaN, t.durationMs / 1000);
}

// The vertical twin of throwHorizontally: pages are measured by the height, and the free throw
// passes NaN for the horizontal axis.
void Scroller::throwVertically(double pixelsPerMS)
{
    if (_snapToPages) {
        const double target = supportClasses::ScrollerThrow::page(_verticalScrollPosition, pixelsPerMS, actualHeight,
                                                                  _maxVerticalScrollPosition, pixelsPerInch());
        throwToPage(-1, base::toInt32(target / actualHeight), _pageThrowDuration);
        return;
    }
    if (std::abs(pixelsPerMS) <= MINIMUM_VELOCITY) {
        finishScrollingVertically();
        return;
    }
    const auto t = supportClasses::ScrollerThrow::free(_verticalScrollPosition, pixelsPerMS, _maxVerticalScrollPosition,
                                                       _hasElasticEdges);
    throwTo(base::NaN, t.target, t.durationMs / 1000);
}

std::shared_ptr<Tween> Scroller::makeTween(const std::shared_ptr<base::Object>& target, double seconds,
                                           const Ease& ease)
{
    // An ease is held either as a transition name or as a curve; if it is not a string, std::get
    // expects the curve and throws when the variant holds something else.
    if (const auto* name = std::get_if<std::string>(&ease))
        return base::make<Tween>(target, seconds, std::string_view(*name));
    return base::make<Tween>(target, seconds, std::get<engine::animation::Transitions::Curve>(ease));
}

// Moves each axis whose target is a number and skips an axis given NaN. Every path for a moved
// axis leads to its finish step, either at once or through the tween's completion, and that is
// where the end of scrolling is decided.
void Scroller::throwTo(double targetHorizontalScrollPosition, double targetVerticalScrollPosition, double duration)
{
    // Created on the first throw and then reused. If no shared pointer to this scroller can be
    // had, the target stays null and the position is set directly below.
    if (!_tweenTarget) {
        if (auto me = sharedAs<Scroller>()) _tweenTarget = base::make<TweenTarget>(me);
    }
    const std::shared_ptr<base::Object> self = _tweenTarget;
    if (!base::isNaN(targetHorizontalScrollPosition)) {
        // The previous tween has to go first, or two tweens would write the same scroll position.
        stopAutoScrollTween(_horizontalAutoScrollTween);
        auto juggler = kit::core::CurrentEngine::juggler();
        if (targetHorizontalScrollPosition != _horizontalScrollPosition) {
            if (juggler && self) {
                _horizontalAutoScrollTween = makeTween(self, duration, _throwEase);
                _horizontalAutoScrollTween->animate("horizontalScrollPosition", targetHorizontalScrollPosition);
                _horizontalAutoScrollTween->setOnComplete(
                    Tween::Call(this, [this] { horizontalAutoScrollTween_onComplete(); }));
                juggler->add(_horizontalAutoScrollTween);
            } else {
                // Nothing animates without an engine: the position goes to the target at once.
                setHorizontalScrollPosition(targetHorizontalScrollPosition);
                // No tween will report completion here, so the finish step is called by hand.
                finishScrollingHorizontally();
            }
        } else {
            // Already at the target, so there is nothing to animate, but the drag flag and the
            // scroll bars still need the finish step.
            finishScrollingHorizontally();
        }
    }
    if (!base::isNaN(targetVerticalScrollPosition)) {
        stopAutoScrollTween(_verticalAutoScrollTween);
        auto juggler = kit::core::CurrentEngine::juggler();
        if (targetVerticalScrollPosition != _verticalScrollPosition) {
            if (juggler && self) {
                _verticalAutoScrollTween = makeTween(self, duration, _throwEase);
                _verticalAutoScrollTween->animate("verticalScrollPosition", targetVerticalScrollPosition);
                _verticalAutoScrollTween->setOnComplete(
                    Tween::Call(this, [this] { verticalAutoScrollTween_onComplete(); }));
                juggler->add(_verticalAutoScrollTween);
            } else {
                setVerticalScrollPosition(targetVerticalScrollPosition);
                finishScrollingVertically();
            }
        } else {
            finishScrollingVertically();
        }
    }
}

void Scroller::throwToPage(std::int32_t targetHorizontalPageIndex, std::int32_t targetVerticalPageIndex,
                           double duration)
{
    // A negative index keeps the current position as the target for that axis. Either way the
    // result is clamped: page 3 at a width of 320 asks for 960, and with a maximum of 700 it lands
    // on 700.
    double h = targetHorizontalPageIndex >= 0 ? actualWidth * targetHorizontalPageIndex : _horizontalScrollPosition;
    h = std::max(0.0, std::min(_maxHorizontalScrollPosition, h));
    double v = targetVerticalPageIndex >= 0 ? actualHeight * targetVerticalPageIndex : _verticalScrollPosition;
    v = std::max(0.0, std::min(_maxVerticalScrollPosition, v));
    if (duration > 0) {
        throwTo(h, v, duration);
    } else {
        // Without a duration the positions are set directly and the finish steps are not run from
        // here.
        setHorizontalScrollPosition(h);
        setVerticalScrollPosition(v);
    }
    // The index changes when the throw is started, not when the tween arrives.
    if (targetHorizontalPageIndex >= 0) _horizontalPageIndex = targetHorizontalPageIndex;
    if (targetVerticalPageIndex >= 0) _verticalPageIndex = targetVerticalPageIndex;
}

// Ends the scroll on this axis or springs it back. A position beyond an edge gets that edge as its
// target; a position in range, the edges included, leaves the target at NaN.
void Scroller::finishScrollingHorizontally()
{
    double target = base::NaN;
    if (_horizontalScrollPosition < 0) {
        target = 0;
    } else if (_horizontalScrollPosition > _maxHorizontalScrollPosition) {
        target = _maxHorizontalScrollPosition;
    }
    _isDraggingHorizontally = false;
    // Scrolling is complete only when the vertical axis is at rest as well, so with both axes
    // moving, the one that stops last fades the bars and sends the event.
    if (base::isNaN(target) && !_isDraggingVertically && !_verticalAutoScrollTween) {
        hideHorizontalScrollBar(0);
        hideVerticalScrollBar(0);
        dispatchEventWith(KitEventType::SCROLL_COMPLETE);
        return;
    }
    // Beyond an edge this starts the spring back, whose completion comes through here again with
    // the position in range. With a NaN target it does nothing, and completion is left to the
    // vertical axis.
    throwTo(target, base::NaN, _elasticSnapDuration);
}

void Scroller::finishScrollingVertically()
{
    double target = base::NaN;
    if (_verticalScrollPosition < 0) {
        target = 0;
    } else if (_verticalScrollPosition > _maxVerticalScrollPosition) {
        target = _maxVerticalScrollPosition;
    }
    _isDraggingVertically = false;
    // The same rule seen from the other side: a horizontal drag or tween still under way postpones
    // the completion event.
    if (base::isNaN(target) && !_isDraggingHorizontally && !_horizontalAutoScrollTween) {
        hideHorizontalScrollBar(0);
        hideVerticalScrollBar(0);
        dispatchEventWith(KitEventType::SCROLL_COMPLETE);
        return;
    }
    throwTo(base::NaN, target, _elasticSnapDuration);
}

void Scroller::horizontalAutoScrollTween_onComplete()
{
    // Cleared before finishing, because finishScrollingVertically reads this pointer as a sign
    // that the axis is still moving, and because finishing may store a new spring-back tween in
    // it.
    _horizontalAutoScrollTween.reset();
    finishScrollingHorizontally();
}

void Scroller::verticalAutoScrollTween_onComplete()
{
    _verticalAutoScrollTween.reset();
    finishScrollingVertically();
}

void Scroller::horizontalScrollBarHideTween_onComplete()
{
    // hideScrollBar returns early while this pointer is set, so clearing it is what allows the
    // next fade.
    _horizontalScrollBarHideTween.reset();
}

void Scroller::verticalScrollBarHideTween_onComplete()
{
    _verticalScrollBarHideTween.reset();
}

void Scroller::hideScrollBar(const std::shared_ptr<IScrollBar>& bar, std::shared_ptr<Tween>& tween,
                             void (Scroller::*onComplete)(), double delay)
{
    // Only floating bars fade. A fade already pending or running is left as it is, so repeated
    // calls do not restart it or change its delay.
    if (!bar || _scrollBarDisplayMode != SCROLL_BAR_DISPLAY_MODE_FLOAT || tween) return;
    DisplayObject& object = bar->displayObject();
    if (object.alpha() == 0) return;
    auto juggler = kit::core::CurrentEngine::juggler();
    if (!juggler) {
        object.setAlpha(0);
        return;
    }
    // The tween parameter refers to the caller's member, so this assignment marks the fade as
    // running. The completion handler passed in must clear that same member.
    tween = makeTween(barObject(bar), _hideScrollBarAnimationDuration, _hideScrollBarAnimationEase);
    tween->fadeTo(0);
    tween->setDelay(delay);
    tween->setOnComplete(Tween::Call(this, [this, onComplete] { (this->*onComplete)(); }));
    juggler->add(tween);
}

void Scroller::hideHorizontalScrollBar(double delay)
{
    hideScrollBar(_horizontalScrollBar, _horizontalScrollBarHideTween,
                  &Scroller::horizontalScrollBarHideTween_onComplete, delay);
}

void Scroller::hideVerticalScrollBar(double delay)
{
    hideScrollBar(_verticalScrollBar, _verticalScrollBarHideTween, &Scroller::verticalScrollBarHideTween_onComplete,
                  delay);
}

} // namespace kit::controls
