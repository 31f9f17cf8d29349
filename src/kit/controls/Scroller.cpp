#include "kit/controls/Scroller.h"

#include "base/Error.h"
#include "base/Numbers.h"
#include "base/Point.h"
#include "base/PropertyTable.h"
#include "engine/animation/Juggler.h"
#include "engine/animation/Tween.h"
#include "engine/core/RenderContext.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/events/Event.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "kit/controls/IScrollBar.h"
#include "kit/controls/SimpleScrollBar.h"
#include "kit/controls/supportClasses/IViewPort.h"
#include "kit/controls/supportClasses/ScrollerThrow.h"
#include "kit/core/CurrentEngine.h"
#include "kit/core/PropertyProxy.h"
#include "kit/core/TokenList.h"
#include "kit/events/KitEventType.h"
#include "kit/system/DeviceCapabilities.h"
#include "kit/utils/math/MathUtils.h"
#include "platform/Timers.h"
#include "platform/stage/MouseEvent.h"
#include "platform/stage/NativeStage.h"

#include <algorithm>
#include <cmath>

namespace kit::controls {

namespace {

using engine::animation::Tween;
using engine::display::DisplayObject;
using engine::display::DisplayObjectContainer;
using engine::events::Event;
using engine::events::Touch;
using engine::events::TouchEvent;
using engine::events::TouchPhase;
using kit::events::KitEventType;
namespace math = kit::utils::math;

// One scratch list for every scroller's touch look-ups; emptied after each use.
TouchEvent::TouchList& helperTouches()
{
    static TouchEvent::TouchList touches;
    return touches;
}

struct ClearHelperTouches {
    ~ClearHelperTouches() { helperTouches().clear(); }
};

double roundHalfUp(double value)
{
    return std::floor(value + 0.5);
}

// Stage pixels per inch of the screen.
double pixelsPerInch()
{
    return double(kit::system::DeviceCapabilities::dpi()) / engine::core::RenderContext::currentContentScaleFactor();
}

// The release velocity: the latest velocity weighted 2.33 and the saved ones by their weights,
// over the saved weights alone. NaN when nothing was saved. Empties the saved list.
double releaseVelocity(double latest, std::vector<double>& saved)
{
    double sum = latest * 2.33;
    double totalWeight = 0;
    for (std::size_t i = 0; i < saved.size() && i < Scroller::MAXIMUM_SAVED_VELOCITY_COUNT; ++i) {
        sum += saved[i] * Scroller::VELOCITY_WEIGHTS[i];
        totalWeight += Scroller::VELOCITY_WEIGHTS[i];
    }
    saved.clear();
    return sum / totalWeight;
}

engine::display::DisplayObject& displayOf(kit::core::IKitControl& control)
{
    return control.displayObject();
}

std::shared_ptr<DisplayObject> barObject(const std::shared_ptr<IScrollBar>& bar)
{
    return std::shared_ptr<DisplayObject>(bar, &bar->displayObject());
}

std::shared_ptr<kit::core::PropertyProxy> toProxy(const base::Value& value)
{
    if (value.isNullish()) return base::make<kit::core::PropertyProxy>();
    if (auto proxy = value.asObject<kit::core::PropertyProxy>()) return proxy;
    return kit::core::PropertyProxy::fromObject(value);
}

} // namespace

// What the throw tweens animate: the scroller's two positions, reached through a weak link so
// that a running tween does not keep its scroller alive (the scroller holds the tween).
class Scroller::TweenTarget : public base::Object {
public:
    explicit TweenTarget(const std::shared_ptr<Scroller>& scroller) : scroller(scroller) {}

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

Scroller::Scroller()
    : _horizontalScrollBarHeightOffset(base::NaN), _verticalScrollBarWidthOffset(base::NaN), _startTouchX(base::NaN),
      _startTouchY(base::NaN), _startHorizontalScrollPosition(base::NaN), _startVerticalScrollPosition(base::NaN),
      _currentTouchX(base::NaN), _currentTouchY(base::NaN), _previousTouchX(base::NaN), _previousTouchY(base::NaN),
      _viewPortWrapper(base::make<engine::display::Sprite>()),
      _horizontalScrollBarFactory(&Scroller::defaultHorizontalScrollBarFactory),
      _verticalScrollBarFactory(&Scroller::defaultVerticalScrollBarFactory), explicitHorizontalScrollStep(base::NaN),
      explicitVerticalScrollStep(base::NaN)
{
    DisplayObjectContainer::addChild(_viewPortWrapper);
    addEventListener(Event::ADDED_TO_STAGE, Listener(this, &Scroller::addedToStageHandler));
    addEventListener(Event::REMOVED_FROM_STAGE, Listener(this, &Scroller::removedFromStageHandler));
}

Scroller::~Scroller() = default;

std::shared_ptr<IScrollBar> Scroller::defaultHorizontalScrollBarFactory()
{
    auto bar = base::make<SimpleScrollBar>();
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
        DisplayObject& old = displayOf(*_viewPort);
        old.removeEventListener(KitEventType::RESIZE, Listener(this, &Scroller::viewPort_resizeHandler));
        _viewPortWrapper->removeChild(std::shared_ptr<DisplayObject>(_viewPort, &old), false);
    }
    _viewPort = std::move(value);
    if (_viewPort) {
        DisplayObject& now = displayOf(*_viewPort);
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
    if (_horizontalScrollBarProperties && value.asObject<kit::core::PropertyProxy>() == _horizontalScrollBarProperties)
        return;
    const kit::core::PropertyProxy::ChangeCallback callback(this, [this] { childProperties_onChange(); });
    if (_horizontalScrollBarProperties) _horizontalScrollBarProperties->removeOnChangeCallback(callback);
    _horizontalScrollBarProperties = toProxy(value);
    _horizontalScrollBarProperties->addOnChangeCallback(callback);
    invalidate(INVALIDATION_FLAG_STYLES);
}

void Scroller::setVerticalScrollBarProperties(const base::Value& value)
{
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
    _verticalScrollPosition = value;
    invalidate(INVALIDATION_FLAG_SCROLL);
}

void Scroller::setHorizontalScrollPolicy(std::string_view value)
{
    if (_horizontalScrollPolicy == value) return;
    _horizontalScrollPolicy = value;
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
    if (value) {
        setHorizontalScrollPosition(roundHalfUp(_horizontalScrollPosition));
        setVerticalScrollPosition(roundHalfUp(_verticalScrollPosition));
    }
}

void Scroller::setScrollerDelayMoveDuration(double value)
{
    _scrollerDelayMoveDuration = base::toInt32(value);
}

// ---- validation

void Scroller::draw()
{
    bool sizeInvalid = isInvalid(INVALIDATION_FLAG_SIZE);
    const bool dataInvalid = isInvalid(INVALIDATION_FLAG_DATA);
    const bool scrollInvalid = isInvalid(INVALIDATION_FLAG_SCROLL);
    const bool clippingInvalid = isInvalid(INVALIDATION_FLAG_CLIPPING);
    const bool stylesInvalid = isInvalid(INVALIDATION_FLAG_STYLES);
    const bool stateInvalid = isInvalid(INVALIDATION_FLAG_STATE);
    const bool barsInvalid = isInvalid(INVALIDATION_FLAG_SCROLL_BAR_RENDERER);
    const bool contentInvalid = sizeInvalid || scrollInvalid || stylesInvalid || barsInvalid || dataInvalid;

    if (barsInvalid) createScrollBars();
    if (barsInvalid || stylesInvalid) {
        refreshScrollBarStyles();
        refreshInteractionModeEvents();
    }
    if (stateInvalid) refreshEnabled();
    if (_horizontalScrollBar) _horizontalScrollBar->validate();
    if (_verticalScrollBar) _verticalScrollBar->validate();

    if (contentInvalid) refreshViewPortBoundsWithoutFixedScrollBars();
    sizeInvalid = autoSizeIfNeeded() || sizeInvalid;
    if (contentInvalid) refreshViewPortBoundsWithFixedScrollBars();

    // Without a view port there is no content: the window shows nothing and cannot scroll.
    if (_viewPort) {
        _lastViewPortWidth = displayOf(*_viewPort).width();
        _lastViewPortHeight = displayOf(*_viewPort).height();
    } else {
        _lastViewPortWidth = 0;
        _lastViewPortHeight = 0;
    }

    if (contentInvalid) {
        refreshScrollValues(scrollInvalid);
        refreshScrollBarValues();
        layoutScrollBars();
    }
    if (contentInvalid || clippingInvalid) scrollContent();
}

void Scroller::createScrollBars()
{
    for (auto* bar : {&_horizontalScrollBar, &_verticalScrollBar}) {
        if (!*bar) continue;
        const bool horizontal = bar == &_horizontalScrollBar;
        DisplayObject& object = (*bar)->displayObject();
        object.removeEventListener(Event::CHANGE, horizontal
                                                      ? Listener(this, &Scroller::horizontalScrollBar_changeHandler)
                                                      : Listener(this, &Scroller::verticalScrollBar_changeHandler));
        object.removeEventListener(TouchEvent::TOUCH, horizontal
                                                          ? Listener(this, &Scroller::horizontalScrollBar_touchHandler)
                                                          : Listener(this, &Scroller::verticalScrollBar_touchHandler));
        DisplayObjectContainer::removeChild(barObject(*bar), true);
        bar->reset();
    }
    if (_scrollBarDisplayMode == SCROLL_BAR_DISPLAY_MODE_NONE) return;
    if (_horizontalScrollPolicy != SCROLL_POLICY_OFF && _horizontalScrollBarFactory) {
        _horizontalScrollBar = _horizontalScrollBarFactory();
        if (_horizontalScrollBar) {
            _horizontalScrollBar->nameList()->add(horizontalScrollBarName);
            _horizontalScrollBar->displayObject().addEventListener(
                Event::CHANGE, Listener(this, &Scroller::horizontalScrollBar_changeHandler));
            DisplayObjectContainer::addChild(barObject(_horizontalScrollBar));
        }
    }
    if (_verticalScrollPolicy != SCROLL_POLICY_OFF && _verticalScrollBarFactory) {
        _verticalScrollBar = _verticalScrollBarFactory();
        if (_verticalScrollBar) {
            _verticalScrollBar->nameList()->add(verticalScrollBarName);
            _verticalScrollBar->displayObject().addEventListener(
                Event::CHANGE, Listener(this, &Scroller::verticalScrollBar_changeHandler));
            DisplayObjectContainer::addChild(barObject(_verticalScrollBar));
        }
    }
}

void Scroller::refreshScrollBarStyles()
{
    const auto style = [&](const std::shared_ptr<IScrollBar>& bar, const std::shared_ptr<kit::core::PropertyProxy>& bag,
                           std::shared_ptr<Tween>& hideTween) {
        if (!bar) return;
        if (bag) bag->applyTo(bar->displayObject());
        if (hideTween) {
            if (auto juggler = kit::core::CurrentEngine::juggler()) juggler->remove(hideTween.get());
            hideTween.reset();
        }
        bar->displayObject().setAlpha(_scrollBarDisplayMode == SCROLL_BAR_DISPLAY_MODE_FLOAT ? 0 : 1);
        bar->displayObject().setTouchable(_interactionMode == INTERACTION_MODE_MOUSE);
    };
    style(_horizontalScrollBar, _horizontalScrollBarProperties, _horizontalScrollBarHideTween);
    style(_verticalScrollBar, _verticalScrollBarProperties, _verticalScrollBarHideTween);
}

void Scroller::refreshInteractionModeEvents()
{
    if (_interactionMode == INTERACTION_MODE_TOUCH) {
        addEventListener(TouchEvent::TOUCH, Listener(this, &Scroller::touchHandler));
    } else {
        removeEventListener(TouchEvent::TOUCH, Listener(this, &Scroller::touchHandler));
    }
    const bool barTouches =
        _interactionMode == INTERACTION_MODE_MOUSE && _scrollBarDisplayMode == SCROLL_BAR_DISPLAY_MODE_FLOAT;
    if (_horizontalScrollBar) {
        const Listener listener(this, &Scroller::horizontalScrollBar_touchHandler);
        if (barTouches) {
            _horizontalScrollBar->displayObject().addEventListener(TouchEvent::TOUCH, listener);
        } else {
            _horizontalScrollBar->displayObject().removeEventListener(TouchEvent::TOUCH, listener);
        }
    }
    if (_verticalScrollBar) {
        const Listener listener(this, &Scroller::verticalScrollBar_touchHandler);
        if (barTouches) {
            _verticalScrollBar->displayObject().addEventListener(TouchEvent::TOUCH, listener);
        } else {
            _verticalScrollBar->displayObject().removeEventListener(TouchEvent::TOUCH, listener);
        }
    }
}

void Scroller::refreshEnabled()
{
    if (_viewPort) _viewPort->setIsEnabled(isEnabled());
    if (_horizontalScrollBar) _horizontalScrollBar->setIsEnabled(isEnabled());
    if (_verticalScrollBar) _verticalScrollBar->setIsEnabled(isEnabled());
}

void Scroller::refreshViewPortBoundsWithoutFixedScrollBars()
{
    const bool fixed = _scrollBarDisplayMode == SCROLL_BAR_DISPLAY_MODE_FIXED;
    double barH = 0;
    double barW = 0;
    if (fixed) {
        barH = _horizontalScrollBar ? _horizontalScrollBar->displayObject().height() : 0;
        barW = _verticalScrollBar ? _verticalScrollBar->displayObject().width() : 0;
    }
    _horizontalScrollBarHeightOffset = 0;
    _verticalScrollBarWidthOffset = 0;
    if (!_viewPort) return;

    _viewPort->setVisibleWidth(base::isNaN(explicitWidth) ? base::NaN : explicitWidth - barW);
    _viewPort->setVisibleHeight(base::isNaN(explicitHeight) ? base::NaN : explicitHeight - barH);
    _viewPort->setMinVisibleWidth(std::max(0.0, minWidth() - barW));
    _viewPort->setMaxVisibleWidth(maxWidth() - barW);
    _viewPort->setMinVisibleHeight(std::max(0.0, minHeight() - barH));
    _viewPort->setMaxVisibleHeight(maxHeight() - barH);
    _viewPort->setHorizontalScrollPosition(_horizontalScrollPosition);
    _viewPort->setVerticalScrollPosition(_verticalScrollPosition);

    if (fixed) ignoreViewPortResizing = true;
    _viewPort->validate();
    ignoreViewPortResizing = false;

    if (!fixed) return;
    const double contentWidth = displayOf(*_viewPort).width();
    const double contentHeight = displayOf(*_viewPort).height();
    if (_horizontalScrollBar &&
        (_horizontalScrollPolicy == SCROLL_POLICY_ON || ((contentWidth > explicitWidth || contentWidth > maxWidth()) &&
                                                         _horizontalScrollPolicy != SCROLL_POLICY_OFF))) {
        _horizontalScrollBarHeightOffset = barH;
    }
    if (_verticalScrollBar && (_verticalScrollPolicy == SCROLL_POLICY_ON ||
                               ((contentHeight > explicitHeight || contentHeight > maxHeight()) &&
                                _verticalScrollPolicy != SCROLL_POLICY_OFF))) {
        _verticalScrollBarWidthOffset = barW;
    }
}

bool Scroller::autoSizeIfNeeded()
{
    const bool needsWidth = base::isNaN(explicitWidth);
    const bool needsHeight = base::isNaN(explicitHeight);
    if (!needsWidth && !needsHeight) return false;
    const double contentWidth = _viewPort ? displayOf(*_viewPort).width() : 0;
    const double contentHeight = _viewPort ? displayOf(*_viewPort).height() : 0;
    const double newWidth = needsWidth ? contentWidth + _verticalScrollBarWidthOffset : explicitWidth;
    const double newHeight = needsHeight ? contentHeight + _horizontalScrollBarHeightOffset : explicitHeight;
    return setSizeInternal(newWidth, newHeight, false);
}

void Scroller::refreshViewPortBoundsWithFixedScrollBars()
{
    const bool fixed = _scrollBarDisplayMode == SCROLL_BAR_DISPLAY_MODE_FIXED;
    if (_horizontalScrollBar)
        _horizontalScrollBar->displayObject().setVisible(!fixed || _horizontalScrollBarHeightOffset > 0);
    if (_verticalScrollBar) _verticalScrollBar->displayObject().setVisible(!fixed || _verticalScrollBarWidthOffset > 0);
    if (!fixed || !_viewPort) return;
    _viewPort->setVisibleWidth(actualWidth - _verticalScrollBarWidthOffset);
    _viewPort->setVisibleHeight(actualHeight - _horizontalScrollBarHeightOffset);
    _viewPort->validate();
}

void Scroller::refreshScrollValues(bool isScrollInvalid)
{
    const double viewPortHorizontalStep = _viewPort ? _viewPort->horizontalScrollStep() : 1;
    const double viewPortVerticalStep = _viewPort ? _viewPort->verticalScrollStep() : 1;
    actualHorizontalScrollStep =
        base::isNaN(explicitHorizontalScrollStep) ? viewPortHorizontalStep : explicitHorizontalScrollStep;
    actualVerticalScrollStep =
        base::isNaN(explicitVerticalScrollStep) ? viewPortVerticalStep : explicitVerticalScrollStep;

    const double oldMaxH = _maxHorizontalScrollPosition;
    const double oldMaxV = _maxVerticalScrollPosition;
    if (_viewPort) {
        _maxHorizontalScrollPosition =
            std::max(0.0, displayOf(*_viewPort).width() + _verticalScrollBarWidthOffset - actualWidth);
        _maxVerticalScrollPosition =
            std::max(0.0, displayOf(*_viewPort).height() + _horizontalScrollBarHeightOffset - actualHeight);
        if (_snapScrollPositionsToPixels) {
            _maxHorizontalScrollPosition = roundHalfUp(_maxHorizontalScrollPosition);
            _maxVerticalScrollPosition = roundHalfUp(_maxVerticalScrollPosition);
        }
    } else {
        _maxHorizontalScrollPosition = 0;
        _maxVerticalScrollPosition = 0;
    }

    const bool maximumChanged = oldMaxH != _maxHorizontalScrollPosition || oldMaxV != _maxVerticalScrollPosition;
    if (maximumChanged) {
        if (_touchPointID < 0 && !_horizontalAutoScrollTween) {
            if (_snapToPages) {
                _horizontalScrollPosition = std::max(0.0, math::roundToNearest(_horizontalScrollPosition, actualWidth));
            }
            _horizontalScrollPosition = math::clamp(_horizontalScrollPosition, 0, _maxHorizontalScrollPosition);
        }
        if (_touchPointID < 0 && !_verticalAutoScrollTween) {
            if (_snapToPages) {
                _verticalScrollPosition = std::max(0.0, math::roundToNearest(_verticalScrollPosition, actualHeight));
            }
            _verticalScrollPosition = math::clamp(_verticalScrollPosition, 0, _maxVerticalScrollPosition);
        }
    }

    if (!_snapToPages) {
        _horizontalPageIndex = 0;
        _verticalPageIndex = 0;
    } else if (isScrollInvalid) {
        if (!_isDraggingHorizontally && !_horizontalAutoScrollTween) {
            _horizontalPageIndex = base::toInt32(std::max(0.0, std::floor(_horizontalScrollPosition / actualWidth)));
        }
        if (!_isDraggingVertically && !_verticalAutoScrollTween) {
            _verticalPageIndex = base::toInt32(std::max(0.0, std::floor(_verticalScrollPosition / actualHeight)));
        }
    }

    if (maximumChanged || isScrollInvalid) dispatchEventWith(Event::SCROLL);
}

void Scroller::refreshScrollBarValues()
{
    // A content of no length has no page: 0 rather than 0/0.
    const auto page = [](double maximum, double window, double content) {
        return content > 0 ? maximum * window / content : 0.0;
    };
    if (_horizontalScrollBar) {
        _horizontalScrollBar->setMinimum(0);
        _horizontalScrollBar->setMaximum(_maxHorizontalScrollPosition);
        _horizontalScrollBar->setValue(_horizontalScrollPosition);
        _horizontalScrollBar->setPage(
            page(_maxHorizontalScrollPosition, actualWidth, _viewPort ? displayOf(*_viewPort).width() : 0));
        _horizontalScrollBar->setStep(actualHorizontalScrollStep);
    }
    if (_verticalScrollBar) {
        _verticalScrollBar->setMinimum(0);
        _verticalScrollBar->setMaximum(_maxVerticalScrollPosition);
        _verticalScrollBar->setValue(_verticalScrollPosition);
        _verticalScrollBar->setPage(
            page(_maxVerticalScrollPosition, actualHeight, _viewPort ? displayOf(*_viewPort).height() : 0));
        _verticalScrollBar->setStep(actualVerticalScrollStep);
    }
}

void Scroller::layoutScrollBars()
{
    if (_horizontalScrollBar) _horizontalScrollBar->validate();
    if (_verticalScrollBar) _verticalScrollBar->validate();
    if (_horizontalScrollBar) {
        DisplayObject& bar = _horizontalScrollBar->displayObject();
        bar.setX(0);
        bar.setY(actualHeight - bar.height());
        bar.setWidth(actualWidth);
        if (_verticalScrollBarWidthOffset > 0) bar.setWidth(bar.width() - _verticalScrollBarWidthOffset);
    }
    if (_verticalScrollBar) {
        DisplayObject& bar = _verticalScrollBar->displayObject();
        bar.setX(actualWidth - bar.width());
        bar.setY(0);
        bar.setHeight(actualHeight);
        if (_horizontalScrollBarHeightOffset > 0) bar.setHeight(bar.height() - _horizontalScrollBarHeightOffset);
    }
}

void Scroller::scrollContent()
{
    const double contentWidth = _viewPort ? displayOf(*_viewPort).width() : 0;
    const double contentHeight = _viewPort ? displayOf(*_viewPort).height() : 0;
    double offsetX = 0;
    double offsetY = 0;
    if (_maxHorizontalScrollPosition == 0) {
        if (_horizontalAlign == HORIZONTAL_ALIGN_CENTER) {
            offsetX = (actualWidth - contentWidth) * 0.5;
        } else if (_horizontalAlign == HORIZONTAL_ALIGN_RIGHT) {
            offsetX = actualWidth - contentWidth;
        }
    }
    if (_maxVerticalScrollPosition == 0) {
        if (_verticalAlign == VERTICAL_ALIGN_MIDDLE) {
            offsetY = (actualHeight - contentHeight) * 0.5;
        } else if (_verticalAlign == VERTICAL_ALIGN_BOTTOM) {
            offsetY = actualHeight - contentHeight;
        }
    }

    if (!_clipContent) {
        setClipRect(std::nullopt);
    } else if ((_interactionMode != INTERACTION_MODE_TOUCH || !_hasElasticEdges) &&
               !(_maxHorizontalScrollPosition > 0) && !(_maxVerticalScrollPosition > 0)) {
        setClipRect(std::nullopt);
    } else {
        base::Rectangle rect = clipRect() ? *clipRect() : base::Rectangle(0, 0, 0, 0);
        rect.width = actualWidth;
        rect.height = actualHeight;
        setClipRect(rect);
    }

    _viewPortWrapper->setX(offsetX - _horizontalScrollPosition);
    _viewPortWrapper->setY(offsetY - _verticalScrollPosition);
}

DisplayObject* Scroller::hitTest(const base::Point& localPoint, bool forTouch)
{
    if (DisplayObject* child = KitControl::hitTest(localPoint, forTouch)) return child;
    if (forTouch && (!visible() || !touchable())) return nullptr;
    return hitArea().containsPoint(localPoint) ? this : nullptr;
}

// ---- handlers of validation

void Scroller::viewPort_resizeHandler()
{
    if (ignoreViewPortResizing || !_viewPort) return;
    const double width = displayOf(*_viewPort).width();
    const double height = displayOf(*_viewPort).height();
    if (width == _lastViewPortWidth && height == _lastViewPortHeight) return;
    _lastViewPortWidth = width;
    _lastViewPortHeight = height;
    invalidate(INVALIDATION_FLAG_DATA);
}

void Scroller::childProperties_onChange()
{
    invalidate(INVALIDATION_FLAG_STYLES);
}

void Scroller::horizontalScrollBar_changeHandler()
{
    if (_horizontalScrollBar) setHorizontalScrollPosition(_horizontalScrollBar->value());
}

void Scroller::verticalScrollBar_changeHandler()
{
    if (_verticalScrollBar) setVerticalScrollPosition(_verticalScrollBar->value());
}

// ---- dragging

bool Scroller::isHorizontallyScrollable() const
{
    return _horizontalScrollPolicy == SCROLL_POLICY_ON ||
           (_horizontalScrollPolicy == SCROLL_POLICY_AUTO && _maxHorizontalScrollPosition > 0);
}

bool Scroller::isVerticallyScrollable() const
{
    return _verticalScrollPolicy == SCROLL_POLICY_ON ||
           (_verticalScrollPolicy == SCROLL_POLICY_AUTO && _maxVerticalScrollPosition > 0);
}

void Scroller::stopAutoScrollTween(std::shared_ptr<Tween>& tween)
{
    if (!tween) return;
    if (auto juggler = kit::core::CurrentEngine::juggler()) juggler->remove(tween.get());
    tween.reset();
}

void Scroller::touchHandler(Event* event)
{
    auto* touchEvent = dynamic_cast<TouchEvent*>(event);
    if (!touchEvent || !isEnabled() || _touchPointID >= 0) return;
    const std::shared_ptr<Touch> touch = touchEvent->getTouch(this, TouchPhase::BEGAN);
    if (!touch) return;
    const base::Point location = touch->getLocation(*this);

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
    _startTouchX = _currentTouchX = _previousTouchX = location.x;
    _startTouchY = _currentTouchY = _previousTouchY = location.y;
    _startHorizontalScrollPosition = _horizontalScrollPosition;
    _startVerticalScrollPosition = _verticalScrollPosition;
    _isScrollingStopped = false;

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
        if (accepted) {
            const base::Point location = touch->getLocation(*this);
            _currentTouchX = location.x;
            _currentTouchY = location.y;
        }
    } else if (touch->phase() == TouchPhase::ENDED) {
        _hasTouchBeginPoint = false;
        removeEventListener(Event::ENTER_FRAME, Listener(this, &Scroller::enterFrameHandler));
        onStage->removeEventListener(TouchEvent::TOUCH, Listener(this, &Scroller::stage_touchHandler));
        _touchPointID = -1;
        dispatchEventWith(KitEventType::END_INTERACTION);

        const bool finishingX =
            _horizontalScrollPosition < 0 || _horizontalScrollPosition > _maxHorizontalScrollPosition;
        const bool finishingY = _verticalScrollPosition < 0 || _verticalScrollPosition > _maxVerticalScrollPosition;
        if (finishingX) finishScrollingHorizontally();
        if (finishingY) finishScrollingVertically();
        if (finishingX && finishingY) return;

        if (!finishingX && _isDraggingHorizontally) {
            throwHorizontally(releaseVelocity(_velocityX, _previousVelocityX));
        } else {
            hideHorizontalScrollBar(0);
        }
        if (!finishingY && _isDraggingVertically) {
            throwVertically(releaseVelocity(_velocityY, _previousVelocityY));
        } else {
            hideVerticalScrollBar(0);
        }
    }
}

void Scroller::showScrollBar(const std::shared_ptr<IScrollBar>& bar, std::shared_ptr<Tween>& hideTween)
{
    if (!bar) return;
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
    if (dt > 0) {
        _previousVelocityX.insert(_previousVelocityX.begin(), _velocityX);
        if (_previousVelocityX.size() > MAXIMUM_SAVED_VELOCITY_COUNT) _previousVelocityX.pop_back();
        _previousVelocityY.insert(_previousVelocityY.begin(), _velocityY);
        if (_previousVelocityY.size() > MAXIMUM_SAVED_VELOCITY_COUNT) _previousVelocityY.pop_back();
        _velocityX = (_currentTouchX - _previousTouchX) / dt;
        _velocityY = (_currentTouchY - _previousTouchY) / dt;
        _previousTouchTime = now;
        _previousTouchX = _currentTouchX;
        _previousTouchY = _currentTouchY;
    }
    const double inchesX = std::abs(_currentTouchX - _startTouchX) / pixelsPerInch();
    const double inchesY = std::abs(_currentTouchY - _startTouchY) / pixelsPerInch();

    if (isHorizontallyScrollable() && !_isDraggingHorizontally && inchesX >= MINIMUM_DRAG_DISTANCE) {
        showScrollBar(_horizontalScrollBar, _horizontalScrollBarHideTween);
        if (!_isDraggingVertically) dispatchEventWith(KitEventType::BEGIN_INTERACTION);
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
    if (_isDraggingHorizontally && !_horizontalAutoScrollTween) updateHorizontalScrollFromTouchPosition(_currentTouchX);
    if (_isDraggingVertically && !_verticalAutoScrollTween) updateVerticalScrollFromTouchPosition(_currentTouchY);
}

void Scroller::updateHorizontalScrollFromTouchPosition(double touchX)
{
    double position = _startHorizontalScrollPosition + (_startTouchX - touchX);
    if (position < 0) {
        position = _hasElasticEdges ? position * _elasticity : 0;
    } else if (position > _maxHorizontalScrollPosition) {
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
        position = _hasElasticEdges ? position - (position - _maxVerticalScrollPosition) * (1 - _elasticity)
                                    : _maxVerticalScrollPosition;
    }
    setVerticalScrollPosition(position);
}

// ---- throwing

void Scroller::throwHorizontally(double pixelsPerMS)
{
    if (_snapToPages) {
        const double target = supportClasses::ScrollerThrow::page(_horizontalScrollPosition, pixelsPerMS, actualWidth,
                                                                  _maxHorizontalScrollPosition, pixelsPerInch());
        throwToPage(base::toInt32(target / actualWidth), -1, _pageThrowDuration);
        return;
    }
    if (std::abs(pixelsPerMS) <= MINIMUM_VELOCITY) {
        finishScrollingHorizontally();
        return;
    }
    const auto t = supportClasses::ScrollerThrow::free(_horizontalScrollPosition, pixelsPerMS,
                                                       _maxHorizontalScrollPosition, _hasElasticEdges);
    throwTo(t.target, base::NaN, t.durationMs / 1000);
}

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
    if (const auto* name = std::get_if<std::string>(&ease))
        return base::make<Tween>(target, seconds, std::string_view(*name));
    return base::make<Tween>(target, seconds, std::get<engine::animation::Transitions::Curve>(ease));
}

void Scroller::throwTo(double targetHorizontalScrollPosition, double targetVerticalScrollPosition, double duration)
{
    if (!_tweenTarget) {
        if (auto me = sharedAs<Scroller>()) _tweenTarget = base::make<TweenTarget>(me);
    }
    const std::shared_ptr<base::Object> self = _tweenTarget;
    if (!base::isNaN(targetHorizontalScrollPosition)) {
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
                finishScrollingHorizontally();
            }
        } else {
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
    double h = targetHorizontalPageIndex >= 0 ? actualWidth * targetHorizontalPageIndex : _horizontalScrollPosition;
    h = std::max(0.0, std::min(_maxHorizontalScrollPosition, h));
    double v = targetVerticalPageIndex >= 0 ? actualHeight * targetVerticalPageIndex : _verticalScrollPosition;
    v = std::max(0.0, std::min(_maxVerticalScrollPosition, v));
    if (duration > 0) {
        throwTo(h, v, duration);
    } else {
        setHorizontalScrollPosition(h);
        setVerticalScrollPosition(v);
    }
    if (targetHorizontalPageIndex >= 0) _horizontalPageIndex = targetHorizontalPageIndex;
    if (targetVerticalPageIndex >= 0) _verticalPageIndex = targetVerticalPageIndex;
}

void Scroller::finishScrollingHorizontally()
{
    double target = base::NaN;
    if (_horizontalScrollPosition < 0) {
        target = 0;
    } else if (_horizontalScrollPosition > _maxHorizontalScrollPosition) {
        target = _maxHorizontalScrollPosition;
    }
    _isDraggingHorizontally = false;
    if (base::isNaN(target) && !_isDraggingVertically && !_verticalAutoScrollTween) {
        hideHorizontalScrollBar(0);
        hideVerticalScrollBar(0);
        dispatchEventWith(KitEventType::SCROLL_COMPLETE);
        return;
    }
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
    _horizontalScrollBarHideTween.reset();
}

void Scroller::verticalScrollBarHideTween_onComplete()
{
    _verticalScrollBarHideTween.reset();
}

void Scroller::hideScrollBar(const std::shared_ptr<IScrollBar>& bar, std::shared_ptr<Tween>& tween,
                             void (Scroller::*onComplete)(), double delay)
{
    if (!bar || _scrollBarDisplayMode != SCROLL_BAR_DISPLAY_MODE_FLOAT || tween) return;
    DisplayObject& object = bar->displayObject();
    if (object.alpha() == 0) return;
    auto juggler = kit::core::CurrentEngine::juggler();
    if (!juggler) {
        object.setAlpha(0);
        return;
    }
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

// ---- stop, wheel, bars, stage

void Scroller::dispose()
{
    stopAutoScrollTween(_horizontalAutoScrollTween);
    stopAutoScrollTween(_verticalAutoScrollTween);
    stopAutoScrollTween(_horizontalScrollBarHideTween);
    stopAutoScrollTween(_verticalScrollBarHideTween);
    KitControl::dispose();
}

void Scroller::stopScrolling()
{
    stopAutoScrollTween(_horizontalAutoScrollTween);
    stopAutoScrollTween(_verticalAutoScrollTween);
    _isScrollingStopped = true;
    _velocityX = 0;
    _velocityY = 0;
    _previousVelocityX.clear();
    _previousVelocityY.clear();
}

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

void Scroller::nativeStage_orientationChangeHandler()
{
    if (_touchPointID < 0) return;
    _startTouchX = _previousTouchX = _currentTouchX;
    _startTouchY = _previousTouchY = _currentTouchY;
    _startHorizontalScrollPosition = _horizontalScrollPosition;
    _startVerticalScrollPosition = _verticalScrollPosition;
}

void Scroller::horizontalScrollBar_touchHandler(Event* event)
{
    scrollBarTouch(event, _horizontalScrollBar, _horizontalScrollBarTouchPointID, _horizontalScrollBarHideTween, true);
}

void Scroller::verticalScrollBar_touchHandler(Event* event)
{
    scrollBarTouch(event, _verticalScrollBar, _verticalScrollBarTouchPointID, _verticalScrollBarHideTween, false);
}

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
        touchPointID = -1;
        return;
    }
    auto* touchEvent = dynamic_cast<TouchEvent*>(event);
    auto* target = event ? dynamic_cast<DisplayObject*>(event->currentTarget()) : nullptr;
    if (!touchEvent || !target || !bar) return;
    TouchEvent::TouchList& touches = helperTouches();
    touchEvent->getTouches(target, {}, touches);
    if (touches.empty()) {
        hide();
        return;
    }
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
            if (!object.hitTest(touch->getLocation(object), true)) hide();
        }
        return;
    }
    for (const auto& touch : touches) {
        if (touch->phase() == TouchPhase::HOVER) {
            showScrollBar(bar, hideTween);
            bar->displayObject().setAlpha(1);
            return;
        }
        if (touch->phase() == TouchPhase::BEGAN) {
            touchPointID = touch->id();
            return;
        }
    }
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

// ---- named properties

const base::PropertyTable& Scroller::properties()
{
    using P = base::PropertyTable;
    using C = Scroller;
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
