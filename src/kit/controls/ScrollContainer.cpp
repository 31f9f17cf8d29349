#include "kit/controls/ScrollContainer.h"

#include "base/Error.h"
#include "base/Numbers.h"
#include "base/PropertyTable.h"
#include "engine/events/Event.h"
#include "kit/controls/Scroller.h"
#include "kit/controls/supportClasses/LayoutViewPort.h"
#include "kit/core/PropertyProxy.h"
#include "kit/core/TokenList.h"
#include "kit/events/KitEventType.h"
#include "kit/layout/ILayout.h"
#include "kit/layout/IVirtualLayout.h"

#include <algorithm>

namespace kit::controls {

namespace {

using engine::display::DisplayObject;
using engine::display::DisplayObjectContainer;
using engine::events::Event;

} // namespace

ScrollContainer::ScrollContainer()
    : _viewPort(base::make<supportClasses::LayoutViewPort>()), _scrollToIndexDuration(base::NaN)
{
}

ScrollContainer::~ScrollContainer() = default;

// ---- properties

void ScrollContainer::setLayout(std::shared_ptr<kit::layout::ILayout> value)
{
    if (_layout == value) return;
    _layout = std::move(value);
    invalidate(INVALIDATION_FLAG_DATA);
}

void ScrollContainer::setHorizontalScrollPosition(double value)
{
    if (base::isNaN(value)) throw base::ArgumentError("horizontalScrollPosition cannot be NaN.");
    if (_horizontalScrollPosition == value) return;
    _horizontalScrollPosition = value;
    invalidate(INVALIDATION_FLAG_SCROLL);
    dispatchEventWith(Event::SCROLL);
}

void ScrollContainer::setVerticalScrollPosition(double value)
{
    if (base::isNaN(value)) throw base::ArgumentError("verticalScrollPosition cannot be NaN.");
    if (_verticalScrollPosition == value) return;
    _verticalScrollPosition = value;
    invalidate(INVALIDATION_FLAG_SCROLL);
    dispatchEventWith(Event::SCROLL);
}

void ScrollContainer::setDeclaredContent(std::vector<std::shared_ptr<DisplayObject>> value)
{
    if (value == _declaredContent) return;
    if (!_declaredContent.empty() && _declaredContentIsReady) {
        for (const auto& object : _declaredContent) removeChild(object, true);
    }
    _declaredContent = std::move(value);
    _declaredContentIsReady = false;
    invalidate(INVALIDATION_FLAG_DECLARED_CONTENT);
}

void ScrollContainer::refreshDeclaredContent()
{
    if (_declaredContent.empty() || _declaredContentIsReady) return;
    for (const auto& object : _declaredContent) addChild(object);
    _declaredContentIsReady = true;
}

void ScrollContainer::setBackgroundSkin(std::shared_ptr<DisplayObject> value)
{
    if (_backgroundSkin == value) return;
    if (_backgroundSkin && _backgroundSkin != _backgroundDisabledSkin) ownRemoveChild(_backgroundSkin, false);
    _backgroundSkin = std::move(value);
    if (_backgroundSkin && _backgroundSkin->parent() != this) {
        _backgroundSkin->setVisible(false);
        ownAddChildAt(_backgroundSkin, 0);
    }
    invalidate(INVALIDATION_FLAG_STYLES);
}

void ScrollContainer::setBackgroundDisabledSkin(std::shared_ptr<DisplayObject> value)
{
    if (_backgroundDisabledSkin == value) return;
    if (_backgroundDisabledSkin && _backgroundDisabledSkin != _backgroundSkin) ownRemoveChild(_backgroundDisabledSkin, false);
    _backgroundDisabledSkin = std::move(value);
    if (_backgroundDisabledSkin && _backgroundDisabledSkin->parent() != this) {
        _backgroundDisabledSkin->setVisible(false);
        ownAddChildAt(_backgroundDisabledSkin, 0);
    }
    invalidate(INVALIDATION_FLAG_STYLES);
}

const std::shared_ptr<kit::core::PropertyProxy>& ScrollContainer::scrollerProperties()
{
    if (!_scrollerProperties) {
        _scrollerProperties = base::make<kit::core::PropertyProxy>(
            kit::core::PropertyProxy::ChangeCallback(this, [this] { childProperties_onChange(); }));
    }
    return _scrollerProperties;
}

void ScrollContainer::setScrollerProperties(const base::Value& value)
{
    auto proxy = value.asObject<kit::core::PropertyProxy>();
    if (_scrollerProperties && proxy == _scrollerProperties) return;
    if (!proxy) {
        proxy = value.isNullish() ? base::make<kit::core::PropertyProxy>() : kit::core::PropertyProxy::fromObject(value);
    }
    const kit::core::PropertyProxy::ChangeCallback callback(this, [this] { childProperties_onChange(); });
    if (_scrollerProperties) _scrollerProperties->removeOnChangeCallback(callback);
    _scrollerProperties = std::move(proxy);
    _scrollerProperties->addOnChangeCallback(callback);
    invalidate(INVALIDATION_FLAG_STYLES);
}

void ScrollContainer::childProperties_onChange()
{
    invalidate(INVALIDATION_FLAG_STYLES);
}

double ScrollContainer::scrollerDelayMoveDuration() const
{
    return _scroller ? _scroller->scrollerDelayMoveDuration() : 0;
}

void ScrollContainer::setScrollerDelayMoveDuration(double value)
{
    if (_scroller) _scroller->setScrollerDelayMoveDuration(value);
}

void ScrollContainer::scrollToPageIndex(std::int32_t horizontalPageIndex, std::int32_t verticalPageIndex,
                                        double animationDuration)
{
    if (_scrollToHorizontalPageIndex == horizontalPageIndex && _scrollToVerticalPageIndex == verticalPageIndex) return;
    _scrollToHorizontalPageIndex = horizontalPageIndex;
    _scrollToVerticalPageIndex = verticalPageIndex;
    _scrollToIndexDuration = animationDuration;
    invalidate(INVALIDATION_FLAG_SCROLL);
}

void ScrollContainer::stopScrolling()
{
    if (_scroller) _scroller->stopScrolling();
}

// ---- child lists

std::int32_t ScrollContainer::numChildren() const { return _viewPort->numChildren(); }

std::shared_ptr<DisplayObject> ScrollContainer::addChild(std::shared_ptr<DisplayObject> child)
{
    return _viewPort->addChild(std::move(child));
}

std::shared_ptr<DisplayObject> ScrollContainer::addChildAt(std::shared_ptr<DisplayObject> child, std::int32_t index)
{
    return _viewPort->addChildAt(std::move(child), index);
}

std::shared_ptr<DisplayObject> ScrollContainer::removeChild(std::shared_ptr<DisplayObject> child, bool dispose)
{
    return _viewPort->removeChild(std::move(child), dispose);
}

std::shared_ptr<DisplayObject> ScrollContainer::removeChildAt(std::int32_t index, bool dispose)
{
    return _viewPort->removeChildAt(index, dispose);
}

void ScrollContainer::removeChildren(std::int32_t beginIndex, std::int32_t endIndex, bool dispose)
{
    _viewPort->removeChildren(beginIndex, endIndex, dispose);
}

void ScrollContainer::removeAllChildren(bool dispose)
{
    _viewPort->removeAllChildren(dispose);
}

std::shared_ptr<DisplayObject> ScrollContainer::getChildAt(std::int32_t index) const
{
    return _viewPort->getChildAt(index);
}

std::shared_ptr<DisplayObject> ScrollContainer::getChildByName(std::optional<std::string_view> name) const
{
    return _viewPort->getChildByName(name);
}

std::int32_t ScrollContainer::getChildIndex(const DisplayObject* child) const
{
    return _viewPort->getChildIndex(child);
}

void ScrollContainer::setChildIndex(const DisplayObject* child, std::int32_t index)
{
    _viewPort->setChildIndex(child, index);
}

void ScrollContainer::swapChildren(const DisplayObject* child1, const DisplayObject* child2)
{
    _viewPort->swapChildren(child1, child2);
}

void ScrollContainer::swapChildrenAt(std::int32_t index1, std::int32_t index2)
{
    _viewPort->swapChildrenAt(index1, index2);
}

void ScrollContainer::sortChildren(const std::function<double(DisplayObject*, DisplayObject*)>& compare)
{
    _viewPort->sortChildren(compare);
}

std::int32_t ScrollContainer::ownNumChildren() const { return DisplayObjectContainer::numChildren(); }

std::shared_ptr<DisplayObject> ScrollContainer::ownGetChildAt(std::int32_t index) const
{
    return DisplayObjectContainer::getChildAt(index);
}

std::shared_ptr<DisplayObject> ScrollContainer::ownGetChildByName(std::optional<std::string_view> name) const
{
    return DisplayObjectContainer::getChildByName(name);
}

std::int32_t ScrollContainer::ownGetChildIndex(const DisplayObject* child) const
{
    return DisplayObjectContainer::getChildIndex(child);
}

std::shared_ptr<DisplayObject> ScrollContainer::ownAddChild(std::shared_ptr<DisplayObject> child)
{
    return ownAddChildAt(std::move(child), ownNumChildren());
}

std::shared_ptr<DisplayObject> ScrollContainer::ownAddChildAt(std::shared_ptr<DisplayObject> child, std::int32_t index)
{
    return DisplayObjectContainer::addChildAt(std::move(child), index);
}

std::shared_ptr<DisplayObject> ScrollContainer::ownRemoveChild(std::shared_ptr<DisplayObject> child, bool dispose)
{
    const std::int32_t index = ownGetChildIndex(child.get());
    if (index >= 0) DisplayObjectContainer::removeChildAt(index, dispose);
    return child;
}

std::shared_ptr<DisplayObject> ScrollContainer::ownRemoveChildAt(std::int32_t index)
{
    return DisplayObjectContainer::removeChildAt(index, false);
}

void ScrollContainer::ownSetChildIndex(const std::shared_ptr<DisplayObject>& child, std::int32_t index)
{
    ownRemoveChild(child, false);
    ownAddChildAt(child, index);
}

void ScrollContainer::ownSwapChildren(const DisplayObject* child1, const DisplayObject* child2)
{
    const std::int32_t index1 = ownGetChildIndex(child1);
    const std::int32_t index2 = ownGetChildIndex(child2);
    if (index1 < 0 || index2 < 0) throw base::ArgumentError("Not a child of this container");
    ownSwapChildrenAt(index1, index2);
}

void ScrollContainer::ownSwapChildrenAt(std::int32_t index1, std::int32_t index2)
{
    auto a = ownGetChildAt(index1);
    auto b = ownGetChildAt(index2);
    ownRemoveChild(a, false);
    ownRemoveChild(b, false);
    ownAddChildAt(b, index1);
    ownAddChildAt(a, index2);
}

// ---- life and validation

void ScrollContainer::initialize()
{
    if (!_scroller) {
        _scroller = base::make<Scroller>();
        _scroller->setViewPort(_viewPort);
        _scroller->nameList()->add(scrollerName);
        _scroller->addEventListener(Event::SCROLL, Listener(this, [this] { scroller_scrollHandler(); }));
        _scroller->addEventListener(kit::events::KitEventType::SCROLL_COMPLETE,
                                    Listener(this, &ScrollContainer::scroller_scrollCompleteHandler));
        ownAddChildAt(_scroller, ownNumChildren());
    }
    refreshDeclaredContent();
}

void ScrollContainer::dispose()
{
    if (_viewPort && !_viewPort->parent()) _viewPort->dispose();
    KitControl::dispose();
}

void ScrollContainer::draw()
{
    bool sizeInvalid = isInvalid(INVALIDATION_FLAG_SIZE);
    const bool dataInvalid = isInvalid(INVALIDATION_FLAG_DATA);
    const bool scrollInvalid = isInvalid(INVALIDATION_FLAG_SCROLL);
    const bool stylesInvalid = isInvalid(INVALIDATION_FLAG_STYLES);
    const bool stateInvalid = isInvalid(INVALIDATION_FLAG_STATE);
    const bool declaredContentInvalid = isInvalid(INVALIDATION_FLAG_DECLARED_CONTENT);

    if (declaredContentInvalid) refreshDeclaredContent();
    if (dataInvalid) {
        if (auto* virtualLayout = dynamic_cast<kit::layout::IVirtualLayout*>(_layout.get())) {
            virtualLayout->setUseVirtualLayout(false);
        }
        _viewPort->setLayout(_layout);
    }
    if (sizeInvalid || stylesInvalid || stateInvalid) refreshBackgroundSkin();
    if (stylesInvalid) refreshScrollerStyles();
    if (stateInvalid) _scroller->setIsEnabled(isEnabled());
    if (scrollInvalid) {
        _scroller->setVerticalScrollPosition(_verticalScrollPosition);
        _scroller->setHorizontalScrollPosition(_horizontalScrollPosition);
    }
    if (sizeInvalid) {
        _scroller->setWidth(base::isNaN(explicitWidth) ? base::NaN : std::max(0.0, explicitWidth));
        _scroller->setHeight(base::isNaN(explicitHeight) ? base::NaN : std::max(0.0, explicitHeight));
        _scroller->setMinWidth(std::max(0.0, minWidth()));
        _scroller->setMaxWidth(std::max(0.0, maxWidth()));
        _scroller->setMinHeight(std::max(0.0, minHeight()));
        _scroller->setMaxHeight(std::max(0.0, maxHeight()));
    }
    sizeInvalid = autoSizeIfNeeded() || sizeInvalid;
    if ((sizeInvalid || stylesInvalid || stateInvalid) && _currentBackgroundSkin) {
        _currentBackgroundSkin->setWidth(actualWidth);
        _currentBackgroundSkin->setHeight(actualHeight);
    }
    _scroller->validate();
    _maxHorizontalScrollPosition = _scroller->maxHorizontalScrollPosition();
    _maxVerticalScrollPosition = _scroller->maxVerticalScrollPosition();
    _horizontalScrollPosition = _scroller->horizontalScrollPosition();
    _verticalScrollPosition = _scroller->verticalScrollPosition();
    _horizontalPageIndex = _scroller->horizontalPageIndex();
    _verticalPageIndex = _scroller->verticalPageIndex();
    scroll();
}

bool ScrollContainer::autoSizeIfNeeded()
{
    const bool needsWidth = base::isNaN(explicitWidth);
    const bool needsHeight = base::isNaN(explicitHeight);
    if (!needsWidth && !needsHeight) return false;
    _scroller->validate();
    return setSizeInternal(needsWidth ? _scroller->width() : explicitWidth,
                           needsHeight ? _scroller->height() : explicitHeight, false);
}

void ScrollContainer::refreshBackgroundSkin()
{
    _currentBackgroundSkin = _backgroundSkin;
    if (!isEnabled() && _backgroundDisabledSkin) {
        if (_backgroundSkin) _backgroundSkin->setVisible(false);
        _currentBackgroundSkin = _backgroundDisabledSkin;
    } else if (_backgroundDisabledSkin) {
        _backgroundDisabledSkin->setVisible(false);
    }
    if (_currentBackgroundSkin) _currentBackgroundSkin->setVisible(true);
}

void ScrollContainer::refreshScrollerStyles()
{
    if (!_scrollerProperties) return;
    const std::vector<std::string> names = _scrollerProperties->names();
    for (const std::string& name : names) {
        const base::PropertyTable::Entry* entry = base::PropertyTable::find(*_scroller, name);
        if (entry && entry->writable()) entry->setValue(*_scroller, _scrollerProperties->get(name));
    }
}

void ScrollContainer::scroll()
{
    if (_scrollToHorizontalPageIndex < 0 && _scrollToVerticalPageIndex < 0) return;
    _scroller->throwToPage(_scrollToHorizontalPageIndex, _scrollToVerticalPageIndex, _scrollToIndexDuration);
    _scrollToHorizontalPageIndex = -1;
    _scrollToVerticalPageIndex = -1;
}

void ScrollContainer::copyFromScroller()
{
    _horizontalScrollPosition = _scroller->horizontalScrollPosition();
    _verticalScrollPosition = _scroller->verticalScrollPosition();
    _maxHorizontalScrollPosition = _scroller->maxHorizontalScrollPosition();
    _maxVerticalScrollPosition = _scroller->maxVerticalScrollPosition();
    _horizontalPageIndex = _scroller->horizontalPageIndex();
    _verticalPageIndex = _scroller->verticalPageIndex();
}

void ScrollContainer::scroller_scrollHandler()
{
    copyFromScroller();
    invalidate(INVALIDATION_FLAG_SCROLL);
    dispatchEventWith(Event::SCROLL);
}

void ScrollContainer::scroller_scrollCompleteHandler()
{
    dispatchEventWith(kit::events::KitEventType::SCROLL_COMPLETE);
}

const base::PropertyTable& ScrollContainer::properties()
{
    using P = base::PropertyTable;
    using C = ScrollContainer;
    static const P table(&KitControl::properties(), {
        P::property<&C::horizontalScrollPosition, &C::setHorizontalScrollPosition>("horizontalScrollPosition"),
        P::property<&C::verticalScrollPosition, &C::setVerticalScrollPosition>("verticalScrollPosition"),
        P::property<&C::scrollerDelayMoveDuration, &C::setScrollerDelayMoveDuration>("scrollerDelayMoveDuration"),
    });
    return table;
}

} // namespace kit::controls
