#pragma once
// The robbery results that the scroll-fragment data manager queues by name with arguments; the
// successes in their least form (ArgumentPopWindow) until each is built. The failure is
// CanJuanFailPopWindow.h.
#include "qz/ui/displays/pop/ArgumentPopWindow.h"
#include "qz/ui/displays/pop/CanJuanFailPopWindow.h"

namespace qz::ui::displays::pop {

// A robbery that took a fragment (the result).
class CanJuanSuccessPopWindow : public ArgumentPopWindow {
public:
    CanJuanSuccessPopWindow() : ArgumentPopWindow("CanJuanSuccessPopWindow") {}
};

// A won robbery as a card flip (the result, the fight report, its three flags, whether to offer the
// merge).
class CanJuanSuccessPopWindow2 : public ArgumentPopWindow {
public:
    CanJuanSuccessPopWindow2() : ArgumentPopWindow("CanJuanSuccessPopWindow2") {}
};

} // namespace qz::ui::displays::pop
