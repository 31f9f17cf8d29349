/*
 * Builds a small window from one quest record and, on its second button, either pays yuanbao to
 * reset that quest's attempts or opens the recharge pop-up. The record is held in _data, and the
 * price, the text and the request read it through field(). It must be in place before configUI
 * runs, since the texts are made once there. The player's VIP level is not stored: it is read from
 * the data centre at the build and again at the press.
 */
#include "qz/ui/displays/pop/QuestTimePopWindow.h"

#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "qz/common/Constants.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/WarDataManager.h"
#include "qz/ui/displays/pop/ChongZhiPopWindow.h"
#include "qz/ui/displays/pop/RechargeParts.h"
#include "qz/ui/fonts/FontSize.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

namespace qz::ui::displays::pop {

using qz::common::Constants;

namespace {

std::int32_t playerVip()
{
    // Without a data centre or a player the level counts as 0, which is below RESET_VIP, so the
    // window then offers the recharge and not the reset.
    const auto* centre = data::ManagerSupport::dataCenter();
    return centre && centre->player ? centre->player->vip : 0;
}

} // namespace

QuestTimePopWindow::QuestTimePopWindow(base::Value quest) : QZPopupWindow(true, NORMAL), _data(std::move(quest))
{
    // configUI places the buttons by _height, so it has to be set before the window is built.
    _height = 360 * Constants::uiScale();
}

QuestTimePopWindow::~QuestTimePopWindow() = default;

void QuestTimePopWindow::construct(const base::Value& args)
{
    data::recordScreenCall("QuestTimePopWindow", "new", args);
    _data = args.at(0);
}

std::int32_t QuestTimePopWindow::field(const char* name) const
{
    return data::ManagerSupport::property(_data, name).toInt();
}

std::int32_t QuestTimePopWindow::cost() const
{
    // Counted wide: the server's count is any int, and the cost is offered and checked as one.
    const std::int64_t wide = (std::int64_t(field("refreshCount")) + 1) * 10;
    // A refreshCount of 2 gives 30. A count of 2147483647 gives 21474836480, held to 2147483647,
    // and -5 gives -40, held to 0.
    return std::int32_t(std::clamp<std::int64_t>(wide, 0, std::numeric_limits<std::int32_t>::max()));
}

std::string QuestTimePopWindow::message(std::int32_t vip) const
{
    // The text names VIP3 as a literal, so a change of RESET_VIP has to be made here too.
    return "您今天已经挑战 " + std::to_string(field("challengeTimes")) + " 次，达到上限。\nVIP3可花费 " +
           std::to_string(cost()) + "元宝 把次数归零，" + (vip >= RESET_VIP ? "确定吗？" : "快去充值。");
}

void QuestTimePopWindow::configUI()
{
    QZPopupWindow::configUI();
    const double s = Constants::uiScale();
    const std::int32_t vip = playerVip();
    setTitle("达到今日挑战次数上限");

    _desc = base::make<engine::text::TextField>(std::int32_t(_width), std::int32_t(100 * s), message(vip), "Verdana",
                                                fonts::FontSize::NORMAL(), 0x5C442A, false);
    _desc->setVAlign("top");
    _desc->setMy(100);
    addChild(_desc);

    _exitBtn = createButton("text_close", "btn_upSkin1", "btn_upSkin1_down");
    _okBtn = createButton(vip >= RESET_VIP ? "text_ok" : "text_pay", "btn_upSkin2", "btn_upSkin2_down");
    rechargeParts::placeCloseAndPay(*_exitBtn, *_okBtn, _width, _height, 30);
    for (const auto& button : {_exitBtn, _okBtn}) {
        button->addEventListener(engine::events::Event::TRIGGERED, Listener(this, &QuestTimePopWindow::onTrigger));
    }
}

void QuestTimePopWindow::onTrigger(engine::events::Event* event)
{
    const auto self = sharedAs<QuestTimePopWindow>(); // closing disposes it
    if (event && event->currentTarget() == _okBtn.get()) {
        // The level at the moment of the press decides, not the one by which configUI chose the
        // button's picture.
        if (playerVip() < RESET_VIP) {
            common::QZPopUpManager::addPopUp(base::make<ChongZhiPopWindow>(), true);
        } else if (auto* centre = data::ManagerSupport::dataCenter(); centre && centre->checkYuanBaoEnough(cost())) {
            // When the check of the price fails, no request is sent and control falls through to
            // the closing below.
            if (auto* war = data::manager<data::WarDataManager>()) {
                war->requestRefreshMission(field("chapter"), field("id"));
            }
        }
    }
    closeWindow();
}

void QuestTimePopWindow::dispose()
{
    if (_desc) {
        _desc->removeFromParent(true);
        _desc.reset();
    }
    // The loop runs over pointers to the members, so reset() empties the members themselves and
    // not copies. A button that was never built is passed over.
    for (auto* button : {&_okBtn, &_exitBtn}) {
        if (!*button) continue;
        (*button)->removeEventListener(engine::events::Event::TRIGGERED,
                                       Listener(this, &QuestTimePopWindow::onTrigger));
        (*button)->removeFromParent(true);
        button->reset();
    }
    QZPopupWindow::dispose();
}

} // namespace qz::ui::displays::pop
