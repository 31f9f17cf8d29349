/*
 * Holds a list's settings and passes them to a data view port that sits inside a scroller. Setters
 * only store a value and raise a flag; initialize() creates the scroller, the view port and a
 * default layout, and draw() copies the settings down on each pass. Selection travels both ways:
 * the list pushes its index in draw(), and a change in the view port comes back through
 * dataViewPort_changeHandler(). Requests to scroll to a row wait in fields until scroll(), the
 * last step of draw(), carries them out.
 */
#include "kit/controls/List.h"

#include "base/Point.h"
#include "base/PropertyTable.h"
#include "engine/events/Event.h"
#include "kit/controls/Scroller.h"
#include "kit/core/PropertyProxy.h"
#include "kit/data/ListCollection.h"
#include "kit/events/CollectionEventType.h"
#include "kit/layout/VerticalLayout.h"

#include "kit/controls/renderers/DefaultListItemRenderer.h"

#include <algorithm>

namespace kit::controls {

namespace {

using engine::events::Event;
using kit::core::PropertyProxy;

// One value for the whole program, created at first use. The constructor copies it, so a new
// default reaches lists created afterwards and leaves existing ones alone.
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

// Each call makes a new layout, so lists without one of their own do not share an object whose
// settings one of them might change.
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

List::List() : ScrollerHost(DEFAULT_CHILD_NAME_SCROLLER, true), _itemRendererType(defaultItemRendererType()) {}

List::~List() = default;

// ---- properties

void List::setLayout(std::shared_ptr<kit::layout::ILayout> value)
{
    // Null is accepted: the next draw() puts a default layout in its place. The layout is handed
    // to the view port on each pass, whichever flag caused it.
    if (_layout == value) return;
    _layout = std::move(value);
    invalidate(INVALIDATION_FLAG_SCROLL);
}

void List::setDataProvider(std::shared_ptr<kit::data::ListCollection> value)
{
    if (_dataProvider == value) return;
    // A listener is built from the object and the method, so this one value serves to leave the
    // old collection and join the new one. Without the removal, a reset of the old collection
    // would still scroll this list back to its start.
    const Listener onReset(this, &List::dataProvider_resetHandler);
    if (_dataProvider) _dataProvider->removeEventListener(kit::events::CollectionEventType::RESET, onReset);
    _dataProvider = std::move(value);
    if (_dataProvider) _dataProvider->addEventListener(kit::events::CollectionEventType::RESET, onReset);
    // A position reached in the old data means nothing in the new, so the list starts at the top
    // left. The selected index is not touched by this setter.
    setHorizontalScrollPosition(0);
    setVerticalScrollPosition(0);
    invalidate(INVALIDATION_FLAG_DATA);
}

void List::setIsSelectable(bool value)
{
    if (_isSelectable == value) return;
    _isSelectable = value;
    // -1 stands for "nothing selected". Listeners get a change event from this call only if
    // something was selected before.
    if (!value) setSelectedIndex(-1);
    invalidate(INVALIDATION_FLAG_SELECTED);
}

// The index is stored as given, without a range check; selectedItem() does the checking. The
// change event goes out at once, while the view port learns of the index at the next draw(). The
// equality test also ends the round trip when the view port reports an index the list already has.
void List::setSelectedIndex(std::int32_t value)
{
    if (_selectedIndex == value) return;
    _selectedIndex = value;
    invalidate(INVALIDATION_FLAG_SELECTED);
    dispatchEventWith(Event::CHANGE);
}

base::Value List::selectedItem() const
{
    // An index outside the data yields null instead of an access: with 3 items, index 5 or -1
    // gives null.
    if (!_dataProvider || _selectedIndex < 0 || _selectedIndex >= _dataProvider->length()) return nullptr;
    return _dataProvider->getItemAt(_selectedIndex);
}

// Without a data provider this clears the selection.
void List::setSelectedItem(const base::Value& item)
{
    setSelectedIndex(_dataProvider ? _dataProvider->getItemIndex(item) : -1);
}

// Created on first request, with the list's change callback attached. Until then the view port is
// given a null pointer.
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
    // The first half of the test is needed: for a value that is not a proxy, proxy is null, and
    // with no properties yet both pointers would be equal and the value would be dropped.
    if (_itemRendererProperties && proxy == _itemRendererProperties) return;
    // Null or undefined becomes an empty proxy, and another value is converted, so after this
    // setter the pointer is set.
    if (!proxy) proxy = value.isNullish() ? base::make<PropertyProxy>() : PropertyProxy::fromObject(value);
    const PropertyProxy::ChangeCallback callback(this, &List::childProperties_onChange);
    // The callback moves from the old proxy to the new one, so later writes to the replaced proxy
    // no longer reach this list.
    if (_itemRendererProperties) _itemRendererProperties->removeOnChangeCallback(callback);
    _itemRendererProperties = std::move(proxy);
    _itemRendererProperties->addOnChangeCallback(callback);
    invalidate(INVALIDATION_FLAG_STYLES);
}

// Shared by the four setters below; field refers to one side in _paddings. The styles flag makes
// draw() run sizeScroller() again, as the room left for the scroller depends on the paddings.
void List::setPadding(double& field, double value)
{
    if (field == value) return;
    field = value;
    invalidate(INVALIDATION_FLAG_STYLES);
}

void List::setPaddingTop(double value)
{
    setPadding(_paddings.top, value);
}
void List::setPaddingRight(double value)
{
    setPadding(_paddings.right, value);
}
void List::setPaddingBottom(double value)
{
    setPadding(_paddings.bottom, value);
}
void List::setPaddingLeft(double value)
{
    setPadding(_paddings.left, value);
}

void List::setItemRendererType(RendererClass value)
{
    if (_itemRendererType == value) return;
    _itemRendererType = std::move(value);
    invalidate(INVALIDATION_FLAG_STYLES);
}

// Type and factory are stored side by side and both handed on; setting one does not clear the
// other.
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

// Only records the request, which scroll() carries out during the next draw(). Pending page
// requests are cancelled because scroll() looks at pages first and would return before reaching
// the index. Repeating an index that is still pending changes nothing, so the duration given first
// stays.
void List::scrollToDisplayIndex(std::int32_t index, double animationDuration)
{
    if (_scrollToIndex == index) return;
    _scrollToHorizontalPageIndex = -1;
    _scrollToVerticalPageIndex = -1;
    _scrollToIndex = index;
    _scrollToIndexDuration = animationDuration;
    invalidate(INVALIDATION_FLAG_SCROLL);
}

// ---- life and validation

void List::initialize()
{
    // Noted before the default layout is created below, because the vertical policy depends on
    // whether the caller supplied a layout: AUTO if so, ON for the default vertical list.
    const bool hasLayout = _layout != nullptr;
    if (!_scroller) {
        Scroller& scroller = makeScroller();
        scroller.setHorizontalScrollPolicy(Scroller::SCROLL_POLICY_AUTO);
        scroller.setVerticalScrollPolicy(hasLayout ? Scroller::SCROLL_POLICY_AUTO : Scroller::SCROLL_POLICY_ON);
        addChild(_scroller);
    }
    // The view port must exist before the first draw(), which uses it without a test. Its change
    // event is the way a selection made in the rows gets back to the list.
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
    const bool sizeInvalid = isInvalid(INVALIDATION_FLAG_SIZE);
    const bool stylesInvalid = isInvalid(INVALIDATION_FLAG_STYLES);
    const bool stateInvalid = isInvalid(INVALIDATION_FLAG_STATE);

    if (stylesInvalid) refreshScrollerStyles();
    if (sizeInvalid || stylesInvalid || stateInvalid) refreshBackgroundSkin();

    // The rows need a layout for every pass.
    if (!_layout) _layout = makeDefaultLayout();
    // Everything is passed on in each pass, regardless of flags, so a setter needs only to cause a
    // validation, not to pick the flag that reaches a certain child.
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
    _scroller->setX(_paddings.left);
    _scroller->setY(_paddings.top);
    _scroller->setHorizontalScrollPosition(_horizontalScrollPosition);
    _scroller->setVerticalScrollPosition(_verticalScrollPosition);
    if (sizeInvalid || stylesInvalid) sizeScroller(_paddings);

    finishDraw(sizeInvalid, stylesInvalid || stateInvalid, _paddings);
    // Comes last because finding a row's position relies on the data and layout given to the view
    // port above.
    scroll();
}

void List::scroll()
{
    if (throwToRequestedPage()) {
        // A jump has moved the scroller already: take its positions, or the next validation of
        // the list (which may come before the scroller's) would push the old ones back.
        _horizontalScrollPosition = _scroller->horizontalScrollPosition();
        _verticalScrollPosition = _scroller->verticalScrollPosition();
        return;
    }
    if (_scrollToIndex < 0) return;
    const std::int32_t index = _scrollToIndex;
    // Cleared before the checks, so a request for a row past the end or for a null item is
    // dropped, not tried again at each draw. It also allows the same index to be requested again
    // later.
    _scrollToIndex = -1;
    if (!_dataProvider || index >= _dataProvider->length()) return;
    if (_dataProvider->getItemAt(index).isNullish()) return;
    base::Point& point = helperPoint();
    _dataViewPort->getScrollPositionForIndex(index, &point);
    // Clamped to the scrollable range: with a maximum of 300, a row at 450 scrolls to 300, and -20
    // becomes 0. Both values are copied out of the shared point before anything else runs that
    // might let another list overwrite it.
    const double x = std::max(0.0, std::min(point.x, _maxHorizontalScrollPosition));
    const double y = std::max(0.0, std::min(point.y, _maxVerticalScrollPosition));
    // A positive duration leaves the movement to the scroller; zero or less sets the list's own
    // positions, which draw() hands to the scroller.
    if (_scrollToIndexDuration > 0) {
        _scroller->throwTo(x, y, _scrollToIndexDuration);
    } else {
        setHorizontalScrollPosition(x);
        setVerticalScrollPosition(y);
    }
}

// ---- handlers

void List::dataProvider_resetHandler()
{
    setHorizontalScrollPosition(0);
    setVerticalScrollPosition(0);
}

// The list sends its own change event only if the index differs from the one it holds.
void List::dataViewPort_changeHandler()
{
    setSelectedIndex(_dataViewPort->selectedIndex());
}

// Adds selection and paddings to the table of ScrollerHost; built once, at the first call.
const base::PropertyTable& List::properties()
{
    using P = base::PropertyTable;
    using C = List;
    static const P table(&ScrollerHost::properties(),
                         {
                             P::property<&C::isSelectable, &C::setIsSelectable>("isSelectable"),
                             P::property<&C::selectedIndex, &C::setSelectedIndex>("selectedIndex"),
                             P::property<&C::paddingTop, &C::setPaddingTop>("paddingTop"),
                             P::property<&C::paddingRight, &C::setPaddingRight>("paddingRight"),
                             P::property<&C::paddingBottom, &C::setPaddingBottom>("paddingBottom"),
                             P::property<&C::paddingLeft, &C::setPaddingLeft>("paddingLeft"),
                         });
    return table;
}

} // namespace kit::controls
