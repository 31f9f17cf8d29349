/*
 * Draws one mail as a list row and answers its buttons. applyData takes the record and createUI
 * rebuilds the row from two tables: look gives the text and controls for a type and status,
 * buttonOf the skins and handler of a button. The handlers then alter the built row in place and
 * send their request if a client is available. The row is flattened after building, so a handler
 * that changes what is visible must flatten it again.
 */
#include "qz/ui/displays/mail/MailItemRender2.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/game/handlers/UiRoot.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/ArenaProcessor.h"
#include "qz/net/client/handlers/FriendProcessor.h"
#include "qz/net/client/handlers/MailProcessor.h"
#include "qz/net/data/mail/MailRecords.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/WarDataManager.h"
#include "qz/ui/fonts/FontSize.h"

#include <algorithm>
#include <array>
#include <utility>

namespace qz::ui::displays::mail {

namespace {

using engine::events::EventDispatcher;
using net::data::mail::MailType;
using qz::common::Constants;
using qz::common::QZUtil;
using Button = MailItemRender2::Button;

// The page the arena notices open, and the page a counter-attack's result returns to.
constexpr const char* ARENA_PAGE = "05";
constexpr const char* MAIL_PAGE = "0107";

constexpr const char* ARENA_WON = "对方在竞技场中挑战本队伍，队员们齐心协力，将对方击败。";
// Left open at the end: look appends the mail's content and the full stop.
constexpr const char* ARENA_FELL = "对方在竞技场中挑战本队伍，队员们被对方击败，排名滑落至";
constexpr const char* ARENA_KEPT = "对方在竞技场中挑战本队伍，队员们被对方击败，排名保持不变。";
// Ends with an opening quotation mark, and both endings below begin with the closing one, so the
// content lands between the quotes.
constexpr const char* RAID = "对方偷袭了本队伍，想抢夺本队伍的“";
constexpr const char* RAID_REPELLED = "”忍术残卷，队员奋力反抗，击退对手。";
constexpr const char* RAID_TAKEN = "”忍术残卷，队员奋力反抗，奈何不敌对手残卷被对方抢走。";
constexpr const char* FRIEND_ASKS = "队长想加你为好友，与你共闯忍者世界。";

// Cuts off fractions and never returns less than 1, so a text field always gets a usable size:
// 12.9 gives 12, 0.4 gives 1 and -5 gives 1. The differences passed in by createUI can go below
// zero on a low background.
std::int32_t px(double value)
{
    return std::max(1, static_cast<std::int32_t>(value));
}

} // namespace

MailItemRender2::Look MailItemRender2::look(const net::data::mail::MailItem& mail)
{
    // Content and name are optional; a missing one becomes empty text, so the fixed parts of a
    // sentence still appear.
    const std::string content = mail.content.value_or("");
    const std::string name = mail.name.value_or("");
    Look out;
    const auto shows = [&out](std::string body, Button button) {
        out.body = std::move(body);
        out.button = button;
    };
    // For example, a FIGHT_ARENA mail with status 1 and content "12" gets the ARENA_FELL text
    // ending in "12。" and the Arena button, while status 0 gets a text and no button.
    switch (mail.type) {
    case MailType::FIGHT_ARENA:
        if (mail.status == 0)
            out.body = ARENA_WON;
        else if (mail.status == 1)
            shows(ARENA_FELL + content + "。", Button::Arena);
        else if (mail.status == 2)
            shows(ARENA_KEPT, Button::Arena);
        break;
    case MailType::FIGHT_OTHER:
        // Every status other than 0 reads as a lost raid, but only status 1 offers the
        // counter-attack.
        if (mail.status == 0)
            out.body = RAID + content + RAID_REPELLED;
        else
            shows(RAID + content + RAID_TAKEN, mail.status == 1 ? Button::FanJi : Button::None);
        break;
    case MailType::FRIEND: shows(content, Button::Message); break;
    case MailType::SYSTEM:
        out.body = content;
        // Status 1 and 2 exclude each other: a prize still open has the button, a claimed one the
        // label. Any other status shows the content alone.
        if (mail.status == 1) out.button = Button::Claim;
        if (mail.status == 2) out.label = CLAIMED, out.hasLabel = true;
        break;
    case MailType::FRIEND_REQUEST:
        out.body = name + FRIEND_ASKS;
        // Set for every status. An open request does not use it, since createUI builds that row's
        // label itself; a status above 2 gets a label with empty text.
        out.hasLabel = true;
        if (mail.status == 0)
            out.request = true;
        else if (mail.status == 1)
            out.button = Button::Message, out.label = AGREED;
        else if (mail.status == 2)
            out.button = Button::Message, out.label = REJECTED;
        break;
    default: break;
    }
    return out;
}

const MailItemRender2::ButtonLook& MailItemRender2::buttonOf(Button button)
{
    // Indexed by the numeric value of Button, so the rows must stay in the order of the enum, and
    // a new button needs its row at the same position. The first row stands for None and has no
    // handler.
    static const std::array<ButtonLook, 7> table{{
        {"", "", nullptr},
        {"btn_jinji_upSkin", "btn_jinji_downSkin", &MailItemRender2::onJinJiHandler},
        {"btn_fanji_upSkin", "btn_fanji_downSkin", &MailItemRender2::onFanJiHandler},
        {"btn_msg_upSkin", "btn_msg_downSkin", &MailItemRender2::onLiuYanHandler},
        {"btn_get", "btn_get1", &MailItemRender2::onClaimTriggered},
        {"btn_reject_upSkin", "btn_reject_downSkin", &MailItemRender2::onRejectHandler},
        {"btn_agree_upSkin", "btn_agree_downSkin", &MailItemRender2::onAgreeHandler},
    }};
    return table[static_cast<std::size_t>(button)];
}

MailItemRender2::MailItemRender2() : QzListRender(false) {}

MailItemRender2::~MailItemRender2() = default;

double MailItemRender2::height() const
{
    // Before the first build and after clear there is no background to measure, so a fixed height,
    // scaled like the row, is reported.
    return _bg ? _bg->height() : 236 * scaleY();
}

void MailItemRender2::applyData()
{
    // Both fields must be set before createUI, which reads the mail for the texts and the atlas
    // for the skins.
    _mailItem = _data.get("mailItem").asObject<net::data::mail::MailItem>();
    _atlas = _data.get("atlas").asObject<engine::textures::TextureAtlas>();
    createUI();
}

std::shared_ptr<engine::text::TextField> MailItemRender2::makeLabel()
{
    auto label = base::make<engine::text::TextField>(px(QZUtil::numberDPITransPC(60)), px(QZUtil::numberDPITransPC(20)),
                                                     "", "Verdana", fonts::FontSize::NORMAL(), 0x000000, false);
    label->setHAlign("left");
    label->setVAlign("top");
    label->setTouchable(false);
    label->setMx(405);
    label->setMy(145);
    addChild(label);
    return label;
}

void MailItemRender2::createUI()
{
    // Clearing comes before the check, so a row that is given no mail ends up empty instead of
    // keeping the previous one.
    clear();
    if (!_mailItem) return;
    const double u = Constants::uiScale();
    const double r = Constants::RationScreenHeight;
    const double W = Constants::StageWidth;

    _bg = QZUtil::getImage("item_bg", _atlas);
    // The scale goes first because it would overwrite the width. setWidth then stretches the
    // picture across the stage, and the height read further down still follows u. Being added
    // first, the background lies under everything else.
    _bg->setScale(u);
    _bg->setWidth(W);
    addChild(_bg);

    const Look shown = look(*_mailItem);
    if (shown.request) {
        // The label and the message button are built now but hidden; answering the request only
        // has to reveal them in updateFriendStatus, without a rebuild. btnKind_ describes `_btn`
        // alone, here the reject button.
        _label = makeLabel();
        _label->setVisible(false);
        _btn = createBtn(Button::Reject);
        btnKind_ = Button::Reject;
        _btn2 = createBtn(Button::Agree);
        _btn3 = createBtn(Button::Message);
        _btn3->setVisible(false);
        _btn3->setTouchable(false);
        _btn3->setMx(490);
        _btn3->setMy(120);
    } else {
        if (shown.hasLabel) {
            _label = makeLabel();
            _label->setText(shown.label);
        }
        if (shown.button != Button::None) {
            _btn = createBtn(shown.button);
            btnKind_ = shown.button;
        }
    }

    const double bgHeight = _bg->height();
    // The name takes the first line and the body starts on the second, even when the name is
    // empty. With bgHeight 236 and r 1 this field is 200 high and the time field below 63.
    _tfText = base::make<engine::text::TextField>(px(0.9 * W), px(bgHeight - 36 * r),
                                                  _mailItem->name.value_or("") + "\n" + shown.body, "Verdana",
                                                  fonts::FontSize::NORMAL(), 0x5C442A, false);
    _tfText->setHAlign("left");
    _tfText->setVAlign("top");
    _tfText->setTouchable(false);
    _tfText->setMx(30);
    _tfText->setMy(0.1 * bgHeight);
    addChild(_tfText);

    _tfTime = base::make<engine::text::TextField>(px(0.9 * W), px(bgHeight - 173 * r),
                                                  QZUtil::getPopularFormatTimeString(_mailItem->time), "Verdana",
                                                  fonts::FontSize::LITTLE_SMALL(), 0x000000, false);
    _tfTime->setHAlign("left");
    _tfTime->setVAlign("top");
    _tfTime->setTouchable(false);
    _tfTime->setX(_tfText->x());
    _tfTime->setMy(148);
    addChild(_tfTime);

    // createBtn leaves a button untouchable, so the buttons in use are switched on here. `_btn3`
    // is left out and stays off until the request is answered.
    if (_btn) {
        _btn->setTouchable(true);
        _btn->setMx(490);
        _btn->setMy(110);
    }
    if (_btn2) {
        _btn2->setTouchable(true);
        // Placed from the left edge of `_btn`, which must therefore have its position already.
        // With `_btn` at 490, this button 100 wide and u at 1, x is 385. `_btn2` exists only for
        // an open request, where `_btn` is built too, so `_btn` needs no check.
        _btn2->setX(_btn->x() - _btn->width() - 5 * u);
        _btn2->setY(_btn->y());
    }
    flatten();
}

std::shared_ptr<components::QZButton> MailItemRender2::createBtn(const std::string& upSkin, const std::string& downSkin,
                                                                 Handler handler)
{
    auto button = base::make<components::QZButton>();
    button->setDefaultSkin(QZUtil::getImage(upSkin, _atlas));
    button->setDownSkin(QZUtil::getImage(downSkin, _atlas));
    button->setTouchable(false);
    addChild(button);
    // Button::None has a null handler in the table, and no listener is added for it.
    if (handler) button->addEventListener(engine::events::Event::TRIGGERED, EventDispatcher::Listener(this, handler));
    return button;
}

std::shared_ptr<components::QZButton> MailItemRender2::createBtn(Button button)
{
    const ButtonLook& shown = buttonOf(button);
    return createBtn(shown.up, shown.down, shown.handler);
}

// Hides without removing: the button object and btnKind_ stay until the next clear. A null button
// is accepted because not every row has one.
void MailItemRender2::hideButton(const std::shared_ptr<components::QZButton>& button)
{
    if (!button) return;
    button->setVisible(false);
    button->setTouchable(false);
}

void MailItemRender2::onJinJiHandler(engine::events::Event*)
{
    data::ManagerSupport::swapPage(ARENA_PAGE);
    hideButton(_btn);
    flatten();
}

void MailItemRender2::onFanJiHandler(engine::events::Event*)
{
    if (!_mailItem) return;
    // The return page is noted before the request goes out, so it is in place when the fight's
    // result arrives. If the manager or the client is missing, that step is skipped and the button
    // still hides.
    if (auto* war = data::manager<data::WarDataManager>()) war->fightFromPage = MAIL_PAGE;
    if (auto* client = data::ManagerSupport::client("requestFight"))
        client->modArena()->requestFight(_mailItem->serverid, _mailItem->playerid);
    hideButton(_btn);
    flatten();
}

// Serves friend mails and answered requests alike, through `_btn` or `_btn3`. Nothing in the row
// changes, so the button stays usable and no flatten is needed.
void MailItemRender2::onLiuYanHandler(engine::events::Event*)
{
    if (!_mailItem) return;
    if (const auto& ui = game::handlers::GameHandle::getInstance().ui())
        ui->showLeaveMSGWindow(_mailItem->serverid, _mailItem->playerid, _mailItem->name.value_or(""));
}

// Adapts the listener signature to onShowPrizeInfoHandler, which takes no event and can also be
// called directly.
void MailItemRender2::onClaimTriggered(engine::events::Event*)
{
    onShowPrizeInfoHandler();
}

void MailItemRender2::onShowPrizeInfoHandler()
{
    if (!_mailItem) return;
    // Stays up after this method returns; MailPage::onPrize takes it down when the prize arrives.
    common::Loading::showLoading(10, "");
    // A mail with an open prize is built without a label, so the first claim has to create one.
    if (!_label) _label = makeLabel();
    _label->setText(CLAIMED);
    _label->setVisible(true);
    hideButton(_btn);
    flatten();
    _mailItem->status = 2;
    if (auto* client = data::ManagerSupport::client("requestQueryPrize"))
        client->modMail()->requestQueryPrize(_mailItem->serverid, _mailItem->playerid);
}

void MailItemRender2::onAgreeHandler(engine::events::Event*)
{
    if (!_mailItem) return;
    // The text is set while the label is still hidden; updateFriendStatus then shows it and
    // flattens, so it has to come first. The status written below is the one look maps to the same
    // label: 1 for AGREED, 2 for REJECTED.
    if (_label) _label->setText(AGREED);
    updateFriendStatus();
    _mailItem->status = 1;
    if (auto* client = data::ManagerSupport::client("requestAddFriendConfirm"))
        client->modFriend()->requestAddFriendConfirm(_mailItem->serverid, _mailItem->playerid);
}

void MailItemRender2::onRejectHandler(engine::events::Event*)
{
    if (!_mailItem) return;
    if (_label) _label->setText(REJECTED);
    updateFriendStatus();
    _mailItem->status = 2;
    if (auto* client = data::ManagerSupport::client("requestAddFriendReject"))
        client->modFriend()->requestAddFriendReject(_mailItem->serverid, _mailItem->playerid);
}

// Swaps the two answer buttons for the message button and reveals the label, the same for both
// answers. The single flatten at the end takes in all of these changes.
void MailItemRender2::updateFriendStatus()
{
    if (_label) _label->setVisible(true);
    hideButton(_btn);
    hideButton(_btn2);
    if (_btn3) {
        _btn3->setVisible(true);
        _btn3->setTouchable(true);
    }
    flatten();
}

void MailItemRender2::clear()
{
    // Takes the member by reference, so it becomes null as well as leaving the display list. The
    // null checks in createUI, height and the handlers rely on that.
    const auto drop = [](auto& part) {
        if (part) part->removeFromParent(true);
        part.reset();
    };
    drop(_bg);
    drop(_tfText);
    drop(_tfTime);
    drop(_btn);
    drop(_btn2);
    drop(_btn3);
    drop(_label);
    btnKind_ = Button::None;
}

void MailItemRender2::dispose()
{
    // The parts go first, then the mail and the atlas, and the base class last. With the mail
    // gone, handlers that test it return at once.
    clear();
    _mailItem.reset();
    _atlas.reset();
    QzListRender::dispose();
}

} // namespace qz::ui::displays::mail
