#pragma once
// A scroll container for long lists of rows made of many small pictures and texts. Rows are
// elements (ILayerElement) that file their display objects under layer names; the container keeps
// one shared layer per name, made from the first element's names (bottom to top), and moves every
// element's objects into them at the element's x and y. So the same kind of object of every row
// draws in one batch, whatever the number of rows.
//
//   list->setSize(w, h);                       // before the first element: the culling window
//   for (i ...) { row->setY(i * (row->renderHeight() + gap)); list->pushElement(row); }
//   list->unTouchableLayers({"layerAtlas", "gameIcon", "layerText", "layerItemBg"});
//   list->flattenLayer("layerAtlas");
//
// The container does not place elements; the screen sets each element's x and y first. Objects
// that scroll out of the window are hidden (scrollVisible) until they scroll back: an object shows
// while it lies within the window on each axis whose scroll policy is not "off". Flattened layers are not culled. The display-list operations
// (addChild, addChildAt, removeChild, removeChildAt, removeChildren) throw: screens use the element
// operations. A null element is refused with a trace.
//
// Removing an element without disposing it puts its objects back at their offsets from the
// element, so pushing it again places them as the first time.
//
// Ownership: owns its layers (and through them every object pushed) and its elements; disposing it
// disposes all of them, also the objects filed under names it has no layer for.
#include "kit/controls/ScrollContainer.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qz::ui::common::layerScrollController {

class ILayerElement;
class Layer;

class LayerScrollContainer : public kit::controls::ScrollContainer {
public:
    using ElementPtr = std::shared_ptr<ILayerElement>;

    LayerScrollContainer();
    ~LayerScrollContainer() override;

    std::int32_t numElements() const { return std::int32_t(_vecElements.size()); }
    ElementPtr getElementAt(std::int32_t index) const;
    std::int32_t getElementIndex(const ElementPtr& element) const;
    bool containsElement(const ElementPtr& element) const { return getElementIndex(element) >= 0; }
    void addElement(const ElementPtr& element) { pushElement(element); }
    void pushElement(const ElementPtr& element);
    // Inserts at a clamped element index, as pushElement places and records its objects.
    void addElementAt(const ElementPtr& element, std::int32_t index);
    // Out of range: nothing. The element is neither disposed nor told.
    void removeElementAt(std::int32_t index, bool dispose = false);
    void removeElement(const ElementPtr& element, bool dispose = false);
    void removeAllElements(bool dispose = false);

    // Layer switches by exact name; a name without a layer changes nothing.
    void flattenLayer(std::string_view name);
    void flattenAllLayers();
    void flattenAllLayersExcept(std::initializer_list<std::string_view> names);
    void setLayerTouchable(std::string_view name, bool value);
    bool getLayerTouchable(std::string_view name) const;
    void unTouchableAllLayer();
    void unTouchableLayers(std::initializer_list<std::string_view> names);
    void unTouchableAllLayerExcept(std::initializer_list<std::string_view> names);

    const std::vector<std::shared_ptr<Layer>>& layers() const { return _vectorLayers; }
    // The first layer of the name, or null.
    std::shared_ptr<Layer> layerNamed(std::string_view name) const;

    // Refused from outside (base::Error with the message naming the element operation to use).
    std::shared_ptr<DisplayObject> addChild(std::shared_ptr<DisplayObject> child);
    std::shared_ptr<DisplayObject> addChildAt(std::shared_ptr<DisplayObject> child, std::int32_t index);
    std::shared_ptr<DisplayObject> removeChild(std::shared_ptr<DisplayObject> child, bool dispose = false);
    std::shared_ptr<DisplayObject> removeChildAt(std::int32_t index, bool dispose = false);
    void removeChildren(std::int32_t beginIndex = 0, std::int32_t endIndex = -1, bool dispose = false);

    void dispose() override;

protected:
    // The base's copy and "scroll", then the layers' culling.
    void scroller_scrollHandler() override;
    // Culls the layers at the scroll positions, on the axes whose policy is not "off".
    void cullLayers();

    std::shared_ptr<DisplayObject> addChildInternal(std::shared_ptr<DisplayObject> child);
    std::shared_ptr<DisplayObject> addChildAtInteral(std::shared_ptr<DisplayObject> child, std::int32_t index);
    std::shared_ptr<DisplayObject> removeChildInternal(std::shared_ptr<DisplayObject> child, bool dispose = false);
    std::shared_ptr<DisplayObject> removeChildAtInternal(std::int32_t index, bool dispose = false);

private:
    void createLayers(ILayerElement& element);
    // Files the element's objects into the layers: appended, or inserted at `insertAt`.
    void placeObjects(ILayerElement& element, std::int32_t elementIndex, bool insert);
    bool policyIsOff(const char* name);

    std::vector<ElementPtr> _vecElements;
    std::vector<std::string> _vectorLayerNames;
    std::vector<std::shared_ptr<Layer>> _vectorLayers;
    bool _internalAdd = false;
};

} // namespace qz::ui::common::layerScrollController
