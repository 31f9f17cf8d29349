#pragma once
// The pop-ups that the player creation manager and the account forms open by name, in their least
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

// The in-game web page: title, address (the password form's e-mail binding).
class URLPopWindow : public ArgumentPopWindow {
public:
    URLPopWindow() : ArgumentPopWindow("URLPopWindow") {}
};

} // namespace qz::ui::displays::pop
