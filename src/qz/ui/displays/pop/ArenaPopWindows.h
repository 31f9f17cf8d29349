#pragma once
// The arena's pop-up opened by name still in its least form (ArgumentPopWindow) until it is built.
#include "qz/ui/displays/pop/ArgumentPopWindow.h"

namespace qz::ui::displays::pop {

// The cross-server encouragement (its state, Attributes); shown again by updateView, its counters
// by updatePlayerData.
class JiLiPopWindow : public ArgumentPopWindow, public data::JiLiPopWindowCalls {
public:
    JiLiPopWindow() : ArgumentPopWindow("JiLiPopWindow") {}
    void updateView(const base::Value& attrs) override { recordCall("updateView", attrs); }
    void updatePlayerData(const base::Value& update) override { recordCall("updatePlayerData", update); }
};

} // namespace qz::ui::displays::pop
