/*
 * Runs the start screen: it signs the player in, either through the channel's own view or through
 * an account form, and then shows the server list. createLoginView picks the way from kSetUps by
 * platform flag and adapter state. On the channel way, stage touches reopen the channel's login, a
 * lock timer spaces them out, and rearm_ remembers which stage listener to restore if the sign-in
 * is refused. On the form way, initInput fills the fields and the button handlers check and send
 * them. showChanelView ends both ways by removing the form and adding the server panel.
 */
#include "qz/ui/displays/login/LoginPage2.h"

#include "base/Value.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/events/Event.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/controls/TextInput.h"
#include "kit/core/CurrentEngine.h"
#include "kit/core/PropertyProxy.h"
#include "platform/Timers.h"
#include "platform/stage/NativeStage.h"
#include "qz/common/ChannelLink.h"
#include "qz/common/Constants.h"
#include "qz/common/CredentialLink.h"
#include "qz/common/Debug.h"
#include "qz/common/LocalParamStore.h"
#include "qz/common/LocalParams.h"
#include "qz/common/QZUtil.h"
#include "qz/common/ShellLink.h"
#include "qz/game/GameClient.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/game/handlers/UiRoot.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/PlayerProcessor.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/QZCommonUI.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/displays/login/Logout.h"
#include "qz/ui/displays/login/SelectetChanelPage.h"
#include "qz/ui/fonts/FontSize.h"

#include <algorithm>

