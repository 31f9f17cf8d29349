#pragma once
// The strengthening result page "02010202" (not cached; "ui_equip_strength", "ui_infopanel"): the
// step just taken (attribute and level before → after, from selectEquip, which still holds the
// state before the step, and strengthResult's new strength m) and the next step's preview with
// its price; strengthen again, strengthen automatically, or leave.
//
//   ScreenHandOvers::apply("strengthResult", {"selectEquip": row, "strengthResult": piece});
//   root.swapPage("02010202");
//
// Values (StrengthFigures' gain g): after = int(attr + g × (m − n)), next = int(after + g); the
// price of strengthening from m. Buttons, at the build and at every refresh: while n is at the cap
// or the silver is below the price's integer part both strengthen buttons are disabled, else they
// take touches; then at m ≥ the cap both are disabled. A disabled button is never enabled again.
// Strengthen again takes its listener off until the next refresh (a second press before the reply
// sends nothing) and sends 5/2; auto is disabled for the visit and sends 5/2 with the run's order.
// Exit: back to equipOperateFromPage. Guide step 20 on exit; finishing it goes home ("01").
//
// Without strengthResult the page shows no step (m = n); without a piece only the frame.
#include "qz/ui/data/ScreenCalls.h"
#include "qz/ui/displays/equip/StrengthPageBase.h"

namespace qz::ui::displays::equip {

class EquipStrengthResultPage : public StrengthPageBase, public data::EquipStrengthResultPageCalls {
public:
    static constexpr std::int32_t GUIDE_STEP = 20;

    explicit EquipStrengthResultPage(std::int32_t type = NORMAL);

    void refreshData() override;
    void showGuideView();

    const Panel& resultPanel() const { return result_; }
    const Panel& previewPanel() const { return panel_; }
    // Whether the strengthen-again button takes touches now.
    bool strengthListening() const { return strengthListening_; }

protected:
    void initUI() override;
    void onButton(const components::QZButton* target) override;
    void onFinishGuide() override;

public:
    void dispose() override;

private:
    void showValues();

    Panel result_;
    bool strengthListening_ = false;
    bool autoListening_ = false;
};

} // namespace qz::ui::displays::equip
