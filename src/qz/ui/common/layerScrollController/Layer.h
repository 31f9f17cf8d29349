#pragma once
// One shared layer of a layered scroll container: the display objects of one layer name of every
// element, in element order (record i of the list shows as child i), culled against the visible
// window as the container scrolls, or flattened into cached batches and then never culled.
//
// Culling clears the engine's second visibility flag (scrollVisible), so a screen's own `visible`
// is left alone. An object is shown while any part of it, or just its edge, lies within the
// window. A system-font text field scrolled out releases its drawn texture and draws again when it
// comes back.
//
// Ownership: holds the objects as children; disposing the layer disposes them.
#include "engine/display/Sprite.h"
#include "qz/ui/common/layerScrollController/LayerObject.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qz::ui::common::layerScrollController {

class Layer : public engine::display::Sprite {
public:
    explicit Layer(std::string name);

    const std::string& layerName() const { return _layerName; }
    bool scrollFlatten() const { return _scrollFlatten; }
    // True: flattens and shows every object. False: unflattens; objects keep their visibility
    // until the next scroll.
    void setScrollFlatten(bool value);
    void setContentHeight(double value) { _contentHeight = value; }
    void setContentWidth(double value) { _contentWidth = value; }
    const std::vector<LayerObject>& objects() const { return _vecObjs; }

    void setDOScrollVisible(engine::display::DisplayObject& displayObject, bool visible);
    // Appends a record on top; re-flattens a flattened layer, else hides an object below the window
    // at position 0.
    void pushObj(LayerObject obj);
    // Inserts a record after the last one of a lower element index (raising the indices from
    // `elementIndex` on); the same hiding test; a flattened layer is not re-flattened.
    void addObjAt(LayerObject obj, std::int32_t elementIndex);
    // Culling on one axis alone.
    void setVerticalScrollPosition(double position);
    void setHorizontalScrollPosition(double position);
    // Culling on the axes given: an object shows only when it lies within the window on each.
    void scrollTo(std::optional<double> vertical, std::optional<double> horizontal);
    // Takes out the records of an element and lowers the later indices. Disposed when asked;
    // otherwise each object goes back to its offset from its element.
    void removeObjAt(std::int32_t elementIndex, bool dispose = false);

    void dispose() override;

private:
    void hideBeyondStart(LayerObject& obj);

    std::string _layerName;
    std::vector<LayerObject> _vecObjs;
    bool _scrollFlatten = false;
    double _contentHeight;
    double _contentWidth;
};

} // namespace qz::ui::common::layerScrollController
