/*
 * Draws one row of the friend lists and answers its touches. applyData turns the row's value into
 * a FriendInfo, and createUI then drops the old parts and builds the row anew from it. The search,
 * friend and foe rows extend createUI and clear with a button of their own, whose handler acts on
 * the same record. A tap on the background goes through onTouchHandler to the virtual onTouch,
 * where each kind of row decides what opens. Without a record the row stays empty.
 */
#include "qz/ui/displays/friend/EnYuanItemRenderer.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "qz/common/ChannelLink.h"
#include "qz/common/Constants.h"
#include "qz/common/GameUIAtlases.h"
#include "qz/common/QZUtil.h"
#include "qz/common/ShellLink.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/game/handlers/UiRoot.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/ArenaProcessor.h"
#include "qz/net/client/handlers/FriendProcessor.h"
#include "qz/net/data/player/FriendRecords.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/WarDataManager.h"
#include "qz/ui/displays/friend/EnYuanPage.h"
#include "qz/ui/displays/friend/FriendInfoWindows.h"

#include <cmath>
#include <string>

namespace qz::ui::displays::friend_ {

namespace {

using engine::events::EventDispatcher;
using engine::events::TouchEvent;
using engine::events::TouchPhase;
using net::data::player::FriendInfo;
using qz::common::Constants;
using qz::common::QZUtil;

// The page a challenge's fight result returns to, and the arena page.
constexpr const char* FRIENDS_PAGE = "0109";
constexpr const char* ARENA_PAGE = "05";
constexpr const char* ICONS = "ui_icon";

// Cuts the fraction off rather than rounding: 57.9 gives 57.
std::int32_t whole(double value)
{
    return static_cast<std::int32_t>(value);
}

std::shared_ptr<engine::text::TextField> makeLabel(double width, double height, const std::string& text,
                                                   std::int32_t size, std::uint32_t colour)
{
    auto label = base::make<engine::text::TextField>(whole(width), whole(height), text, "Verdana",
                                                     QZUtil::getFontDPI(size), colour, false);
    label->setHAlign("left");
    label->setVAlign("top");
    // Labels lie over the background, which carries the tap listener; a touchable label would take
    // the touch away from it.
    label->setTouchable(false);
    return label;
}

// The touch of `event` on `button` that ended, if any.
bool endedOn(engine::events::Event* event, const std::shared_ptr<components::QZButton>& button)
{
    // A null event or one of another kind gives null here, so the answer is then false.
    const auto* touches = dynamic_cast<TouchEvent*>(event);
    return touches && button && touches->getTouch(button.get(), TouchPhase::ENDED);
}

template <class Window>
void showPopUp(const std::shared_ptr<FriendInfo>& info)
{
    common::QZPopUpManager::addPopUp(base::make<Window>(info), true);
}

} // namespace

std::int32_t EnYuanItemRenderer::nameFontSize(std::int32_t platformFlag, bool iosPlatform)
{
    // The platform flag is tested first and overrides iOS: flag 504 on iOS gives 7, flag 1 on iOS
    // gives 5, and flag 1 elsewhere gives 7.
    if (platformFlag == 4 || platformFlag == 504) return 7;
    return iosPlatform ? 5 : 7;
}

EnYuanItemRenderer::EnYuanItemRenderer() : QzListRender(false) {}

EnYuanItemRenderer::~EnYuanItemRenderer() = default;

double EnYuanItemRenderer::height() const
{
    // Before the background exists, or when there is no record to draw, the row still reports a
    // height from the default.
    return _bg ? _bg->height() : DEFAULT_HEIGHT * scaleY();
}

void EnYuanItemRenderer::applyData()
{
    // The value may hold a FriendInfo itself, which is then shared, or a plain object, which is
    // read into a new one. If that reading fails, _friendData stays null.
    _friendData = _data.asObject<FriendInfo>();
    if (!_friendData && _data.isObject()) {
        auto read = base::make<FriendInfo>();
        if (read->fromObject(_data)) _friendData = std::move(read);
    }
    // Must be set before createUI, which cuts the background and the button skins from it.
    _atlas = EnYuanPage::atlas();
    createUI();
}

template <class T>
void EnYuanItemRenderer::drop(std::shared_ptr<T>& part)
{
    // An empty pointer is passed over, so clear() can run on a row that was never built or is
    // already cleared.
    if (part) part->removeFromParent(true);
    part.reset();
}

void EnYuanItemRenderer::createUI()
{
    // clear() is virtual: on a derived row this also drops its button and extra label, so a row
    // given new data does not pile up parts.
    clear();
    if (!_friendData) return;
    const double u = Constants::uiScale();
    const double W = Constants::StageWidth;

    _bg = QZUtil::getImage("friend_item_cellSkin", _atlas, true);
    _bg->setScale(u);
    _bg->setMx(2);
    // Comes after setScale so that it replaces only the width: the row spans the stage while its
    // height keeps the interface scale.
    _bg->setWidth(W);
    addChild(_bg);

    const std::int32_t nameSize = nameFontSize(qz::common::ShellLink::current().platformFlag(),
                                               qz::common::ChannelLink::current().isIOSPlatform());
    _tfName = makeLabel(0.5 * W, QZUtil::numberDPITransPC(20), _friendData->name.value_or(""), nameSize, 0x333333);
    _tfName->setMx(26);
    _tfName->setY(30 * u);
    addChild(_tfName);

    // The interface root's icon atlas, or the atlas of that name before the root has it.
    const auto& icons = qz::common::GameUIAtlases::inst().atlas_icon;
    _levelIcon = QZUtil::getImage("icon_level", icons ? QZUtil::AtlasArg(icons) : QZUtil::AtlasArg(std::string(ICONS)));
    _levelIcon->setWidth(_levelIcon->width() * Constants::RationScreenMax);
    _levelIcon->setHeight(_levelIcon->height() * Constants::RationScreenMax);
    _levelIcon->setX(_tfName->x() + 240 * u);
    // Centred on the background, then raised by half of 5 units: with a background 100 high, an
    // icon 40 high and a scale of 1, y is (100 - 40 - 5) / 2 = 27.5. The icon's height must be
    // final by now.
    _levelIcon->setY((_bg->height() - _levelIcon->height() - 5 * u) / 2);
    addChild(_levelIcon);

    _tfLevel = makeLabel(QZUtil::numberDPITransPC(40), QZUtil::numberDPITransPC(20), std::to_string(_friendData->level),
                         7, 0x5C442A);
    _tfLevel->setX(_levelIcon->x() + _levelIcon->width());
    _tfLevel->setY(_levelIcon->y() + 7 * u);
    addChild(_tfLevel);

    if (_flatten) flatten();
    // Listens on the background rather than the whole row, so a touch on a derived row's button is
    // not also a tap on the row. The background is made anew at each build, and so is this
    // listener.
    _bg->addEventListener(TouchEvent::TOUCH, EventDispatcher::Listener(this, &EnYuanItemRenderer::onTouchHandler));
}

std::shared_ptr<components::QZButton> EnYuanItemRenderer::makeButton(const char* upSkin, const char* downSkin)
{
    const double u = Constants::uiScale();
    auto button = base::make<components::QZButton>();
    // An empty name leaves that state without a skin; the foe row passes one for types it has no
    // button picture for.
    if (*upSkin) button->setDefaultSkin(QZUtil::getImage(upSkin, _atlas));
    if (*downSkin) button->setDownSkin(QZUtil::getImage(downSkin, _atlas));
    addChild(button);
    // Lays the button out now, because the placement below reads its width and height. With a
    // background 640 wide, a button 100 wide and a scale of 1, x is 640 - 100 - 24 = 516.
    button->validate();
    const double bgWidth = _bg ? _bg->width() : 0;
    const double bgHeight = _bg ? _bg->height() : 0;
    button->setX(bgWidth - button->width() - 24 * u);
    button->setY((bgHeight - button->height() - 5 * u) / 2);
    return button;
}

void EnYuanItemRenderer::onTouchHandler(engine::events::Event* event)
{
    auto* touches = dynamic_cast<TouchEvent*>(event);
    if (!touches || !_bg) return;
    const auto touch = touches->getTouch(_bg.get());
    if (!touch) return;
    if (touch->phase() == TouchPhase::BEGAN) {
        // The id ties the end of a touch to its beginning, so a second finger lifted meanwhile
        // does not count as the tap.
        touchPointID = touch->id();
        _touchBeginPoint = base::Point(touch->globalX(), touch->globalY());
    } else if (touch->phase() == TouchPhase::ENDED && touchPointID == touch->id()) {
        touchPointID = -1;
        // Only sideways travel is measured against TAP_SLOP. The begin point is used up by the
        // tap, and a new one is set when the next touch begins.
        if (_touchBeginPoint && std::abs(_touchBeginPoint->x - touch->globalX()) < TAP_SLOP) {
            touches->stopPropagation();
            _touchBeginPoint.reset();
            // Keeps the row alive until the handler returns, even if what onTouch opens makes the
            // list let go of it.
            const auto self = sharedAs<EnYuanItemRenderer>();
            onTouch(touches);
        }
    }
}

void EnYuanItemRenderer::onTouch(engine::events::TouchEvent*)
{
    showPopUp<AttentionInfoWindow>(_friendData);
}

void EnYuanItemRenderer::clear()
{
    // Drops only the drawn parts; _friendData and _atlas must survive, since createUI clears first
    // and then reads both.
    drop(_bg);
    drop(_tfName);
    drop(_levelIcon);
    drop(_tfLevel);
}

void EnYuanItemRenderer::dispose()
{
    // Through the virtual call the derived rows' parts go too, and all before the atlas reference
    // they were drawn from is released.
    clear();
    _atlas.reset();
    QzListRender::dispose();
}

// --- search results ------------------------------------------------------------------------

void AddFriendItemRenderer::createUI()
{
    // The base goes first: it clears the previous button and makes the background that makeButton
    // places the new one against. It returns early without a record, hence the second test.
    EnYuanItemRenderer::createUI();
    if (!_friendData) return;
    _inviteBtn = makeButton("btn_yaoqing_upSkin", "btn_yaoqing_downSkin");
    _inviteBtn->addEventListener(TouchEvent::TOUCH,
                                 EventDispatcher::Listener(this, &AddFriendItemRenderer::touchHandler));
    // The base may have flattened the row before the button was added, so it is done again with
    // the button in place.
    flatten();
}

void AddFriendItemRenderer::clear()
{
    EnYuanItemRenderer::clear();
    drop(_inviteBtn);
}

void AddFriendItemRenderer::touchHandler(engine::events::Event* event)
{
    if (!endedOn(event, _inviteBtn) || !_friendData) return;
    // Hidden and cut off before the request goes out, so one build of the row sends at most one
    // invitation.
    _inviteBtn->setVisible(false);
    // A Listener made from the same object and method as in createUI stands for the one added
    // there.
    _inviteBtn->removeEventListener(TouchEvent::TOUCH,
                                    EventDispatcher::Listener(this, &AddFriendItemRenderer::touchHandler));
    if (auto* client = data::ManagerSupport::client("requestAddFriend"))
        client->modFriend()->requestAddFriend(_friendData->server_id, _friendData->player_id);
    // Redraws the flattened row without the hidden button.
    flatten();
}

// Overrides the base with nothing: a tap on a search result opens no window, and only the button
// acts.
void AddFriendItemRenderer::onTouch(engine::events::TouchEvent*) {}

// --- friends -------------------------------------------------------------------------------

void FriendItemRenderer::createUI()
{
    EnYuanItemRenderer::createUI();
    if (!_friendData) return;
    _msgBtn = makeButton("btn_liuyan_upSkin", "btn_liuyan_downSkin");
    _msgBtn->addEventListener(TouchEvent::TOUCH, EventDispatcher::Listener(this, &FriendItemRenderer::clickMsgHandler));
    flatten();
}

void FriendItemRenderer::clear()
{
    EnYuanItemRenderer::clear();
    drop(_msgBtn);
}

void FriendItemRenderer::clickMsgHandler(engine::events::Event* event)
{
    // Acts only on a touch that ended on the button. A player is named by server id and player id
    // together, and a missing name is passed on as an empty string.
    if (!endedOn(event, _msgBtn) || !_friendData) return;
    if (const auto& ui = game::handlers::GameHandle::getInstance().ui())
        ui->showLeaveMSGWindow(_friendData->server_id, _friendData->player_id, _friendData->name.value_or(""));
}

void FriendItemRenderer::onTouch(engine::events::TouchEvent*)
{
    showPopUp<FriendInfoWindow>(_friendData);
}

// --- foes ----------------------------------------------------------------------------------

void EnemyItemRenderer::createUI()
{
    EnYuanItemRenderer::createUI();
    if (!_friendData) return;
    const double u = Constants::uiScale();
    // The type picks the label, both skins and what the button does. A type other than OTHER and
    // ARENA gets an empty label and a button without skins, whose touch does nothing.
    const std::int32_t type = _friendData->type;
    _textType = makeLabel(0.3 * Constants::StageWidth, QZUtil::getFontDPI(20),
                          type == FriendInfo::OTHER   ? EVENT_FOE
                          : type == FriendInfo::ARENA ? ARENA_FOE
                                                      : "",
                          7, 0x964432);
    // Placed from the base row's level and name labels, which exist only once the base has built a
    // row with a record.
    _textType->setX(_tfLevel->x() + 50 * u);
    _textType->setY(_tfName->y());
    addChild(_textType);

    const char* up = type == FriendInfo::OTHER   ? "qz_ui_btn_pk_reattack"
                     : type == FriendInfo::ARENA ? "btn_jingji_upSkin"
                                                 : "";
    const char* down = type == FriendInfo::OTHER   ? "qz_ui_btn_pk_reattack1"
                       : type == FriendInfo::ARENA ? "btn_jingji_downSkin"
                                                   : "";
    _pkBtn = makeButton(up, down);
    _pkBtn->addEventListener(TouchEvent::TOUCH, EventDispatcher::Listener(this, &EnemyItemRenderer::touchPkBtnHandler));
    flatten();
}

void EnemyItemRenderer::clear()
{
    EnYuanItemRenderer::clear();
    drop(_pkBtn);
    drop(_textType);
}

void EnemyItemRenderer::touchPkBtnHandler(engine::events::Event* event)
{
    if (!endedOn(event, _pkBtn) || !_friendData) return;
    if (_friendData->type == FriendInfo::OTHER) {
        // Set before the request is sent, so the way back to the friends page is known by the time
        // a result can arrive.
        if (auto* war = data::manager<data::WarDataManager>()) war->fightFromPage = FRIENDS_PAGE;
        if (auto* client = data::ManagerSupport::client("requestFight"))
            client->modArena()->requestFight(_friendData->server_id, _friendData->player_id);
    } else if (_friendData->type == FriendInfo::ARENA) {
        // No fight is requested for an arena foe; the button only leads to the arena page.
        data::ManagerSupport::swapPage(ARENA_PAGE);
    }
}

void EnemyItemRenderer::onTouch(engine::events::TouchEvent*)
{
    showPopUp<EnemyInfoWindow>(_friendData);
}

} // namespace qz::ui::displays::friend_
