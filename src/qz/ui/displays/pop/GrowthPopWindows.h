#pragma once
// The pop-ups that the hero and bag data managers open by name with arguments, in their
// least form (ArgumentPopWindow) until each is built.
#include "qz/ui/displays/pop/ArgumentPopWindow.h"

namespace qz::ui::displays::pop {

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
