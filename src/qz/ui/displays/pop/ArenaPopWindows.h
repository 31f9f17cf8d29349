#pragma once
// The pop-ups the arena's rows open by name, in their least form (ArgumentPopWindow) until each is
// built.
#include "qz/ui/displays/pop/ArgumentPopWindow.h"

namespace qz::ui::displays::pop {

// The actions on an arena opponent (the opponent's row record, true).
class FriendInviteView : public ArgumentPopWindow {
public:
    FriendInviteView() : ArgumentPopWindow("FriendInviteView") {}
};

// The offer of an item for more arena challenges (no arguments).
class UseItemWindow : public ArgumentPopWindow {
public:
    UseItemWindow() : ArgumentPopWindow("UseItemWindow") {}
};

// The will purchase offer (the purchases allowed and made, BuyYiZhiRes).
class HuiFuYiZhiWindow : public ArgumentPopWindow {
public:
    HuiFuYiZhiWindow() : ArgumentPopWindow("HuiFuYiZhiWindow") {}
};

// The cross-server encouragement (its state, Attributes); shown again by updateView, its counters
// by updatePlayerData.
class JiLiPopWindow : public ArgumentPopWindow, public data::JiLiPopWindowCalls {
public:
    JiLiPopWindow() : ArgumentPopWindow("JiLiPopWindow") {}
    void updateView(const base::Value& attrs) override { recordCall("updateView", attrs); }
    void updatePlayerData(const base::Value& update) override { recordCall("updatePlayerData", update); }
};

} // namespace qz::ui::displays::pop
