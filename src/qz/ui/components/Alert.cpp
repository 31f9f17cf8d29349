/*
 * Shows a message box and keeps the current one in a slot shared through Services. show() closes
 * the alert in the slot, stores the new one and hands it to the pop-up manager; initUI builds the
 * pictures, text and button once the atlas can be read. The OK button and a following show() both
 * end in closeWindow, so the callback and the removal have one path.
 */
#include "qz/ui/components/Alert.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "kit/core/PopUpManager.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/common/Services.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/QZCommonUI.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/PopupFrame.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/fonts/FontSize.h"

#include <utility>

namespace qz::ui::components {

namespace {

using qz::common::Constants;
using qz::common::QZUtil;

struct Shown {
    std::shared_ptr<Alert> alert;
};

std::shared_ptr<Alert>& shownAlert()
{
    // Returned by reference, so show() and closeWindow() assign to the slot itself.
    return qz::common::Services::get<Shown>().alert;
}

} // namespace

void Alert::show(const std::string& text, OkFun okFun)
{
    if (const auto open = shownAlert()) open->closeWindow();
    auto alert = base::make<Alert>(text, std::move(okFun));
    // Stored before addPopUp, so shown() already answers with this alert while it is being added.
    shownAlert() = alert;
    common::QZPopUpManager::addPopUp(alert, true);
}

std::shared_ptr<Alert> Alert::shown()
{
    return shownAlert();
}

Alert::Alert(std::string text, OkFun okFun) : UIWindow(NORMAL), _text(std::move(text)), _okFun(std::move(okFun)) {}

double Alert::width() const
{
    // At a scale of 1.5 the box reports 984 x 330, also before any picture exists.
    return 656 * Constants::uiScale();
}

double Alert::height() const
{
    return 220 * Constants::uiScale();
}

void Alert::initialize()
{
    UIWindow::initialize();
    addAtlas(ATLAS);
    loadAtlas();
}

void Alert::initUI()
{
    const double s = Constants::uiScale();
    common::Loading::hideLoading();
    const auto atlas = getAtlas(ATLAS);

    const auto bg = QZUtil::getImage("bg", atlas, false);
    bg->setScale(2 * s);
    addChild(bg);

    const auto textSkin = QZUtil::getImage("textSkin", atlas, false);
    textSkin->setScale(2 * s);
    textSkin->setMx(23);
    textSkin->setMy(11);
    addChild(textSkin);

    // Takes the size and place of textSkin, so the centred message sits in the middle of that
    // picture; the size is cut to whole numbers.
    auto message =
        base::make<engine::text::TextField>(std::int32_t(textSkin->width()), std::int32_t(textSkin->height()), _text,
                                            "Verdana", fonts::FontSize::NORMAL(), 0xFFFFFF, false);
    message->setX(textSkin->x());
    message->setY(textSkin->y());
    message->setHAlign("center");
    message->setVAlign("center");
    addChild(message);

    _okBtn = common::QZCommonUI::getButton(atlas, "ok_upSkin", "ok_downSKin", "", "");
    _okBtn->setX(PopupFrame::halved(bg->width() - _okBtn->width()));
    // Keeps 20 scaled units below the button: at s = 1, a panel 220 high and a button 50 high give
    // y = 150.
    _okBtn->setY(bg->height() - _okBtn->height() - 20 * s);
    addChild(_okBtn);
    _okBtn->addEventListener(engine::events::Event::TRIGGERED, Listener(this, &Alert::okHandler));
}

void Alert::okHandler(engine::events::Event*)
{
    closeWindow();
}

void Alert::closeWindow()
{
    const auto self = sharedAs<Alert>(); // alive until the end of the close
    // Forgotten before the callback runs, so that a callback showing the next alert does not close
    // this one again (which would call the callback once more, without end).
    if (shownAlert().get() == this) shownAlert().reset();
    // Runs while this alert is still on the pop-up layer and not yet disposed.
    if (_okFun) _okFun();
    kit::core::PopUpManager::removePopUp(self, true);
    common::QZPopUpManager::popDelay();
}

} // namespace qz::ui::components
