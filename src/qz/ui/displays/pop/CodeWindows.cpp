/*
 * Provides a small dialog for typing a code, with two concrete windows that differ in their texts
 * and in where the code goes. The base class builds the prompt, the input and the two buttons, and
 * onTrigger checks the code before handing it to the virtual send. Each derived class passes its
 * texts to the base constructor and implements send. That method also decides whether the window
 * closes, since the base leaves it open after a send.
 */
#include "qz/ui/displays/pop/CodeWindows.h"

#include "base/Utf16.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/controls/TextInput.h"
#include "kit/core/PropertyProxy.h"
#include "kit/display/Scale3Image.h"
#include "qz/common/ChannelLink.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/common/ShellLink.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/CzHuodongProcessor.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/VipDataManager.h"
#include "qz/ui/fonts/FontSize.h"

#include <cmath>

namespace qz::ui::displays::pop {

namespace {

using qz::common::Constants;

constexpr const char* INPUT_ATLAS = "ui_buy_pop";

// The iOS builds whose input is taller at a scale near 2: all but the flags 4 and 504.
bool tallInput()
{
    const std::int32_t flag = qz::common::ShellLink::current().platformFlag();
    // The scale has to be within 0.2 of 2: 1.9 passes, 1.7 does not.
    return qz::common::ChannelLink::current().isIOSPlatform() && flag != 4 && flag != 504 &&
           std::abs(Constants::uiScale() - 2) < 0.2;
}

} // namespace

CodeWindow::CodeWindow(const Texts& texts) : QZPopupWindow(false, NORMAL), texts_(texts)
{
    _height = 400 * Constants::uiScale();
}

CodeWindow::~CodeWindow() = default;

void CodeWindow::initialize()
{
    addAtlas(INPUT_ATLAS);
    QZPopupWindow::initialize();
}

void CodeWindow::configUI()
{
    QZPopupWindow::configUI();
    const double u = Constants::uiScale();
    setTitle(texts_.title);
    const auto atlas = getAtlas(INPUT_ATLAS);

    _label = base::make<engine::text::TextField>(std::int32_t(texts_.promptWidth * u), std::int32_t(50 * u),
                                                 texts_.prompt, "Verdana", fonts::FontSize::NORMAL(), 0x5C442A, true);
    _label->setHAlign("left");
    _label->setVAlign("top");
    _label->setTouchable(false);
    _label->setX(30 * u);
    _label->setMy(100);
    addChild(_label);

    _inputTxt = getTextInput(atlas);
    _inputTxt->setX(30 * u);
    _inputTxt->setMy(140);
    addChild(_inputTxt);

    _buyBtn = createButton("text_ok", "btn_upSkin2", "btn_upSkin2_down");
    _exitBtn = createButton("text_close", "btn_upSkin1", "btn_upSkin1_down");
    // The OK button is measured up from the bottom edge by its own height and 50 units, and the
    // exit button then copies its y, so this order matters.
    _buyBtn->setY(_height - _buyBtn->height() - 50 * u);
    _exitBtn->setMx(65);
    _exitBtn->setY(_buyBtn->y());
    // Mirrors the exit button: the space right of OK equals the space left of exit. In a window
    // 600 wide, with exit at x 65 and OK 200 wide, OK starts at 335 and ends at 535. The exit
    // button's x must be set before this.
    _buyBtn->setX(_width - _exitBtn->x() - _buyBtn->width());
    for (const auto& button : {_buyBtn, _exitBtn}) {
        button->addEventListener(engine::events::Event::TRIGGERED, Listener(this, &CodeWindow::onTrigger));
    }
}

std::shared_ptr<kit::controls::TextInput> CodeWindow::getTextInput(
    const std::shared_ptr<engine::textures::TextureAtlas>& atlas)
{
    const double u = Constants::uiScale();
    const auto background = qz::common::QZUtil::getScale3Image("bg_num", atlas, 30, 40, "horizontal");
    background->setTextureScale(u);
    // The input sits at x 30 units, so taking off 60 leaves the same margin on the right.
    background->setWidth(_width - 60 * u);

    auto input = base::make<kit::controls::TextInput>();
    input->setBackgroundSkin(background);
    input->setWidth(background->width());
    // The extra 80 is in pixels and is not multiplied by the scale. Only the input grows; the
    // background keeps its own height as the measure.
    input->setHeight(tallInput() ? background->height() + 80 : background->height());
    input->setPaddingTop(5 * Constants::RationScreenHeight);
    input->setPaddingLeft(20 * Constants::RationScreenWidth);
    const auto props = input->textEditorProperties();
    props->set("fontFamily", "Verdana");
    // Limits what can be typed, which is why onTrigger tests only for an empty or overlong code
    // and not for its characters.
    props->set("restrict", CODE_CHARACTERS);
    props->set("fontSize", fonts::FontSize::H2());
    props->set("color", 0x000000);
    props->set("editable", true);
    return input;
}

void CodeWindow::onTrigger(engine::events::Event* event)
{
    const auto self = sharedAs<CodeWindow>(); // closing disposes it
    // The exit button, any other source and a null event all close the window without reading the
    // input.
    if (!event || event->currentTarget() != _buyBtn.get()) {
        closeWindow();
        return;
    }
    const std::string code = _inputTxt ? _inputTxt->text() : std::string();
    auto& handle = game::handlers::GameHandle::getInstance();
    // Both refusals only show a notice and leave the window open, so the player can correct the
    // text. Length is counted in UTF-16 units, not bytes, and a code of exactly MAX_CODE_LENGTH is
    // still sent.
    if (code.empty()) {
        handle.addSystemNotice(texts_.empty);
    } else if (base::utf16::length(code) > MAX_CODE_LENGTH) {
        handle.addSystemNotice(texts_.tooLong);
    } else {
        // May close and dispose the window before it returns, so no member is used after this
        // call.
        send(code);
    }
}

void CodeWindow::dispose()
{
    if (_label) {
        _label->removeFromParent(true);
        _label.reset();
    }
    if (_inputTxt) {
        _inputTxt->removeFromParent(true);
        _inputTxt.reset();
    }
    // Goes through pointers to the members so that they end up null, which makes a repeated
    // dispose harmless.
    for (auto* button : {&_buyBtn, &_exitBtn}) {
        if (!*button) continue;
        (*button)->removeEventListener(engine::events::Event::TRIGGERED, Listener(this, &CodeWindow::onTrigger));
        (*button)->removeFromParent(true);
        button->reset();
    }
    QZPopupWindow::dispose();
}

CDKeyWindow::CDKeyWindow()
    : CodeWindow({"兑换礼包", "请输入要兑换的兑换码：", 400, "输入兑换码不能为空!", "兑换码长度过长!"})
{
}

void CDKeyWindow::send(const std::string& code)
{
    // The window stays: a redeemed code closes it through the data manager.
    if (auto* vip = data::manager<data::VipDataManager>()) vip->requestCDKey(code);
}

InvitationCodeWindow::InvitationCodeWindow()
    : CodeWindow({"邀请码", "请输入邀请码：", 300, "输入邀请码不能为空!", "邀请码长度过长!"})
{
}

void InvitationCodeWindow::send(const std::string& code)
{
    if (const auto client = data::ManagerSupport::client("requestSetInvId"))
        client->modCZHuoDong()->requestSetInvId(code);
    // Closes at once, without waiting for the server's answer and also when there was no client to
    // send with. The shared reference held in onTrigger keeps the object alive through this call.
    closeWindow();
}

} // namespace qz::ui::displays::pop
