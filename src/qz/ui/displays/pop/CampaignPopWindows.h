#pragma once
// The pop-ups that the campaign opens by name, in their least form (ArgumentPopWindow) until each
// is built.
#include "qz/ui/displays/pop/ArgumentPopWindow.h"

namespace qz::ui::displays::pop {

// A skill's detail panel (the skill, its mode, the title, and what else the panel is given); shows
// a member's seals again on updateTabenData.
class SkillInfoPanel : public ArgumentPopWindow, public data::SkillInfoPanelCalls {
public:
    SkillInfoPanel() : ArgumentPopWindow("SkillInfoPanel") {}
    void updateTabenData(const base::Value& skills) override { recordCall("updateTabenData", skills); }
};

} // namespace qz::ui::displays::pop
