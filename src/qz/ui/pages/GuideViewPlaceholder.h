#pragma once
// The placeholder of a page that hosts a new-player guide step (the home page, "FirstPage"):
// besides what every page placeholder does, it takes the guide's hand-over (GuideViewCalls),
// writing it in the ordered log ("FirstPage.showGuideView").
#include "qz/ui/data/ScreenCalls.h"
#include "qz/ui/pages/PagePlaceholderControl.h"

namespace qz::ui::pages {

class GuideViewPlaceholder : public PagePlaceholderControl, public data::GuideViewCalls {
public:
    void showGuideView() override { data::recordScreenCall(screenName(), "showGuideView"); }

protected:
    using PagePlaceholderControl::PagePlaceholderControl;
};

} // namespace qz::ui::pages
