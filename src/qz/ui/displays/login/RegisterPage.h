#pragma once
// The registration form, page "0002": an account, a password twice and an optional mobile number,
// checked in order, then the account service creates the account (GameClient::requestCreateAccount
// with the account, the password and the mobile number or ""), which on success remembers it and
// signs in. The form stays; its return button goes back to the login form "0003".
#include "qz/ui/displays/login/AccountForm.h"

namespace qz::ui::displays::login {

class RegisterPage : public AccountForm {
public:
    static constexpr const char* defaultName = "必填";

    RegisterPage();

    void initUI() override;
    void dispose() override;

    virtual void onTouchBtnHandler(engine::events::Event* event);
    virtual void submitHandler(engine::events::Event* event);
    // False, with the notice of the first failed check.
    virtual bool validateInput();

    const std::shared_ptr<kit::controls::TextInput>& mailInput() const { return inputs_.at(0); }
    const std::shared_ptr<kit::controls::TextInput>& oldPWInput() const { return inputs_.at(1); }
    const std::shared_ptr<kit::controls::TextInput>& newPWInput() const { return inputs_.at(2); }
    const std::shared_ptr<kit::controls::TextInput>& phoneInput() const { return inputs_.at(3); }
    const std::shared_ptr<components::QZButton>& submit() const { return _submit; }
    const std::shared_ptr<components::QZButton>& returnButton() const { return _btn; }

private:
    std::shared_ptr<components::QZButton> _btn;
    std::shared_ptr<components::QZButton> _submit;
};

} // namespace qz::ui::displays::login
