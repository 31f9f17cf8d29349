#pragma once
// The tap rule of the event hubs' page cells and of the buttons inside the event cells, written
// once: on "began" the touch id and the start point (stage x, y) are kept and the scrolled mark
// cleared; a "moved" more than 10 pixels sideways from the start gives the touch up (id −1, start
// dropped); the "ended" of the kept id is a tap when nothing scrolled meanwhile, a start is held
// and the release lies less than `endBelow` pixels sideways from it (CELL 8 for a whole cell,
// BUTTON 10 for a button inside one). Only horizontal movement counts. A tap stops the event's
// propagation.
//
// The state is the caller's: a page cell's own (QzLayerPageListRender), the cell's for the buttons
// of a cell that share it, or a button's own.
#include "base/Point.h"

#include <cstdint>
#include <optional>

namespace engine::display {
class DisplayObject;
}
namespace engine::events {
class TouchEvent;
}

namespace qz::ui::components {

struct TapRule {
    static constexpr double CELL = 8;
    static constexpr double BUTTON = 10;

    // One touch event of `stage`'s touch through the rule; true for a tap.
    static bool follow(engine::events::TouchEvent& event, const engine::display::DisplayObject& stage,
                       std::int32_t& touchPointID, bool& hasScrolled, std::optional<base::Point>& begin,
                       double endBelow);
};

} // namespace qz::ui::components
