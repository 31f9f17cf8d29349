/*
 * Shows the strengthening step just taken above a preview of the next one, and lets the player go
 * on from there. showValues does the arithmetic, fills the texts and settles the button states,
 * both at the build and when refreshData runs after a reply. Pressing a strengthen button takes
 * its listener off, so two flags record which button is listening and showValues can attach it
 * again without doubling it.
 */
#include "qz/ui/displays/equip/EquipStrengthResultPage.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/data/EquipDataManager.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"

#include <cmath>

namespace qz::ui::displays::equip {

EquipStrengthResultPage::EquipStrengthResultPage(std::int32_t type) : StrengthPageBase(type) {}

void EquipStrengthResultPage::initUI()
{
    UIWindow::initUI();
    const double s = qz::common::Constants::uiScale();
    const StrengthFigures figures = StrengthFigures::of(selectedPiece());
    buildPicturePanel(figures);
    // Without a piece neither panel is built, so panel_.attrLeft stays empty; refreshData tests
    // exactly that.
    if (!figures.piece) {
        qz::common::Debug::qzTrace("EquipStrengthResultPage: no piece is selected; the frame and exit only");
        buildExitOnly("txt_goon", "txt_goon_disabled");
        flatten();
        return;
    }

    const base::Value attrType = data::ManagerSupport::property(figures.row, "attrType");
    const std::string kind = attrType.isString() ? attrType.asString() : std::string();
    const double h = info_bg->height();
    // The two panels share the height of info_bg. With a height of 400 and a scale of 1 the upper
    // one is 160 high, and the lower one starts at 170 and is 230 high, ending level with info_bg
    // at 400.
    result_ = buildPanel("attr_bg_up", h * 0.5 - 40 * s, info_bg->y(), "txt_result", 45, kind, true);
    panel_ = buildPanel("attr_bg_down", h * 0.5 + 30 * s, info_bg->y() + h * 0.5 - 30 * s, "txt_preview_again", 45,
                        kind, true);
    buildPrice(panel_, 30);
    buildButtons("txt_goon", "txt_goon_disabled");
    // Only exit is attached here; showValues attaches the strengthen buttons, since that depends
    // on the cap and the silver.
    listen(btn_close);
    showValues();
    flatten();
    showGuideView();
}

void EquipStrengthResultPage::showValues()
{
    auto* handle = equips();
    const StrengthFigures figures = StrengthFigures::of(selectedPiece());
    if (!figures.piece) return;
    _advanceDat = figures.advanceDat;
    _advanceDat2 = figures.advanceDat2;
    const double n = figures.level;
    const double m = handle && handle->strengthResult ? double(handle->strengthResult->strength) : n;
    // With attr 100, gain 7.5 and a step from 10 to 12, after is 115 and next is 122, cut down
    // from 122.5.
    const double after = std::trunc(figures.attr + figures.gain * (m - n));
    const double next = std::trunc(after + figures.gain);
    const double cost = figures.cost(m);

    level->setText(integerText(m));
    lb_attr->setText(integerText(after));
    result_.attrLeft->setText(integerText(figures.attr));
    result_.attrRight->setText(integerText(after));
    result_.lvLeft->setText(numberText(n));
    result_.lvRight->setText(integerText(m));
    panel_.attrLeft->setText(integerText(after));
    panel_.attrRight->setText(integerText(next));
    panel_.lvLeft->setText(integerText(m));
    panel_.lvRight->setText(numberText(m + 1));
    price->setText(numberText(cost));

    const double cap = strengthCap();
    if (n >= cap || !affordable(cost)) {
        disable(btn_strength);
        disable(btn_strengthAuto);
    } else {
        // The listener once: a button already listening is not listened to twice.
        if (!isDisabled(btn_strength) && !strengthListening_) listen(btn_strength);
        strengthListening_ = !isDisabled(btn_strength);
        if (!isDisabled(btn_strengthAuto) && !autoListening_) listen(btn_strengthAuto);
        autoListening_ = !isDisabled(btn_strengthAuto);
    }
    if (m >= cap) {
        disable(btn_strength);
        disable(btn_strengthAuto);
    }
    // disable has taken the listener off, so the flags must drop too, or they would claim a
    // listener that is gone.
    if (isDisabled(btn_strength)) strengthListening_ = false;
    if (isDisabled(btn_strengthAuto)) autoListening_ = false;
}

void EquipStrengthResultPage::refreshData()
{
    // showValues writes to the panel texts unchecked, so they must exist by now.
    if (inStage() && atlasLoadComplete() && panel_.attrLeft) {
        showValues();
        flatten();
    }
    // Runs even if nothing was redrawn, so the busy indicator shown by sendStrength does not stay
    // up.
    common::Loading::hideLoading();
}

void EquipStrengthResultPage::onButton(const components::QZButton* target)
{
    if (btn_close && target == btn_close.get()) {
        if (auto* handle = equips()) data::ManagerSupport::swapPage(handle->equipOperateFromPage());
    } else if (btn_strength && target == btn_strength.get()) {
        // The button only loses its listener here, because disable cannot be undone and the next
        // refresh should be able to bring the button back.
        unlisten(btn_strength);
        strengthListening_ = false;
        sendStrength();
    } else if (btn_strengthAuto && target == btn_strengthAuto.get()) {
        // The piece is read before the request, so the order names the one selected at the press.
        const base::Value row = selectedPiece();
        disable(btn_strengthAuto);
        autoListening_ = false;
        if (sendStrength()) data::EquipStrengthenWindowCalls::setAutoStrengthObj(orderOf(row));
    }
}

void EquipStrengthResultPage::showGuideView()
{
    showGuideOn(GUIDE_STEP, btn_close);
}

void EquipStrengthResultPage::onFinishGuide()
{
    data::ManagerSupport::swapPage("01");
}

void EquipStrengthResultPage::dispose()
{
    // result_ belongs to this class alone; the base class releases panel_ with the rest.
    releasePanel(result_);
    StrengthPageBase::dispose();
}

} // namespace qz::ui::displays::equip