namespace qz::ui::displays::login {

namespace {

using engine::events::Event;
using qz::common::Constants;
using Listener = engine::events::EventDispatcher::Listener;

constexpr std::int32_t kOther = 0; // a row for every flag not named above it

std::int32_t flag()
{
    return qz::common::ShellLink::current().platformFlag();
}

qz::common::ChannelLink& channel()
{
    return qz::common::ChannelLink::current();
}

void showLoading()
{
    ui::common::Loading::showLoading(10, "");
}

void hideLoading()
{
    ui::common::Loading::hideLoading();
}

void notice(const std::string& text)
{
    game::handlers::GameHandle::getInstance().addSystemNotice(text);
}

// Characters, not bytes: the Chinese hints count one each.
std::size_t characters(const std::string& text)
{
    // UTF-8 continuation bytes have the top bits 10 and are skipped, so "用户ab" is 8 bytes but
    // counts as 4.
    return std::size_t(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// Taken by value, so the control stays alive until dispose returns even when the caller's field
// held the last reference.
void dropControl(std::shared_ptr<engine::display::DisplayObject> control)
{
    if (!control) return;
    control->removeFromParent();
    control->dispose();
}

template <class T>
void drop(std::shared_ptr<T>& field)
{
    // The move empties the field before the control is disposed, so a handler that runs during
    // disposal and tests the field already finds null.
    dropControl(std::move(field));
    field = nullptr;
}

} // namespace

// One row of the channel set-up: the flag (kOther: any), the adapter's state it needs, what is
// done, and whether the account form follows.
struct LoginPage2::SetUp {
    enum class Adapter { Any, Initialised, NotInitialised };
    std::int32_t flag;
    Adapter adapter;
    void (LoginPage2::*action)();
    bool form;
};

// Read from the top, and the first matching row wins, so the kOther rows must stay last. Flag 1004
// with an adapter that is not yet initialised skips its own row and ends at startAndAwaitInit. The
// last two rows cover both adapter states, so some row matches for every flag.
const LoginPage2::SetUp LoginPage2::kSetUps[] = {
    {100, SetUp::Adapter::Any, &LoginPage2::startAdapter, true},
    {-1, SetUp::Adapter::Any, nullptr, true},
    {1003, SetUp::Adapter::Any, &LoginPage2::startAdapterForPay, true},
    {9002, SetUp::Adapter::Any, &LoginPage2::armPayCallback, true},
    {7, SetUp::Adapter::Any, &LoginPage2::startChong, false},
    {4, SetUp::Adapter::NotInitialised, nullptr, true},
    {4, SetUp::Adapter::Initialised, &LoginPage2::resume360, false},
    {1004, SetUp::Adapter::Initialised, &LoginPage2::awaitTouch, false},
    {1504, SetUp::Adapter::Initialised, &LoginPage2::awaitTouch, false},
    {kOther, SetUp::Adapter::Initialised, &LoginPage2::onInitByDK, false},
    {kOther, SetUp::Adapter::NotInitialised, &LoginPage2::startAndAwaitInit, false},
};

LoginPage2::LoginPage2() = default;
LoginPage2::~LoginPage2() = default;

void LoginPage2::initialize()
{
    UIWindow::initialize();
    // Registers the atlas that initUI and showChanelView later fetch by the same name.
    addAtlas(ATLAS);
    loadAtlas();
}

void LoginPage2::initUI()
{
    UIWindow::initUI();
    const auto atlas = getAtlas(ATLAS);
    const double sw = Constants::StageWidth, sh = Constants::StageHeight;

    const auto bg = qz::common::QZUtil::getImage("bg", atlas);
    // The larger ratio fills the stage and lets the other direction overflow. A 500 x 1000 picture
    // on a 1000 x 1500 stage has ratios 2 and 1.5; scaled by 2 it is 1000 x 2000 and is centred at
    // y -250.
    const double cover = std::max(sw / bg->width(), sh / bg->height());
    bg->setScale(cover);
    bg->setX((sw - bg->width()) / 2);
    bg->setY((sh - bg->height()) / 2);
    addChild(bg);

    const auto front = qz::common::QZUtil::getImage("front", atlas);
    front->setScale(Constants::RationScreenMax);
    front->setX((sw - front->width()) / 2);
    front->setY(sh - front->height());
    front->setTouchable(false);
    addChild(front);

    const auto bottom = qz::common::QZUtil::getImage("bottom", atlas);
    bottom->setScale(4 * Constants::uiScale());
    bottom->setX((sw - bottom->width()) / 2);
    bottom->setY(sh - bottom->height());
    bottom->setTouchable(false);
    addChild(bottom);

    // Flag 9002 shows no logo, so logo_ stays null there.
    if (flag() != 9002) {
        logo_ = qz::common::QZUtil::getImage(flag() == 1003 ? "logo2" : flag() == 1504 ? "logo3" : "logo", atlas);
        logo_->setScale(Constants::uiScale());
        logo_->setMy(50);
        logo_->setX((sw - logo_->width()) / 2);
        addChild(logo_);
    }
    // Comes last so that the form lies above the artwork.
    createLoginView(atlas);
}

void LoginPage2::createLoginView(const std::shared_ptr<engine::textures::TextureAtlas>& atlas)
{
    qz::common::Debug::qzTrace("开始登陆");
    const std::int32_t f = flag();
    // Read once before any action runs: an action that initialises the adapter must not change
    // which row applies.
    const bool ready = channel().initialized();
    for (const SetUp& row : kSetUps) {
        if (row.flag != kOther && row.flag != f) continue;
        if (row.adapter == SetUp::Adapter::Initialised && !ready) continue;
        if (row.adapter == SetUp::Adapter::NotInitialised && ready) continue;
        if (row.action) (this->*row.action)();
        // The action calls into the channel, which may call back at once and end this page, so the
        // form is built only if the page is still there.
        if (row.form && !disposed()) buildForm(atlas);
        return;
    }
}

void LoginPage2::startAdapter()
{
    channel().platformInit();
}

void LoginPage2::startAdapterForPay()
{
    channel().platformInit();
    armPayCallback();
}

void LoginPage2::armPayCallback()
{
    // Bound to no screen: a payment ends long after this page has gone with the sign-in.
    channel().setPayCallback(qz::common::ChannelLink::Notify([] {
        // The client is looked up when the payment ends, not when the callback is set, so the
        // request goes to the connection of that moment; with no client, nothing is sent.
        const auto& client = game::GameClient::inst().client();
        if (client) client->modPlayer()->requestUserChargeResult();
    }));
}

void LoginPage2::startChong()
{
    // The callbacks are in place before the adapter starts, so an answer given during platformInit
    // is not lost. This way does not wait for an init callback but goes straight on to the login.
    channel().setLoginCallback(qz::common::ChannelLink::LoginCallback(this, &LoginPage2::onLoginByDK));
    armPayCallback();
    channel().platformInit();
    onInitByDK();
}

void LoginPage2::resume360()
{
    channel().setLoginCallback(qz::common::ChannelLink::LoginCallback(this, &LoginPage2::onLoginByDK));
    armPayCallback();
    // onInitByDK asks for the same listener again; the listens1_ flag makes the second request do
    // nothing.
    listenStage(1);
    onInitByDK();
}

void LoginPage2::awaitTouch()
{
    // The adapter is already up, so there is nothing to wait for. The channel's login is not
    // opened here, only by the player's next touch, through the second listener.
    hideLoading();
    channel().setInitCallback(nullptr);
    isTouchToLoginEnabled = true;
    listenStage(2);
}

void LoginPage2::startAndAwaitInit()
{
    // All callbacks are set before platformInit, which may answer before it returns. The login
    // then goes on in onInitByDK.
    channel().setInitCallback(qz::common::ChannelLink::Notify(this, &LoginPage2::onInitByDK));
    channel().setLoginCallback(qz::common::ChannelLink::LoginCallback(this, &LoginPage2::onLoginByDK));
    armPayCallback();
    const std::int32_t f = flag();
    // Only these three flags report a logout from the channel's side to this page.
    if (f == 1004 || f == 1504 || f == 1002)
        channel().setLogoutCallback(qz::common::ChannelLink::Notify(this, &LoginPage2::logoutCallback2));
    channel().platformInit();
}

void LoginPage2::onInitByDK()
{
    hideLoading();
    // Dropped on the first call, so a repeated init report does not open the login twice.
    channel().setInitCallback(nullptr);
    channel().login();
    // The login has just been opened; the touch listener is there so that a player who closes that
    // view can open it again by tapping.
    isTouchToLoginEnabled = true;
    listenStage(1);
}

void LoginPage2::onLoginByDK(const std::vector<std::string>& values)
{
    // The channel can answer after the page has gone; such an answer sends no sign-in.
    if (disposed()) return;
    const std::int32_t f = flag();
    // Under these flags one answer is enough, and later ones are not to start another sign-in.
    if (f == 1 || f == 2) channel().setLoginCallback(nullptr);
    std::vector<std::string> passed = values;
    // An empty list becomes two empty strings and a list of 12 keeps its first two; lists of 1 to
    // 10 values pass unchanged.
    if (passed.empty() || passed.size() > 10) passed.resize(2);
    // Goes before the request so that rearm_ is already set if the refusal comes at once.
    channelSignInSent();
    game::GameClient::inst().requestLogin(std::move(passed));
    showLoading();
}

void LoginPage2::channelSignInSent()
{
    // Must be worked out before unlistenStage clears both flags. The result is 2 only when the
    // second listener alone was active; with both or neither it is 1.
    rearm_ = listens2_ && !listens1_ ? 2 : 1;
    isTouchToLoginEnabled = false;
    // The sign-in is under way: no touch reopens the channel's view, and no lock timer re-arms it.
    unlistenStage();
    clearLockTimer();
}

void LoginPage2::loginRefused()
{
    // A rearm_ of 0 means that no channel sign-in waits for an answer, so a refusal of the form's
    // own sign-in changes nothing here.
    if (disposed() || rearm_ == 0) return;
    const int which = rearm_;
    // Cleared before listening again, so a second refusal of the same sign-in has no effect.
    rearm_ = 0;
    isTouchToLoginEnabled = true;
    listenStage(which);
}

void LoginPage2::onTouchStage(Event* event)
{
    // Both listeners share touchToLogin and differ only in the lock time, which flag 1002 sets
    // apart for the first one.
    touchToLogin(event, flag() == 1002 ? LOCK_MS_1002 : LOCK_MS);
}

void LoginPage2::onTouchStage2(Event* event)
{
    touchToLogin(event, LOCK_MS);
}

void LoginPage2::touchToLogin(Event* event, double lockMs)
{
    const auto* onStage = stage();
    const auto* touches = dynamic_cast<engine::events::TouchEvent*>(event);
    // Only a finished touch counts, so one tap opens the login once and not again for its begin
    // and move events.
    if (!onStage || !touches || !touches->getTouch(onStage, engine::events::TouchPhase::ENDED)) return;
    if (!isTouchToLoginEnabled) return;
    // Locked before login() is called: further taps within lockMs are ignored, and when the timer
    // runs out the next tap may try again. The old timer is cleared first, so it cannot lift the
    // new lock early.
    isTouchToLoginEnabled = false;
    clearLockTimer();
    lockTimer_ = platform::setTimeout(base::Callback<void()>(this,
                                                             [this] {
                                                                 // The id is forgotten as soon as the timer fires, so
                                                                 // clearLockTimer does not act on a timer that has
                                                                 // already run.
                                                                 lockTimer_ = 0;
                                                                 isTouchToLoginEnabled = true;
                                                             }),
                                      lockMs);
    channel().login();
}

void LoginPage2::onInitByUC()
{
    // Unlike onInitByDK this does not open the login itself; the player's first touch does.
    listenStage(1);
    isTouchToLoginEnabled = true;
}

void LoginPage2::onLoginByUC(const std::string& sid)
{
    // Without an id nothing is sent and the stage listeners stay, so the player can tap to try
    // again.
    if (sid.empty()) return;
    channelSignInSent();
    game::GameClient::inst().requestLogin({sid, std::string()});
    showLoading();
}

void LoginPage2::onLoginByPP(const std::string& a, const std::string& b)
{
    game::GameClient::inst().onLoginByPP(a, b);
}

void LoginPage2::onCancelLoginByPP()
{
    listenStage(1);
}

void LoginPage2::logoutCallback2()
{
    auto& handle = game::handlers::GameHandle::getInstance();
    const auto& ui = handle.ui();
    // On the start screen itself the page is kept and put back to waiting for a touch; building a
    // new one is needed only elsewhere.
    if (!disposed() && ui && ui->nowPageIndex() == "00") {
        if (_channelPanel) {
            // The panel is only hidden and taken out here. _channelPanel still holds it until
            // showChanelView replaces it or dispose drops it.
            _channelPanel->removeFromParent();
            _channelPanel->setVisible(false);
        }
        hideLoading();
        channel().setInitCallback(nullptr);
        isTouchToLoginEnabled = true;
        listenStage(2);
        return;
    }
    // Off the start screen (or after it is gone): the shared sequence that builds a new one.
    backToStartScreen();
}

void LoginPage2::listenStage(int which)
{
    // Taken from the engine and not from stage(), so listening does not depend on this page having
    // been added yet. touchStage_ keeps it for unlistenStage, which may run after the page has
    // left the stage.
    auto onStage = kit::core::CurrentEngine::stage();
    if (!onStage) return;
    touchStage_ = onStage;
    // The flags keep each listener to one registration, however many set-up steps ask for it.
    if (which == 1 && !listens1_) {
        onStage->addEventListener(engine::events::TouchEvent::TOUCH, Listener(this, &LoginPage2::onTouchStage));
        listens1_ = true;
    }
    if (which == 2 && !listens2_) {
        onStage->addEventListener(engine::events::TouchEvent::TOUCH, Listener(this, &LoginPage2::onTouchStage2));
        listens2_ = true;
    }
}

void LoginPage2::unlistenStage()
{
    // Both handlers are taken off whichever was added. If the stage itself has gone, only the
    // flags are left to reset.
    if (const auto onStage = touchStage_.lock()) {
        onStage->removeEventListener(engine::events::TouchEvent::TOUCH, Listener(this, &LoginPage2::onTouchStage));
        onStage->removeEventListener(engine::events::TouchEvent::TOUCH, Listener(this, &LoginPage2::onTouchStage2));
    }
    listens1_ = listens2_ = false;
}

bool LoginPage2::listensToStage(int which) const
{
    // Any number other than 1 asks about the second listener.
    return which == 1 ? listens1_ : listens2_;
}

void LoginPage2::clearLockTimer()
{
    if (lockTimer_) platform::clearTimeout(lockTimer_);
    lockTimer_ = 0;
}

std::shared_ptr<components::QZButton> LoginPage2::makeButton(
    const std::shared_ptr<engine::textures::TextureAtlas>& atlas, const char* up, const char* down)
{
    return ui::common::QZCommonUI::getButton(atlas, up, down, "", "");
}

void LoginPage2::buildForm(const std::shared_ptr<engine::textures::TextureAtlas>& atlas)
{
    const std::int32_t f = flag();
    const double rw = Constants::RationScreenWidth, rh = Constants::RationScreenHeight;
    const double sw = Constants::StageWidth, sh = Constants::StageHeight;
    // The flags whose form offers registration; elsewhere the form only signs in.
    const bool registers = f == 9002 || f == 1003 || f == 100;

    _loginBtn = makeButton(atlas, "denglu_upSkin", "denglu_downSkin");
    _registerBtn = makeButton(atlas, "zhuce_upSkin", "zhuce_downSkin");
    _submitBtn = makeButton(atlas, "tijiao_upSkin", "tijiao_downSkin");
    _returnBtn = registers ? makeButton(atlas, "fanghui_upSkin", "fanghui_downSkin")
                           : makeButton(atlas, "fanhui_upSkin", "fanhui_downSkin");
    // Named for whoever drives the form as a player does (the end-to-end runs).
    _loginBtn->setName("loginBtn");
    _registerBtn->setName("registerBtn");
    _submitBtn->setName("submitBtn");
    _returnBtn->setName("returnBtn");
    addChild(_loginBtn);
    // For other flags _registerBtn is still created but never added: the layout below measures it,
    // and the handlers switch its visibility without a null check.
    if (registers) {
        addChild(_registerBtn);
        hideLoading();
    }
    addChild(_submitBtn);
    addChild(_returnBtn);
    _submitBtn->setMx(100);
    _loginBtn->setMx(100);
    // Mirrors the left margin. On a 1000 wide stage, with _loginBtn at x 100 and a 200 wide
    // button, this gives 700, which leaves 100 on the right.
    const double right = sw - _registerBtn->width() - _loginBtn->x();
    _registerBtn->setX(right);
    _returnBtn->setX(right);
    const double y = sh - _loginBtn->height() - 20 * rh;
    for (const auto& button : {_loginBtn, _registerBtn, _submitBtn, _returnBtn}) button->setY(y);
    // Submit lies exactly over login, and return over register. The two pairs trade places by
    // visibility alone, so exactly one pair may be visible at a time.
    _submitBtn->setVisible(false);
    _returnBtn->setVisible(false);

    _nameInput = getTextInput(atlas);
    _passwordInput = getTextInput(atlas);
    _nameInput->setName("nameInput");
    _passwordInput->setName("passwordInput");
    _nameInput->setX((sw - _nameInput->width()) / 2);
    _passwordInput->setX((sw - _passwordInput->width()) / 2);
    // The form is stacked upwards from the buttons. At rh = 1, with the buttons at y 1100 and
    // fields 60 high, the password goes to 1030 and the name to 960.
    _passwordInput->setY(_loginBtn->y() - _passwordInput->height() - 10 * rh);
    _nameInput->setY(_passwordInput->y() - _nameInput->height() - 10 * rh);

    if (f == 1003) {
        _forgetBtn = makeButton(atlas, "forget", "");
        _forgetBtn->addEventListener(Event::TRIGGERED, Listener(this, &LoginPage2::onForgetAccountHandler));
        addChild(_forgetBtn);
        _forgetBtn->setX(_nameInput->x() + _nameInput->width() - _forgetBtn->width());
        _forgetBtn->setY(_nameInput->y() - _forgetBtn->height() - 5);
    }

    // The hints are text fields of their own, so the inputs never contain a hint and their text
    // can be checked and sent as it is.
    _namePrompt = getTextField(_nameInput->width(), defaultName);
    _passwordPrompt = getTextField(_nameInput->width(), defaultPassword);
    _namePrompt->setX(_nameInput->x() + 20 * rw);
    _passwordPrompt->setX(_nameInput->x() + 20 * rw);
    _namePrompt->setY(_nameInput->y() + 5 * rh);
    _passwordPrompt->setY(_passwordInput->y() + 5 * rh);
    for (const auto& prompt : {_namePrompt, _passwordPrompt}) {
        // Hidden until initInput knows whether the fields are empty, and untouchable because they
        // lie over the inputs and would otherwise catch the taps meant for them.
        prompt->setVisible(false);
        prompt->setTouchable(false);
    }
    addChild(_nameInput);
    addChild(_passwordInput);
    addChild(_namePrompt);
    addChild(_passwordPrompt);

    _zhanghao = qz::common::QZUtil::getImage("zhanghao", atlas);
    _zhanghao->setScale(Constants::uiScale());
    _zhanghao->setX(_nameInput->x());
    _zhanghao->setY(_nameInput->y() - _zhanghao->height());
    addChild(_zhanghao);

    _passwordInput->textEditorProperties()->set("displayAsPassword", true);
    if (initInputTimer_) platform::clearTimeout(initInputTimer_);
    // The fields are filled a little after they are built. The timer's id is kept so that dispose
    // can cancel it.
    initInputTimer_ = platform::setTimeout(base::Callback<void()>(this,
                                                                  [this] {
                                                                      initInputTimer_ = 0;
                                                                      initInput();
                                                                  }),
                                           INIT_INPUT_MS);
    _nameInput->textEditorProperties()->set("returnKeyLabel", "next");
    _nameInput->textEditorProperties()->set("softKeyboardType", "email");
    _passwordInput->textEditorProperties()->set("returnKeyLabel", "done");
    _passwordInput->textEditorProperties()->set("softKeyboardType", "email");

    _loginBtn->addEventListener(Event::TRIGGERED, Listener(this, &LoginPage2::onLoginHandler));
    _registerBtn->addEventListener(Event::TRIGGERED, Listener(this, &LoginPage2::onRegisterHandler));
    _submitBtn->addEventListener(Event::TRIGGERED, Listener(this, &LoginPage2::onSubmitHandler));
    _returnBtn->addEventListener(Event::TRIGGERED, Listener(this, &LoginPage2::onReturnHandler));
}

std::shared_ptr<kit::controls::TextInput> LoginPage2::getTextInput(
    const std::shared_ptr<engine::textures::TextureAtlas>& atlas)
{
    const auto skin = qz::common::QZUtil::getImage("inputSkin", atlas);
    // Scaled before it is measured: the field takes its width and height from the skin.
    skin->setScale(Constants::uiScale());
    auto input = base::make<kit::controls::TextInput>();
    input->setWidth(skin->width());
    input->setHeight(skin->height());
    input->setBackgroundSkin(skin);
    input->setPaddingTop(5 * Constants::RationScreenHeight);
    input->setPaddingLeft(20 * Constants::RationScreenWidth);
    const auto props = input->textEditorProperties();
    props->set("fontFamily", "Verdana");
    props->set("fontSize", fonts::FontSize::H2());
    props->set("color", 0x999999);
    props->set("editable", true);
    // Both fields share these handlers, which tell them apart by the event's currentTarget.
    input->addEventListener(kit::controls::TextInput::EVENT_ENTER, Listener(this, &LoginPage2::keyDownHandler));
    input->addEventListener(kit::controls::TextInput::EVENT_FOCUS_OUT, Listener(this, &LoginPage2::focusEventHandle));
    input->addEventListener(kit::controls::TextInput::EVENT_FOCUS_IN, Listener(this, &LoginPage2::focusEventHandle));
    return input;
}

std::shared_ptr<engine::text::TextField> LoginPage2::getTextField(double width, const std::string& text)
{
    auto field = base::make<engine::text::TextField>(std::int32_t(width), std::int32_t(50 * Constants::uiScale()), text,
                                                     "Verdana", fonts::FontSize::H2(), 0x999999, false);
    field->setHAlign("left");
    field->setVAlign("top");
    return field;
}

void LoginPage2::initInput()
{
    // A delayed call can arrive after clearLoginView has dropped the fields. They are dropped
    // together with their prompts, so this test covers the prompts too.
    if (!_nameInput || !_passwordInput) return;
    const std::string account =
        qz::common::LocalParams::getInstance().readString(qz::common::LocalParamStore::PARAM_ACCOUNT).value_or("");
    const std::string password =
        qz::common::CredentialLink::current().getItem(qz::common::LocalParamStore::PARAM_PASSWORD).value_or("");
    // Replaces whatever the fields hold. Each prompt is then visible exactly when its field is
    // empty.
    _nameInput->setText(account);
    _namePrompt->setVisible(account.empty());
    _passwordInput->setText(password);
    _passwordPrompt->setVisible(password.empty());
}

bool LoginPage2::validateInput()
{
    const std::string account = _nameInput ? _nameInput->text() : std::string();
    const std::string password = _passwordInput ? _passwordInput->text() : std::string();
    const std::size_t a = characters(account), p = characters(password);
    // The first failing test decides, so one press gives one notice. The account may have 6 to 23
    // characters and the password 6 to 20: an account of 5 characters is reported as too short
    // even when the password is also empty.
    const char* failure = a == 0    ? "请输入您的用户名"
                          : a < 6   ? "用户名的长度不能小于6位"
                          : a >= 24 ? "用户名的长度不能超过23位"
                          : p == 0  ? "请输入您的密码"
                          : p < 6   ? "密码的长度不能小于6位"
                          : p >= 21 ? "密码的长度不能超过20位"
                                    : nullptr;
    if (!failure) return true;
    notice(failure);
    return false;
}

void LoginPage2::remember(const std::string& account, const std::string& password)
{
    // These are the keys initInput reads, and the ones LoginGamePage writes.
    qz::common::LocalParams::getInstance().writeString(qz::common::LocalParamStore::PARAM_ACCOUNT, account, true);
    qz::common::CredentialLink::current().setItem(qz::common::LocalParamStore::PARAM_PASSWORD, password);
}

void LoginPage2::onLoginHandler(Event*)
{
    if (!validateInput()) return;
    const std::string account = _nameInput->text();
    const std::string password = _passwordInput->text();
    // Stored before the server has answered, so a refused sign-in still leaves these values for
    // the next fill.
    remember(account, password);
    auto& client = game::GameClient::inst();
    const std::int32_t f = flag();
    // These two flags send just the account and the password. The others add the shell's cid and
    // tell the shell the user name.
    if (f == -1 || f == 999) {
        client.requestLogin1(account, password);
    } else {
        client.requestLogin({account, password, qz::common::ShellLink::current().cid()});
        qz::common::ShellLink::current().setUserName(account);
    }
    showLoading();
}

void LoginPage2::onRegisterHandler(Event*)
{
    // The form's controls are made and dropped together, so this one test stands for the fields,
    // prompts and buttons used below.
    if (!_nameInput) return;
    _nameInput->setText(std::string());
    _passwordInput->setText(std::string());
    _namePrompt->setVisible(true);
    _passwordPrompt->setVisible(true);
    _returnBtn->setVisible(true);
    _submitBtn->setVisible(true);
    _registerBtn->setVisible(false);
    _loginBtn->setVisible(false);
}

void LoginPage2::onSubmitHandler(Event*)
{
    if (!validateInput()) return;
    // Nothing is stored at this point, unlike in onLoginHandler, so the remembered account stays
    // as it was.
    game::GameClient::inst().requestCreateAccount(_nameInput->text(), _passwordInput->text(), "");
    showLoading();
}

void LoginPage2::onReturnHandler(Event*)
{
    if (!_returnBtn) return;
    _returnBtn->setVisible(false);
    _submitBtn->setVisible(false);
    _registerBtn->setVisible(true);
    _loginBtn->setVisible(true);
    // Brings back the remembered account and password over whatever was typed for the
    // registration.
    callater(Callater(this, [this] { initInput(); }), std::nullopt);
}

void LoginPage2::onForgetAccountHandler(Event*)
{
    // The name goes out unchecked and may be empty, since a player who has forgotten the account
    // may have nothing valid to type.
    game::GameClient::inst().forgetAccount(_nameInput ? _nameInput->text() : std::string());
    showLoading();
}

void LoginPage2::onSwitchAccountHandler(Event*)
{
    channel().switchAccount();
    if (const auto& ui = game::handlers::GameHandle::getInstance().ui()) ui->swapPage("");
    // Uses no member of the page, so it does not matter if the swap has already ended this page.
    showLoading();
}

void LoginPage2::focusEventHandle(Event* event)
{
    if (!event) return;
    const auto* target = event->currentTarget();
    std::shared_ptr<engine::text::TextField> prompt;
    const kit::controls::TextInput* input = nullptr;
    if (_nameInput && target == _nameInput.get()) {
        prompt = _namePrompt;
        input = _nameInput.get();
    } else if (_passwordInput && target == _passwordInput.get()) {
        prompt = _passwordPrompt;
        input = _passwordInput.get();
    }
    // An event from anything other than the two inputs ends here.
    if (!prompt) return;
    if (event->type() == kit::controls::TextInput::EVENT_FOCUS_IN) prompt->setVisible(false);
    // Focus always hides the prompt, but leaving the field brings it back only when nothing was
    // typed.
    if (event->type() == kit::controls::TextInput::EVENT_FOCUS_OUT) prompt->setVisible(input->text().empty());
}

void LoginPage2::keyDownHandler(Event* event)
{
    if (!event) return;
    const auto* target = event->currentTarget();
    if (_nameInput && target == _nameInput.get()) {
        if (_passwordInput) _passwordInput->setFocus();
    } else if (_passwordInput && target == _passwordInput.get()) {
        // After the password the return key only gives up the focus; signing in still takes the
        // button.
        if (const auto native = kit::core::CurrentEngine::native().nativeStage) native->setFocus(nullptr);
    }
}

void LoginPage2::showChanelView(const base::Value& data)
{
    if (disposed()) return;
    // The sign-in has succeeded, so a late refusal must not bring the touch listener back under
    // the server list.
    rearm_ = 0;
    // Also removes the switch button of an earlier call, so showing the list again does not leave
    // two.
    clearLoginView();
    auto& params = qz::common::LocalParams::getInstance();
    std::string version =
        "当前版本:" + params.readString(qz::common::LocalParamStore::PARAM_CURRENT_VERSION).value_or("");
    const std::string newer = params.readString(qz::common::LocalParamStore::PARAM_NEW_VERSION).value_or("");
    // With versions 1.0 and 1.1 the line reads "当前版本:1.0", a tab, then "最新版本:1.1"; with no newer
    // version stored, the second part is left out.
    if (!newer.empty()) version += "\t最新版本:" + newer;
    const double rh = Constants::RationScreenHeight;
    const double sw = Constants::StageWidth, sh = Constants::StageHeight;
    drop(_versionTxt);
    _versionTxt = base::make<engine::text::TextField>(std::int32_t(sw), std::int32_t(40 * rh), version, "Verdana",
                                                      fonts::FontSize::LITTLE_SMALL(), 0x000000, false);
    _versionTxt->setHAlign("center");
    _versionTxt->setVAlign("top");
    addChild(_versionTxt);

    // Not part of clearLoginView, so a panel from an earlier call, possibly hidden by
    // logoutCallback2, is dropped here before the new one takes its place.
    drop(_channelPanel);
    _channelPanel = base::make<SelectetChanelPage>(data);
    _channelPanel->setX((sw - _channelPanel->width()) * 0.5);
    _channelPanel->setY(sh - _channelPanel->height() - 40 * rh);
    addChild(_channelPanel);

    if (flag() == 2) {
        _switchBtn = makeButton(getAtlas(ATLAS), "switchBtn", "");
        _switchBtn->setMx(470);
        _switchBtn->addEventListener(Event::TRIGGERED, Listener(this, &LoginPage2::onSwitchAccountHandler));
        addChild(_switchBtn);
    }
}

void LoginPage2::clearLoginView()
{
    // Controls that this platform flag never created are null, and drop passes over them, so
    // showChanelView and dispose can both call this in any state.
    drop(_loginBtn);
    drop(_registerBtn);
    drop(_submitBtn);
    drop(_returnBtn);
    drop(_nameInput);
    drop(_passwordInput);
    drop(_zhanghao);
    drop(_namePrompt);
    drop(_passwordPrompt);
    drop(_switchBtn);
    drop(_forgetBtn);
}

void LoginPage2::dispose()
{
    // Timers and stage listeners go first, so nothing can call into the page while its controls
    // are being taken apart; the base class is disposed last.
    if (initInputTimer_) platform::clearTimeout(initInputTimer_);
    initInputTimer_ = 0;
    clearLockTimer();
    unlistenStage();
    clearLoginView();
    drop(_channelPanel);
    UIWindow::dispose();
}

} // namespace qz::ui::displays::login
