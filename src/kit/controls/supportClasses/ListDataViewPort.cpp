/*
 * Shows a data collection as rows, reusing row renderers from one pass to the next. Setters and
 * event handlers mostly set invalidation flags; draw reads them and runs the steps in order:
 * typical size, choice of rows, styles, selection, row validation, layout. Between passes a map
 * leads from an item to its renderer, so a row whose item stays in view keeps its renderer, while
 * the others are handed to new items or destroyed. Touch and scroll events together decide whether
 * a row's change counts as a selection, and flags silence the events that the pass itself causes.
 */
#include "kit/controls/supportClasses/ListDataViewPort.h"

#include "base/Error.h"
#include "base/Numbers.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/events/Event.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "kit/controls/List.h"
#include "kit/controls/renderers/IListItemRenderer.h"
#include "kit/core/PropertyProxy.h"
#include "kit/core/TokenList.h"
#include "kit/data/ListCollection.h"
#include "kit/events/CollectionEventType.h"
#include "kit/events/KitEventType.h"
#include "kit/layout/IVariableVirtualLayout.h"
#include "kit/layout/IVirtualLayout.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace kit::controls::supportClasses {

namespace {

using engine::display::DisplayObject;
using engine::events::Event;
using engine::events::TouchEvent;
using engine::events::TouchPhase;
using kit::events::CollectionEventType;
using kit::events::KitEventType;
using renderers::IListItemRenderer;

// The touches of one touch event; emptied after each event.
TouchEvent::TouchList& helperTouches()
{
    static TouchEvent::TouchList touches;
    return touches;
}

// Declared at the top of the handler's work, it empties the shared list on every way out, so no
// touch stays referenced between events.
struct ClearHelperTouches {
    ~ClearHelperTouches() { helperTouches().clear(); }
};

// Sets a flag for the length of a scope, also when the scope ends with an exception.
class FlagScope {
public:
    explicit FlagScope(bool& flag) : mFlag(flag) { mFlag = true; }
    // The flag is set to false, not back to its earlier value, so two scopes on one flag must not
    // be nested: the inner one would end the outer one's protection.
    ~FlagScope() { mFlag = false; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& mFlag;
};

void refuseNaN(double value, const char* message)
{
    if (base::isNaN(value)) throw base::ArgumentError(message);
}

// The renderer as the display object it is, sharing the renderer's ownership.
std::shared_ptr<DisplayObject> rowObject(const ListDataViewPort::Renderer& renderer)
{
    // The aliasing constructor shares the renderer's reference count while pointing at its display
    // object. A layout slot or an event value made from it therefore keeps the whole renderer
    // alive.
    return std::shared_ptr<DisplayObject>(renderer, &renderer->displayObject());
}

} // namespace

// ---- items as map keys

std::size_t ListDataViewPort::ItemHash::operator()(const base::Value& item) const
{
    using Kind = base::Value::Kind;
    // Items that ItemEqual treats as equal must hash alike. Integers and other numbers therefore
    // both go through double, so an integer 1 and a number 1.0 reach the same entry, and NaN gets
    // one fixed hash.
    switch (item.kind()) {
    case Kind::Undefined: return 0x51ed27;
    case Kind::Null: return 0x2545f4;
    case Kind::Bool: return item.toBool() ? 0x9e3779 : 0x7f4a7c;
    case Kind::Int:
    case Kind::Number: {
        double d = item.toNumber();
        if (std::isnan(d)) return 0x3c6ef3;
        if (d == 0) d = 0; // -0 and 0 are one key
        return std::hash<double>{}(d);
    }
    case Kind::String: return std::hash<std::string>{}(item.asString());
    default: return std::hash<const void*>{}(item.identity());
    }
}

// Differs from the plain comparison in that NaN equals NaN. Without this, a NaN item could be put
// into the map but not found again, and its renderer could not be reclaimed.
bool ListDataViewPort::ItemEqual::operator()(const base::Value& a, const base::Value& b) const
{
    if (a.isNumber() && b.isNumber()) {
        const double x = a.toNumber();
        const double y = b.toNumber();
        return x == y || (std::isnan(x) && std::isnan(y));
    }
    return a == b;
}

// ---- life

ListDataViewPort::ListDataViewPort()
    : _rendererChangeListener(this, &ListDataViewPort::renderer_changeHandler),
      _rendererResizeListener(this, &ListDataViewPort::renderer_resizeHandler), _maxVisibleWidth(base::Infinity),
      explicitVisibleWidth(base::NaN), _maxVisibleHeight(base::Infinity), explicitVisibleHeight(base::NaN),
      _typicalItemWidth(base::NaN), _typicalItemHeight(base::NaN)
{
    addEventListener(Event::REMOVED_FROM_STAGE, Listener(this, &ListDataViewPort::removedFromStageHandler));
    addEventListener(TouchEvent::TOUCH, Listener(this, &ListDataViewPort::touchHandler));
}

ListDataViewPort::~ListDataViewPort() = default;

// Takes off the listeners that the setters put on objects which may outlive this view port. The
// listeners on the view port itself and on its rows are not touched here.
void ListDataViewPort::stopListening()
{
    if (auto owner = _owner.lock())
        owner->removeEventListener(Event::SCROLL, Listener(this, &ListDataViewPort::owner_scrollHandler));
    if (_dataProvider) {
        _dataProvider->removeEventListener(Event::CHANGE,
                                           Listener(this, &ListDataViewPort::dataProvider_changeHandler));
        _dataProvider->removeEventListener(CollectionEventType::UPDATE_ITEM,
                                           Listener(this, &ListDataViewPort::dataProvider_updateItemHandler));
    }
    if (_layout) _layout->removeEventListener(Event::CHANGE, Listener(this, &ListDataViewPort::layout_changeHandler));
    if (_itemRendererProperties) {
        _itemRendererProperties->removeOnChangeCallback(
            kit::core::PropertyProxy::ChangeCallback(this, &ListDataViewPort::childProperties_onChange));
    }
}

void ListDataViewPort::dispose()
{
    // Listening stops first, so that events sent during disposal do not reach a view port that is
    // half taken down.
    stopListening();
    KitControl::dispose();
    // The renderers were children: they are disposed now. Let them go.
    _activeRenderers.clear();
    _inactiveRenderers.clear();
    _layoutItems.clear();
    _filledLayoutSlots.clear();
    _unrenderedData.clear();
    _rendererMap.clear();
    _spareMapNodes.clear();
}

// ---- properties

void ListDataViewPort::setVisibleWidth(double value)
{
    // The second test catches a repeated NaN, which the plain comparison reports as different.
    if (explicitVisibleWidth == value || (base::isNaN(explicitVisibleWidth) && base::isNaN(value))) return;
    explicitVisibleWidth = value;
    invalidate(INVALIDATION_FLAG_SIZE);
}

void ListDataViewPort::setVisibleHeight(double value)
{
    if (explicitVisibleHeight == value || (base::isNaN(explicitVisibleHeight) && base::isNaN(value))) return;
    explicitVisibleHeight = value;
    invalidate(INVALIDATION_FLAG_SIZE);
}

void ListDataViewPort::setMinVisibleWidth(double value)
{
    // The refusal comes first, so a bad value throws before any state changes.
    refuseNaN(value, "minVisibleWidth cannot be NaN");
    if (_minVisibleWidth == value) return;
    _minVisibleWidth = value;
    invalidate(INVALIDATION_FLAG_SIZE);
}

void ListDataViewPort::setMaxVisibleWidth(double value)
{
    refuseNaN(value, "maxVisibleWidth cannot be NaN");
    if (_maxVisibleWidth == value) return;
    _maxVisibleWidth = value;
    invalidate(INVALIDATION_FLAG_SIZE);
}

void ListDataViewPort::setMinVisibleHeight(double value)
{
    refuseNaN(value, "minVisibleHeight cannot be NaN");
    if (_minVisibleHeight == value) return;
    _minVisibleHeight = value;
    invalidate(INVALIDATION_FLAG_SIZE);
}

void ListDataViewPort::setMaxVisibleHeight(double value)
{
    refuseNaN(value, "maxVisibleHeight cannot be NaN");
    if (_maxVisibleHeight == value) return;
    _maxVisibleHeight = value;
    invalidate(INVALIDATION_FLAG_SIZE);
}

void ListDataViewPort::setHorizontalScrollPosition(double value)
{
    if (_horizontalScrollPosition == value) return;
    _horizontalScrollPosition = value;
    invalidate(INVALIDATION_FLAG_SCROLL);
}

void ListDataViewPort::setVerticalScrollPosition(double value)
{
    if (_verticalScrollPosition == value) return;
    _verticalScrollPosition = value;
    invalidate(INVALIDATION_FLAG_SCROLL);
}

void ListDataViewPort::setOwner(const std::shared_ptr<List>& value)
{
    const std::shared_ptr<List> old = _owner.lock();
    if (old == value && (value || _owner.expired())) return;
    const Listener onScroll(this, &ListDataViewPort::owner_scrollHandler);
    if (old) old->removeEventListener(Event::SCROLL, onScroll);
    _owner = value;
    if (value) value->addEventListener(Event::SCROLL, onScroll);
}

void ListDataViewPort::setDataProvider(std::shared_ptr<kit::data::ListCollection> value)
{
    if (_dataProvider == value) return;
    const Listener onChange(this, &ListDataViewPort::dataProvider_changeHandler);
    const Listener onUpdate(this, &ListDataViewPort::dataProvider_updateItemHandler);
    if (_dataProvider) {
        _dataProvider->removeEventListener(Event::CHANGE, onChange);
        _dataProvider->removeEventListener(CollectionEventType::UPDATE_ITEM, onUpdate);
    }
    _dataProvider = std::move(value);
    if (_dataProvider) {
        _dataProvider->addEventListener(Event::CHANGE, onChange);
        _dataProvider->addEventListener(CollectionEventType::UPDATE_ITEM, onUpdate);
    }
    invalidate(INVALIDATION_FLAG_DATA);
}

void ListDataViewPort::setItemRendererType(RendererClass value)
{
    if (_itemRendererType == value) return;
    _itemRendererType = std::move(value);
    invalidate(INVALIDATION_FLAG_ITEM_RENDERER_FACTORY);
}

void ListDataViewPort::setItemRendererFactory(RendererFactory value)
{
    if (_itemRendererFactory == value) return;
    _itemRendererFactory = std::move(value);
    invalidate(INVALIDATION_FLAG_ITEM_RENDERER_FACTORY);
}

void ListDataViewPort::setItemRendererName(std::optional<std::string> value)
{
    if (_itemRendererName == value) return;
    _itemRendererName = std::move(value);
    invalidate(INVALIDATION_FLAG_ITEM_RENDERER_FACTORY);
}

void ListDataViewPort::setTypicalItem(base::Value value)
{
    if (_typicalItem == value) return;
    _typicalItem = std::move(value);
    invalidate(INVALIDATION_FLAG_SCROLL);
}

void ListDataViewPort::setItemRendererProperties(std::shared_ptr<kit::core::PropertyProxy> value)
{
    if (_itemRendererProperties == value) return;
    const kit::core::PropertyProxy::ChangeCallback callback(this, &ListDataViewPort::childProperties_onChange);
    if (_itemRendererProperties) _itemRendererProperties->removeOnChangeCallback(callback);
    _itemRendererProperties = std::move(value);
    if (_itemRendererProperties) _itemRendererProperties->addOnChangeCallback(callback);
    // The scroll flag makes the next pass choose rows, apply the new properties to them and lay
    // them out. A change inside the same bag arrives through childProperties_onChange instead and
    // sets the styles flag.
    invalidate(INVALIDATION_FLAG_SCROLL);
}

void ListDataViewPort::setLayout(std::shared_ptr<kit::layout::ILayout> value)
{
    if (_layout == value) return;
    const Listener onChange(this, &ListDataViewPort::layout_changeHandler);
    if (_layout) _layout->removeEventListener(Event::CHANGE, onChange);
    _layout = std::move(value);
    if (_layout) _layout->addEventListener(Event::CHANGE, onChange);
    invalidate(INVALIDATION_FLAG_SCROLL);
}

void ListDataViewPort::setIsSelectable(bool value)
{
    if (_isSelectable == value) return;
    _isSelectable = value;
    // Going through the setter clears the selection and also tells listeners, but sends no change
    // event when nothing was selected.
    if (!value) setSelectedIndex(-1);
}

void ListDataViewPort::setSelectedIndex(std::int32_t value)
{
    if (_selectedIndex == value) return;
    _selectedIndex = value;
    // The index is stored and the flag set before the event goes out, so a listener reads the new
    // index and may set another one. The rows themselves take the selection at the next pass.
    invalidate(INVALIDATION_FLAG_SELECTED);
    dispatchEventWith(Event::CHANGE);
}

base::Point ListDataViewPort::getScrollPositionForIndex(std::int32_t index, base::Point* result)
{
    base::Point out;
    // The answer rests on the slots and the visible size left by the last pass. The point is both
    // returned and, when the caller gives a place for it, copied there.
    if (_layout) {
        out = _layout->getScrollPositionForIndex(index, _layoutItems, 0, 0, actualVisibleWidth, actualVisibleHeight);
    }
    if (result) *result = out;
    return out;
}

ListDataViewPort::Renderer ListDataViewPort::rendererFor(const base::Value& item) const
{
    // Null means that no row is mapped to an equal item, as for an item scrolled out of a virtual
    // layout. Of several equal items on show, the one whose renderer holds the map entry is found.
    const auto it = _rendererMap.find(item);
    return it == _rendererMap.end() ? nullptr : it->second.renderer;
}

// ---- validation

void ListDataViewPort::draw()
{
    // The flags are read once, so that all steps below decide from the same state even if one of
    // them invalidates something.
    const bool dataInvalid = isInvalid(INVALIDATION_FLAG_DATA);
    const bool scrollInvalid = isInvalid(INVALIDATION_FLAG_SCROLL);
    const bool sizeInvalid = isInvalid(INVALIDATION_FLAG_SIZE);
    const bool selectionInvalid = isInvalid(INVALIDATION_FLAG_SELECTED);
    const bool itemRendererInvalid = isInvalid(INVALIDATION_FLAG_ITEM_RENDERER_FACTORY);
    const bool stylesInvalid = isInvalid(INVALIDATION_FLAG_STYLES);
    const bool stateInvalid = isInvalid(INVALIDATION_FLAG_STATE);

    // The typical size must be known before refreshRenderers, because a virtual layout works out
    // the visible indices from it. The cached row sizes are dropped at the same time, as they may
    // belong to other items or styles.
    if (stylesInvalid || dataInvalid || itemRendererInvalid) {
        if (auto* variable = dynamic_cast<kit::layout::IVariableVirtualLayout*>(_layout.get())) {
            variable->resetVariableVirtualCache();
        }
        calculateTypicalValues();
    }
    if (scrollInvalid || sizeInvalid || dataInvalid || itemRendererInvalid) refreshRenderers(itemRendererInvalid);
    // Styles and selection are written before the rows validate below, so that each row takes its
    // data, look and state in one validation and has its final size when the layout reads it.
    if (scrollInvalid || sizeInvalid || dataInvalid || stylesInvalid || itemRendererInvalid)
        refreshItemRendererStyles();
    if (scrollInvalid || selectionInvalid || sizeInvalid || dataInvalid || itemRendererInvalid) refreshSelection();

    const bool enableRenderers = stateInvalid || dataInvalid || scrollInvalid || itemRendererInvalid;
    const std::size_t count = _activeRenderers.size();
    // Validating a row can run listeners. The local copy keeps the renderer alive meanwhile, and
    // the second bound keeps the index valid if the list of rows shrinks.
    for (std::size_t i = 0; i < count && i < _activeRenderers.size(); ++i) {
        const Renderer renderer = _activeRenderers[i];
        if (enableRenderers) renderer->setIsEnabled(isEnabled());
        renderer->validate();
    }

    if (scrollInvalid || dataInvalid || itemRendererInvalid || sizeInvalid) {
        if (!_layout) return; // nothing to place the rows with
        {
            // The layout may set row sizes. Their resize events would otherwise reset cached sizes
            // and ask for another pass while this one is still placing rows.
            FlagScope ignoring(_ignoreRendererResizing);
            if (auto* virtualLayout = dynamic_cast<kit::layout::IVirtualLayout*>(_layout.get())) {
                // Every slot outside those this pass filled is empty: the layout need not read them.
                std::int32_t first = std::int32_t(_layoutItems.size());
                std::int32_t end = 0;
                for (const std::int32_t slot : _filledLayoutSlots) {
                    first = std::min(first, slot);
                    end = std::max(end, slot + 1);
                }
                virtualLayout->layoutFilledRange(_layoutItems, first, std::max(first, end), &_bounds, &_layoutResult);
            } else {
                _layout->layout(_layoutItems, &_bounds, &_layoutResult);
            }
        }
        // The content size becomes this control's own size, while the view port size is kept apart
        // as the part that is visible.
        setSizeInternal(_layoutResult.contentWidth, _layoutResult.contentHeight, false);
        actualVisibleWidth = _layoutResult.viewPortWidth;
        actualVisibleHeight = _layoutResult.viewPortHeight;
    }
}

void ListDataViewPort::invalidateParent()
{
    // Looks two levels up, past the direct parent. When the grandparent is absent or not a kit
    // control, nothing happens.
    DisplayObject* wrapper = parent();
    DisplayObject* scroller = wrapper ? wrapper->parent() : nullptr;
    if (auto* control = dynamic_cast<kit::core::KitControl*>(scroller)) control->invalidate(INVALIDATION_FLAG_DATA);
}

// Measures one sample row, made from the typical item or else from the first item. Without either,
// both sizes are zero and no renderer is made.
void ListDataViewPort::calculateTypicalValues()
{
    base::Value item = _typicalItem;
    if (item.isNullish()) {
        if (!_dataProvider || _dataProvider->length() == 0) {
            _typicalItemWidth = 0;
            _typicalItemHeight = 0;
            return;
        }
        item = _dataProvider->getItemAt(0);
    }
    // A temporary renderer takes nothing from the rows of the last pass, which are still in use
    // here. It stays out of the map and the active list and is not announced to the owner, yet it
    // is a real child, so destroyRenderer must remove it.
    const Renderer renderer = createRenderer(item, 0, true);
    refreshOneItemRendererStyles(*renderer);
    renderer->validate();
    _typicalItemWidth = renderer->displayObject().width();
    _typicalItemHeight = renderer->displayObject().height();
    destroyRenderer(renderer);
}

void ListDataViewPort::refreshItemRendererStyles()
{
    for (const Renderer& renderer : _activeRenderers) refreshOneItemRendererStyles(*renderer);
}

void ListDataViewPort::refreshOneItemRendererStyles(IListItemRenderer& renderer)
{
    if (_itemRendererProperties) _itemRendererProperties->applyTo(renderer.displayObject());
}

void ListDataViewPort::refreshSelection()
{
    // Writing the selected state can make a row send its change event. Without the flag,
    // renderer_changeHandler would take that for a tap and could change the selection.
    FlagScope ignoring(_ignoreSelectionChanges);
    const std::size_t count = _activeRenderers.size();
    for (std::size_t i = 0; i < count && i < _activeRenderers.size(); ++i) {
        const Renderer renderer = _activeRenderers[i];
        renderer->setIsSelected(renderer->index() == _selectedIndex);
    }
}

void ListDataViewPort::refreshRenderers(bool itemRendererTypeIsInvalid)
{
    // The rows of the last pass become candidates for reuse. findUnrenderedData claims those whose
    // items are still wanted, renderUnrenderedData gives the rest new items, and what then remains
    // is destroyed. Swapping lets both vectors keep their storage.
    std::swap(_inactiveRenderers, _activeRenderers);
    _activeRenderers.clear();
    // Rows made by another factory, type or name cannot be reused. Their map entries go first and
    // then the rows themselves, so the search below finds none of them and makes new ones.
    if (itemRendererTypeIsInvalid) {
        recoverInactiveRenderers();
        freeInactiveRenderers();
    }

    // Every slot empty, one per item. Only the slots the last pass filled can hold anything.
    for (const std::int32_t slot : _filledLayoutSlots) {
        if (std::size_t(slot) < _layoutItems.size()) _layoutItems[std::size_t(slot)].reset();
    }
    _filledLayoutSlots.clear();
    // One slot per item even when few are on show, so that a slot number equals an item index.
    _layoutItems.resize(std::size_t(_dataProvider ? std::max(0, _dataProvider->length()) : 0));

    _bounds.x = 0;
    _bounds.y = 0;
    _bounds.explicitWidth = explicitVisibleWidth;
    _bounds.explicitHeight = explicitVisibleHeight;
    _bounds.minWidth = _minVisibleWidth;
    _bounds.minHeight = _minVisibleHeight;
    _bounds.maxWidth = _maxVisibleWidth;
    _bounds.maxHeight = _maxVisibleHeight;

    findUnrenderedData();
    recoverInactiveRenderers();
    renderUnrenderedData();
    freeInactiveRenderers();
}

void ListDataViewPort::findUnrenderedData()
{
    // Sorts the wanted indices into two groups: items whose renderer from the last pass can simply
    // stay, and items that wait in _unrenderedData. If rows A, B, C were shown and B, C, D are
    // wanted, B and C are claimed, D waits, and A is left over to be given D.
    const std::int32_t itemCount = _dataProvider ? _dataProvider->length() : 0;
    auto* virtualLayout = dynamic_cast<kit::layout::IVirtualLayout*>(_layout.get());
    const bool isVirtual = virtualLayout && virtualLayout->useVirtualLayout();
    if (isVirtual) {
        {
            // Handing over the typical size may make the layout send a change event, which would
            // start another pass although this one already uses the new size.
            FlagScope ignoring(_ignoreLayoutChanges);
            virtualLayout->setTypicalItemWidth(_typicalItemWidth);
            virtualLayout->setTypicalItemHeight(_typicalItemHeight);
        }
        virtualLayout->measureViewPort(itemCount, &_bounds, &_measuredViewPort);
        virtualLayout->getVisibleIndicesAtScrollPosition(_horizontalScrollPosition, _verticalScrollPosition,
                                                         _measuredViewPort.x, _measuredViewPort.y, itemCount,
                                                         _visibleIndices);
    }

    // Without a virtual layout, all items of the collection get a row.
    const std::size_t n = isVirtual ? _visibleIndices.size() : std::size_t(std::max(0, itemCount));
    for (std::size_t i = 0; i < n; ++i) {
        const std::int32_t index = isVirtual ? _visibleIndices[i] : std::int32_t(i);
        // Indices come from the layout and may fall outside the collection; such an index has
        // neither an item nor a slot.
        if (index < 0 || index >= itemCount) continue;
        base::Value item = _dataProvider->getItemAt(index);
        const auto found = _rendererMap.find(item);
        if (found != _rendererMap.end()) {
            // Take the renderer back from the last pass's renderers. One not there was claimed
            // earlier in this pass by an equal item: this occurrence needs a renderer of its own.
            Mapped& mapped = found->second;
            // The stored position is a hint: it is where the renderer stood in the active list,
            // which the swap has made the inactive one. If it does not match, a linear search
            // decides.
            std::size_t at = mapped.position;
            if (at >= _inactiveRenderers.size() || _inactiveRenderers[at] != mapped.renderer) {
                at = std::size_t(std::find(_inactiveRenderers.begin(), _inactiveRenderers.end(), mapped.renderer) -
                                 _inactiveRenderers.begin());
            }
            if (at < _inactiveRenderers.size()) {
                _inactiveRenderers[at] = nullptr; // claimed; the gaps close below
                mapped.renderer->setIndex(index);
                // The position is updated at once for the next pass. For an equal item later in
                // this pass it no longer leads to the renderer, and as the search fails as well,
                // that item is put among the unrendered ones.
                mapped.position = _activeRenderers.size();
                _activeRenderers.push_back(mapped.renderer);
                _layoutItems[std::size_t(index)] = rowObject(mapped.renderer);
                _filledLayoutSlots.push_back(index);
                continue;
            }
        }
        _unrenderedData.emplace_back(std::move(item), index);
    }
    // Gaps are closed in one go after the loop, since erasing at each claim would shift the
    // renderers and spoil the stored positions.
    std::erase(_inactiveRenderers, nullptr);
}

void ListDataViewPort::recoverInactiveRenderers()
{
    // Announces each leftover renderer as removed and detaches it from its old item, whether it is
    // then reused or destroyed. It must run before new data is set, because the renderer's present
    // data is the key to its map entry.
    const std::size_t count = _inactiveRenderers.size();
    for (std::size_t i = 0; i < count && i < _inactiveRenderers.size(); ++i) {
        const Renderer renderer = _inactiveRenderers[i];
        if (auto owner = _owner.lock()) {
            owner->dispatchEventWith(KitEventType::RENDERER_REMOVE, false, base::Value(rowObject(renderer)));
        }
        const auto found = _rendererMap.find(renderer->data());
        // With equal items on show, the entry may belong to another renderer, possibly one claimed
        // in this pass. Removing it on the key alone would make that row impossible to find.
        if (found != _rendererMap.end() && found->second.renderer == renderer) {
            // The node is taken out whole and kept, so that mapRenderer can refill it without a
            // new allocation.
            _spareMapNodes.push_back(_rendererMap.extract(found));
        }
    }
}

void ListDataViewPort::renderUnrenderedData()
{
    const std::size_t count = _unrenderedData.size();
    for (std::size_t i = 0; i < count && i < _unrenderedData.size(); ++i) {
        // The index where the item was found stands for the item's index in the collection.
        const std::int32_t index = _unrenderedData[i].second;
        // Takes a leftover renderer while there is one and makes a new one after that, so ordinary
        // scrolling mostly moves renderers from one end of the view to the other.
        const Renderer renderer = createRenderer(_unrenderedData[i].first, index, false);
        if (std::size_t(index) < _layoutItems.size()) {
            _layoutItems[std::size_t(index)] = rowObject(renderer);
            _filledLayoutSlots.push_back(index);
        }
    }
    _unrenderedData.clear();
}

void ListDataViewPort::freeInactiveRenderers()
{
    const std::size_t count = _inactiveRenderers.size();
    for (std::size_t i = 0; i < count && i < _inactiveRenderers.size(); ++i) {
        const Renderer renderer = _inactiveRenderers[i];
        destroyRenderer(renderer);
    }
    _inactiveRenderers.clear();
}

void ListDataViewPort::mapRenderer(const base::Value& item, const Renderer& renderer, std::size_t position)
{
    // The first renderer for a value keeps the entry. A second row showing an equal item works
    // without one and is treated as a leftover in the next pass.
    if (_rendererMap.find(item) != _rendererMap.end()) return; // an equal item holds the entry
    if (_spareMapNodes.empty()) {
        _rendererMap.emplace(item, Mapped{renderer, position});
        return;
    }
    RendererMap::node_type node = std::move(_spareMapNodes.back());
    _spareMapNodes.pop_back();
    // The key of a node can be changed while it is outside the map. It must be set before the
    // insertion, which files the node by the hash of its key.
    node.key() = item;
    node.mapped() = Mapped{renderer, position};
    _rendererMap.insert(std::move(node));
}

ListDataViewPort::Renderer ListDataViewPort::createRenderer(const base::Value& item, std::int32_t index,
                                                            bool isTemporary)
{
    Renderer renderer;
    // Reuse needs a leftover that recoverInactiveRenderers has already unmapped and announced as
    // removed. Taking the first one leaves the others in order.
    if (!isTemporary && !_inactiveRenderers.empty()) {
        // The first unclaimed renderer, already a child in its place.
        renderer = _inactiveRenderers.front();
        _inactiveRenderers.erase(_inactiveRenderers.begin());
    } else {
        if (_itemRendererFactory) {
            renderer = _itemRendererFactory();
        } else if (_itemRendererType) {
            renderer = _itemRendererType.newInstance();
        }
        // Thrown before anything is added, so a factory that returns null leaves no child behind.
        if (!renderer) throw base::TypeError("The list has no item renderer type or factory that makes a renderer.");
        if (_itemRendererName && !_itemRendererName->empty()) renderer->nameList()->add(*_itemRendererName);
        addChild(rowObject(renderer));
        // Room for every renderer's map entry to wait as a spare, so that a jump handing all of
        // them to new items at once allocates nothing.
        if (!isTemporary) _spareMapNodes.reserve(_activeRenderers.size() + _inactiveRenderers.size() + 1);
    }

    // The data set here and the key used in mapRenderer must be equal, since a later pass looks
    // the entry up by the renderer's own data.
    renderer->setData(item);
    renderer->setIndex(index);
    renderer->setOwner(_owner.lock());

    if (!isTemporary) {
        // The position is the size of the active list before the push, which is exactly where the
        // renderer lands. Swapping these two lines would store a position one too high.
        mapRenderer(item, renderer, _activeRenderers.size());
        _activeRenderers.push_back(renderer);
        DisplayObject& object = renderer->displayObject();
        object.addEventListener(Event::CHANGE, _rendererChangeListener);
        object.addEventListener(KitEventType::RESIZE, _rendererResizeListener);
        // The owner hears of the row after it has its data, index and place in the active list. A
        // reused renderer is announced again, which pairs with the removal sent when it was
        // recovered.
        if (auto owner = _owner.lock()) {
            owner->dispatchEventWith(KitEventType::RENDERER_ADD, false, base::Value(rowObject(renderer)));
        }
    }
    return renderer;
}

void ListDataViewPort::destroyRenderer(const Renderer& renderer)
{
    // Serves both temporary and ordinary rows. The caller must hold its own reference, since the
    // removal may drop other references to the renderer.
    DisplayObject& object = renderer->displayObject();
    object.removeEventListener(Event::CHANGE, _rendererChangeListener);
    object.removeEventListener(KitEventType::RESIZE, _rendererResizeListener);
    removeChild(rowObject(renderer), true);
}

// ---- handlers

void ListDataViewPort::childProperties_onChange()
{
    // The styles flag leads the next pass to measure the typical row again, write the properties
    // onto the rows and validate them.
    invalidate(INVALIDATION_FLAG_STYLES);
}

void ListDataViewPort::owner_scrollHandler()
{
    // Stays set until a new touch begins, so the end of a drag is not taken for a tap.
    _isScrolling = true;
}

void ListDataViewPort::dataProvider_changeHandler()
{
    invalidate(INVALIDATION_FLAG_DATA);
    invalidateParent();
}

void ListDataViewPort::dataProvider_updateItemHandler(Event*, const base::Value& data)
{
    if (!_dataProvider) return;
    const std::int32_t index = data.toInt();
    // The index arrives as event data, and an item outside the collection has no row to refresh.
    if (index < 0 || index >= _dataProvider->length()) return;
    const base::Value item = _dataProvider->getItemAt(index);
    const Renderer renderer = rendererFor(item);
    if (!renderer) return;
    // Setting an equal value changes nothing in a row, and the updated item is often the same
    // object with other contents. Passing null first makes the second call count as a change.
    renderer->setData(nullptr);
    renderer->setData(item);
}

void ListDataViewPort::layout_changeHandler()
{
    // Set while this view port itself writes the typical size into the layout; changes from
    // elsewhere need new rows and a new scroll range.
    if (_ignoreLayoutChanges) return;
    invalidate(INVALIDATION_FLAG_SCROLL);
    invalidateParent();
}

void ListDataViewPort::renderer_resizeHandler(Event* event)
{
    if (_ignoreRendererResizing || !event) return;
    auto* variable = dynamic_cast<kit::layout::IVariableVirtualLayout*>(_layout.get());
    // Where the layout gives rows a common size, one row's resize does not alter the placement and
    // can be ignored.
    if (!variable || !variable->hasVariableItemDimensions()) return;
    auto* object = dynamic_cast<DisplayObject*>(event->currentTarget());
    auto* renderer = dynamic_cast<IListItemRenderer*>(object);
    if (!renderer) return;
    // Only the cached size at this row's index is replaced. The scroller is invalidated too, since
    // the content's total size may have changed.
    variable->resetVariableVirtualCacheAtIndex(renderer->index(), object->sharedAs<DisplayObject>());
    invalidate(INVALIDATION_FLAG_SCROLL);
    invalidateParent();
}

void ListDataViewPort::renderer_changeHandler(Event* event)
{
    if (_ignoreSelectionChanges || !event) return;
    auto* renderer = dynamic_cast<IListItemRenderer*>(event->currentTarget());
    if (!renderer) return;
    // The row has already changed its own state when this runs. Only a tap on another row of a
    // selectable, resting list becomes a selection; setSelectedIndex then leaves the rows to the
    // next pass.
    if (_isSelectable && !_isScrolling && renderer->index() != _selectedIndex) {
        setSelectedIndex(renderer->index());
        return;
    }
    // A tap while scrolling, on an unselectable list, or on the selected row changes nothing.
    renderer->setIsSelected(_selectedIndex == renderer->index());
}

void ListDataViewPort::removedFromStageHandler()
{
    touchPointID = -1;
}

void ListDataViewPort::touchHandler(Event* event)
{
    // Forgetting the touch while disabled lets the first touch after enabling start afresh.
    if (!isEnabled()) {
        touchPointID = -1;
        return;
    }
    auto* touchEvent = dynamic_cast<TouchEvent*>(event);
    if (!touchEvent) return;
    ClearHelperTouches clear;
    TouchEvent::TouchList& touches = helperTouches();
    touches.clear();
    touchEvent->getTouches(this, {}, touches);
    if (touches.empty()) return;
    if (touchPointID >= 0) {
        const engine::events::Touch* followed = nullptr;
        for (const auto& touch : touches) {
            if (touch->id() == touchPointID) followed = touch.get();
        }
        // While the followed finger is down, a second finger beginning is ignored, so it cannot
        // clear the scrolling flag in the middle of a drag.
        if (followed && followed->phase() != TouchPhase::BEGAN) {
            if (followed->phase() == TouchPhase::ENDED) touchPointID = -1;
            return;
        }
        // The touch followed is gone, or its id begins again: its end never reached the view port (a
        // row that takes a tap stops the tap's end on itself). A touch beginning now is followed.
    }
    for (const auto& touch : touches) {
        // A new touch clears the scrolling flag and so makes selection possible again. A scroll
        // after this point sets it anew, and the release at the end of that drag selects nothing.
        if (touch->phase() != TouchPhase::BEGAN) continue;
        touchPointID = touch->id();
        _isScrolling = false;
        break;
    }
}

} // namespace kit::controls::supportClasses
