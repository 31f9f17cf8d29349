#pragma once
// The pop-ups that the events hub and daily sign-in managers open by name, in their least form
// (ArgumentPopWindow) until each is built.
#include "qz/ui/displays/pop/ArgumentPopWindow.h"

namespace qz::ui::displays::pop {

// A thanked tutor's result (the result record).
class ZhiDianResultWindow : public ArgumentPopWindow {
public:
    ZhiDianResultWindow() : ArgumentPopWindow("ZhiDianResultWindow") {}
};

} // namespace qz::ui::displays::pop
