/*
 * Spreads the display objects of the elements over shared layers, found by name. Two pairs must
 * stay in step: _vectorLayerNames with _vectorLayers, slot by slot, and an element's place in
 * _vecElements with the index its objects carry in the layers. Adding runs createLayers, then
 * placeObjects; removing hands the element's index to each layer before the element leaves the
 * vector. Layers enter the display list through the internal child calls, which lift the
 * _internalAdd guard that makes the public ones throw. A scroll ends in cullLayers, which passes
 * the positions on to the layers.
 */
#include "qz/ui/common/layerScrollController/LayerScrollContainer.h"

#include "base/Error.h"
#include "kit/controls/supportClasses/LayoutViewPort.h"
#include "kit/core/PropertyProxy.h"
#include "qz/common/Debug.h"
#include "qz/ui/common/layerScrollController/ILayerElement.h"
#include "qz/ui/common/layerScrollController/Layer.h"

#include <algorithm>
#include <utility>

namespace qz::ui::common::layerScrollController {

using engine::display::DisplayObject;

namespace {

// Exact, case-sensitive match. An empty list matches nothing, so an "Except" call with {} reaches
// all layers and unTouchableLayers({}) reaches none.
bool among(std::string_view name, std::initializer_list<std::string_view> names)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Sets the flag for the call and clears it after, also when the call throws.
struct InternalScope {
    explicit InternalScope(bool& flag) : flag(flag) { flag = true; }
    ~InternalScope() { flag = false; }
    // Bound to the container's own flag, not a copy, so addChild and its siblings see it raised
    // while the scope lives.
    bool& flag;
};

} // namespace

LayerScrollContainer::LayerScrollContainer() = default;

LayerScrollContainer::~LayerScrollContainer() = default;

// ---- elements

LayerScrollContainer::ElementPtr LayerScrollContainer::getElementAt(std::int32_t index) const
{
    if (index < 0 || index >= numElements()) return nullptr;
    return _vecElements[std::size_t(index)];
}

// Compares pointers, not contents, in a linear search; -1 for an element not held.
std::int32_t LayerScrollContainer::getElementIndex(const ElementPtr& element) const
{
    const auto it = std::find(_vecElements.begin(), _vecElements.end(), element);
    return it == _vecElements.end() ? -1 : std::int32_t(it - _vecElements.begin());
}

void LayerScrollContainer::createLayers(ILayerElement& element)
{
    // The first element that names any layer fixes the set. Removing all elements keeps it, so
    // elements added later are still filed by those names, until dispose clears them.
    if (!_vectorLayerNames.empty()) return;
    for (const auto& name : element.getLayerNames()) {
        _vectorLayerNames.push_back(name);
        auto layer = base::make<Layer>(name);
        _vectorLayers.push_back(layer);
        layer->setContentWidth(width());
        layer->setContentHeight(height());
        addChildInternal(layer);
    }
}

void LayerScrollContainer::placeObjects(ILayerElement& element, std::int32_t elementIndex, bool insert)
{
    for (const auto& name : element.getLayerNames()) {
        const auto at = std::find(_vectorLayerNames.begin(), _vectorLayerNames.end(), name);
        // A name outside the fixed set is passed over: its objects keep their own positions and
        // stay with the element, which has to dispose them.
        if (at == _vectorLayerNames.end()) continue;
        Layer& layer = *_vectorLayers[std::size_t(at - _vectorLayerNames.begin())];
        const ILayerElement::Objects* objects = element.getChildrenByName(name);
        if (!objects) continue;
        for (const auto& d : *objects) {
            LayerObject obj;
            // The offset must be read before the object is moved, as the move overwrites it. With
            // the element at y = 120 and an object at y = 15, offsetY keeps 15 and the object goes
            // to 135; top, read after the move, is 135 too, in the container's coordinates.
            obj.offsetX = d->x();
            obj.offsetY = d->y();
            d->setX(element.x() + d->x());
            d->setY(element.y() + d->y());
            obj.displayObject = d;
            obj.elementIndex = elementIndex;
            obj.layerName = name;
            obj.left = d->x();
            obj.top = d->y();
            obj.right = d->x() + d->width() * d->scaleX();
            obj.bottom = d->y() + d->height() * d->scaleY();
            if (insert) {
                layer.addObjAt(std::move(obj), elementIndex);
            } else {
                // Appending is enough for pushElement: its element has the highest index, so its
                // objects belong behind those already filed.
                layer.pushObj(std::move(obj));
            }
        }
    }
    viewPort()->invalidate(INVALIDATION_FLAG_SIZE); // the content's size follows its objects
}

void LayerScrollContainer::pushElement(const ElementPtr& element)
{
    if (!element) {
        qz::common::Debug::qzTrace("LayerScrollContainer: a null element is not pushed");
        return;
    }
    // Taken before the push_back, so it is the index the new element is about to get.
    const std::int32_t i = numElements();
    createLayers(*element);
    _vecElements.push_back(element);
    // shared_from_this needs a container already owned by a shared_ptr, so no element can be added
    // from a constructor.
    element->setLayerScrollContainer(std::static_pointer_cast<LayerScrollContainer>(shared_from_this()));
    placeObjects(*element, i, false);
}

void LayerScrollContainer::addElementAt(const ElementPtr& element, std::int32_t index)
{
    if (!element) {
        qz::common::Debug::qzTrace("LayerScrollContainer: a null element is not added");
        return;
    }
    // An element already held is moved: it is taken out undisposed first, so `index` counts places
    // in the shortened list. With A, B, C held, adding A at 2 leaves B, C and gives B, C, A; an
    // index of 5 is clamped to 2 and ends the same.
    if (containsElement(element)) removeElement(element, false);
    index = std::clamp(index, 0, numElements());
    createLayers(*element);
    _vecElements.insert(_vecElements.begin() + index, element);
    element->setLayerScrollContainer(std::static_pointer_cast<LayerScrollContainer>(shared_from_this()));
    placeObjects(*element, index, true);
}

void LayerScrollContainer::removeElementAt(std::int32_t index, bool dispose)
{
    if (index < 0 || index >= numElements()) return;
    // Each layer is told, since an element's objects may be spread over several. The index has to
    // be the one the element still has in _vecElements, so this goes with the erase below.
    for (const auto& layer : _vectorLayers) layer->removeObjAt(index, dispose);
    _vecElements.erase(_vecElements.begin() + index);
    viewPort()->invalidate(INVALIDATION_FLAG_SIZE);
}

void LayerScrollContainer::removeElement(const ElementPtr& element, bool dispose)
{
    // An element not held gives -1 and nothing happens; null ends the same way, as null is never
    // stored.
    const std::int32_t k = getElementIndex(element);
    if (k >= 0) removeElementAt(k, dispose);
}

void LayerScrollContainer::removeAllElements(bool dispose)
{
    while (numElements() > 0) removeElementAt(0, dispose);
}

// ---- layer switches

std::shared_ptr<Layer> LayerScrollContainer::layerNamed(std::string_view name) const
{
    for (const auto& layer : _vectorLayers) {
        if (layer->layerName() == name) return layer;
    }
    return nullptr;
}

void LayerScrollContainer::flattenLayer(std::string_view name)
{
    if (auto layer = layerNamed(name)) layer->setScrollFlatten(true);
}

// Reaches the layers that exist now. Before the first element has created them this does nothing,
// so the layer switches belong after the first push.
void LayerScrollContainer::flattenAllLayers()
{
    for (const auto& layer : _vectorLayers) layer->setScrollFlatten(true);
}

void LayerScrollContainer::flattenAllLayersExcept(std::initializer_list<std::string_view> names)
{
    for (const auto& layer : _vectorLayers) {
        if (!among(layer->layerName(), names)) layer->setScrollFlatten(true);
    }
}

void LayerScrollContainer::setLayerTouchable(std::string_view name, bool value)
{
    if (auto layer = layerNamed(name)) layer->setTouchable(value);
}

// False also for a name that has no layer, so it cannot tell a missing layer from an untouchable
// one.
bool LayerScrollContainer::getLayerTouchable(std::string_view name) const
{
    const auto layer = layerNamed(name);
    return layer && layer->touchable();
}

void LayerScrollContainer::unTouchableAllLayer()
{
    for (const auto& layer : _vectorLayers) layer->setTouchable(false);
}

void LayerScrollContainer::unTouchableLayers(std::initializer_list<std::string_view> names)
{
    for (const auto& layer : _vectorLayers) {
        if (among(layer->layerName(), names)) layer->setTouchable(false);
    }
}

// Turns touch off for the others but does not turn it on for the names given; setLayerTouchable
// does that.
void LayerScrollContainer::unTouchableAllLayerExcept(std::initializer_list<std::string_view> names)
{
    for (const auto& layer : _vectorLayers) {
        if (!among(layer->layerName(), names)) layer->setTouchable(false);
    }
}

// ---- the display list

std::shared_ptr<DisplayObject> LayerScrollContainer::addChild(std::shared_ptr<DisplayObject> child)
{
    if (!_internalAdd) throw base::Error("LayerScrollContainer不能调用addChild(),请使用addElement()");
    return ScrollContainer::addChild(std::move(child));
}

std::shared_ptr<DisplayObject> LayerScrollContainer::addChildAt(std::shared_ptr<DisplayObject> child,
                                                                std::int32_t index)
{
    if (!_internalAdd) throw base::Error("LayerScrollContainer不能调用addChildAt(),请使用addElementAt()");
    return ScrollContainer::addChildAt(std::move(child), index);
}

std::shared_ptr<DisplayObject> LayerScrollContainer::removeChild(std::shared_ptr<DisplayObject> child, bool dispose)
{
    if (!_internalAdd) throw base::Error("LayerScrollContainer不能调用removeChild(),请使用removeElement()");
    return ScrollContainer::removeChild(std::move(child), dispose);
}

std::shared_ptr<DisplayObject> LayerScrollContainer::removeChildAt(std::int32_t index, bool dispose)
{
    if (!_internalAdd) throw base::Error("LayerScrollContainer不能调用removeChildAt(),请使用removeElementAt()");
    return ScrollContainer::removeChildAt(index, dispose);
}

// Throws even while _internalAdd is set, so code inside the class has to take children out one at
// a time through removeChildAtInternal, as dispose does.
void LayerScrollContainer::removeChildren(std::int32_t, std::int32_t, bool)
{
    throw base::Error("LayerScrollContainer不能调用removeChildren()");
}

std::shared_ptr<DisplayObject> LayerScrollContainer::addChildInternal(std::shared_ptr<DisplayObject> child)
{
    // Must live until addChild returns: the check there reads the flag this scope raises.
    InternalScope scope(_internalAdd);
    return addChild(std::move(child));
}

std::shared_ptr<DisplayObject> LayerScrollContainer::addChildAtInteral(std::shared_ptr<DisplayObject> child,
                                                                       std::int32_t index)
{
    InternalScope scope(_internalAdd);
    return addChildAt(std::move(child), index);
}

std::shared_ptr<DisplayObject> LayerScrollContainer::removeChildInternal(std::shared_ptr<DisplayObject> child,
                                                                         bool dispose)
{
    InternalScope scope(_internalAdd);
    return removeChild(std::move(child), dispose);
}

std::shared_ptr<DisplayObject> LayerScrollContainer::removeChildAtInternal(std::int32_t index, bool dispose)
{
    InternalScope scope(_internalAdd);
    return removeChildAt(index, dispose);
}

// ---- scrolling

bool LayerScrollContainer::policyIsOff(const char* name)
{
    const base::Value policy = scrollerProperties()->get(name);
    // A policy that is missing or not a string counts as not "off", so that axis is culled.
    return policy.isString() && policy.asString() == "off";
}

void LayerScrollContainer::scroller_scrollHandler()
{
    // The base goes first because it brings the scroll positions up to date, and cullLayers reads
    // them.
    ScrollContainer::scroller_scrollHandler();
    cullLayers();
}

void LayerScrollContainer::cullLayers()
{
    // Both axes in one pass: culled one after the other, the second would show again what the
    // first hid.
    const std::optional<double> vertical =
        policyIsOff("verticalScrollPolicy") ? std::nullopt : std::optional<double>(_verticalScrollPosition);
    const std::optional<double> horizontal =
        policyIsOff("horizontalScrollPolicy") ? std::nullopt : std::optional<double>(_horizontalScrollPosition);
    // An empty optional tells a layer to leave that axis out: at a vertical position of 300 with
    // horizontal "off", layers get (300, nullopt). With both axes off, objects keep the visibility
    // they have.
    if (!vertical && !horizontal) return;
    for (auto it = _vectorLayers.rbegin(); it != _vectorLayers.rend(); ++it) (*it)->scrollTo(vertical, horizontal);
}

// ---- life

void LayerScrollContainer::dispose()
{
    while (numChildren() > 0) removeChildAtInternal(0, false);
    // The elements first: each disposes the objects no layer holds; the layers then dispose the rest.
    for (auto it = _vecElements.rbegin(); it != _vecElements.rend(); ++it) (*it)->dispose();
    _vecElements.clear();
    for (auto it = _vectorLayers.rbegin(); it != _vectorLayers.rend(); ++it) (*it)->dispose();
    _vectorLayers.clear();
    // Cleared together with the layers: placeObjects uses a name's position as an index into
    // _vectorLayers, and a name left behind would point past its end.
    _vectorLayerNames.clear();
    // Comes last, when the child list is already empty, so the base finds no layer to handle a
    // second time.
    ScrollContainer::dispose();
}

} // namespace qz::ui::common::layerScrollController
