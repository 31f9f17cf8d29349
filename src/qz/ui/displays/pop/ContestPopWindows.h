#pragma once
// The pop-ups that the gate-climbing contest's, the arena ring's and the finger-guessing event's
// data managers open or close by name, in their least form (ArgumentPopWindow) until each is built.
#include "qz/ui/displays/pop/ArgumentPopWindow.h"
#include "qz/ui/displays/qiyu/leitai/LeitaiShopWindowCalls.h"

namespace qz::ui::displays::pop {

// The arena ring's shop (no arguments); the ring's manager has it redraw from a newer shop reply
// while it is open (refesh).
class LeitaiShopWindow : public ArgumentPopWindow, public qiyu::leitai::LeitaiShopWindowCalls {
public:
    LeitaiShopWindow() : ArgumentPopWindow("LeitaiShopWindow") {}
    void refesh() override { recordCall("refesh"); }
};

// The arena ring's fight reports (no arguments), read from the ring's manager.
class LeitaiPaiHangWindow : public ArgumentPopWindow {
public:
    LeitaiPaiHangWindow() : ArgumentPopWindow("LeitaiPaiHangWindow") {}
};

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
