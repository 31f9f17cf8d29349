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

} // namespace qz::ui::displays::pop
