#pragma once
// One display object placed in one layer of a layered scroll container: its element's index, the
// layer's name, the object, its edges in the scrolled content's coordinates (NaN until set), and
// its offset from its element, which it takes back when it leaves the layer without being
// disposed.
#include "base/Numbers.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine::display {
class DisplayObject;
}

namespace qz::ui::common::layerScrollController {

struct LayerObject {
    std::int32_t elementIndex = 0;
    std::string layerName;
    std::shared_ptr<engine::display::DisplayObject> displayObject;
    double left = base::NaN;
    double right = base::NaN;
    double bottom = base::NaN;
    double top = base::NaN;
    double offsetX = 0;
    double offsetY = 0;

    // Takes the object out of its parent and disposes it.
    void dispose();
};

} // namespace qz::ui::common::layerScrollController
