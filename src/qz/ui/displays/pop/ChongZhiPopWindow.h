#pragma once
// The recharge pop-up; refreshData redraws it (here: counts the redraws in its body), resetChongzhi
// rebuilds its rows from the VIP data manager's list (here: written in the ordered log).
#include "qz/ui/data/ScreenCalls.h"
#include "qz/ui/displays/pop/LeastPopWindow.h"

#include <cstdint>
#include <string>

namespace qz::ui::displays::pop {

class ChongZhiPopWindow : public LeastPopWindow, public data::ChongZhiPopWindowCalls {
public:
    ChongZhiPopWindow() : LeastPopWindow("ChongZhiPopWindow", "", {"refreshData 0"}) {}

    void refreshData() { setArguments({"refreshData " + std::to_string(++refreshes_)}); }
    std::int32_t refreshes() const { return refreshes_; }
    void resetChongzhi() override { data::recordScreenCall("ChongZhiPopWindow", "resetChongzhi"); }

private:
    std::int32_t refreshes_ = 0;
};

} // namespace qz::ui::displays::pop
