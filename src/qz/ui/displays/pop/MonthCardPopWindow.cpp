/*
 * Tells the player how much has been recharged and how much more a month card needs, with one
 * button to close and one to go on to the recharge offers. The status, price and remaining amount
 * come from the constructor or from construct. configUI turns them into text once, so construct
 * has to run before it; later values would not reach the screen. Both buttons share onTrigger, and
 * dispose takes down what configUI built.
 */
#include "qz/ui/displays/pop/MonthCardPopWindow.h"

#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "qz/common/Constants.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/displays/pop/ChongZhiPopWindow.h"
#include "qz/ui/displays/pop/RechargeParts.h"
#include "qz/ui/fonts/FontSize.h"

#include <utility>

namespace qz::ui::displays::pop {

using qz::common::Constants;

MonthCardPopWindow::MonthCardPopWindow(base::Value status, std::int32_t price, std::int32_t need)
    : QZPopupWindow(false, NORMAL), _data(std::move(status)), _type(price), _need(need)
{
    // Set before configUI, which places the buttons from _height.
    _height = 360 * Constants::uiScale();
}

MonthCardPopWindow::~MonthCardPopWindow() = default;

void MonthCardPopWindow::construct(const base::Value& args)
{
    _data = args.at(0);
    // _type holds the card's price, the number that message puts before 元月卡.
    _type = args.at(1).toInt();
    _need = args.at(2).toInt();
}

// With consume 60, price 25 and need 190 the first line reads 已充值 60元宝，再充值190元宝 and the second
// 可购买25元月卡.
std::string MonthCardPopWindow::message(const base::Value& status, std::int32_t price, std::int32_t need)
{
    const std::int32_t consume = data::ManagerSupport::property(status, "consume").toInt();
    return "已充值 " + std::to_string(consume) + "元宝，再充值" + std::to_string(need) + "元宝\n可购买" +
           std::to_string(price) + "元月卡.";
}

void MonthCardPopWindow::configUI()
{
    QZPopupWindow::configUI();
    const double u = Constants::uiScale();
    setTitle("提示");

    _desc =
        base::make<engine::text::TextField>(std::int32_t(_width), std::int32_t(100 * u), message(_data, _type, _need),
                                            "Verdana", fonts::FontSize::NORMAL(), 0x5C442A, false);
    _desc->setVAlign("top");
    _desc->setHAlign("center");
    _desc->setTouchable(false);
    _desc->setMy(100);
    addChild(_desc);

    _exitBtn = createButton("text_close", "btn_upSkin1", "btn_upSkin1_down");
    _okBtn = createButton("text_pay", "btn_upSkin2", "btn_upSkin2_down");
    rechargeParts::placeCloseAndPay(*_exitBtn, *_okBtn, _width, _height, 30);
    for (const auto& button : {_exitBtn, _okBtn}) {
        button->addEventListener(engine::events::Event::TRIGGERED, Listener(this, &MonthCardPopWindow::onTrigger));
    }
}

void MonthCardPopWindow::onTrigger(engine::events::Event* event)
{
    const auto self = sharedAs<MonthCardPopWindow>(); // closing disposes it
    if (event && event->currentTarget() == _okBtn.get()) {
        // The offers are queued for display first; the window then closes whichever button was
        // pressed.
        common::QZPopUpManager::addPopUp(base::make<ChongZhiPopWindow>(), true);
    }
    closeWindow();
}

void MonthCardPopWindow::dispose()
{
    if (_desc) {
        _desc->removeFromParent(true);
        _desc.reset();
    }
    // Going through the members' addresses lets reset clear the fields themselves; a button that
    // was never made is skipped.
    for (auto* button : {&_okBtn, &_exitBtn}) {
        if (!*button) continue;
        (*button)->removeEventListener(engine::events::Event::TRIGGERED,
                                       Listener(this, &MonthCardPopWindow::onTrigger));
        (*button)->removeFromParent(true);
        button->reset();
    }
    QZPopupWindow::dispose();
}

} // namespace qz::ui::displays::pop
