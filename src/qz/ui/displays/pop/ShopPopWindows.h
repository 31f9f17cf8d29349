#pragma once
// The pop-ups that the store's and the recharge rebate's data managers open by name, in their
// least form (ArgumentPopWindow) until each is built.
#include "qz/ui/displays/pop/ArgumentPopWindow.h"

namespace qz::ui::displays::pop {

// A purchase's result (the reply, and the kind: "" an item, "libao" a VIP gift pack).
class CashShopBuyResult : public ArgumentPopWindow {
public:
    CashShopBuyResult() : ArgumentPopWindow("CashShopBuyResult") {}
};

// The recharge rebate window; it reads its rows from the rebate data manager.
class ChongZhiYouLiPopWindow : public ArgumentPopWindow, public data::ChongZhiYouLiPopWindowCalls {
public:
    ChongZhiYouLiPopWindow() : ArgumentPopWindow("ChongZhiYouLiPopWindow") {}
    void updateListData() override { recordCall("updateListData"); }
};

} // namespace qz::ui::displays::pop
