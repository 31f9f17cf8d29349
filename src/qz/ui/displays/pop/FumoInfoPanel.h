#pragma once
// The detail pop-up of one enchantment piece (its id, its level), in its least form until it is
// built; opened by name.
#include "qz/ui/displays/pop/ArgumentPopWindow.h"

namespace qz::ui::displays::pop {

class FumoInfoPanel : public ArgumentPopWindow {
public:
    FumoInfoPanel() : ArgumentPopWindow("FumoInfoPanel") {}
};

} // namespace qz::ui::displays::pop
