#pragma once
// The pop-ups that the team, hero and bag data managers open by name with arguments, in their
// least form (ArgumentPopWindow) until each is built.
#include "qz/ui/displays/pop/ArgumentPopWindow.h"

namespace qz::ui::displays::pop {

// The offer to buy an item ({poolid, itemData}, the count needed).
class BuyItemPopWindow : public ArgumentPopWindow {
public:
    BuyItemPopWindow() : ArgumentPopWindow("BuyItemPopWindow") {}
};

// The shared buy-item pop-up ({itemData: the shop entry with its game-data record as `data`}, the
// title).
class BuyItemPop : public ArgumentPopWindow {
public:
    BuyItemPop() : ArgumentPopWindow("BuyItemPop") {}
};

// An experience card's result (the result record).
class TeamRoleAddExpResultPopWindow : public ArgumentPopWindow {
public:
    TeamRoleAddExpResultPopWindow() : ArgumentPopWindow("TeamRoleAddExpResultPopWindow") {}
};

// The fusion pop-up.
class RonghePopWindow : public ArgumentPopWindow {
public:
    RonghePopWindow() : ArgumentPopWindow("RonghePopWindow") {}
};

} // namespace qz::ui::displays::pop
