#pragma once
// The start screen, page "00": the backdrop of the atlas "ui_login2" and, by the channel flag,
// either the channel's sign-in (the adapter through common::ChannelLink: started, its sign-in view
// opened, reopened by a touch on the stage at most once per lock time) or the account form (account
// and password, login, and on some flags registration and forget-account). Once the account service
// has signed the player in, the game client hands it the server-list reply (showChanelView, its
// LoginPage2Calls, through the interface shell's link): the
// form goes, the version line and the server list panel (SelectetChanelPage) come.
//
// The channel set-up is one table (kSetUps in the source), tested row by row in order.
//
// Lifetime: every timer (the 100 ms fill of the inputs, the lock timers) and both stage "touch"
// listeners end with the page; the callbacks handed to the adapter hold the page weakly, so a late
// one does nothing on a disposed page, but for the payment's: it outlives the page (a payment comes
// after the sign-in) and asks the game server for the charge of the last channel order, on any page.
// The password reaches no trace.
#include "qz/ui/data/ScreenCalls.h"
#include "qz/ui/displays/UIWindow.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace base {
class Value;
}
namespace engine::display {
class Image;
class Stage;
} // namespace engine::display
namespace engine::events {
class Event;
}
namespace engine::text {
class TextField;
}
namespace kit::controls {
class TextInput;
}
namespace qz::ui::components {
class QZButton;
}

namespace qz::ui::displays::login {

class SelectetChanelPage;

class LoginPage2 : public UIWindow, public data::LoginPage2Calls {
public:
    static constexpr const char* defaultName = "字母开头6-23个字母或数字";
    static constexpr const char* defaultPassword = "任意6-20个字母或数字";
    static constexpr const char* ATLAS = "ui_login2";
    // Lock time of touch-to-login, and on flag 1002 in onTouchStage.
    static constexpr double LOCK_MS = 3000;
    static constexpr double LOCK_MS_1002 = 1000;
    // The form's inputs are filled from the remembered account this long after the build.
    static constexpr double INIT_INPUT_MS = 100;

    LoginPage2();
    ~LoginPage2() override;

    void dispose() override;
    void initialize() override;
    void initUI() override;

    // Channel sign-in.
    virtual void onInitByUC();
    virtual void onLoginByUC(const std::string& sid);
    virtual void onLoginByPP(const std::string& a, const std::string& b);
    virtual void onCancelLoginByPP();
    virtual void onTouchStage(engine::events::Event* event);
    virtual void onInitByDK();
    virtual void onLoginByDK(const std::vector<std::string>& values);
    virtual void onTouchStage2(engine::events::Event* event);
    virtual void logoutCallback2();

    virtual void createLoginView(const std::shared_ptr<engine::textures::TextureAtlas>& atlas);
    // The server-list reply: the form goes, the version line and the server list come.
    void showChanelView(const base::Value& data) override;
    // The account service refused the channel's sign-in: touch-to-login again, on the stage
    // listener that was on before it. Nothing after a sign-in of the form.
    void loginRefused() override;
    virtual void initInput();
    // False, with the notice of the first failed check, when the inputs do not pass.
    virtual bool validateInput();
    virtual void clearLoginView();

    // Button and input handlers.
    virtual void focusEventHandle(engine::events::Event* event);
    virtual void onForgetAccountHandler(engine::events::Event* event);
    virtual void onSwitchAccountHandler(engine::events::Event* event);
    virtual void onLoginHandler(engine::events::Event* event);
    virtual void onRegisterHandler(engine::events::Event* event);
    virtual void onSubmitHandler(engine::events::Event* event);
    virtual void onReturnHandler(engine::events::Event* event);
    virtual void keyDownHandler(engine::events::Event* event);

    bool isTouchToLoginEnabled = false;

    // What tests look at.
    const std::shared_ptr<kit::controls::TextInput>& nameInput() const { return _nameInput; }
    const std::shared_ptr<kit::controls::TextInput>& passwordInput() const { return _passwordInput; }
    const std::shared_ptr<components::QZButton>& loginBtn() const { return _loginBtn; }
    const std::shared_ptr<components::QZButton>& registerBtn() const { return _registerBtn; }
    const std::shared_ptr<components::QZButton>& submitBtn() const { return _submitBtn; }
    const std::shared_ptr<components::QZButton>& returnBtn() const { return _returnBtn; }
    const std::shared_ptr<components::QZButton>& forgetBtn() const { return _forgetBtn; }
    const std::shared_ptr<components::QZButton>& switchBtn() const { return _switchBtn; }
    const std::shared_ptr<engine::text::TextField>& namePrompt() const { return _namePrompt; }
    const std::shared_ptr<engine::text::TextField>& passwordPrompt() const { return _passwordPrompt; }
    const std::shared_ptr<engine::text::TextField>& versionTxt() const { return _versionTxt; }
    const std::shared_ptr<SelectetChanelPage>& channelPanel() const { return _channelPanel; }
    const std::shared_ptr<engine::display::Image>& logo() const { return logo_; }
    // Whether the stage's "touch" listener onTouchStage (1) or onTouchStage2 (2) is on.
    bool listensToStage(int which) const;

protected:
    virtual std::shared_ptr<engine::text::TextField> getTextField(double width, const std::string& text);
    virtual std::shared_ptr<kit::controls::TextInput> getTextInput(
        const std::shared_ptr<engine::textures::TextureAtlas>& atlas);

private:
    struct SetUp;
    static const SetUp kSetUps[];

    // Set-up actions of the table.
    void startAdapter();
    void startAdapterForPay();
    void armPayCallback();
    void startChong();
    void resume360();
    void awaitTouch();
    void startAndAwaitInit();

    void buildForm(const std::shared_ptr<engine::textures::TextureAtlas>& atlas);
    void touchToLogin(engine::events::Event* event, double lockMs);
    void listenStage(int which);
    void unlistenStage();
    void clearLockTimer();
    // A channel's sign-in went to the account service: touch-to-login ends until it is refused.
    void channelSignInSent();
    void remember(const std::string& account, const std::string& password);
    std::shared_ptr<components::QZButton> makeButton(const std::shared_ptr<engine::textures::TextureAtlas>& atlas,
                                                     const char* up, const char* down);

    std::shared_ptr<kit::controls::TextInput> _nameInput;
    std::shared_ptr<kit::controls::TextInput> _passwordInput;
    std::shared_ptr<components::QZButton> _switchBtn;
    std::shared_ptr<components::QZButton> _forgetBtn;
    std::shared_ptr<components::QZButton> _loginBtn;
    std::shared_ptr<components::QZButton> _registerBtn;
    std::shared_ptr<components::QZButton> _submitBtn;
    std::shared_ptr<components::QZButton> _returnBtn;
    std::shared_ptr<engine::text::TextField> _namePrompt;
    std::shared_ptr<engine::text::TextField> _passwordPrompt;
    std::shared_ptr<engine::display::Image> _zhanghao;
    std::shared_ptr<SelectetChanelPage> _channelPanel;
    std::shared_ptr<engine::text::TextField> _versionTxt;
    std::shared_ptr<engine::display::Image> logo_;

    std::uint32_t initInputTimer_ = 0;
    std::uint32_t lockTimer_ = 0;
    std::weak_ptr<engine::display::Stage> touchStage_;
    bool listens1_ = false;
    bool listens2_ = false;
    // The stage listener (1 or 2) to put back when the channel's sign-in under way is refused; 0
    // when no channel sign-in is under way.
    int rearm_ = 0;
};

} // namespace qz::ui::displays::login
