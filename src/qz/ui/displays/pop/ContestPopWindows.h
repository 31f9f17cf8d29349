#pragma once
// The pop-ups that the finger-guessing event's data manager opens or closes by name, in their least
// form (ArgumentPopWindow) until each is built.
#include "qz/ui/displays/pop/ArgumentPopWindow.h"

namespace qz::ui::displays::pop {

// The finger-guessing event's hand choice.
class CaiQuanPopWindow : public ArgumentPopWindow {
public:
    CaiQuanPopWindow() : ArgumentPopWindow("CaiQuanPopWindow") {}
};

} // namespace qz::ui::displays::pop
