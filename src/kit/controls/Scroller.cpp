/*
 * Sets up the scroller and holds its settings: the wrapper sprite, the default bar factories, the
 * property setters, the stopping of animations and the table of named properties. A changed
 * setting is typically compared with the old value, stored and marked with an invalidation flag,
 * and the bars and the content follow at the next validation. Swapping the view port is different,
 * as the display tree changes at once. Throws and bar fades are held as tweens that
 * stopAutoScrollTween() takes off the current juggler, and both stopScrolling() and dispose() rely
 * on it.
 */
#include "kit/controls/Scroller.h"

#include "base/Error.h"
#include "base/Numbers.h"
#include "base/PropertyTable.h"
#include "engine/animation/Juggler.h"
#include "engine/animation/Tween.h"
#include "engine/core/RenderContext.h"
#include "engine/display/Sprite.h"
#include "engine/events/Event.h"
#include "kit/controls/IScrollBar.h"
#include "kit/controls/SimpleScrollBar.h"
#include "kit/controls/supportClasses/IViewPort.h"
#include "kit/core/CurrentEngine.h"
#include "kit/core/PropertyProxy.h"
#include "kit/events/KitEventType.h"
#include "kit/system/DeviceCapabilities.h"

#include <cmath>

// The scroller's parts: its properties here; validation in ScrollerValidation.cpp; dragging and
// the bars' touches in ScrollerTouch.cpp; throws, page snapping and the bars' fading in
// ScrollerSnapping.cpp; the native stage's wheel and turns in ScrollerWheel.cpp.

