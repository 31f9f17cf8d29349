/*
 * Tells the player why a robbery brought nothing and offers another try. The reply arrives through
 * the constructor or construct and is turned into text by reasonFor when configUI runs. The target
 * to rob again is not kept here but in the fragment data manager, as canjuanRobberyTempObject.
 * closeWindow wipes that object, so the touch handler copies the ids out before it closes and
 * sends.
 */
#include "qz/ui/displays/pop/CanJuanFailPopWindow.h"

#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/events/Event.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "engine/text/TextField.h"
#include "qz/common/Constants.h"
#include "qz/net/data/canjuan/canjuan.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/listRender/RowRequests.h"
#include "qz/ui/data/CanJuanDataManager.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/fonts/FontSize.h"

#include <cstdint>
#include <utility>

namespace qz::ui::displays::pop {

namespace {

using net::data::canjuan::CanjuanRobRes;
using qz::common::Constants;

std::int32_t field(const base::Value& target, const char* name)
{
    // A target that is null or otherwise no object reads as 0 in its three ids.
    return target.isObject() ? target.get(name).toInt() : 0;
}

} // namespace

CanJuanFailPopWindow::CanJuanFailPopWindow() : SmallPopupWindow(true) {}

CanJuanFailPopWindow::CanJuanFailPopWindow(std::shared_ptr<CanjuanRobRes> robRes)
    : SmallPopupWindow(true), _data(std::move(robRes))
{
}

CanJuanFailPopWindow::~CanJuanFailPopWindow() = default;

void CanJuanFailPopWindow::construct(const base::Value& args)
{
    data::recordScreenCall("CanJuanFailPopWindow", "new", args);
    const base::Value& robRes = args.at(0);
    // The argument may already be a CanjuanRobRes, which is shared as it is, or a plain object
    // whose fields are read into a new one. If that reading fails, _data stays null and the reason
    // is empty.
    _data = robRes.asObject<CanjuanRobRes>();
    if (!_data && robRes.isObject()) {
        auto read = base::make<CanjuanRobRes>();
        if (read->fromObject(robRes)) _data = std::move(read);
    }
}

std::string CanJuanFailPopWindow::reasonFor(const CanjuanRobRes* robRes)
{
    if (!robRes) return "";
    // A win counts as a failure only with no fragment: win 1 with a canjuan_id other than 0 falls
    // through to the empty text.
    if (robRes->win == 1 && robRes->canjuan_id == 0) return "队长队长，对手战败后立即逃之夭夭，追赶不及，未能获得残卷";
    if (robRes->win == 0) return "败给对手，未能获取残卷";
    return "";
}

void CanJuanFailPopWindow::configUI()
{
    const double s = Constants::uiScale();
    setTitle("夺取残卷失败");

    // _bg must exist by now, as the text and the buttons are placed from it.
    const double w = width();
    const double centre = halved(w);
    _desc = base::make<engine::text::TextField>(std::int32_t(_bg->width() - 40 * s), std::int32_t(80 * s),
                                                reasonFor(_data.get()), "Verdana");
    _desc->setFontSize(fonts::FontSize::NORMAL());
    _desc->setColor(0xFFFFFE);
    _desc->setBold(true);
    _desc->setHAlign("center");
    _desc->setVAlign("center");
    _desc->setTouchable(false);
    _desc->setX(halved(w - _desc->width()));
    _desc->setY(_bg->y() + 20 * s);
    addChild(_desc);

    // Both buttons end 20 u above the panel's lower edge and stand 40 u either side of the centre,
    // leaving 80 u between them.
    const double bottom = _bg->y() + _bg->height() - 20 * s;
    _btnExit = createButton("text_close", "btn_upSkin1", "btn_upSkin1_down");
    _btnExit->setX(centre - 40 * s - _btnExit->width());
    _btnExit->setY(bottom - _btnExit->height());
    _btnReFight = createButton("text_refight", "btn_upSkin2", "btn_upSkin2_down");
    _btnReFight->setX(centre + 40 * s);
    _btnReFight->setY(_btnExit->y());
    for (const auto& button : {_btnExit, _btnReFight})
        button->addEventListener(engine::events::TouchEvent::TOUCH,
                                 Listener(this, &CanJuanFailPopWindow::touchEventHandle));

    // The result is on show now, so the manager's pending copy is cleared.
    if (auto* canJuan = data::manager<data::CanJuanDataManager>()) canJuan->canjuanResult = nullptr;
    flatten();
}

void CanJuanFailPopWindow::touchEventHandle(engine::events::Event* event)
{
    const auto* touches = dynamic_cast<engine::events::TouchEvent*>(event);
    // Other touch phases, and touches while the window is off the stage, do nothing.
    if (!touches || !stage() || !touches->getTouch(stage(), engine::events::TouchPhase::ENDED)) return;
    const auto self = sharedAs<CanJuanFailPopWindow>(); // closing disposes it
    auto* canJuan = data::manager<data::CanJuanDataManager>();
    const base::Value target = canJuan ? canJuan->canjuanRobberyTempObject : base::Value(nullptr);
    // Copied into locals because closeWindow sets the manager's object to null; read after the
    // close, all three would be 0.
    const std::int32_t serverId = field(target, "serverId");
    const std::int32_t playerId = field(target, "playerId");
    const std::int32_t canjuanId = field(target, "canjuanId");

    if (event->currentTarget() != _btnReFight.get()) {
        closeWindow();
        return;
    }
    const auto* centre = data::ManagerSupport::dataCenter();
    // A missing data centre or player is treated like having no will left. The window stays open
    // and the target stays remembered, so the retry can be pressed again.
    if (!centre || !centre->player || centre->player->yuanqi <= 0) {
        components::listRender::requestQueryBuyYiZhi();
        common::Loading::showLoading(10, "");
        return;
    }
    closeWindow();
    // Uses the ids saved above; by this point the manager has forgotten the target.
    if (canJuan) canJuan->requestCanjuanRobbery(serverId, playerId, canjuanId);
}

void CanJuanFailPopWindow::closeWindow()
{
    // Done in the override so that the exit button and the retry both drop the target; the base
    // then does the closing.
    if (auto* canJuan = data::manager<data::CanJuanDataManager>()) canJuan->canjuanRobberyTempObject = nullptr;
    SmallPopupWindow::closeWindow();
}

void CanJuanFailPopWindow::dispose()
{
    _data = nullptr;
    for (auto* part : {&_btnExit, &_btnReFight}) {
        // Parts are null if configUI never ran, or after an earlier dispose.
        if (!*part) continue;
        (*part)->removeFromParent(true);
        *part = nullptr;
    }
    if (_desc) {
        _desc->removeFromParent(true);
        _desc = nullptr;
    }
    SmallPopupWindow::dispose();
}

} // namespace qz::ui::displays::pop
