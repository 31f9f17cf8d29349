/*
 * Puts the password change form on top of AccountForm, which supplies the frame, rows, labels and
 * inputs, and connects its buttons to separate paths. Submitting runs validateInput() first and
 * then passes the texts on to GameClient; the e-mail button builds an address with
 * bindingAddress() and shows it in a pop-up; the return button just switches the page. The
 * handlers read the fields at the moment of the touch, so the page keeps no copy of what was
 * typed.
 */
#include "qz/ui/displays/login/ModifyPasswardPage.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "kit/controls/TextInput.h"
#include "kit/core/CurrentEngine.h"
#include "platform/net/URLVariables.h"
#include "platform/stage/NativeStage.h"
#include "qz/common/Constants.h"
#include "qz/common/LocalParamStore.h"
#include "qz/common/LocalParams.h"
#include "qz/common/QZUtil.h"
#include "qz/common/ShellLink.h"
#include "qz/game/GameClient.h"
#include "qz/ui/common/QZCommonUI.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/data/Screens.h"

#include <iterator>

namespace qz::ui::displays::login {

namespace {

using engine::events::Event;
using qz::common::Constants;
using Listener = engine::events::EventDispatcher::Listener;
using Hint = AccountForm::Hint;

// The App Store channel, the only one with the e-mail binding.
constexpr std::int32_t PLATFORM_APPSTORE = 1003;

// The first row's text is put in when the page is built.
const AccountForm::Row kRows[] = {
    {"账号", 20, "", Hint::Shown, "", nullptr},
    {"旧密码", 113, ModifyPasswardPage::defaultName, Hint::Password, "email", nullptr},
    {"新密码", 205, ModifyPasswardPage::defaultName, Hint::Password, "email", "[A-Za-z0-9]"},
    {"确认新密码", 295, ModifyPasswardPage::defaultName, Hint::Password, "email", "[A-Za-z0-9]"},
};

} // namespace

ModifyPasswardPage::ModifyPasswardPage() : AccountForm(340, 60) {}

void ModifyPasswardPage::initUI()
{
    AccountForm::initUI();
    const double u = Constants::uiScale();
    const double sw = Constants::StageWidth, sh = Constants::StageHeight;
    const auto atlas = getAtlas(ATLAS);

    const auto [back, panel] = buildSubFrame("text_xiugai");
    _btn = back;

    _submit = getButton(atlas, "btn3_upSkin", "btn3_downSkin", "tijiao_up", "tijiao_down");
    _submit->setX((sw - _submit->width()) / 2);
    // Leaves room below for the e-mail button, whatever the channel. With a stage height of 960, u
    // = 1 and a button height of 100, this one starts at 660 and ends at 760; the e-mail button
    // starts at 790, a gap of 30.
    _submit->setY(sh - 2 * _submit->height() - 70 * u - 30);

    // The shown account row is not counted among the inputs: row 1 is inputs_.at(0), row 2 is
    // at(1) and row 3 is at(2), so reordering kRows changes what oldPWInput() and its siblings
    // return.
    buildRows(kRows, std::size(kRows), 200, *panel);
    shown_->setText(
        qz::common::LocalParams::getInstance().readString(qz::common::LocalParamStore::PARAM_ACCOUNT).value_or(""));
    addLabels();
    addChild(_submit);
    if (qz::common::ShellLink::current().platformFlag() == PLATFORM_APPSTORE) {
        _bangding = base::make<components::QZButton>();
        // One new image per state, as a display object can have only one parent.
        for (const bool down : {false, true}) {
            auto skin = qz::common::QZUtil::getImage("btn3_upSkin", atlas);
            skin->setScale(2 * u);
            down ? _bangding->setDownSkin(skin) : _bangding->setDefaultSkin(skin);
        }
        _bangding->setX(_submit->x());
        _bangding->setY(sh - _submit->height() - 70 * u);
        bangdingLabel_ = getTextField(200 * u, "绑定邮箱", false);
        // The label lies over the button, so touches must pass through it to reach the button.
        bangdingLabel_->setTouchable(false);
        bangdingLabel_->setX(30 + (sw - bangdingLabel_->width()) / 2);
        bangdingLabel_->setY(_bangding->y() + 10);
        addChild(_bangding);
        addChild(bangdingLabel_);
        _bangding->addEventListener(Event::TRIGGERED, Listener(this, &ModifyPasswardPage::youxiangHandler));
    }
    addInputs();

    _btn->addEventListener(Event::TRIGGERED, Listener(this, &ModifyPasswardPage::onTouchBtnHandler));
    _submit->addEventListener(Event::TRIGGERED, Listener(this, &ModifyPasswardPage::submitHandler));
}

bool ModifyPasswardPage::validateInput()
{
    const std::string old = valueOf(*oldPWInput());
    const std::string newer = valueOf(*newPWInput());
    const std::string again = valueOf(*checkPWInput());
    // The first failed check wins: an empty new password with a filled repeat is reported as
    // missing, not as a mismatch.
    const char* failure = old.empty()      ? "请输入您的旧密码"
                          : newer.empty()  ? "请输入您的新密码"
                          : again.empty()  ? "请确认您的密码"
                          : again != newer ? "两次输入的密码不匹配"
                                           : nullptr;
    if (!failure) return true;
    notice(failure);
    return false;
}

void ModifyPasswardPage::submitHandler(Event*)
{
    if (!validateInput()) return;
    game::GameClient::inst().requestChangePass(shown_->text(), oldPWInput()->text(), newPWInput()->text());
}

void ModifyPasswardPage::onTouchBtnHandler(Event*)
{
    swapPage("0108");
}

std::optional<std::string> ModifyPasswardPage::bindingAddress()
{
    const auto& shell = qz::common::ShellLink::current();
    const auto base = shell.snsUrl();
    if (!base) return std::nullopt;
    // A name such as a&b becomes a%26b, so it cannot start a second parameter; without a name the
    // parameter stays empty.
    return *base +
           "account/applyBindEmail.php?username=" + platform::URLVariables::escape(shell.userName().value_or(""));
}

void ModifyPasswardPage::youxiangHandler(Event*)
{
    const auto address = bindingAddress();
    if (!address) return;
    const auto window =
        data::Screens::make("URLPopWindow", base::Value::array({base::Value(*address), base::Value("绑定邮箱")}));
    if (window) ui::common::QZPopUpManager::addPopUp(window, true);
}

void ModifyPasswardPage::lastReturnKey()
{
    if (const auto native = kit::core::CurrentEngine::native().nativeStage) native->setFocus(nullptr);
}

void ModifyPasswardPage::dispose()
{
    drop(_submit);
    drop(_btn);
    // Null on channels other than 1003, as is the label.
    drop(_bangding);
    drop(bangdingLabel_);
    AccountForm::dispose();
}

} // namespace qz::ui::displays::login
