#include "kit/controls/List.h"

#include "base/Error.h"
#include "base/Numbers.h"
#include "base/Point.h"
#include "base/PropertyTable.h"
#include "engine/display/DisplayObject.h"
#include "engine/events/Event.h"
#include "kit/controls/Scroller.h"
#include "kit/core/PropertyProxy.h"
#include "kit/core/TokenList.h"
#include "kit/data/ListCollection.h"
#include "kit/events/CollectionEventType.h"
#include "kit/events/KitEventType.h"
#include "kit/layout/VerticalLayout.h"

#include "kit/controls/renderers/DefaultListItemRenderer.h"

#include <algorithm>

namespace kit::controls {

namespace {

using engine::display::DisplayObject;
using engine::events::Event;
using kit::core::PropertyProxy;

List::RendererClass& defaultItemRendererTypeStore()
{
    static List::RendererClass type = List::RendererClass::of<renderers::DefaultListItemRenderer>();
    return type;
}

// Receives the scroll position of a requested index; shared by every list.
base::Point& helperPoint()
{
    static base::Point point;
    return point;
}

std::shared_ptr<kit::layout::ILayout> makeDefaultLayout()
{
    auto layout = base::make<kit::layout::VerticalLayout>();
    layout->setUseVirtualLayout(true);
    layout->setPaddingTop(0);
    layout->setPaddingRight(0);
    layout->setPaddingBottom(0);
    layout->setPaddingLeft(0);
    layout->setGap(0);
    layout->setHorizontalAlign(kit::layout::VerticalLayout::HORIZONTAL_ALIGN_JUSTIFY);
    layout->setVerticalAlign(kit::layout::VerticalLayout::VERTICAL_ALIGN_TOP);
    return layout;
}

} // namespace

const List::RendererClass& List::defaultItemRendererType()
{
    return defaultItemRendererTypeStore();
}

void List::setDefaultItemRendererType(RendererClass type)
{
    defaultItemRendererTypeStore() = std::move(type);
}

List::List() : _scrollToIndexDuration(base::NaN), _itemRendererType(defaultItemRendererType()) {}

List::~List() = default;

// ---- properties

void List::setLayout(std::shared_ptr<kit::layout::ILayout> value)
{
    if (_layout == value) return;
    _layout = std::move(value);
    invalidate(INVALIDATION_FLAG_SCROLL);
}

void List::setHorizontalScrollPosition(double value)
{
    if (base::isNaN(value)) throw base::ArgumentError("horizontalScrollPosition cannot be NaN.");
    if (_horizontalScrollPosition == value) return;
    _horizontalScrollPosition = value;
    invalidate(INVALIDATION_FLAG_SCROLL);
    dispatchEventWith(Event::SCROLL);
}

void List::setVerticalScrollPosition(double value)
{
    if (base::isNaN(value)) throw base::ArgumentError("verticalScrollPosition cannot be NaN.");
    if (_verticalScrollPosition == value) return;
    _verticalScrollPosition = value;
    invalidate(INVALIDATION_FLAG_SCROLL);
    dispatchEventWith(Event::SCROLL);
}

void List::setDataProvider(std::shared_ptr<kit::data::ListCollection> value)
{
    if (_dataProvider == value) return;
    const Listener onReset(this, &List::dataProvider_resetHandler);
    if (_dataProvider) _dataProvider->removeEventListener(kit::events::CollectionEventType::RESET, onReset);
    _dataProvider = std::move(value);
    if (_dataProvider) _dataProvider->addEventListener(kit::events::CollectionEventType::RESET, onReset);
    setHorizontalScrollPosition(0);
    setVerticalScrollPosition(0);
    invalidate(INVALIDATION_FLAG_DATA);
}

void List::setIsSelectable(bool value)
{
    if (_isSelectable == value) return;
    _isSelectable = value;
    if (!value) setSelectedIndex(-1);
    invalidate(INVALIDATION_FLAG_SELECTED);
}

void List::setSelectedIndex(std::int32_t value)
{
    if (_selectedIndex == value) return;
    _selectedIndex = value;
    invalidate(INVALIDATION_FLAG_SELECTED);
    dispatchEventWith(Event::CHANGE);
}

base::Value List::selectedItem() const
{
    if (!_dataProvider || _selectedIndex < 0 || _selectedIndex >= _dataProvider->length()) return nullptr;
    return _dataProvider->getItemAt(_selectedIndex);
}

void List::setSelectedItem(const base::Value& item)
{
    setSelectedIndex(_dataProvider ? _dataProvider->getItemIndex(item) : -1);
}

const std::shared_ptr<PropertyProxy>& List::scrollerProperties()
{
    if (!_scrollerProperties) {
        _scrollerProperties = base::make<PropertyProxy>(PropertyProxy::ChangeCallback(this, &List::childProperties_onChange));
    }
    return _scrollerProperties;
}

void List::setScrollerProperties(const base::Value& value)
{
    auto proxy = value.asObject<PropertyProxy>();
    if (!proxy && !value.isNullish()) proxy = PropertyProxy::fromObject(value);
    if (proxy == _scrollerProperties) return;
    const PropertyProxy::ChangeCallback callback(this, &List::childProperties_onChange);
    if (_scrollerProperties) _scrollerProperties->removeOnChangeCallback(callback);
    _scrollerProperties = std::move(proxy);
    if (_scrollerProperties) _scrollerProperties->addOnChangeCallback(callback);
    invalidate(INVALIDATION_FLAG_STYLES);
}

const std::shared_ptr<PropertyProxy>& List::itemRendererProperties()
{
    if (!_itemRendererProperties) {
        _itemRendererProperties =
            base::make<PropertyProxy>(PropertyProxy::ChangeCallback(this, &List::childProperties_onChange));
    }
    return _itemRendererProperties;
}

void List::setItemRendererProperties(const base::Value& value)
{
    auto proxy = value.asObject<PropertyProxy>();
    if (_itemRendererProperties && proxy == _itemRendererProperties) return;
    if (!proxy) proxy = value.isNullish() ? base::make<PropertyProxy>() : PropertyProxy::fromObject(value);
    const PropertyProxy::ChangeCallback callback(this, &List::childProperties_onChange);
    if (_itemRendererProperties) _itemRendererProperties->removeOnChangeCallback(callback);
    _itemRendererProperties = std::move(proxy);
    _itemRendererProperties->addOnChangeCallback(callback);
    invalidate(INVALIDATION_FLAG_STYLES);
}

void List::setBackgroundSkin(std::shared_ptr<DisplayObject> value)
{
    if (_backgroundSkin == value) return;
    if (_backgroundSkin && _backgroundSkin != _backgroundDisabledSkin) removeChild(_backgroundSkin, false);
    _backgroundSkin = std::move(value);
    if (_backgroundSkin && _backgroundSkin->parent() != this) {
        _backgroundSkin->setVisible(false);
        addChildAt(_backgroundSkin, 0);
    }
    invalidate(INVALIDATION_FLAG_STYLES);
}

void List::setBackgroundDisabledSkin(std::shared_ptr<DisplayObject> value)
{
    if (_backgroundDisabledSkin == value) return;
    if (_backgroundDisabledSkin && _backgroundDisabledSkin != _backgroundSkin) removeChild(_backgroundDisabledSkin, false);
    _backgroundDisabledSkin = std::move(value);
    if (_backgroundDisabledSkin && _backgroundDisabledSkin->parent() != this) {
        _backgroundDisabledSkin->setVisible(false);
        addChildAt(_backgroundDisabledSkin, 0);
    }
    invalidate(INVALIDATION_FLAG_STYLES);
}

void List::setPadding(double& field, double value)
{
    if (field == value) return;
    field = value;
    invalidate(INVALIDATION_FLAG_STYLES);
}

void List::setPaddingTop(double value) { setPadding(_paddingTop, value); }
void List::setPaddingRight(double value) { setPadding(_paddingRight, value); }
void List::setPaddingBottom(double value) { setPadding(_paddingBottom, value); }
void List::setPaddingLeft(double value) { setPadding(_paddingLeft, value); }

void List::setItemRendererType(RendererClass value)
{
    if (_itemRendererType == value) return;
    _itemRendererType = std::move(value);
    invalidate(INVALIDATION_FLAG_STYLES);
}

void List::setItemRendererFactory(RendererFactory value)
{
    if (_itemRendererFactory == value) return;
    _itemRendererFactory = std::move(value);
    invalidate(INVALIDATION_FLAG_STYLES);
}

void List::setTypicalItem(base::Value value)
{
    if (_typicalItem == value) return;
    _typicalItem = std::move(value);
    invalidate(INVALIDATION_FLAG_STYLES);
}

void List::setItemRendererName(std::optional<std::string> value)
{
    if (_itemRendererName == value) return;
    _itemRendererName = std::move(value);
    invalidate(INVALIDATION_FLAG_STYLES);
}

double List::scrollerDelayMoveDuration() const
{
    return _scroller ? _scroller->scrollerDelayMoveDuration() : 0;
}

void List::setScrollerDelayMoveDuration(double value)
{
    if (_scroller) _scroller->setScrollerDelayMoveDuration(value);
}

void List::scrollToDisplayIndex(std::int32_t index, double animationDuration)
{
    if (_scrollToIndex == index) return;
    _scrollToHorizontalPageIndex = -1;
    _scrollToVerticalPageIndex = -1;
    _scrollToIndex = index;
    _scrollToIndexDuration = animationDuration;
    invalidate(INVALIDATION_FLAG_SCROLL);
}

void List::scrollToPageIndex(std::int32_t horizontalPageIndex, std::int32_t verticalPageIndex, double animationDuration)
{
    if (_scrollToHorizontalPageIndex == horizontalPageIndex && _scrollToVerticalPageIndex == verticalPageIndex) return;
    _scrollToHorizontalPageIndex = horizontalPageIndex;
    _scrollToVerticalPageIndex = verticalPageIndex;
    _scrollToIndex = -1;
    _scrollToIndexDuration = animationDuration;
    invalidate(INVALIDATION_FLAG_SCROLL);
}

void List::stopScrolling()
{
    if (_scroller) _scroller->stopScrolling();
}

// ---- life and validation

void List::initialize()
{
    const bool hasLayout = _layout != nullptr;
    if (!_scroller) {
        _scroller = base::make<Scroller>();
        _scroller->nameList()->add(scrollerName);
        _scroller->setHorizontalScrollPolicy(Scroller::SCROLL_POLICY_AUTO);
        _scroller->setVerticalScrollPolicy(hasLayout ? Scroller::SCROLL_POLICY_AUTO : Scroller::SCROLL_POLICY_ON);
        _scroller->addEventListener(Event::SCROLL, Listener(this, [this] { scroller_scrollHandler(); }));
        _scroller->addEventListener(kit::events::KitEventType::SCROLL_COMPLETE,
                                    Listener(this, &List::scroller_scrollCompleteHandler));
        addChild(_scroller);
    }
    if (!_dataViewPort) {
        _dataViewPort = base::make<supportClasses::ListDataViewPort>();
        _dataViewPort->setOwner(sharedAs<List>());
        _dataViewPort->addEventListener(Event::CHANGE, Listener(this, &List::dataViewPort_changeHandler));
        _scroller->setViewPort(_dataViewPort);
    }
    if (!hasLayout) _layout = makeDefaultLayout();
}

void List::draw()
{
    bool sizeInvalid = isInvalid(INVALIDATION_FLAG_SIZE);
    const bool stylesInvalid = isInvalid(INVALIDATION_FLAG_STYLES);
    const bool stateInvalid = isInvalid(INVALIDATION_FLAG_STATE);

    if (stylesInvalid) refreshScrollerStyles();
    if (sizeInvalid || stylesInvalid || stateInvalid) refreshBackgroundSkin();

    // The rows need a layout for every pass.
    if (!_layout) _layout = makeDefaultLayout();
    _dataViewPort->setIsSelectable(_isSelectable);
    _dataViewPort->setSelectedIndex(_selectedIndex);
    _dataViewPort->setDataProvider(_dataProvider);
    _dataViewPort->setItemRendererType(_itemRendererType);
    _dataViewPort->setItemRendererFactory(_itemRendererFactory);
    _dataViewPort->setItemRendererProperties(_itemRendererProperties);
    _dataViewPort->setItemRendererName(_itemRendererName);
    _dataViewPort->setTypicalItem(_typicalItem);
    _dataViewPort->setLayout(_layout);

    _scroller->setIsEnabled(isEnabled());
    _scroller->setX(_paddingLeft);
    _scroller->setY(_paddingTop);
    _scroller->setHorizontalScrollPosition(_horizontalScrollPosition);
    _scroller->setVerticalScrollPosition(_verticalScrollPosition);

    if (sizeInvalid || stylesInvalid) {
        const double horizontal = _paddingLeft + _paddingRight;
        const double vertical = _paddingTop + _paddingBottom;
        _scroller->setWidth(base::isNaN(explicitWidth) ? base::NaN : std::max(0.0, explicitWidth - horizontal));
        _scroller->setHeight(base::isNaN(explicitHeight) ? base::NaN : std::max(0.0, explicitHeight - vertical));
        _scroller->setMinWidth(std::max(0.0, minWidth() - horizontal));
        _scroller->setMaxWidth(std::max(0.0, maxWidth() - horizontal));
        _scroller->setMinHeight(std::max(0.0, minHeight() - vertical));
        _scroller->setMaxHeight(std::max(0.0, maxHeight() - vertical));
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

bool List::autoSizeIfNeeded()
{
    const bool needsWidth = base::isNaN(explicitWidth);
    const bool needsHeight = base::isNaN(explicitHeight);
    if (!needsWidth && !needsHeight) return false;
    _scroller->validate();
    const double width = needsWidth ? _scroller->width() + _paddingLeft + _paddingRight : explicitWidth;
    const double height = needsHeight ? _scroller->height() + _paddingTop + _paddingBottom : explicitHeight;
    return setSizeInternal(width, height, false);
}

void List::scroll()
{
    if (_scrollToHorizontalPageIndex >= 0 || _scrollToVerticalPageIndex >= 0) {
        _scroller->throwToPage(_scrollToHorizontalPageIndex, _scrollToVerticalPageIndex, _scrollToIndexDuration);
        // A jump has moved the scroller already: take its positions, or the next validation of
        // the list (which may come before the scroller's) would push the old ones back.
        _horizontalScrollPosition = _scroller->horizontalScrollPosition();
        _verticalScrollPosition = _scroller->verticalScrollPosition();
        _scrollToHorizontalPageIndex = -1;
        _scrollToVerticalPageIndex = -1;
        return;
    }
    if (_scrollToIndex < 0) return;
    const std::int32_t index = _scrollToIndex;
    _scrollToIndex = -1;
    if (!_dataProvider || index >= _dataProvider->length()) return;
    if (_dataProvider->getItemAt(index).isNullish()) return;
    base::Point& point = helperPoint();
    _dataViewPort->getScrollPositionForIndex(index, &point);
    const double x = std::max(0.0, std::min(point.x, _maxHorizontalScrollPosition));
    const double y = std::max(0.0, std::min(point.y, _maxVerticalScrollPosition));
    if (_scrollToIndexDuration > 0) {
        _scroller->throwTo(x, y, _scrollToIndexDuration);
    } else {
        setHorizontalScrollPosition(x);
        setVerticalScrollPosition(y);
    }
}

void List::refreshScrollerStyles()
{
    if (!_scrollerProperties) return;
    const std::vector<std::string> names = _scrollerProperties->names();
    for (const std::string& name : names) {
        const base::PropertyTable::Entry* entry = base::PropertyTable::find(*_scroller, name);
        if (entry && entry->writable()) entry->setValue(*_scroller, _scrollerProperties->get(name));
    }
}

void List::refreshBackgroundSkin()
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

// ---- handlers

void List::childProperties_onChange()
{
    invalidate(INVALIDATION_FLAG_STYLES);
}

void List::dataProvider_resetHandler()
{
    setHorizontalScrollPosition(0);
    setVerticalScrollPosition(0);
}

void List::scroller_scrollHandler()
{
    _maxHorizontalScrollPosition = _scroller->maxHorizontalScrollPosition();
    _maxVerticalScrollPosition = _scroller->maxVerticalScrollPosition();
    _horizontalPageIndex = _scroller->horizontalPageIndex();
    _verticalPageIndex = _scroller->verticalPageIndex();
    _horizontalScrollPosition = _scroller->horizontalScrollPosition();
    _verticalScrollPosition = _scroller->verticalScrollPosition();
    invalidate(INVALIDATION_FLAG_SCROLL);
    dispatchEventWith(Event::SCROLL);
}

void List::scroller_scrollCompleteHandler()
{
    dispatchEventWith(kit::events::KitEventType::SCROLL_COMPLETE);
}

void List::dataViewPort_changeHandler()
{
    setSelectedIndex(_dataViewPort->selectedIndex());
}

const base::PropertyTable& List::properties()
{
    using P = base::PropertyTable;
    using C = List;
    static const P table(&KitControl::properties(), {
        P::property<&C::horizontalScrollPosition, &C::setHorizontalScrollPosition>("horizontalScrollPosition"),
        P::property<&C::verticalScrollPosition, &C::setVerticalScrollPosition>("verticalScrollPosition"),
        P::property<&C::maxHorizontalScrollPosition, nullptr>("maxHorizontalScrollPosition"),
        P::property<&C::maxVerticalScrollPosition, nullptr>("maxVerticalScrollPosition"),
        P::property<&C::horizontalPageIndex, nullptr>("horizontalPageIndex"),
        P::property<&C::verticalPageIndex, nullptr>("verticalPageIndex"),
        P::property<&C::isSelectable, &C::setIsSelectable>("isSelectable"),
        P::property<&C::selectedIndex, &C::setSelectedIndex>("selectedIndex"),
        P::property<&C::paddingTop, &C::setPaddingTop>("paddingTop"),
        P::property<&C::paddingRight, &C::setPaddingRight>("paddingRight"),
        P::property<&C::paddingBottom, &C::setPaddingBottom>("paddingBottom"),
        P::property<&C::paddingLeft, &C::setPaddingLeft>("paddingLeft"),
        P::property<&C::scrollerDelayMoveDuration, &C::setScrollerDelayMoveDuration>("scrollerDelayMoveDuration"),
    });
    return table;
}

} // namespace kit::controls
