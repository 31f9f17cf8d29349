#pragma once
// The password change form, page "0001" (from the login form and from the system page): the
// remembered account shown, the old password, the new one twice; then the account service changes
// it (GameClient::requestChangePass), and on success shows the system page "0108". The return
// button goes to "0108" too. On the App Store channel (1003) a second button opens the account
// site's e-mail binding page in a web pop-up ("绑定邮箱"), for the account of the current sign-in,
// its name percent-encoded in the address.
#include "qz/ui/displays/login/AccountForm.h"

namespace qz::ui::displays::login {

class ModifyPasswardPage : public AccountForm {
public:
    static constexpr const char* defaultName = "必填";

    ModifyPasswardPage();

    void initUI() override;
    void dispose() override;

    virtual void onTouchBtnHandler(engine::events::Event* event);
    virtual void submitHandler(engine::events::Event* event);
    virtual void youxiangHandler(engine::events::Event* event);
    // False, with the notice of the first failed check.
    virtual bool validateInput();

    // The e-mail binding page's address for the current sign-in; none without the account site.
    static std::optional<std::string> bindingAddress();

    const std::shared_ptr<engine::text::TextField>& mailInput() const { return shown_; }
    const std::shared_ptr<kit::controls::TextInput>& oldPWInput() const { return inputs_.at(0); }
    const std::shared_ptr<kit::controls::TextInput>& newPWInput() const { return inputs_.at(1); }
    const std::shared_ptr<kit::controls::TextInput>& checkPWInput() const { return inputs_.at(2); }
    const std::shared_ptr<components::QZButton>& submit() const { return _submit; }
    const std::shared_ptr<components::QZButton>& bangding() const { return _bangding; }
    const std::shared_ptr<components::QZButton>& returnButton() const { return _btn; }

protected:
    // The return key in the last field closes the soft keyboard.
    void lastReturnKey() override;

private:
    std::shared_ptr<components::QZButton> _btn;
    std::shared_ptr<components::QZButton> _submit;
    std::shared_ptr<components::QZButton> _bangding;
    std::shared_ptr<engine::text::TextField> bangdingLabel_;
};

} // namespace qz::ui::displays::login
