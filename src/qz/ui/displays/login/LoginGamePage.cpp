/*
 * Lays out the account form on top of AccountForm and hands its result to the start screen through
 * storage instead of a direct call. initUI builds the frame, panel, rows and buttons, then fills
 * in the remembered account and password. A successful login press writes both back under the same
 * keys and swaps to "00"; the other buttons only swap pages.
 */
#include "qz/ui/displays/login/LoginGamePage.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "kit/controls/TextInput.h"
#include "qz/common/Constants.h"
#include "qz/common/CredentialLink.h"
#include "qz/common/Lang.h"
#include "qz/common/LocalParamStore.h"
#include "qz/common/LocalParams.h"
#include "qz/ui/components/QZButton.h"

#include <iterator>

namespace qz::ui::displays::login {

namespace {

using engine::events::Event;
using qz::common::Constants;
using qz::common::LocalParamStore;
using Listener = engine::events::EventDispatcher::Listener;

// The order matters: nameInput() and passwardInput() pick the fields by index 0 and 1, so a new
// row belongs after these two. The offsets put the rows 95 design units apart.
const AccountForm::Row kRows[] = {
    {"账号", 20, LoginGamePage::defaultName, AccountForm::Hint::Account, "default", nullptr},
    {"密码", 115, LoginGamePage::defaultPassword, AccountForm::Hint::Password, "email", nullptr},
};

} // namespace

LoginGamePage::LoginGamePage() : AccountForm(400, 70)
{
    clearHintAtOnce_ = false;
}

void LoginGamePage::initUI()
{
    AccountForm::initUI();
    const double u = Constants::uiScale();
    const double sw = Constants::StageWidth, sh = Constants::StageHeight;
    const auto atlas = getAtlas(ATLAS);

    const auto band = buildFrame("text_denglu");
    const auto subtitle = image("titleImg", u);
    subtitle->setX((sw - subtitle->width()) / 2);
    subtitle->setY(band->y() + band->height() + 20 * u);
    addChild(subtitle);
    const double t = subtitle->y() + subtitle->height();

    // Made before the panel, whose position depends on the height of _loginField.
    _loginField = getButton(atlas, "btn1_upSkin", "btn1_downSkin", "denglu_up", "denglu_down");
    _cancelField = getButton(atlas, "btn2_upSKin", "btn2_downSKin", "cancel_up", "cancel_down");
    _createField = getButton(atlas, "btn1_upSkin", "btn1_downSkin", "chuangjian_up", "chuangjian_down");
    _modifyField = getButton(atlas, "btn2_upSKin", "btn2_downSKin", "xiugai_up", "xiugai_down");
    for (const auto& button : {_createField, _modifyField}) {
        button->setHorizontalAlign("left");
        button->setPaddingLeft(30 * Constants::RationScreenWidth);
    }

    const auto panel = image("contentSkin1", 2 * u);
    panel->setX((sw - panel->width()) / 2);
    // Centres the block in the space under the subtitle, then lifts it by 20u. With u = 1, sh =
    // 1280, t = 300 and buttons 80 high: (1280 - 300 - 480 - 80) / 2 - 20 = 190, so the panel
    // starts at y 490.
    panel->setY(t + (sh - t - 6 * _loginField->height() - 80 * u) / 2 - 20 * u);
    addChild(panel);
    _loginField->setY(panel->y() + panel->height() + 40 * u);
    _cancelField->setY(_loginField->y() + _loginField->height());
    _createField->setY(_cancelField->y() + _cancelField->height() + 40 * u);
    _modifyField->setY(_createField->y() + _createField->height());
    for (const auto& button : {_loginField, _cancelField, _createField, _modifyField}) button->setX(panel->x());

    // This fills inputs_; nameInput() and passwardInput() would throw from at() if used earlier.
    buildRows(kRows, std::size(kRows), 100, *panel);
    addLabels();
    for (const auto& button : {_loginField, _cancelField, _createField, _modifyField}) addChild(button);
    addInputs();

    _loginField->addEventListener(Event::TRIGGERED, Listener(this, &LoginGamePage::onLoginHandler));
    _cancelField->addEventListener(Event::TRIGGERED, Listener(this, &LoginGamePage::cancelHandler));
    _createField->addEventListener(Event::TRIGGERED, Listener(this, &LoginGamePage::onCreateHandler));
    _modifyField->addEventListener(Event::TRIGGERED, Listener(this, &LoginGamePage::onModifyHandler));

    const std::string account =
        qz::common::LocalParams::getInstance().readString(LocalParamStore::PARAM_ACCOUNT).value_or("");
    const std::string password =
        qz::common::CredentialLink::current().getItem(LocalParamStore::PARAM_PASSWORD).value_or("");
    // The hint is stored as the field's text, which is why the checks below go through valueOf and
    // not text().
    nameInput()->setText(account.empty() ? std::string(defaultName) : account);
    if (!password.empty()) {
        deferText(passwardInput(), password);
        // Masked now although the text arrives DEFER_MS later, so the password never appears in
        // clear.
        setMasked(*passwardInput(), true);
    }
}

// Stops at the first empty field, the account before the password, so one press gives at most one
// notice.
bool LoginGamePage::validateInput()
{
    if (valueOf(*nameInput()).empty()) {
        notice(qz::common::Lang::LOGIN_GAME_INPUT_NAME);
        return false;
    }
    if (valueOf(*passwardInput()).empty()) {
        notice(qz::common::Lang::LOGIN_GAME_INPUT_PWD);
        return false;
    }
    return true;
}

void LoginGamePage::onLoginHandler(Event*)
{
    if (!validateInput()) return;
    // text() can be stored as it is, because validateInput has ruled out the hints. Both writes
    // come before the swap, since the start screen reads these keys when it fills its own form.
    qz::common::LocalParams::getInstance().writeString(LocalParamStore::PARAM_ACCOUNT, nameInput()->text(), true);
    qz::common::CredentialLink::current().setItem(LocalParamStore::PARAM_PASSWORD, passwardInput()->text());
    swapPage("00");
}

void LoginGamePage::cancelHandler(Event*)
{
    swapPage("00");
}

void LoginGamePage::onCreateHandler(Event*)
{
    swapPage("0002");
}

void LoginGamePage::onModifyHandler(Event*)
{
    swapPage("0001");
}

void LoginGamePage::dispose()
{
    // The buttons belong to this class and go before the base form is taken down; drop also
    // empties the pointers, so the button accessors return null afterwards.
    drop(_loginField);
    drop(_createField);
    drop(_modifyField);
    drop(_cancelField);
    AccountForm::dispose();
}

} // namespace qz::ui::displays::login
