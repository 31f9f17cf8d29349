/*
 * Keeps a host control and its inner scroller in step in both directions. A position setter stores
 * the value on the host, invalidates and sends "scroll"; movement inside the scroller comes back
 * through a listener that copies the scroller's state and sends the same event from the host. The
 * sizing, copying and drawing helpers use _scroller without a null check, so makeScroller() has to
 * run before them. finishDraw() measures the host, then fits the skin, then validates the scroller
 * and copies its state back.
 */
#include "kit/controls/supportClasses/ScrollerHost.h"

#include "base/Error.h"
#include "base/Numbers.h"
#include "base/PropertyTable.h"
#include "engine/events/Event.h"
#include "kit/controls/Scroller.h"
#include "kit/core/PropertyProxy.h"
#include "kit/core/TokenList.h"
#include "kit/events/KitEventType.h"

#include <algorithm>

namespace kit::controls::supportClasses {

namespace {

using engine::events::Event;
using kit::core::PropertyProxy;

} // namespace

// Inside its own initializer scrollerName means the parameter, not the member. The duration stays
// NaN until scrollToPageIndex() accepts a request.
ScrollerHost::ScrollerHost(std::string scrollerName, bool nullScrollerPropertiesStayNull)
    : scrollerName(std::move(scrollerName)), _scrollToIndexDuration(base::NaN),
      nullScrollerPropertiesStayNull_(nullScrollerPropertiesStayNull)
{
}

ScrollerHost::~ScrollerHost() = default;

// ---- properties

void ScrollerHost::setHorizontalScrollPosition(double value)
{
    // NaN equals nothing, itself included, so the comparison below could not filter it out.
    if (base::isNaN(value)) throw base::ArgumentError("horizontalScrollPosition cannot be NaN.");
    // Setting the current value sends nothing, so a listener that writes the position back during
    // "scroll" starts no loop.
    if (_horizontalScrollPosition == value) return;
    _horizontalScrollPosition = value;
    invalidate(INVALIDATION_FLAG_SCROLL);
    dispatchEventWith(Event::SCROLL);
}

void ScrollerHost::setVerticalScrollPosition(double value)
{
    if (base::isNaN(value)) throw base::ArgumentError("verticalScrollPosition cannot be NaN.");
    if (_verticalScrollPosition == value) return;
    _verticalScrollPosition = value;
    invalidate(INVALIDATION_FLAG_SCROLL);
    dispatchEventWith(Event::SCROLL);
}

// One object may fill both skin slots. `other` is the slot not being set: while it still holds the
// old skin, that skin has to remain a child, so only a skin that neither slot needs is removed.
void ScrollerHost::replaceSkin(std::shared_ptr<DisplayObject>& slot, const std::shared_ptr<DisplayObject>& other,
                               std::shared_ptr<DisplayObject> value)
{
    if (slot == value) return;
    if (slot && slot != other) removeChild(slot, false);
    slot = std::move(value);
    // A skin already added through the other slot is not added twice. A new one goes in at index
    // 0, behind the other children, and stays hidden until refreshBackgroundSkin() picks it.
    if (slot && slot->parent() != this) {
        slot->setVisible(false);
        addChildAt(slot, 0);
    }
    invalidate(INVALIDATION_FLAG_STYLES);
}

void ScrollerHost::setBackgroundSkin(std::shared_ptr<DisplayObject> value)
{
    replaceSkin(_backgroundSkin, _backgroundDisabledSkin, std::move(value));
}

void ScrollerHost::setBackgroundDisabledSkin(std::shared_ptr<DisplayObject> value)
{
    replaceSkin(_backgroundDisabledSkin, _backgroundSkin, std::move(value));
}

const std::shared_ptr<PropertyProxy>& ScrollerHost::scrollerProperties()
{
    if (!_scrollerProperties) {
        _scrollerProperties =
            base::make<PropertyProxy>(PropertyProxy::ChangeCallback(this, &ScrollerHost::childProperties_onChange));
    }
    return _scrollerProperties;
}

void ScrollerHost::setScrollerProperties(const base::Value& value)
{
    // A bag is taken as it is and shared, and a plain object is converted. Null either stays null
    // or becomes a fresh empty bag, as the constructor's flag decides.
    auto proxy = value.asObject<PropertyProxy>();
    if (!proxy && !value.isNullish()) proxy = PropertyProxy::fromObject(value);
    if (!proxy && !nullScrollerPropertiesStayNull_) proxy = base::make<PropertyProxy>();
    if (proxy == _scrollerProperties) return;
    const PropertyProxy::ChangeCallback callback(this, &ScrollerHost::childProperties_onChange);
    // The old bag may live on with another owner; still subscribed, this host would be invalidated
    // by changes that no longer concern it.
    if (_scrollerProperties) _scrollerProperties->removeOnChangeCallback(callback);
    _scrollerProperties = std::move(proxy);
    if (_scrollerProperties) _scrollerProperties->addOnChangeCallback(callback);
    invalidate(INVALIDATION_FLAG_STYLES);
}

double ScrollerHost::scrollerDelayMoveDuration() const
{
    return _scroller ? _scroller->scrollerDelayMoveDuration() : 0;
}

void ScrollerHost::setScrollerDelayMoveDuration(double value)
{
    if (_scroller) _scroller->setScrollerDelayMoveDuration(value);
}

void ScrollerHost::scrollToPageIndex(std::int32_t horizontalPageIndex, std::int32_t verticalPageIndex,
                                     double animationDuration)
{
    // Repeating the pending pages changes nothing, not even the duration.
    if (_scrollToHorizontalPageIndex == horizontalPageIndex && _scrollToVerticalPageIndex == verticalPageIndex) return;
    _scrollToHorizontalPageIndex = horizontalPageIndex;
    _scrollToVerticalPageIndex = verticalPageIndex;
    // At most one request may wait, so a page request cancels a waiting item request.
    _scrollToIndex = -1;
    _scrollToIndexDuration = animationDuration;
    invalidate(INVALIDATION_FLAG_SCROLL);
}

void ScrollerHost::stopScrolling()
{
    if (_scroller) _scroller->stopScrolling();
}

// ---- the scroller

Scroller& ScrollerHost::makeScroller()
{
    _scroller = base::make<Scroller>();
    _scroller->nameList()->add(scrollerName);
    _scroller->addEventListener(Event::SCROLL, Listener(this, [this] { scroller_scrollHandler(); }));
    _scroller->addEventListener(kit::events::KitEventType::SCROLL_COMPLETE,
                                Listener(this, &ScrollerHost::scroller_scrollCompleteHandler));
    return *_scroller;
}

// Writes the fields directly: going through the setters would invalidate the host and send
// "scroll" from within finishDraw().
void ScrollerHost::copyFromScroller()
{
    _maxHorizontalScrollPosition = _scroller->maxHorizontalScrollPosition();
    _maxVerticalScrollPosition = _scroller->maxVerticalScrollPosition();
    _horizontalScrollPosition = _scroller->horizontalScrollPosition();
    _verticalScrollPosition = _scroller->verticalScrollPosition();
    _horizontalPageIndex = _scroller->horizontalPageIndex();
    _verticalPageIndex = _scroller->verticalPageIndex();
}

void ScrollerHost::refreshBackgroundSkin()
{
    _currentBackgroundSkin = _backgroundSkin;
    if (!isEnabled() && _backgroundDisabledSkin) {
        if (_backgroundSkin) _backgroundSkin->setVisible(false);
        _currentBackgroundSkin = _backgroundDisabledSkin;
    } else if (_backgroundDisabledSkin) {
        _backgroundDisabledSkin->setVisible(false);
    }
    // Showing comes last because both slots may hold the same object, which the branches above
    // have just hidden.
    if (_currentBackgroundSkin) _currentBackgroundSkin->setVisible(true);
}

void ScrollerHost::refreshScrollerStyles()
{
    if (_scrollerProperties) _scrollerProperties->applyTo(*_scroller);
}

void ScrollerHost::sizeScroller(const Paddings& paddings)
{
    const double horizontal = paddings.left + paddings.right;
    const double vertical = paddings.top + paddings.bottom;
    // NaN means no explicit size and is passed on as such; std::max(0.0, NaN) would give 0 and fix
    // the scroller at no width. With paddings of 10 and 10, an explicit 200 becomes 180 and an
    // explicit 15 becomes 0.
    _scroller->setWidth(base::isNaN(explicitWidth) ? base::NaN : std::max(0.0, explicitWidth - horizontal));
    _scroller->setHeight(base::isNaN(explicitHeight) ? base::NaN : std::max(0.0, explicitHeight - vertical));
    _scroller->setMinWidth(std::max(0.0, minWidth() - horizontal));
    _scroller->setMaxWidth(std::max(0.0, maxWidth() - horizontal));
    _scroller->setMinHeight(std::max(0.0, minHeight() - vertical));
    _scroller->setMaxHeight(std::max(0.0, maxHeight() - vertical));
}

void ScrollerHost::finishDraw(bool sizeInvalid, bool skinInvalid, const Paddings& paddings)
{
    // The call stands left of || so that it runs even when sizeInvalid is already true.
    sizeInvalid = autoSizeIfNeeded(paddings) || sizeInvalid;
    if ((sizeInvalid || skinInvalid) && _currentBackgroundSkin) {
        _currentBackgroundSkin->setWidth(actualWidth);
        _currentBackgroundSkin->setHeight(actualHeight);
    }
    // The scroller has to be up to date before its limits and positions are copied.
    _scroller->validate();
    copyFromScroller();
}

bool ScrollerHost::autoSizeIfNeeded(const Paddings& paddings)
{
    const bool needsWidth = base::isNaN(explicitWidth);
    const bool needsHeight = base::isNaN(explicitHeight);
    if (!needsWidth && !needsHeight) return false;
    // The scroller's own size is read next, so it must be measured first. A scroller 100 wide with
    // paddings of 5 and 5 makes the host 110 wide; an explicit dimension is kept.
    _scroller->validate();
    const double width = needsWidth ? _scroller->width() + paddings.left + paddings.right : explicitWidth;
    const double height = needsHeight ? _scroller->height() + paddings.top + paddings.bottom : explicitHeight;
    return setSizeInternal(width, height, false);
}

bool ScrollerHost::throwToRequestedPage()
{
    if (_scrollToHorizontalPageIndex < 0 && _scrollToVerticalPageIndex < 0) return false;
    _scroller->throwToPage(_scrollToHorizontalPageIndex, _scrollToVerticalPageIndex, _scrollToIndexDuration);
    // Clearing the request stops it from running again at the next validation, and lets
    // scrollToPageIndex() accept the same page later.
    _scrollToHorizontalPageIndex = -1;
    _scrollToVerticalPageIndex = -1;
    return true;
}

// ---- handlers

void ScrollerHost::childProperties_onChange()
{
    invalidate(INVALIDATION_FLAG_STYLES);
}

void ScrollerHost::scroller_scrollHandler()
{
    // Copied before the event goes out, so that listeners read the new positions from the host.
    copyFromScroller();
    invalidate(INVALIDATION_FLAG_SCROLL);
    dispatchEventWith(Event::SCROLL);
}

void ScrollerHost::scroller_scrollCompleteHandler()
{
    dispatchEventWith(kit::events::KitEventType::SCROLL_COMPLETE);
}

const base::PropertyTable& ScrollerHost::properties()
{
    using P = base::PropertyTable;
    using C = ScrollerHost;
    // Built once, on the first call, and linked to the parent control's table. The entries with
    // nullptr have no setter.
    static const P table(
        &KitControl::properties(),
        {
            P::property<&C::horizontalScrollPosition, &C::setHorizontalScrollPosition>("horizontalScrollPosition"),
            P::property<&C::verticalScrollPosition, &C::setVerticalScrollPosition>("verticalScrollPosition"),
            P::property<&C::maxHorizontalScrollPosition, nullptr>("maxHorizontalScrollPosition"),
            P::property<&C::maxVerticalScrollPosition, nullptr>("maxVerticalScrollPosition"),
            P::property<&C::horizontalPageIndex, nullptr>("horizontalPageIndex"),
            P::property<&C::verticalPageIndex, nullptr>("verticalPageIndex"),
            P::property<&C::scrollerDelayMoveDuration, &C::setScrollerDelayMoveDuration>("scrollerDelayMoveDuration"),
        });
    return table;
}

} // namespace kit::controls::supportClasses
