#pragma once
// The pop-ups that the player creation manager opens by name, in their least
// form (ArgumentPopWindow) until each is built.
#include "qz/ui/displays/pop/ArgumentPopWindow.h"

#include <string>

namespace qz::ui::displays::pop {

// The team-naming window (whether it renames an existing team).
class TeamCreateWindow : public ArgumentPopWindow, public data::TeamCreateWindowCalls {
public:
    TeamCreateWindow() : ArgumentPopWindow("TeamCreateWindow") {}
    void onRandName(const std::string& name) override { recordCall("onRandName", name); }
};

} // namespace qz::ui::displays::pop
