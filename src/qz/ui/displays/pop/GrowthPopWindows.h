#pragma once
// The pop-up that the hero and bag data managers open by name with arguments, in its least form
// (ArgumentPopWindow) until it is built.
#include "qz/ui/displays/pop/ArgumentPopWindow.h"

namespace qz::ui::displays::pop {

// An experience card's result (the result record).
class TeamRoleAddExpResultPopWindow : public ArgumentPopWindow {
public:
    TeamRoleAddExpResultPopWindow() : ArgumentPopWindow("TeamRoleAddExpResultPopWindow") {}
};

} // namespace qz::ui::displays::pop
