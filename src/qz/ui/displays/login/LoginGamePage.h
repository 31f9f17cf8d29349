#pragma once
// The account login form, page "0003": an account and a password, checked to be filled in, kept as
// the remembered account (the account under "account" of the local parameters, the password in the
// protected credential storage), and then back to the start screen "00", which signs in with them.
// It sends nothing itself. Cancel goes back to "00" storing nothing; create to the registration
// form "0002", change to the password change form "0001".
//
// With nothing remembered both fields show their hints in clear; a remembered password is put in
// 100 ms after the build, masked at once.
#include "qz/ui/displays/login/AccountForm.h"

namespace qz::ui::displays::login {

class LoginGamePage : public AccountForm {
public:
    static constexpr const char* defaultName = "点击输入用户名";
    static constexpr const char* defaultPassword = "点击输入密码";

    LoginGamePage();

    void initUI() override;
    void dispose() override;

    virtual void onLoginHandler(engine::events::Event* event);
    virtual void cancelHandler(engine::events::Event* event);
    virtual void onCreateHandler(engine::events::Event* event);
    virtual void onModifyHandler(engine::events::Event* event);
    // False, with the notice of the first empty field, when a field is empty or shows its hint.
    virtual bool validateInput();

    const std::shared_ptr<kit::controls::TextInput>& nameInput() const { return inputs_.at(0); }
    const std::shared_ptr<kit::controls::TextInput>& passwardInput() const { return inputs_.at(1); }
    const std::shared_ptr<components::QZButton>& loginField() const { return _loginField; }
    const std::shared_ptr<components::QZButton>& createField() const { return _createField; }
    const std::shared_ptr<components::QZButton>& modifyField() const { return _modifyField; }
    const std::shared_ptr<components::QZButton>& cancelField() const { return _cancelField; }

private:
    std::shared_ptr<components::QZButton> _loginField;
    std::shared_ptr<components::QZButton> _createField;
    std::shared_ptr<components::QZButton> _modifyField;
    std::shared_ptr<components::QZButton> _cancelField;
};

} // namespace qz::ui::displays::login
