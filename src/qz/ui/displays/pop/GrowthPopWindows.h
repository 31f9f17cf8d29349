#pragma once
// The pop-ups that the team, hero and bag data managers open by name with arguments, in their
// least form (ArgumentPopWindow) until each is built.
#include "qz/ui/displays/pop/ArgumentPopWindow.h"

namespace qz::ui::displays::pop {

// Another player's team (the team record).
class ShowTeamPopWindow : public ArgumentPopWindow, public data::ShowTeamPopWindowCalls {
public:
    ShowTeamPopWindow() : ArgumentPopWindow("ShowTeamPopWindow") {}
    void updateTeamCell() override { recordCall("updateTeamCell"); }
};

// The offer to buy an item ({poolid, itemData}, the count needed).
class BuyItemPopWindow : public ArgumentPopWindow {
public:
    BuyItemPopWindow() : ArgumentPopWindow("BuyItemPopWindow") {}
};

// An opened gift pack's items (the items, the opening screen).
class LiBaoInfoWindow : public ArgumentPopWindow {
public:
    LiBaoInfoWindow() : ArgumentPopWindow("LiBaoInfoWindow") {}
};

// An opened chest's items (the result, whether it came from the chest screen).
class BaoXiangInfoWindow : public ArgumentPopWindow {
public:
    BaoXiangInfoWindow() : ArgumentPopWindow("BaoXiangInfoWindow") {}
};

// The item detail pop-up from which an item is used or opened.
class ItemInfoWindow : public ArgumentPopWindow {
public:
    ItemInfoWindow() : ArgumentPopWindow("ItemInfoWindow") {}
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

// The recruited hero's card that the recruit effect shows (the recruit record).
class RoleCard : public ArgumentPopWindow {
public:
    RoleCard() : ArgumentPopWindow("RoleCard") {}
};

} // namespace qz::ui::displays::pop
