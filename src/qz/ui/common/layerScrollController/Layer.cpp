/*
 * Keeps a list of records in step with the sprite's children, and sets from each record's edges
 * whether its object is drawn. Adding and removing change both sides at the same index and
 * renumber the later elements, so the records must stay sorted by element index. Scrolling then
 * only walks the records and flips visibility, and does nothing while the layer is flattened.
 */
#include "qz/ui/common/layerScrollController/Layer.h"

#include "base/Numbers.h"
#include "engine/text/TextField.h"

#include <utility>

namespace qz::ui::common::layerScrollController {

void LayerObject::dispose()
{
    if (displayObject) displayObject->removeFromParent(true);
}

// Comparisons with NaN are false, so until the content size is set no object is hidden for lying
// past the far edge.
Layer::Layer(std::string name) : _layerName(std::move(name)), _contentHeight(base::NaN), _contentWidth(base::NaN) {}

void Layer::setScrollFlatten(bool value)
{
    _scrollFlatten = value;
    if (value) {
        flatten();
        for (auto it = _vecObjs.rbegin(); it != _vecObjs.rend(); ++it) setDOScrollVisible(*it->displayObject, true);
    } else if (isFlattened()) {
        unflatten();
    }
}

void Layer::setDOScrollVisible(engine::display::DisplayObject& displayObject, bool visible)
{
    // Scrolling calls this for each object at each step; the early return limits the release and
    // redrawing of text to real changes.
    if (displayObject.scrollVisible() == visible) return;
    displayObject.setScrollVisible(visible);
    if (auto* text = dynamic_cast<engine::text::TextField*>(&displayObject)) {
        if (visible) {
            text->redrawUnBitmapFontTextField();
        } else {
            text->dispose();
        }
    }
}

// Looks at the vertical edges only, and never shows anything. With a height of 600, a top of 601
// is hidden and a top of 600 is left alone.
void Layer::hideBeyondStart(LayerObject& obj)
{
    if (obj.top > _contentHeight || obj.bottom < 0) setDOScrollVisible(*obj.displayObject, false);
}

void Layer::pushObj(LayerObject obj)
{
    _vecObjs.push_back(std::move(obj));
    LayerObject& added = _vecObjs.back();
    addChild(added.displayObject);
    if (_scrollFlatten) {
        flatten();
    } else {
        hideBeyondStart(added);
    }
}

// With element indices 0, 0, 1, 2, inserting at 1 raises the last two to 2 and 3 and puts the
// record at position 2. The record's own elementIndex is not set here, so it must arrive matching.
void Layer::addObjAt(LayerObject obj, std::int32_t elementIndex)
{
    std::size_t at = 0;
    for (std::size_t i = 0; i < _vecObjs.size(); ++i) {
        if (_vecObjs[i].elementIndex >= elementIndex) {
            ++_vecObjs[i].elementIndex;
        } else {
            at = i + 1;
        }
    }
    _vecObjs.insert(_vecObjs.begin() + std::ptrdiff_t(at), std::move(obj));
    LayerObject& added = _vecObjs[at];
    addChildAt(added.displayObject, std::int32_t(at));
    hideBeyondStart(added);
}

void Layer::setVerticalScrollPosition(double position)
{
    scrollTo(position, std::nullopt);
}

void Layer::setHorizontalScrollPosition(double position)
{
    scrollTo(std::nullopt, position);
}

void Layer::scrollTo(std::optional<double> vertical, std::optional<double> horizontal)
{
    if (_scrollFlatten) return;
    for (auto it = _vecObjs.rbegin(); it != _vecObjs.rend(); ++it) {
        // An axis not given counts as inside. At position 100 with a height of 300, a top of 400
        // still shows and 401 does not. Edges that are NaN fail each comparison, so such an object
        // stays shown.
        const bool inV = !vertical || !(it->top > _contentHeight + *vertical || it->bottom < *vertical);
        const bool inH = !horizontal || !(it->left > _contentWidth + *horizontal || it->right < *horizontal);
        setDOScrollVisible(*it->displayObject, inV && inH);
    }
}

// Relies on an element's records being adjacent. With indices 0, 1, 1, 2, removing 1 takes
// positions 1 and 2, and the last record drops to 1. An element with no records here still lowers
// the later ones.
void Layer::removeObjAt(std::int32_t elementIndex, bool dispose)
{
    std::size_t first = _vecObjs.size();
    std::size_t end = _vecObjs.size();
    for (std::size_t i = 0; i < _vecObjs.size(); ++i) {
        if (_vecObjs[i].elementIndex < elementIndex) continue;
        if (_vecObjs[i].elementIndex > elementIndex) {
            end = i;
            break;
        }
        if (first == _vecObjs.size()) first = i;
    }
    if (first < end) {
        for (std::size_t i = first; i < end; ++i) {
            auto& obj = _vecObjs[i];
            // The same child index each time, since each removal moves the next child down into
            // it.
            removeChildAt(std::int32_t(first), dispose);
            if (!dispose) {
                obj.displayObject->setX(obj.offsetX);
                obj.displayObject->setY(obj.offsetY);
            }
        }
        _vecObjs.erase(_vecObjs.begin() + std::ptrdiff_t(first), _vecObjs.begin() + std::ptrdiff_t(end));
    }
    for (auto& obj : _vecObjs) {
        if (obj.elementIndex > elementIndex) --obj.elementIndex;
    }
}

void Layer::dispose()
{
    // Children are only detached here; their disposal goes through the records below.
    removeAllChildren(false);
    for (auto& obj : _vecObjs) obj.dispose();
    _vecObjs.clear();
    Sprite::dispose();
}

} // namespace qz::ui::common::layerScrollController
