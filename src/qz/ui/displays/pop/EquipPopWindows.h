#pragma once
// The pop-ups that the equipment data manager opens by name with arguments, in their least form
// (ArgumentPopWindow) until each is built.
#include "qz/ui/displays/pop/ArgumentPopWindow.h"

namespace qz::ui::displays::pop {

// A refining result that raised the refine stage (the reply).
class JingLianReslutPopWindow : public ArgumentPopWindow {
public:
    JingLianReslutPopWindow() : ArgumentPopWindow("JingLianReslutPopWindow") {}
};

} // namespace qz::ui::displays::pop