namespace kit::controls {

namespace {

using engine::animation::Tween;
using engine::display::DisplayObject;
using engine::display::DisplayObjectContainer;
using engine::events::Event;
using kit::events::KitEventType;

// The result carries no callback of this scroller yet; the calling setter adds it. A bag that is
// passed in stays shared with whoever gave it, so later changes made there reach the scroller
// through that callback.
std::shared_ptr<kit::core::PropertyProxy> toProxy(const base::Value& value)
{
    if (value.isNullish()) return base::make<kit::core::PropertyProxy>();
    if (auto proxy = value.asObject<kit::core::PropertyProxy>()) return proxy;
    return kit::core::PropertyProxy::fromObject(value);
}

} // namespace

// Halves go up, also below zero: 2.5 gives 3 and -2.5 gives -2, where std::round would give -3.
// NaN stays NaN, so the position setters can still refuse it after rounding.
double Scroller::roundHalfUp(double value)
{
    return std::floor(value + 0.5);
}

double Scroller::pixelsPerInch()
{
    // The dpi counts physical pixels, and the content scale factor turns them into stage pixels.
    // With 320 dpi and a factor of 2 an inch is 160 stage pixels, so a drag distance of 0.04
    // inches is 6.4 of them.
    return double(kit::system::DeviceCapabilities::dpi()) / engine::core::RenderContext::currentContentScaleFactor();
}

std::shared_ptr<DisplayObject> Scroller::barObject(const std::shared_ptr<IScrollBar>& bar)
{
    // The result shares ownership with the bar but points at its display object, so holding either
    // pointer keeps the bar alive. The bar must not be null, as it is dereferenced here.
    return std::shared_ptr<DisplayObject>(bar, &bar->displayObject());
}

// NaN marks a number that has no value yet. Zero would not do, since it is a valid touch place,
// scroll position or step.
Scroller::Scroller()
    : _horizontalScrollBarHeightOffset(base::NaN), _verticalScrollBarWidthOffset(base::NaN), _startTouchX(base::NaN),
      _startTouchY(base::NaN), _startHorizontalScrollPosition(base::NaN), _startVerticalScrollPosition(base::NaN),
      _currentTouchX(base::NaN), _currentTouchY(base::NaN), _previousTouchX(base::NaN), _previousTouchY(base::NaN),
      _viewPortWrapper(base::make<engine::display::Sprite>()),
      _horizontalScrollBarFactory(&Scroller::defaultHorizontalScrollBarFactory),
      _verticalScrollBarFactory(&Scroller::defaultVerticalScrollBarFactory), explicitHorizontalScrollStep(base::NaN),
      explicitVerticalScrollStep(base::NaN)
{
    // Named in full because the scroller's own addChild throws. The wrapper stays in place while
    // view ports come and go inside it.
    DisplayObjectContainer::addChild(_viewPortWrapper);
    addEventListener(Event::ADDED_TO_STAGE, Listener(this, &Scroller::addedToStageHandler));
    addEventListener(Event::REMOVED_FROM_STAGE, Listener(this, &Scroller::removedFromStageHandler));
}

Scroller::~Scroller() = default;

std::shared_ptr<IScrollBar> Scroller::defaultHorizontalScrollBarFactory()
{
    auto bar = base::make<SimpleScrollBar>();
    // The direction is what sets this bar apart from the vertical one; each call makes a new bar,
    // so scrollers do not share one.
    bar->setDirection(SimpleScrollBar::DIRECTION_HORIZONTAL);
    return bar;
}

std::shared_ptr<IScrollBar> Scroller::defaultVerticalScrollBarFactory()
{
    auto bar = base::make<SimpleScrollBar>();
    bar->setDirection(SimpleScrollBar::DIRECTION_VERTICAL);
    return bar;
}

// ---- refused child operations

std::shared_ptr<DisplayObject> Scroller::addChild(std::shared_ptr<DisplayObject>)
{
    throw base::IllegalOperationError(CHILDREN_ERROR);
}

std::shared_ptr<DisplayObject> Scroller::addChildAt(std::shared_ptr<DisplayObject>, std::int32_t)
{
    throw base::IllegalOperationError(CHILDREN_ERROR);
}

std::shared_ptr<DisplayObject> Scroller::removeChild(std::shared_ptr<DisplayObject>, bool)
{
    throw base::IllegalOperationError(CHILDREN_ERROR);
}

std::shared_ptr<DisplayObject> Scroller::removeChildAt(std::int32_t, bool)
{
    throw base::IllegalOperationError(CHILDREN_ERROR);
}

// ---- properties

void Scroller::setViewPort(std::shared_ptr<supportClasses::IViewPort> value)
{
    if (_viewPort == value) return;
    if (_viewPort) {
        // This reference is good only while _viewPort still holds the old object, so the listener
        // and the child must go before the pointer is replaced below.
        DisplayObject& old = _viewPort->displayObject();
        // The listener is built anew from the same object and method as the one added, which is
        // how the two are matched. Left in place, the old view port's resizes would still reach
        // this scroller.
        old.removeEventListener(KitEventType::RESIZE, Listener(this, &Scroller::viewPort_resizeHandler));
        _viewPortWrapper->removeChild(std::shared_ptr<DisplayObject>(_viewPort, &old), false);
    }
    _viewPort = std::move(value);
    // Null is allowed and leaves the wrapper empty; the data flag is raised all the same.
    if (_viewPort) {
        DisplayObject& now = _viewPort->displayObject();
        now.addEventListener(KitEventType::RESIZE, Listener(this, &Scroller::viewPort_resizeHandler));
        _viewPortWrapper->addChild(std::shared_ptr<DisplayObject>(_viewPort, &now));
    }
    invalidate(INVALIDATION_FLAG_DATA);
}

void Scroller::setSnapToPages(bool value)
{
    if (_snapToPages == value) return;
    _snapToPages = value;
    invalidate(INVALIDATION_FLAG_SCROLL);
}

void Scroller::setHorizontalScrollBarFactory(ScrollBarFactory value)
{
    if (_horizontalScrollBarFactory == value) return;
    _horizontalScrollBarFactory = std::move(value);
    // The bars made by the old factory stay in use until the next validation. Replacing the
    // factory raises the same flag as a change of scroll policy.
    invalidate(INVALIDATION_FLAG_SCROLL_BAR_RENDERER);
}

void Scroller::setVerticalScrollBarFactory(ScrollBarFactory value)
{
    if (_verticalScrollBarFactory == value) return;
    _verticalScrollBarFactory = std::move(value);
    invalidate(INVALIDATION_FLAG_SCROLL_BAR_RENDERER);
}

const std::shared_ptr<kit::core::PropertyProxy>& Scroller::horizontalScrollBarProperties()
{
    // The bag is made on first read and wired to report its changes. Making it raises no flag,
    // since an empty bag has nothing to apply.
    if (!_horizontalScrollBarProperties) {
        _horizontalScrollBarProperties = base::make<kit::core::PropertyProxy>(
            kit::core::PropertyProxy::ChangeCallback(this, [this] { childProperties_onChange(); }));
    }
    return _horizontalScrollBarProperties;
}

const std::shared_ptr<kit::core::PropertyProxy>& Scroller::verticalScrollBarProperties()
{
    if (!_verticalScrollBarProperties) {
        _verticalScrollBarProperties = base::make<kit::core::PropertyProxy>(
            kit::core::PropertyProxy::ChangeCallback(this, [this] { childProperties_onChange(); }));
    }
    return _verticalScrollBarProperties;
}

void Scroller::setHorizontalScrollBarProperties(const base::Value& value)
{
    // The first test matters when there is no bag yet: a plain object or null is not a bag either,
    // so comparing alone would find null equal to null and drop the value.
    if (_horizontalScrollBarProperties && value.asObject<kit::core::PropertyProxy>() == _horizontalScrollBarProperties)
        return;
    const kit::core::PropertyProxy::ChangeCallback callback(this, [this] { childProperties_onChange(); });
    // The caller may still hold the old bag, and without this its later changes would go on
    // notifying the scroller. The callback comes off before the member is replaced, because the
    // old bag is reached through it.
    if (_horizontalScrollBarProperties) _horizontalScrollBarProperties->removeOnChangeCallback(callback);
    _horizontalScrollBarProperties = toProxy(value);
    _horizontalScrollBarProperties->addOnChangeCallback(callback);
    invalidate(INVALIDATION_FLAG_STYLES);
}

void Scroller::setVerticalScrollBarProperties(const base::Value& value)
{
    // As for the horizontal bag, a missing bag must not count as equal to a value that is no bag.
    if (_verticalScrollBarProperties && value.asObject<kit::core::PropertyProxy>() == _verticalScrollBarProperties)
        return;
    const kit::core::PropertyProxy::ChangeCallback callback(this, [this] { childProperties_onChange(); });
    if (_verticalScrollBarProperties) _verticalScrollBarProperties->removeOnChangeCallback(callback);
    _verticalScrollBarProperties = toProxy(value);
    _verticalScrollBarProperties->addOnChangeCallback(callback);
    invalidate(INVALIDATION_FLAG_STYLES);
}

void Scroller::setHorizontalScrollStep(double value)
{
    // NaN equals nothing, itself included, so it gets past this test to the refusal below even
    // while the stored step is still NaN. As NaN also stands for no explicit step, a step once set
    // can be replaced but not cleared here.
    if (explicitHorizontalScrollStep == value) return;
    if (base::isNaN(value)) throw base::ArgumentError("horizontalScrollStep cannot be NaN.");
    explicitHorizontalScrollStep = value;
    invalidate(INVALIDATION_FLAG_SCROLL);
}

void Scroller::setVerticalScrollStep(double value)
{
    if (explicitVerticalScrollStep == value) return;
    if (base::isNaN(value)) throw base::ArgumentError("verticalScrollStep cannot be NaN.");
    explicitVerticalScrollStep = value;
    invalidate(INVALIDATION_FLAG_SCROLL);
}

void Scroller::setHorizontalScrollPosition(double value)
{
    // Rounding comes before the comparison, so a move within the same pixel costs no validation:
    // at 10, a request for 10.4 becomes 10 and returns early.
    if (_snapScrollPositionsToPixels) value = roundHalfUp(value);
    if (_horizontalScrollPosition == value) return;
    if (base::isNaN(value)) throw base::ArgumentError("horizontalScrollPosition cannot be NaN.");
    _horizontalScrollPosition = value;
    invalidate(INVALIDATION_FLAG_SCROLL);
}

void Scroller::setVerticalScrollPosition(double value)
{
    if (_snapScrollPositionsToPixels) value = roundHalfUp(value);
    if (_verticalScrollPosition == value) return;
    if (base::isNaN(value)) throw base::ArgumentError("verticalScrollPosition cannot be NaN.");
    // The value is stored without clamping, because content dragged or thrown past an elastic edge
    // needs positions below 0 or above the maximum.
    _verticalScrollPosition = value;
    invalidate(INVALIDATION_FLAG_SCROLL);
}

void Scroller::setHorizontalScrollPolicy(std::string_view value)
{
    if (_horizontalScrollPolicy == value) return;
    _horizontalScrollPolicy = value;
    // A policy touches both the scroll values and the bars themselves, so two flags are raised;
    // with the first alone the bars would not be marked for making again.
    invalidate(INVALIDATION_FLAG_SCROLL);
    invalidate(INVALIDATION_FLAG_SCROLL_BAR_RENDERER);
}

void Scroller::setVerticalScrollPolicy(std::string_view value)
{
    if (_verticalScrollPolicy == value) return;
    _verticalScrollPolicy = value;
    invalidate(INVALIDATION_FLAG_SCROLL);
    invalidate(INVALIDATION_FLAG_SCROLL_BAR_RENDERER);
}

void Scroller::setHorizontalAlign(std::string_view value)
{
    if (_horizontalAlign == value) return;
    // The word is stored unchecked, here and in the other setters that take one; use the constants
    // of the class.
    _horizontalAlign = value;
    invalidate(INVALIDATION_FLAG_STYLES);
}

void Scroller::setVerticalAlign(std::string_view value)
{
    if (_verticalAlign == value) return;
    _verticalAlign = value;
    invalidate(INVALIDATION_FLAG_STYLES);
}

void Scroller::setClipContent(bool value)
{
    if (_clipContent == value) return;
    _clipContent = value;
    invalidate(INVALIDATION_FLAG_CLIPPING);
}

void Scroller::setScrollBarDisplayMode(std::string_view value)
{
    if (_scrollBarDisplayMode == value) return;
    _scrollBarDisplayMode = value;
    invalidate(INVALIDATION_FLAG_STYLES);
}

void Scroller::setInteractionMode(std::string_view value)
{
    if (_interactionMode == value) return;
    _interactionMode = value;
    invalidate(INVALIDATION_FLAG_STYLES);
}

void Scroller::setSnapScrollPositionsToPixels(bool value)
{
    if (_snapScrollPositionsToPixels == value) return;
    _snapScrollPositionsToPixels = value;
    // Positions set earlier may hold fractions, so they are brought to whole pixels at once: 12.5
    // becomes 13. The new flag is already stored, so the setters round once more, which leaves a
    // whole number as it is. Turning the option off changes no position.
    if (value) {
        setHorizontalScrollPosition(roundHalfUp(_horizontalScrollPosition));
        setVerticalScrollPosition(roundHalfUp(_verticalScrollPosition));
    }
}

void Scroller::setScrollerDelayMoveDuration(double value)
{
    _scrollerDelayMoveDuration = base::toInt32(value);
}

// ---- stopping

void Scroller::stopAutoScrollTween(std::shared_ptr<Tween>& tween)
{
    // The parameter refers to the caller's member, so the reset below empties that member, and a
    // null one means that nothing is running.
    if (!tween) return;
    // The tween is removed while the member still holds it. Without a current juggler only the
    // reference is dropped.
    if (auto juggler = kit::core::CurrentEngine::juggler()) juggler->remove(tween.get());
    tween.reset();
}

void Scroller::dispose()
{
    // The juggler may hold the tweens as well, so they are taken off before the control is
    // disposed; otherwise they could go on changing a disposed scroller or its bars.
    stopAutoScrollTween(_horizontalAutoScrollTween);
    stopAutoScrollTween(_verticalAutoScrollTween);
    stopAutoScrollTween(_horizontalScrollBarHideTween);
    stopAutoScrollTween(_verticalScrollBarHideTween);
    KitControl::dispose();
}

void Scroller::stopScrolling()
{
    // Only the throws are stopped; a bar that is fading out goes on doing so.
    stopAutoScrollTween(_horizontalAutoScrollTween);
    stopAutoScrollTween(_verticalAutoScrollTween);
    _isScrollingStopped = true;
    // Current speeds and saved samples go together, so that no motion from before the stop is left
    // to count towards a later throw.
    _velocityX = 0;
    _velocityY = 0;
    _previousVelocityX.clear();
    _previousVelocityY.clear();
}

// ---- named properties

const base::PropertyTable& Scroller::properties()
{
    using P = base::PropertyTable;
    using C = Scroller;
    // Built once, on the first call, and linked to the KitControl table for the inherited names.
    // Entries with nullptr as setter are read-only: the maximums and page indices come out of
    // validation. The other entries use the ordinary setters, so a tween on
    // horizontalScrollPosition rounds and invalidates like any other caller. The view port, the
    // two eases and the bars' property bags have no entry here.
    static const P table(
        &KitControl::properties(),
        {
            P::property<&C::horizontalScrollPosition, &C::setHorizontalScrollPosition>("horizontalScrollPosition"),
            P::property<&C::verticalScrollPosition, &C::setVerticalScrollPosition>("verticalScrollPosition"),
            P::property<&C::maxHorizontalScrollPosition, nullptr>("maxHorizontalScrollPosition"),
            P::property<&C::maxVerticalScrollPosition, nullptr>("maxVerticalScrollPosition"),
            P::property<&C::horizontalPageIndex, nullptr>("horizontalPageIndex"),
            P::property<&C::verticalPageIndex, nullptr>("verticalPageIndex"),
            P::property<&C::horizontalScrollStep, &C::setHorizontalScrollStep>("horizontalScrollStep"),
            P::property<&C::verticalScrollStep, &C::setVerticalScrollStep>("verticalScrollStep"),
            P::property<&C::snapToPages, &C::setSnapToPages>("snapToPages"),
            P::property<&C::horizontalScrollPolicy, &C::setHorizontalScrollPolicy>("horizontalScrollPolicy"),
            P::property<&C::verticalScrollPolicy, &C::setVerticalScrollPolicy>("verticalScrollPolicy"),
            P::property<&C::horizontalAlign, &C::setHorizontalAlign>("horizontalAlign"),
            P::property<&C::verticalAlign, &C::setVerticalAlign>("verticalAlign"),
            P::property<&C::clipContent, &C::setClipContent>("clipContent"),
            P::property<&C::hasElasticEdges, &C::setHasElasticEdges>("hasElasticEdges"),
            P::property<&C::elasticity, &C::setElasticity>("elasticity"),
            P::property<&C::scrollBarDisplayMode, &C::setScrollBarDisplayMode>("scrollBarDisplayMode"),
            P::property<&C::interactionMode, &C::setInteractionMode>("interactionMode"),
            P::property<&C::hideScrollBarAnimationDuration, &C::setHideScrollBarAnimationDuration>(
                "hideScrollBarAnimationDuration"),
            P::property<&C::elasticSnapDuration, &C::setElasticSnapDuration>("elasticSnapDuration"),
            P::property<&C::pageThrowDuration, &C::setPageThrowDuration>("pageThrowDuration"),
            P::property<&C::snapScrollPositionsToPixels, &C::setSnapScrollPositionsToPixels>(
                "snapScrollPositionsToPixels"),
            P::property<&C::scrollerDelayMoveDuration, &C::setScrollerDelayMoveDuration>("scrollerDelayMoveDuration"),
            P::property<&C::horizontalScrollBarFactory, &C::setHorizontalScrollBarFactory>(
                "horizontalScrollBarFactory"),
            P::property<&C::verticalScrollBarFactory, &C::setVerticalScrollBarFactory>("verticalScrollBarFactory"),
        });
    return table;
}

} // namespace kit::controls
