#pragma once
// The pop-ups that the gate-climbing contest's and the finger-guessing event's data managers open
// or close by name, in their least form (ArgumentPopWindow) until each is built.
#include "qz/ui/displays/pop/ArgumentPopWindow.h"

namespace qz::ui::displays::pop {

// The result of a lost contest fight.
class XueZhanResultCell : public ArgumentPopWindow {
public:
    XueZhanResultCell() : ArgumentPopWindow("XueZhanResultCell") {}
};

// The finger-guessing event's hand choice.
class CaiQuanPopWindow : public ArgumentPopWindow {
public:
    CaiQuanPopWindow() : ArgumentPopWindow("CaiQuanPopWindow") {}
};

} // namespace qz::ui::displays::pop
