// The account forms' pictures through the shared fixture: the login form empty and with a
// remembered account (its password masked), the registration form, and the password change form on
// the App Store channel (with the e-mail binding button). The goldens are in golden/ (README.md).
#include "qz/common/CredentialLink.h"
#include "qz/common/LocalParamStore.h"
#include "qz/common/LocalParams.h"
#include "qz/common/ShellLink.h"
#include "qz/common/ShellSettings.h"
#include "qz/ui/displays/login/AccountForm.h"
#include "support/ScreenPictures.h"

#include <gtest/gtest.h>

namespace {

using qz::common::LocalParamStore;

class AccountFormPicturesTest : public screen_test::ScreenPictureTest {
protected:
    void on(std::int32_t flag, bool remembered)
    {
        beforeStart = [flag, remembered] {
            auto shell = std::make_shared<qz::common::ShellSettings>();
            shell->flag = flag;
            qz::common::ShellLink::install(shell);
            if (!remembered) return;
            qz::common::LocalParams::getInstance().writeString(LocalParamStore::PARAM_ACCOUNT, "player1", true);
            qz::common::CredentialLink::current().setItem(LocalParamStore::PARAM_PASSWORD, "pw-1234");
        };
    }
    // The deferred settings done.
    void settled()
    {
        run(3);
        clock->advance(qz::ui::displays::login::AccountForm::DEFER_MS);
        run(3);
    }
};

const std::string kGolden = "tests/qz/ui/displays/login/golden/";

TEST_F(AccountFormPicturesTest, TheLoginFormEmptyAndRemembered)
{
    for (const auto& [remembered, name] : {std::pair{false, "login_form"}, std::pair{true, "login_form_remembered"}}) {
        SCOPED_TRACE(name);
        on(1005, remembered);
        expectScreen("0003", {}, kGolden + name, {}, [&] { settled(); });
    }
}

TEST_F(AccountFormPicturesTest, TheRegistrationAndThePasswordChangeForms)
{
    on(1005, false);
    expectScreen("0002", {}, kGolden + "register_form", {}, [&] { settled(); });
    on(1003, true);
    expectScreen("0001", {}, kGolden + "password_form", {}, [&] { settled(); });
}

} // namespace
