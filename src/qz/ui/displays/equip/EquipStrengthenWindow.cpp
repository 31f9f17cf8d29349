/*
 * Previews one more level for the selected piece and sends the request to strengthen it, once or
 * as an automatic run. The figures are taken afresh from the selected piece at the build and at
 * each refresh, but the two use different preview formulas. Both strengthen buttons and the
 * finished guide step end in strengthen, which disables the button before it sends.
 */
#include "qz/ui/displays/equip/EquipStrengthenWindow.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/data/EquipDataManager.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"

namespace qz::ui::displays::equip {

EquipStrengthenWindow::EquipStrengthenWindow() : StrengthPageBase(NORMAL)
{
    if (auto* handle = equips()) handle->strengthResult = nullptr;
    setAutoStrengthObj(nullptr);
}

void EquipStrengthenWindow::initUI()
{
    UIWindow::initUI();
    const StrengthFigures figures = StrengthFigures::of(selectedPiece());
    buildPicturePanel(figures);
    // This branch leaves panel_ empty, which is why refreshData checks panel_.attrLeft before it
    // writes any text.
    if (!figures.piece) {
        qz::common::Debug::qzTrace("EquipStrengthenWindow: no piece is selected; the frame and exit only");
        buildExitOnly("txt_strength", "txt_strength_disabled");
        return;
    }

    const base::Value attrType = data::ManagerSupport::property(figures.row, "attrType");
    panel_ = buildPanel("attr_bg", info_bg->height(), info_bg->y(), "txt_preview", 70,
                        attrType.isString() ? attrType.asString() : std::string(), false);
    buildPrice(panel_, 40);
    buildButtons("txt_strength", "txt_strength_disabled");
    // Listeners go on first, because disable below takes them off again where the cap or the
    // silver rules a step out.
    for (const auto& b : {btn_close, btn_strength, btn_strengthAuto}) listen(b);

    showValues(figures, figures.builtPreview());
    if (figures.level >= strengthCap() || !affordable(figures.cost(figures.level))) {
        disable(btn_strength);
        disable(btn_strengthAuto);
    }
    showGuideView();
}

void EquipStrengthenWindow::showValues(const StrengthFigures& figures, double preview)
{
    const std::string n = numberText(figures.level);
    if (level) level->setText(n);
    panel_.attrLeft->setText(integerText(figures.attr));
    panel_.attrRight->setText(numberText(preview));
    panel_.lvLeft->setText(n);
    panel_.lvRight->setText(numberText(figures.level + 1));
    price->setText(numberText(figures.cost(figures.level)));
}

// Rewrites texts and the advance entries only; the button states stay as the build or a press left
// them.
void EquipStrengthenWindow::refreshData()
{
    if (!inStage() || !atlasLoadComplete() || !panel_.attrLeft) return;
    const StrengthFigures figures = StrengthFigures::of(selectedPiece());
    if (!figures.piece) return;
    _advanceDat = figures.advanceDat;
    _advanceDat2 = figures.advanceDat2;
    showValues(figures, figures.refreshedPreview());
    // The texts have changed since the page was last drawn, so it is flattened again after them.
    flatten();
}

void EquipStrengthenWindow::onButton(const components::QZButton* target)
{
    if (btn_close && target == btn_close.get()) {
        if (auto* handle = equips()) data::ManagerSupport::swapPage(handle->equipOperateFromPage());
    } else if (btn_strength && target == btn_strength.get()) {
        strengthen(btn_strength, false);
    } else if (btn_strengthAuto && target == btn_strengthAuto.get()) {
        strengthen(btn_strengthAuto, true);
    }
}

void EquipStrengthenWindow::strengthen(const std::shared_ptr<components::QZButton>& pressed, bool automatic)
{
    const base::Value row = selectedPiece();
    disable(pressed);
    // An order is stored only once a request has gone out; one left without a request could turn a
    // later single step into a run.
    if (!sendStrength()) return;
    if (automatic) setAutoStrengthObj(orderOf(row));
}

void EquipStrengthenWindow::showGuideView()
{
    showGuideOn(GUIDE_STEP, btn_strength);
}

void EquipStrengthenWindow::onFinishGuide()
{
    // Takes the same path as a press, so the button ends up disabled here too.
    strengthen(btn_strength, false);
}

} // namespace qz::ui::displays::equip
