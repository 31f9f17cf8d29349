#pragma once
// The robbery results that the scroll-fragment data manager queues by name with arguments; the
// card flip in its least form (ArgumentPopWindow) until it is built. The failure is
// CanJuanFailPopWindow.h, the success without the card flip CanJuanSuccessPopWindow.h.
#include "qz/ui/displays/pop/ArgumentPopWindow.h"
#include "qz/ui/displays/pop/CanJuanFailPopWindow.h"
#include "qz/ui/displays/pop/CanJuanSuccessPopWindow.h"

namespace qz::ui::displays::pop {

// A won robbery as a card flip (the result, the fight report, its three flags, whether to offer the
// merge).
class CanJuanSuccessPopWindow2 : public ArgumentPopWindow {
public:
    CanJuanSuccessPopWindow2() : ArgumentPopWindow("CanJuanSuccessPopWindow2") {}
};

} // namespace qz::ui::displays::pop
