#pragma once
// The pop-ups that the store's data manager opens by name, in their
// least form (ArgumentPopWindow) until each is built.
#include "qz/ui/displays/pop/ArgumentPopWindow.h"

namespace qz::ui::displays::pop {

// A purchase's result (the reply, and the kind: "" an item, "libao" a VIP gift pack).
class CashShopBuyResult : public ArgumentPopWindow {
public:
    CashShopBuyResult() : ArgumentPopWindow("CashShopBuyResult") {}
};

} // namespace qz::ui::displays::pop
