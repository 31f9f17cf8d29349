// The scroller's validation: bars made, styled and placed, the view port's bounds, the limits and
// page indices, and the content's offset and clipping.
#include "kit/controls/Scroller.h"

#include "base/Numbers.h"
#include "base/Point.h"
#include "engine/animation/Juggler.h"
#include "engine/animation/Tween.h"
#include "engine/display/Sprite.h"
#include "engine/events/Event.h"
#include "engine/events/TouchEvent.h"
#include "kit/controls/IScrollBar.h"
#include "kit/controls/supportClasses/IViewPort.h"
#include "kit/core/CurrentEngine.h"
#include "kit/core/PropertyProxy.h"
#include "kit/core/TokenList.h"
#include "kit/events/KitEventType.h"
#include "kit/utils/math/MathUtils.h"

#include <algorithm>
#include <cmath>

namespace kit::controls {

namespace {

using engine::animation::Tween;
using engine::display::DisplayObject;
using engine::display::DisplayObjectContainer;
using engine::events::Event;
using engine::events::TouchEvent;
using kit::events::KitEventType;
namespace math = kit::utils::math;

} // namespace

// Runs the invalidated steps in a fixed order, since each one reads what the one before it left
// behind: bars, their styles, the view port's size, the scroller's own size, the scroll limits,
// the bars' values, and last the content's offset. Moving a step up makes it work from the sizes
// of the previous pass.
void Scroller::draw()
{
    bool sizeInvalid = isInvalid(INVALIDATION_FLAG_SIZE);
    const bool dataInvalid = isInvalid(INVALIDATION_FLAG_DATA);
    const bool scrollInvalid = isInvalid(INVALIDATION_FLAG_SCROLL);
    const bool clippingInvalid = isInvalid(INVALIDATION_FLAG_CLIPPING);
    const bool stylesInvalid = isInvalid(INVALIDATION_FLAG_STYLES);
    const bool stateInvalid = isInvalid(INVALIDATION_FLAG_STATE);
    const bool barsInvalid = isInvalid(INVALIDATION_FLAG_SCROLL_BAR_RENDERER);
    // Bars and styles count as content changes because they can alter a bar's thickness, and with
    // it the room left for the view port.
    const bool contentInvalid = sizeInvalid || scrollInvalid || stylesInvalid || barsInvalid || dataInvalid;

    // New bars come first because the two calls below style them and add their touch listeners;
    // createScrollBars() itself hooks up only the change event.
    if (barsInvalid) createScrollBars();
    if (barsInvalid || stylesInvalid) {
        refreshScrollBarStyles();
        refreshInteractionModeEvents();
    }
    if (stateInvalid) refreshEnabled();
    // The bars are validated before the bounds are worked out, because a fixed bar's height or
    // width is what gets subtracted from the window.
    if (_horizontalScrollBar) _horizontalScrollBar->validate();
    if (_verticalScrollBar) _verticalScrollBar->validate();

    // The first pass decides which fixed bars take up room, autoSizeIfNeeded() adds that room to
    // the measured content, and the second pass gives the view port its part of the final size.
    // The three calls cannot be swapped.
    if (contentInvalid) refreshViewPortBoundsWithoutFixedScrollBars();
    sizeInvalid = autoSizeIfNeeded() || sizeInvalid;
    if (contentInvalid) refreshViewPortBoundsWithFixedScrollBars();

    // Without a view port there is no content: the window shows nothing and cannot scroll.
    if (_viewPort) {
        // Remembered so that viewPort_resizeHandler() can tell a real change of size from an event
        // that reports the size already drawn.
        _lastViewPortWidth = _viewPort->displayObject().width();
        _lastViewPortHeight = _viewPort->displayObject().height();
    } else {
        _lastViewPortWidth = 0;
        _lastViewPortHeight = 0;
    }

    if (contentInvalid) {
        // The limits and positions must be settled before they are copied to the bars, and the
        // bars are laid out once they hold their new range.
        refreshScrollValues(scrollInvalid);
        refreshScrollBarValues();
        layoutScrollBars();
    }
    if (contentInvalid || clippingInvalid) scrollContent();
}

// Drops both bars and builds them again from their factories. Either field may be null afterwards,
// so the other methods test a bar before using it.
void Scroller::createScrollBars()
{
    // The loop walks over pointers to the fields, not copies of the bars, so that reset() below
    // really empties the field.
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
        // The qualified call goes straight to the container's own method and bypasses any override
        // in this class; addChild() below is called in the same way.
        DisplayObjectContainer::removeChild(barObject(*bar), true);
        bar->reset();
    }
    // Returning here, after the removal, is what takes existing bars away when the display mode
    // changes to none.
    if (_scrollBarDisplayMode == SCROLL_BAR_DISPLAY_MODE_NONE) return;
    // A policy of off, an empty factory or a factory that returns null each leave the scroller
    // without this bar.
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

// Applies the property bag first and the alpha and touchable state after it, so the display and
// interaction modes win over the same properties set in the bag.
void Scroller::refreshScrollBarStyles()
{
    const auto style = [&](const std::shared_ptr<IScrollBar>& bar, const std::shared_ptr<kit::core::PropertyProxy>& bag,
                           std::shared_ptr<Tween>& hideTween) {
        if (!bar) return;
        if (bag) bag->applyTo(bar->displayObject());
        // A hide tween still running would go on changing the bar after its alpha is set below, so
        // it is taken off the juggler and forgotten. The juggler may be null, and then only the
        // reference is dropped.
        if (hideTween) {
            if (auto juggler = kit::core::CurrentEngine::juggler()) juggler->remove(hideTween.get());
            hideTween.reset();
        }
        // A floating bar starts out invisible and has to be shown on demand; in the other modes it
        // is opaque from the start.
        bar->displayObject().setAlpha(_scrollBarDisplayMode == SCROLL_BAR_DISPLAY_MODE_FLOAT ? 0 : 1);
        // Outside mouse mode the bar takes no touches of its own, so a finger on it does not grab
        // the thumb.
        bar->displayObject().setTouchable(_interactionMode == INTERACTION_MODE_MOUSE);
    };
    style(_horizontalScrollBar, _horizontalScrollBarProperties, _horizontalScrollBarHideTween);
    style(_verticalScrollBar, _verticalScrollBarProperties, _verticalScrollBarHideTween);
}

// Adds or removes each listener according to the current modes, so that switching from one mode to
// another also undoes what the earlier mode had set up.
void Scroller::refreshInteractionModeEvents()
{
    if (_interactionMode == INTERACTION_MODE_TOUCH) {
        addEventListener(TouchEvent::TOUCH, Listener(this, &Scroller::touchHandler));
    } else {
        removeEventListener(TouchEvent::TOUCH, Listener(this, &Scroller::touchHandler));
    }
    // The bars' own touches are heard only for floating bars under a mouse. The same condition
    // decides for both bars below.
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

// Hands the scroller's enabled state down to the view port and the bars, skipping those that do
// not exist.
void Scroller::refreshEnabled()
{
    if (_viewPort) _viewPort->setIsEnabled(isEnabled());
    if (_horizontalScrollBar) _horizontalScrollBar->setIsEnabled(isEnabled());
    if (_verticalScrollBar) _verticalScrollBar->setIsEnabled(isEnabled());
}

// Measures the view port and then decides which fixed bars take up room. The result is left in the
// two offsets, which autosizing, the limits and the layout of the bars all read; an offset of 0
// means that the bar takes no space.
void Scroller::refreshViewPortBoundsWithoutFixedScrollBars()
{
    const bool fixed = _scrollBarDisplayMode == SCROLL_BAR_DISPLAY_MODE_FIXED;
    double barH = 0;
    double barW = 0;
    if (fixed) {
        barH = _horizontalScrollBar ? _horizontalScrollBar->displayObject().height() : 0;
        barW = _verticalScrollBar ? _verticalScrollBar->displayObject().width() : 0;
    }
    // Cleared before the early return, so that a bar no longer needed, or a missing view port,
    // leaves no reserved space from the last pass.
    _horizontalScrollBarHeightOffset = 0;
    _verticalScrollBarWidthOffset = 0;
    if (!_viewPort) return;

    // NaN means that no size was set, and it is passed on so the view port can measure itself.
    // With an explicit width of 200 and a fixed vertical bar 10 wide, the visible width is 190.
    _viewPort->setVisibleWidth(base::isNaN(explicitWidth) ? base::NaN : explicitWidth - barW);
    _viewPort->setVisibleHeight(base::isNaN(explicitHeight) ? base::NaN : explicitHeight - barH);
    // The floor of 0 matters when the bar is thicker than the minimum: a minimum of 5 less a bar
    // of 10 would otherwise be -5.
    _viewPort->setMinVisibleWidth(std::max(0.0, minWidth() - barW));
    _viewPort->setMaxVisibleWidth(maxWidth() - barW);
    _viewPort->setMinVisibleHeight(std::max(0.0, minHeight() - barH));
    _viewPort->setMaxVisibleHeight(maxHeight() - barH);
    _viewPort->setHorizontalScrollPosition(_horizontalScrollPosition);
    _viewPort->setVerticalScrollPosition(_verticalScrollPosition);

    // In fixed mode this validation is provisional, as a second one follows once the offsets are
    // known. The flag makes viewPort_resizeHandler() return at once, so the sizes in between do
    // not invalidate the scroller.
    if (fixed) ignoreViewPortResizing = true;
    _viewPort->validate();
    ignoreViewPortResizing = false;

    // Bars that are not fixed lie over the content and reserve nothing, so both offsets stay 0.
    if (!fixed) return;
    const double contentWidth = _viewPort->displayObject().width();
    const double contentHeight = _viewPort->displayObject().height();
    // A policy of on always reserves the room; otherwise the content must be wider than the
    // explicit or the maximum width. If no explicit width is set, comparing with NaN is false and
    // only the maximum counts. The vertical bar below follows the same rule with heights.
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

// Fills in whichever dimension was not set explicitly from the content plus the room of a fixed
// bar: content 300 wide beside a bar of 10 gives 310. It needs the offsets from the first bounds
// pass, and returns false at once if both dimensions are explicit.
bool Scroller::autoSizeIfNeeded()
{
    const bool needsWidth = base::isNaN(explicitWidth);
    const bool needsHeight = base::isNaN(explicitHeight);
    if (!needsWidth && !needsHeight) return false;
    const double contentWidth = _viewPort ? _viewPort->displayObject().width() : 0;
    const double contentHeight = _viewPort ? _viewPort->displayObject().height() : 0;
    const double newWidth = needsWidth ? contentWidth + _verticalScrollBarWidthOffset : explicitWidth;
    const double newHeight = needsHeight ? contentHeight + _horizontalScrollBarHeightOffset : explicitHeight;
    return setSizeInternal(newWidth, newHeight, false);
}

void Scroller::refreshViewPortBoundsWithFixedScrollBars()
{
    const bool fixed = _scrollBarDisplayMode == SCROLL_BAR_DISPLAY_MODE_FIXED;
    // A fixed bar is visible only if it was given room. The others stay visible here, since their
    // alpha is what hides them.
    if (_horizontalScrollBar)
        _horizontalScrollBar->displayObject().setVisible(!fixed || _horizontalScrollBarHeightOffset > 0);
    if (_verticalScrollBar) _verticalScrollBar->displayObject().setVisible(!fixed || _verticalScrollBarWidthOffset > 0);
    if (!fixed || !_viewPort) return;
    // Uses the actual size, which is known only after autosizing. With an actual width of 200 and
    // an offset of 10, the view port ends up with 190.
    _viewPort->setVisibleWidth(actualWidth - _verticalScrollBarWidthOffset);
    _viewPort->setVisibleHeight(actualHeight - _horizontalScrollBarHeightOffset);
    _viewPort->validate();
}

// Works out the steps, the furthest scroll positions and the page indices, and pulls a position
// back inside limits that have moved.
void Scroller::refreshScrollValues(bool isScrollInvalid)
{
    const double viewPortHorizontalStep = _viewPort ? _viewPort->horizontalScrollStep() : 1;
    const double viewPortVerticalStep = _viewPort ? _viewPort->verticalScrollStep() : 1;
    // An explicit step wins; NaN means none was set, and the view port's own step is used, or 1
    // without a view port.
    actualHorizontalScrollStep =
        base::isNaN(explicitHorizontalScrollStep) ? viewPortHorizontalStep : explicitHorizontalScrollStep;
    actualVerticalScrollStep =
        base::isNaN(explicitVerticalScrollStep) ? viewPortVerticalStep : explicitVerticalScrollStep;

    const double oldMaxH = _maxHorizontalScrollPosition;
    const double oldMaxV = _maxVerticalScrollPosition;
    if (_viewPort) {
        // Content 500 wide with a vertical bar of 10 in a window of 200 gives 500 + 10 - 200 =
        // 310, the part that does not fit in the 190 left. Content that fits gives 0, which
        // scrollContent() takes as a sign to align it.
        _maxHorizontalScrollPosition =
            std::max(0.0, _viewPort->displayObject().width() + _verticalScrollBarWidthOffset - actualWidth);
        _maxVerticalScrollPosition =
            std::max(0.0, _viewPort->displayObject().height() + _horizontalScrollBarHeightOffset - actualHeight);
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
        // While a finger is down or a tween is running, the position belongs to that movement and
        // may lie outside the limits, so it is left alone.
        if (_touchPointID < 0 && !_horizontalAutoScrollTween) {
            if (_snapToPages) {
                // Snapping comes before the clamp because rounding can go past the limit: in a
                // window of 200, position 130 snaps to 200, and a maximum of 150 then brings it
                // back to 150.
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
        // The index stays as it is during a drag or a tween. Otherwise position 450 in a window of
        // 200 is page 2. A window and position of 0 divide to NaN, which std::max turns into 0
        // because 0.0 is its first argument.
        if (!_isDraggingHorizontally && !_horizontalAutoScrollTween) {
            _horizontalPageIndex = base::toInt32(std::max(0.0, std::floor(_horizontalScrollPosition / actualWidth)));
        }
        if (!_isDraggingVertically && !_verticalAutoScrollTween) {
            _verticalPageIndex = base::toInt32(std::max(0.0, std::floor(_verticalScrollPosition / actualHeight)));
        }
    }

    // Sent last, so that listeners read limits, positions and page indices that already agree with
    // each other.
    if (maximumChanged || isScrollInvalid) dispatchEventWith(Event::SCROLL);
}

void Scroller::refreshScrollBarValues()
{
    // A content of no length has no page: 0 rather than 0/0.
    const auto page = [](double maximum, double window, double content) {
        // Scales the range by the share of the content that is in view: a maximum of 300, a window
        // of 200 and content of 500 give a page of 120, which is the same two fifths of 300 as 200
        // is of 500.
        return content > 0 ? maximum * window / content : 0.0;
    };
    if (_horizontalScrollBar) {
        // The range goes in before the value, because a bar that clamps would cut the new value to
        // its old range.
        _horizontalScrollBar->setMinimum(0);
        _horizontalScrollBar->setMaximum(_maxHorizontalScrollPosition);
        _horizontalScrollBar->setValue(_horizontalScrollPosition);
        _horizontalScrollBar->setPage(
            page(_maxHorizontalScrollPosition, actualWidth, _viewPort ? _viewPort->displayObject().width() : 0));
        _horizontalScrollBar->setStep(actualHorizontalScrollStep);
    }
    if (_verticalScrollBar) {
        _verticalScrollBar->setMinimum(0);
        _verticalScrollBar->setMaximum(_maxVerticalScrollPosition);
        _verticalScrollBar->setValue(_verticalScrollPosition);
        _verticalScrollBar->setPage(
            page(_maxVerticalScrollPosition, actualHeight, _viewPort ? _viewPort->displayObject().height() : 0));
        _verticalScrollBar->setStep(actualVerticalScrollStep);
    }
}

// Puts the horizontal bar along the bottom edge and the vertical one along the right edge. Both
// are validated first, as their thickness decides their position.
void Scroller::layoutScrollBars()
{
    if (_horizontalScrollBar) _horizontalScrollBar->validate();
    if (_verticalScrollBar) _verticalScrollBar->validate();
    if (_horizontalScrollBar) {
        DisplayObject& bar = _horizontalScrollBar->displayObject();
        bar.setX(0);
        bar.setY(actualHeight - bar.height());
        bar.setWidth(actualWidth);
        // Leaves the corner free when a fixed vertical bar is shown too: 200 less 10 makes this
        // bar 190 long. The vertical bar is shortened likewise.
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

// Moves the wrapper around the view port, not the view port itself, and sets the clipping to
// match.
void Scroller::scrollContent()
{
    const double contentWidth = _viewPort ? _viewPort->displayObject().width() : 0;
    const double contentHeight = _viewPort ? _viewPort->displayObject().height() : 0;
    double offsetX = 0;
    double offsetY = 0;
    // Alignment applies only on an axis that cannot scroll. Content 100 wide in a window of 200
    // gets an offset of 50 when centred and 100 when aligned right; any other setting leaves it at
    // 0.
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
        // An existing rectangle keeps its x and y; only its size follows the scroller.
        base::Rectangle rect = clipRect() ? *clipRect() : base::Rectangle(0, 0, 0, 0);
        rect.width = actualWidth;
        rect.height = actualHeight;
        setClipRect(rect);
    }

    // The content moves against the scroll position: at position 120 with no offset the wrapper
    // sits at -120.
    _viewPortWrapper->setX(offsetX - _horizontalScrollPosition);
    _viewPortWrapper->setY(offsetY - _verticalScrollPosition);
}

// Children are asked first. If none is hit, the scroller answers for its whole hit area, so that a
// drag or the wheel also works over gaps in the content. An invisible or untouchable scroller
// stays out of touch tests.
DisplayObject* Scroller::hitTest(const base::Point& localPoint, bool forTouch)
{
    if (DisplayObject* child = KitControl::hitTest(localPoint, forTouch)) return child;
    if (forTouch && (!visible() || !touchable())) return nullptr;
    return hitArea().containsPoint(localPoint) ? this : nullptr;
}

// ---- handlers of validation

void Scroller::viewPort_resizeHandler()
{
    // Ignores events from the provisional pass of draw() and those that repeat the last known
    // size; anything else asks for a new layout.
    if (ignoreViewPortResizing || !_viewPort) return;
    const double width = _viewPort->displayObject().width();
    const double height = _viewPort->displayObject().height();
    if (width == _lastViewPortWidth && height == _lastViewPortHeight) return;
    _lastViewPortWidth = width;
    _lastViewPortHeight = height;
    invalidate(INVALIDATION_FLAG_DATA);
}

// The styles flag makes the next draw() apply the bars' property bags again and refresh the
// bounds, as a new style may change a bar's thickness.
void Scroller::childProperties_onChange()
{
    invalidate(INVALIDATION_FLAG_STYLES);
}

// Carries a movement of the bar over to the scroll position. It can also run while
// refreshScrollBarValues() sets the bar's value, and then it normally brings back the position the
// scroller already holds.
void Scroller::horizontalScrollBar_changeHandler()
{
    if (_horizontalScrollBar) setHorizontalScrollPosition(_horizontalScrollBar->value());
}

void Scroller::verticalScrollBar_changeHandler()
{
    if (_verticalScrollBar) setVerticalScrollPosition(_verticalScrollBar->value());
}

} // namespace kit::controls
