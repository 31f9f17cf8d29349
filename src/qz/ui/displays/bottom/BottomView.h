#pragma once
// The bottom menu bar. One instance for the run, from the game handle's instance cache
// (GameHandle::getUiFromCache); the interface root gives it the stage's width and BottomPage holds
// it at the foot of the stage. Until the menu's buttons are built it shows its background,
// "qz_ui_bottom" of the atlas "ui_bottom", across the stage. Its height is 100 design units
// whatever is shown, before and after it is built.
//
// Bound to the data key "CanjuanNum"; the bar takes the delivery and ignores it for now.
#include "qz/ui/data/ScreenCalls.h"
#include "qz/ui/displays/UIWindow.h"

namespace qz::ui::displays::bottom {

class BottomView : public UIWindow, public data::GuideViewCalls {
public:
    static constexpr const char* ATLAS = "ui_bottom";
    static constexpr double BAR_HEIGHT = 100; // design units

    BottomView();

    // 100 x uiScale.
    double height() const override;
    // Shows the bar's new-player guide step when one is due; until the menu's buttons are built,
    // written in the ordered log ("BottomView.showGuideView").
    void showGuideView() override;

protected:
    void initialize() override;
    void initUI() override;
};

} // namespace qz::ui::displays::bottom
