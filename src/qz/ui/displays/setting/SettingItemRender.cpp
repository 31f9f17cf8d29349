/*
 * Builds one settings row from a type string and turns touches on it into a stored sound change or
 * a call back to the page. The type is looked up in a constant table, which gives the label and
 * decides whether the two switch buttons are made. A touch on the background is followed from
 * begin to end through touchPointID and _touchBeginPoint, while the buttons swap their visibility
 * and flip the setting. GetTypes is separate from the rows themselves: it only chooses which types
 * the page should build.
 */
#include "qz/ui/displays/setting/SettingItemRender.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "qz/common/ChannelLink.h"
#include "qz/common/Constants.h"
#include "qz/common/QZGameSetting.h"
#include "qz/common/QZUtil.h"
#include "qz/common/ShellLink.h"
#include "qz/common/SwitchConfig.h"
#include "qz/ui/common/QZCommonUI.h"
#include "qz/ui/components/CellPictures.h"
#include "qz/ui/components/QZButton.h"

#include <array>
#include <cmath>
#include <utility>

namespace qz::ui::displays::setting {

namespace {

using engine::events::EventDispatcher;
using engine::events::TouchEvent;
using engine::events::TouchPhase;
using qz::common::Constants;
using qz::common::QZGameSetting;
using qz::common::QZUtil;
using Action = SettingAction;

// Sideways travel, in stage pixels, beyond which a touch is no tap.
constexpr double TAP_SLOP = 10;

// A row type has to be here to get a label and an action, and in GetTypes to be shown. Only the
// first two are switches; soundOn and switchSetting treat a switch that is not TYPE_BGM as the
// click sound, so a third one needs a branch in both.
constexpr std::array<SettingItem, 11> kItems = {{
    {SettingItemRender::TYPE_BGM, "音乐", true, Action::None},
    {SettingItemRender::TYPE_SOUND, "游戏音效", true, Action::None},
    {SettingItemRender::TYPE_SYSTEM_NOTICE, "游戏公告", false, Action::Notice},
    {SettingItemRender::TYPE_HELP, "帮助", false, Action::Help},
    {SettingItemRender::TYPE_FEEDBACK, "意见反馈", false, Action::Feedback},
    {SettingItemRender::TYPE_INVPRIZE_KEY, "邀请码", false, Action::InvitationCode},
    {SettingItemRender::TYPE_CD_KEY, "礼包兑换码", false, Action::GiftCode},
    {SettingItemRender::TYPE_USER_CENTER, "用户中心", false, Action::UserCenter},
    {SettingItemRender::TYPE_SWITCH_ACCOUNT, "切换账号", false, Action::SwitchAccount},
    {SettingItemRender::TYPE_BBS, "玩家论坛", false, Action::Forum},
    {SettingItemRender::TYPE_CHANGE_PASSWORD, "修改密码与绑定邮箱", false, Action::ChangePassword},
}};

// Whether the sound of a switch row is on.
bool soundOn(std::string_view type)
{
    // The music is stored as muted and the click sound as open, so only the music's value is
    // negated: bgm_mute() true means the switch shows off.
    auto& setting = QZGameSetting::getInstance();
    return type == SettingItemRender::TYPE_BGM ? !setting.bgm_mute() : setting.clickSoundOpen();
}

} // namespace

SettingItemRender::SettingItemRender(std::string type, std::shared_ptr<engine::textures::TextureAtlas> atlas)
    : _type(std::move(type)), _atlas(std::move(atlas))
{
    createUI();
}

SettingItemRender::~SettingItemRender() = default;

std::span<const SettingItem> SettingItemRender::items()
{
    return kItems;
}

// Compares the text of the types, not their addresses. The result points into the constant table,
// so it stays valid for the whole run and has no owner.
const SettingItem* SettingItemRender::itemOf(std::string_view type)
{
    for (const SettingItem& item : kItems) {
        if (item.type == type) return &item;
    }
    return nullptr;
}

// Works the list out anew on each call. On flag 1003 with the three switches off and an adapter
// that wants only the user centre menu, it gives the four fixed rows, then userCenter and
// changePassword: six rows.
std::vector<std::string> SettingItemRender::GetTypes()
{
    const auto& switches = qz::common::SwitchConfig::values();
    const std::int32_t flag = qz::common::ShellLink::current().platformFlag();
    const auto& channel = qz::common::ChannelLink::current();
    std::vector<std::string> types{TYPE_BGM, TYPE_SOUND, TYPE_SYSTEM_NOTICE, TYPE_HELP};
    if (switches.openFeedback) types.emplace_back(TYPE_FEEDBACK);
    if (switches.openInvPrizeKeyShow) types.emplace_back(TYPE_INVPRIZE_KEY);
    if (flag != APP_STORE_FLAG || switches.openCDKeyShow) types.emplace_back(TYPE_CD_KEY);
    // The menu questions are put to the channel only when it has an adapter. Without one, the user
    // centre and account switch rows are both listed, and the forum and password rows are not.
    if (channel.hasAdapter()) {
        if (channel.needUserCenterMenu()) types.emplace_back(TYPE_USER_CENTER);
        if (channel.needSwitchAccountMenu()) types.emplace_back(TYPE_SWITCH_ACCOUNT);
        if (channel.needBBSMenu()) types.emplace_back(TYPE_BBS);
        if (flag == APP_STORE_FLAG) types.emplace_back(TYPE_CHANGE_PASSWORD);
    } else {
        types.emplace_back(TYPE_USER_CENTER);
        types.emplace_back(TYPE_SWITCH_ACCOUNT);
    }
    return types;
}

std::vector<std::string> SettingItemRender::makeLayerNames() const
{
    return {LAYER_BG, LAYER_BTN, LAYER_TEXT};
}

void SettingItemRender::createUI()
{
    const double s = Constants::uiScale();
    _bg = QZUtil::getImage("item_bg", _atlas, true);
    _bg->setScale(s);
    // Comes after setScale, which would otherwise overwrite the width. At scale 2 on a stage 960
    // wide the row becomes 960 - 40 = 920.
    _bg->setWidth(Constants::StageWidth - 20 * s);
    // The page centres and stacks the rows by these two sizes, so they are taken from the
    // background once it has its final size.
    _renderWidth = _bg->width();
    _renderHeight = _bg->height();
    _bg->addEventListener(TouchEvent::TOUCH, EventDispatcher::Listener(this, &SettingItemRender::onTouchBg));
    addChildToLayer(_bg, LAYER_BG);

    const SettingItem* item = itemOf(_type);
    // A type missing from the table still makes a row, with an empty label and no switch.
    _text = base::make<engine::text::TextField>(std::int32_t(s * 500), std::int32_t(_renderHeight - 5 * s),
                                                item ? item->label : std::string_view(), "Verdana",
                                                QZUtil::getFontDPI(9), 0x333333, false);
    _text->setMx(80);
    _text->setHAlign("left");
    _text->setVAlign("center");
    addChildToLayer(_text, LAYER_TEXT);

    // Other rows end here with both buttons null, which is why the trigger handlers and dispose
    // test them.
    if (!item || !item->isSwitch) return;
    const bool on = soundOn(_type);
    _btnOpen = ui::common::QZCommonUI::getButton(_atlas, "btn_open_upSkin", "btn_open_downSkin");
    _btnOff = ui::common::QZCommonUI::getButton(_atlas, "btn_close_upSkin", "btn_close_downSkin");
    for (const auto& button : {_btnOpen, _btnOff}) {
        button->setMx(433);
        button->setMy(15);
        addChildToLayer(button, LAYER_BTN);
    }
    // The two buttons lie on the same spot, so exactly one may be visible at a time. The stored
    // setting is read only here; later presses swap the pair without reading it again.
    _btnOpen->setVisible(on);
    _btnOff->setVisible(!on);
    _btnOpen->addEventListener(engine::events::Event::TRIGGERED,
                               EventDispatcher::Listener(this, &SettingItemRender::onTriggerBtnOpen));
    _btnOff->addEventListener(engine::events::Event::TRIGGERED,
                              EventDispatcher::Listener(this, &SettingItemRender::onTriggerBtnOff));
}

// Flips the stored value instead of setting it, so it must run exactly once per press to stay in
// step with the visible button. Only the switch buttons lead here, so the else branch means the
// click sound.
void SettingItemRender::switchSetting()
{
    auto& setting = QZGameSetting::getInstance();
    if (_type == TYPE_BGM)
        setting.switchBGMMute();
    else
        setting.switchClickSoundOpen();
}

// This button shows while the sound is on, so pressing it turns the sound off; onTriggerBtnOff is
// the mirror image.
void SettingItemRender::onTriggerBtnOpen(engine::events::Event*)
{
    if (!_btnOpen || !_btnOff) return;
    _btnOpen->setVisible(false);
    _btnOff->setVisible(true);
    switchSetting();
}

void SettingItemRender::onTriggerBtnOff(engine::events::Event*)
{
    if (!_btnOpen || !_btnOff) return;
    _btnOpen->setVisible(true);
    _btnOff->setVisible(false);
    switchSetting();
}

// Follows one touch. Begun at x 100, moved to 108 and ended at 106, it is a tap. Moved to 115 it
// is dropped at once, and coming back to 102 does not revive it. At exactly 10 pixels the move is
// tolerated, but an end there is no tap.
void SettingItemRender::onTouchBg(engine::events::Event* event)
{
    auto* touchEvent = dynamic_cast<TouchEvent*>(event);
    if (!touchFun || !touchEvent || !_bg) return;
    const auto touch = touchEvent->getTouch(_bg.get());
    if (!touch) return;
    const double x = touch->globalX();
    if (touch->phase() == TouchPhase::BEGAN) {
        touchPointID = touch->id();
        _touchBeginPoint = base::Point(x, touch->globalY());
    } else if (touch->phase() == TouchPhase::MOVED) {
        if (_touchBeginPoint && std::abs(x - _touchBeginPoint->x) > TAP_SLOP) {
            // With the id back at -1 and the start point gone, the end of this touch no longer
            // matches and calls nothing.
            touchPointID = -1;
            _touchBeginPoint.reset();
        }
    } else if (touch->phase() == TouchPhase::ENDED && touch->id() == touchPointID) {
        touchPointID = -1;
        if (_touchBeginPoint && std::abs(x - _touchBeginPoint->x) < TAP_SLOP) {
            // The event is stopped and the start point cleared before the call, so no row state is
            // left to settle once the page has acted.
            touchEvent->stopPropagation();
            _touchBeginPoint.reset();
            const TouchFunction call = touchFun; // the call may dispose the row
            call(_type);
        }
    }
}

// The callback goes first, so a touch arriving from here on is ignored by onTouchBg. Each listener
// is removed with the same object and method it was added with, and before its target is released.
// Rows without a switch skip the button parts.
void SettingItemRender::dispose()
{
    touchFun = nullptr;
    if (_bg)
        _bg->removeEventListener(TouchEvent::TOUCH, EventDispatcher::Listener(this, &SettingItemRender::onTouchBg));
    if (_btnOpen)
        _btnOpen->removeEventListener(engine::events::Event::TRIGGERED,
                                      EventDispatcher::Listener(this, &SettingItemRender::onTriggerBtnOpen));
    if (_btnOff)
        _btnOff->removeEventListener(engine::events::Event::TRIGGERED,
                                     EventDispatcher::Listener(this, &SettingItemRender::onTriggerBtnOff));
    components::cellPictures::release(_bg);
    components::cellPictures::release(_text);
    components::cellPictures::release(_btnOpen);
    components::cellPictures::release(_btnOff);
    _atlas.reset();
    LayerElementBase::dispose();
}

} // namespace qz::ui::displays::setting
