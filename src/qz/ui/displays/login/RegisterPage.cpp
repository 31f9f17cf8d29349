/*
 * Builds the registration form on AccountForm's frame and rows and sends its contents to
 * GameClient as one request. A touch on the submit button runs submitHandler(), which goes on only
 * if validateInput() finds no failure; otherwise the notice is all that happens. The return button
 * switches to page "0003" and sends nothing.
 */
#include "qz/ui/displays/login/RegisterPage.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "kit/controls/TextInput.h"
#include "qz/common/Constants.h"
#include "qz/game/GameClient.h"
#include "qz/ui/common/QZCommonUI.h"
#include "qz/ui/components/QZButton.h"

#include <iterator>

namespace qz::ui::displays::login {

namespace {

using engine::events::Event;
using qz::common::Constants;
using Listener = engine::events::EventDispatcher::Listener;
using Hint = AccountForm::Hint;

// The mobile row is the optional one: it has no hint, and validateInput() accepts it empty.
const AccountForm::Row kRows[] = {
    {"账号", 20, RegisterPage::defaultName, Hint::Account, "default", nullptr},
    {"密码", 115, RegisterPage::defaultName, Hint::Password, "email", "[A-Za-z0-9]"},
    {"确认密码", 205, RegisterPage::defaultName, Hint::Password, "email", "[A-Za-z0-9]"},
    {"手机号", 293, "", Hint::None, "number", "0-9"},
};

// Characters, not bytes.
std::size_t characters(const std::string& text)
{
    // Counts the bytes that do not continue a UTF-8 sequence (10xxxxxx): "密a" has the bytes E5 AF
    // 86 61 and gives 2. The mask also makes the test work where char is signed.
    std::size_t n = 0;
    for (const char c : text) n += (c & 0xC0) != 0x80;
    return n;
}

} // namespace

RegisterPage::RegisterPage() : AccountForm(340, 60) {}

void RegisterPage::initUI()
{
    AccountForm::initUI();
    const double u = Constants::uiScale();
    const double sw = Constants::StageWidth, sh = Constants::StageHeight;
    const auto atlas = getAtlas(ATLAS);

    const auto [back, panel] = buildSubFrame("text_chuangjian");
    _btn = back;

    _submit = getButton(atlas, "btn3_upSkin", "btn3_downSkin", "zhuche_up", "zhuche_down");
    _submit->setX((sw - _submit->width()) / 2);
    // The button's bottom edge stays 70 scaled units above the stage's.
    _submit->setY(sh - _submit->height() - 70 * u);

    buildRows(kRows, std::size(kRows), 180, *panel);
    addLabels();
    addChild(_submit);
    addInputs();

    _btn->addEventListener(Event::TRIGGERED, Listener(this, &RegisterPage::onTouchBtnHandler));
    _submit->addEventListener(Event::TRIGGERED, Listener(this, &RegisterPage::submitHandler));
}

bool RegisterPage::validateInput()
{
    const std::string account = valueOf(*mailInput());
    const std::string password = valueOf(*oldPWInput());
    const std::string again = valueOf(*newPWInput());
    const std::string mobile = phoneInput()->text();
    const std::size_t length = characters(password);
    // Checked from top to bottom, and the first failure is reported. Passwords of 6 and 16
    // characters pass, 5 and 17 do not; the length comes before the repeat, so a short password
    // with an empty repeat is reported as short.
    const char* failure = account.empty()     ? "请输入您的账号"
                          : password.empty()  ? "请输入您的密码"
                          : length < 6        ? "密码长度不能小于6位"
                          : length > 16       ? "密码长度不能超过16位"
                          : again.empty()     ? "请确认您的密码"
                          : again != password ? "两次输入的密码不匹配"
                          : !mobile.empty() && !ui::common::QZCommonUI::validateMobile(mobile) ? "您输入的手机号码有误"
                                                                                               : nullptr;
    if (!failure) return true;
    notice(failure);
    return false;
}

void RegisterPage::submitHandler(Event*)
{
    if (!validateInput()) return;
    game::GameClient::inst().requestCreateAccount(mailInput()->text(), oldPWInput()->text(), phoneInput()->text());
}

void RegisterPage::onTouchBtnHandler(Event*)
{
    swapPage("0003");
}

void RegisterPage::dispose()
{
    drop(_btn);
    drop(_submit);
    AccountForm::dispose();
}

} // namespace qz::ui::displays::login
