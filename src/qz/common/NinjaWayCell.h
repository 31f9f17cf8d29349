#pragma once
// What the item icon factory uses of a ninja-way item cell: a display object whose picture loads
// through a texture pool, with three looks it can switch off (the sealed look, the count, the
// turning animation). The ninja-way screens derive their cell from this and make it through the
// NinjaWayLink.
#include "engine/display/Sprite.h"

namespace qz::common {

class NinjaWayCell : public engine::display::Sprite {
public:
    virtual void setFengYin(bool value) = 0;
    virtual void setShowCount(bool value) = 0;
    virtual void setStartRotation(bool value) = 0;

protected:
    NinjaWayCell() = default;
};

} // namespace qz::common
