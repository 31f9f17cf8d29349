#pragma once
// The pop-ups that the events hub and daily sign-in managers open by name, in their least form
// (ArgumentPopWindow) until each is built.
#include "qz/ui/displays/pop/ArgumentPopWindow.h"

namespace qz::ui::displays::pop {

// A wish's result (the result record).
class XuYuanResultWindow : public ArgumentPopWindow {
public:
    XuYuanResultWindow() : ArgumentPopWindow("XuYuanResultWindow") {}
};

} // namespace qz::ui::displays::pop
