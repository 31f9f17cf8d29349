/*
 * Draws one server entry and turns a completed tap on it into a switch to that server. The
 * constructor stacks the button, the name and one badge from the entry's flags. touchBtnHandler
 * carries a touch from BEGAN to ENDED through _touchPosId and _beginPoint. Once the tap is
 * accepted, it copies the entry's addresses into the global Constants, and only then asks the game
 * client to enter, so the request finds the new server in place.
 */
#include "qz/ui/displays/login/ChannelButton.h"

#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "qz/common/ChannelLink.h"
#include "qz/common/Constants.h"
#include "qz/common/LocalParamStore.h"
#include "qz/common/LocalParams.h"
#include "qz/common/QZUtil.h"
#include "qz/common/ShellLink.h"
#include "qz/game/GameClient.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/ui/common/QZCommonUI.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/fonts/FontSize.h"

#include <cmath>

namespace qz::ui::displays::login {

namespace {

using qz::common::Constants;
using Listener = engine::events::EventDispatcher::Listener;

// A flag counts when the entry has it and it is truthy.
bool flagged(const base::Value& entry, std::string_view name)
{
    // The name is looked up only in an object that has it, so a missing flag simply reads as
    // false.
    return entry.isObject() && entry.has(name) && entry.get(name).toBool();
}

} // namespace

ChannelButton::ChannelButton(const base::Value& data, const std::shared_ptr<engine::textures::TextureAtlas>& atlas)
    : _data(data)
{
    const double u = Constants::uiScale();
    // "server" and the server's number, for whoever picks a server as a player does (the end-to-end runs).
    setName("server" + _data.get("channel").toString());
    button_ = ui::common::QZCommonUI::getButton(atlas, "chanel_upSkin", "chanel_downSkin", "", "");
    button_->addEventListener(engine::events::TouchEvent::TOUCH, Listener(this, &ChannelButton::touchBtnHandler));
    addChild(button_);

    // The name covers the whole button, so it is made untouchable; otherwise it would take the
    // touches meant for button_, which carries the listener.
    auto label = base::make<engine::text::TextField>(std::int32_t(button_->width()), std::int32_t(button_->height()),
                                                     _data.get("name").toString(), "Verdana", fonts::FontSize::NORMAL(),
                                                     0x000000, true);
    label->setHAlign("center");
    label->setVAlign("center");
    label->setTouchable(false);
    addChild(label);

    // The order is the priority, and the first flag set ends the loop: an entry with both "baoman"
    // and "weihu" shows "baoman" only. If the atlas lacks that picture, no later flag is tried and
    // badge_ stays empty.
    for (const char* name : {"xinfu", "baoman", "tuijian", "weihu"}) {
        if (!flagged(_data, name)) continue;
        const std::string_view image = name == std::string_view("xinfu") ? "xin" : name;
        if (const auto picture = qz::common::QZUtil::findImage(image, atlas, false)) {
            picture->setScale(u);
            // The scale is set first because the position uses the scaled size. At u = 1, a 60
            // wide badge on a 200 wide button starts at x 150 and sticks out 10 on the right, with
            // half its height above the top edge.
            picture->setX(button_->width() - picture->width() + 10 * u);
            picture->setY(-picture->height() / 2);
            addChild(picture);
            badge_ = std::string(image);
        }
        break;
    }
}

ChannelButton::~ChannelButton() = default;

double ChannelButton::height() const
{
    // Computed without looking at the children, so a badge that overhangs the top does not change
    // the row pitch.
    return 87 * Constants::uiScale();
}

void ChannelButton::touchBtnHandler(engine::events::Event* event)
{
    const auto* touches = dynamic_cast<engine::events::TouchEvent*>(event);
    const auto* onStage = stage();
    if (!touches || !onStage) return;
    const auto touch = touches->getTouch(onStage);
    if (!touch) return;
    using engine::events::TouchPhase;
    if (touch->phase() == TouchPhase::BEGAN) {
        _touchPosId = touch->id();
        _beginPoint = base::Point(touch->globalX(), touch->globalY());
        return;
    }
    if (touch->phase() == TouchPhase::MOVED) {
        // From a start at x 100, 110 still counts as a tap and 111 cancels it. Cancelling clears
        // both the id and the point, so sliding back does not revive the tap.
        if (_beginPoint && std::abs(_beginPoint->x - touch->globalX()) > 10) {
            _touchPosId = -1;
            _beginPoint.reset();
        }
        return;
    }
    if (touch->phase() != TouchPhase::ENDED || touch->id() != _touchPosId) return;

    // Tested whichever badge is shown: a server flagged both "tuijian" and "weihu" wears the first
    // badge but is still refused here.
    if (_data.get("weihu").toInt() == 1) {
        game::handlers::GameHandle::getInstance().addSystemNotice("服务器正在维护中");
        return;
    }
    auto& shell = qz::common::ShellLink::current();
    const std::int32_t flag = shell.platformFlag();
    auto& channel = qz::common::ChannelLink::current();
    if (flag == 1004 || flag == 1504) {
        // Under these two flags the player must already be signed in with the channel; leaving
        // here keeps the Constants of the earlier choice untouched.
        if (!channel.islogin()) return;
        Constants::setConfig_ServerID(_data.get("server_id").toInt());
    } else {
        Constants::setConfig_ServerID(_data.get("server_id").toInt());
        if (flag == 1003 || flag == 9002) channel.platformInit();
    }
    const std::string base = _data.get("base").toString();
    Constants::setConfig_ServerIP(_data.get("ip").toString());
    Constants::setConfig_Base(base);
    // Joined without a separator, so the entry's "base" has to end with its own slash.
    Constants::setConfig_BaseURL(base + "cmd.php");
    Constants::setConfig_ServerPort(_data.get("port").toInt());
    Constants::Config_Channel = _data.get("channel").toInt();

    auto& client = game::GameClient::inst();
    client.requestEnterGame();
    const std::string channelText = _data.get("channel").toString();
    // The recent-server record needs an account: under PLATFORM_SV it is the remembered one,
    // otherwise the shell's session.
    if (flag == qz::common::ShellLink::PLATFORM_SV) {
        client.requestWriteRecentChannel(
            channelText, qz::common::LocalParams::getInstance().readString(qz::common::LocalParamStore::PARAM_ACCOUNT));
    } else {
        client.requestWriteRecentChannel(channelText, shell.accountSession());
    }
    client.isAutoConnected = false;
}

} // namespace qz::ui::displays::login
