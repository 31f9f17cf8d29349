#pragma once
// The ninja-way screens' pop-ups that other screens open by name with arguments, in their least
// form (ArgumentPopWindow) until each is built.
#include "qz/ui/displays/pop/ArgumentPopWindow.h"

namespace qz::ui::displays::pop {

// A worn ninja-way item: [item (RenDaoItem), opener ("team"), extra].
class RenDaoInfoPopWindow : public ArgumentPopWindow {
public:
    RenDaoInfoPopWindow() : ArgumentPopWindow("RenDaoInfoPopWindow") {}
};

} // namespace qz::ui::displays::pop
