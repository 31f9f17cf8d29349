#pragma once
// The notice that the player's yuanbao are not enough, offering recharge.
#include "qz/ui/displays/pop/LeastPopWindow.h"

namespace qz::ui::displays::pop {

class ChongZhiConfirmWindow : public LeastPopWindow {
public:
    ChongZhiConfirmWindow() : LeastPopWindow("ChongZhiConfirmWindow", "", {}) {}
};

} // namespace qz::ui::displays::pop
