/*
 * Offers the possible actions on one player row as a column of buttons and carries out the one
 * that was touched. The row and the flag must be in place before configUI, which uses them to
 * decide the title, which buttons exist and which label the middle one carries. The action
 * handlers share one order: keep the window alive, take what they need from the row, close, then
 * act on those copies.
 */
#include "qz/ui/displays/pk/FriendInviteView.h"

#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "qz/common/Constants.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/game/handlers/UiRoot.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/ArenaProcessor.h"
#include "qz/net/client/handlers/FriendProcessor.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/listRender/RowParts.h"
#include "qz/ui/data/ManagerSupport.h"

#include <utility>

namespace qz::ui::displays::pk {

namespace {

using engine::events::EventDispatcher;
using engine::events::TouchEvent;
using qz::common::Constants;

} // namespace

// The null row is a placeholder until construct supplies the real one.
FriendInviteView::FriendInviteView() : FriendInviteView(nullptr, true) {}

FriendInviteView::FriendInviteView(base::Value data, bool showInvite)
    : QZPopupWindow(false, NORMAL), _data(std::move(data)), _showInvite(showInvite)
{
}

FriendInviteView::~FriendInviteView() = default;

void FriendInviteView::construct(const base::Value& args)
{
    data::recordScreenCall("FriendInviteView", "new", args);
    _data = args.at(0);
    _showInvite = args.at(1).toBool();
}

void FriendInviteView::configUI()
{
    QZPopupWindow::configUI();
    // Without the flag _msgBtn stays null, and updateDisplayList takes that as the sign to use the
    // two-button layout.
    if (_showInvite) {
        _msgBtn = createButton("text_messege", "btn_upSkin2", "btn_upSkin2_down");
        _msgBtn->addEventListener(TouchEvent::TOUCH,
                                  EventDispatcher::Listener(this, &FriendInviteView::touchMSGBtnHandler));
    }
    // One button serves both roles; its handler checks the same flag to choose the request, so
    // label and action must be changed together.
    _inviteBtn = createButton(_showInvite ? "text_invite" : "text_duixing", "btn_upSkin2", "btn_upSkin2_down");
    _inviteBtn->addEventListener(TouchEvent::TOUCH,
                                 EventDispatcher::Listener(this, &FriendInviteView::touchInviteBtnHandler));
    _guanbiBtn = createButton("text_close", "btn_upSkin1", "btn_upSkin1_down");
    _guanbiBtn->addEventListener(TouchEvent::TOUCH,
                                 EventDispatcher::Listener(this, &FriendInviteView::touchCloseBtnHandler));
    if (!_data.isNullish()) setTitle(components::listRender::field(_data, "name"));
    updateDisplayList();
}

void FriendInviteView::updateDisplayList()
{
    QZPopupWindow::updateDisplayList();
    // This method is public and can run before the buttons are made or after dispose has dropped
    // them; then only the base class's layout is done.
    if (!_inviteBtn || !_guanbiBtn) return;
    const double g = BUTTON_GAP * Constants::uiScale();
    if (_msgBtn) {
        const double h = _msgBtn->height();
        const double x = (_width - _msgBtn->width()) / 2;
        _msgBtn->setX(x);
        // Half the height left after 91, two gaps and three buttons goes above the column,
        // starting from 59. At a scale of 1, a window 700 high with buttons 60 high gives 59 + 351
        // / 2 = 234.5, and the next buttons follow at 333.5 and 432.5. The first button's height
        // and x serve all three, so they are expected to be the same size.
        _msgBtn->setY(59 + (_height - 91 - 2 * g - 3 * h) / 2);
        _inviteBtn->setX(x);
        _inviteBtn->setY(_msgBtn->y() + h + g);
        _guanbiBtn->setX(x);
        _guanbiBtn->setY(_inviteBtn->y() + h + g);
        return;
    }
    const double h = _inviteBtn->height();
    const double x = (_width - _guanbiBtn->width()) / 2;
    _inviteBtn->setX(x);
    // The same sum is used from a base of 100: with the sizes above, the two buttons stand at
    // 275.5 and 374.5.
    _inviteBtn->setY(100 + (_height - 91 - 2 * g - 3 * h) / 2);
    _guanbiBtn->setX(x);
    _guanbiBtn->setY(_inviteBtn->y() + h + g);
}

bool FriendInviteView::endedOn(engine::events::Event* event, const std::shared_ptr<components::QZButton>& button)
{
    const auto* touches = dynamic_cast<TouchEvent*>(event);
    // An event of another class or a button already dropped gives false, so the handlers need no
    // null checks of their own.
    return touches && button && touches->getTouch(button.get(), engine::events::TouchPhase::ENDED);
}

void FriendInviteView::touchMSGBtnHandler(engine::events::Event* event)
{
    if (!endedOn(event, _msgBtn)) return;
    const auto self = sharedAs<FriendInviteView>(); // closing disposes it
    // Closing sets _data to null, so the row is kept in a local for the message window opened
    // afterwards.
    const base::Value row = _data;
    closeWindow();
    if (const auto& ui = game::handlers::GameHandle::getInstance().ui()) {
        ui->showLeaveMSGWindow(components::listRender::integer(row, "serverid"),
                               components::listRender::integer(row, "playerid"),
                               components::listRender::field(row, "name"));
    }
}

void FriendInviteView::touchInviteBtnHandler(engine::events::Event* event)
{
    if (!endedOn(event, _inviteBtn)) return;
    const auto self = sharedAs<FriendInviteView>(); // closing disposes it
    // Both ids are read before closing for the same reason: afterwards the row is gone.
    const std::int32_t serverid = components::listRender::integer(_data, "serverid");
    const std::int32_t playerid = components::listRender::integer(_data, "playerid");
    const bool invite = _showInvite;
    closeWindow();
    if (invite) {
        // The window is already closed at this point; without a client no request goes out.
        if (const auto client = data::ManagerSupport::client("requestAddFriend"))
            client->modFriend()->requestAddFriend(serverid, playerid);
    } else if (const auto client = data::ManagerSupport::client("requestViewTeam")) {
        client->modArena()->requestViewTeam(serverid, playerid);
    }
}

void FriendInviteView::touchCloseBtnHandler(engine::events::Event* event)
{
    if (!dynamic_cast<TouchEvent*>(event)) return;
    const auto self = sharedAs<FriendInviteView>(); // closing disposes it
    closeWindow();
}

void FriendInviteView::dispose()
{
    // The loop goes over the addresses of the fields, so reset clears the members themselves and a
    // repeated dispose finds nothing left to remove.
    for (auto* button : {&_msgBtn, &_inviteBtn, &_guanbiBtn}) {
        if (*button) (*button)->removeFromParent(true);
        button->reset();
    }
    _data = nullptr;
    QZPopupWindow::dispose();
}

} // namespace qz::ui::displays::pk
