#pragma once
// The gem screens' pop-ups that other screens open by name with arguments, in their least form
// (ArgumentPopWindow) until each is built.
#include "qz/ui/displays/pop/ArgumentPopWindow.h"

namespace qz::ui::displays::pop {

// The seal picker "选择封印" of a skill's slot: [teamMember, memberPos, suid, pos, skillId].
class TaBenSelectPopWindow : public ArgumentPopWindow {
public:
    TaBenSelectPopWindow() : ArgumentPopWindow("TaBenSelectPopWindow") {}
};

} // namespace qz::ui::displays::pop
