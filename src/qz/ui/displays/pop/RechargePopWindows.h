#pragma once
// The recharge pop-ups the VIP data manager opens or closes by name, in their least form
// (ArgumentPopWindow) until each is built.
#include "qz/ui/displays/pop/ArgumentPopWindow.h"

namespace qz::ui::displays::pop {

// The recharge confirmation of one tier paid with the platform currency (its price, its bonus).
class ChongZhiPage : public ArgumentPopWindow {
public:
    ChongZhiPage() : ArgumentPopWindow("ChongZhiPage") {}
};

} // namespace qz::ui::displays::pop
