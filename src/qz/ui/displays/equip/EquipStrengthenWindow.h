#pragma once
// The equipment strengthening page "02010201" (not cached; "ui_equip_strength", "ui_infopanel"):
// the piece of EquipDataManager::selectEquip with its picture, level and attribute, the preview of
// one more level (attribute and level, StrengthFigures::builtPreview) and the silver price of the
// step; strengthen once, strengthen automatically, or leave.
//
//   ScreenHandOvers::apply("selectEquip", row);   // as the equipment detail panel opens it
//   root.swapPage("02010201");
//
// A visit starts afresh: the constructor clears the manager's strengthResult and the automatic
// run's order (EquipStrengthenWindowCalls::autoStrengthObj), so an order left by a run whose reply
// never came does not turn the next single step into a run.
//
// Buttons: both strengthen buttons are disabled at the cap (n ≥ 3 × the player's level) or while
// the silver is below the price's integer part. Strengthen: busy indicator, the button disabled,
// 5/2 {teamMember, memberPos, uid}; auto: the same, then the order {teamMember, memberPos, uid};
// exit: back to equipOperateFromPage. refreshData (the manager, after each step of a run) rewrites
// the values from selectEquip, which trails the newest reply by one step. Guide step 19 on the
// strengthen button; finishing it strengthens.
//
// Without a piece (or its "ZhuangBei" record) the page shows its frame and buttons and sends
// nothing (traced). dispose leaves the automatic run's order as it is.
#include "qz/ui/data/ScreenCalls.h"
#include "qz/ui/displays/equip/StrengthPageBase.h"

namespace qz::ui::displays::equip {

class EquipStrengthenWindow : public StrengthPageBase, public data::EquipStrengthenWindowCalls {
public:
    static constexpr std::int32_t GUIDE_STEP = 19;

    EquipStrengthenWindow();

    void refreshData() override;
    void showGuideView();

    // "txt_preview" (the panel's title) and the preview panel's background.
    const Panel& previewPanel() const { return panel_; }

protected:
    void initUI() override;
    void onButton(const components::QZButton* target) override;
    void onFinishGuide() override;

private:
    void strengthen(const std::shared_ptr<components::QZButton>& pressed, bool automatic);
    void showValues(const StrengthFigures& figures, double preview);
};

} // namespace qz::ui::displays::equip
