#pragma once
// The pop-ups that the campaign data manager opens or queues by name, in their least form
// (ArgumentPopWindow) until each is built.
#include "qz/ui/displays/pop/ArgumentPopWindow.h"

namespace qz::ui::displays::pop {

// The sweep's result; it reads its rows and title from the campaign data manager.
class SuZhanPopWindow : public ArgumentPopWindow {
public:
    SuZhanPopWindow() : ArgumentPopWindow("SuZhanPopWindow") {}
};

// A chapter's dialogue (its talk id).
class JuQingView : public ArgumentPopWindow {
public:
    JuQingView() : ArgumentPopWindow("JuQingView") {}
};

// A skill's detail panel (the skill, its mode, the title, and what else the panel is given); shows
// a member's seals again on updateTabenData.
class SkillInfoPanel : public ArgumentPopWindow, public data::SkillInfoPanelCalls {
public:
    SkillInfoPanel() : ArgumentPopWindow("SkillInfoPanel") {}
    void updateTabenData(const base::Value& skills) override { recordCall("updateTabenData", skills); }
};

} // namespace qz::ui::displays::pop
