// The start screen's pictures through the shared fixture: the account form on the flags -1 (login
// alone) and 100 (login and register), the registration mode, and the server list with five
// badged servers. The goldens are in golden/ (README.md says what each shows).
#include "base/Json.h"
#include "qz/common/ShellLink.h"
#include "qz/common/ShellSettings.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/game/handlers/ScreenDirectory.h"
#include "qz/ui/displays/login/LoginPage2.h"
#include "support/ScreenPictures.h"

#include <gtest/gtest.h>

namespace {

using qz::ui::displays::login::LoginPage2;

class LoginPicturesTest : public screen_test::ScreenPictureTest {
protected:
    void onFlag(std::int32_t flag)
    {
        beforeStart = [flag] {
            auto shell = std::make_shared<qz::common::ShellSettings>();
            shell->flag = flag;
            qz::common::ShellLink::install(shell);
        };
    }
    // The start screen on the board.
    LoginPage2& page()
    {
        const auto screen = qz::game::handlers::ScreenDirectory::getInstance().find("LoginPage2");
        const auto found = std::dynamic_pointer_cast<LoginPage2>(handle().getUiFromStage(screen));
        if (!found) throw std::runtime_error("no start screen on the board");
        return *found;
    }
};

const char* const kGolden = "tests/qz/ui/displays/login/golden/";

TEST_F(LoginPicturesTest, TheAccountFormWithoutAndWithRegistration)
{
    for (const auto& [flag, name] : {std::pair{-1, "form_sv"}, std::pair{100, "form_yd"}}) {
        SCOPED_TRACE(flag);
        onFlag(flag);
        expectScreen("", {}, kGolden + std::string(name), {}, [&] {
            run(10);
            clock->advance(LoginPage2::INIT_INPUT_MS); // the inputs filled: the empty ones show their hints
            run(3);
        });
    }
}

TEST_F(LoginPicturesTest, TheRegistrationMode)
{
    onFlag(1003);
    expectScreen("", {}, kGolden + std::string("register"), {}, [&] {
        run(10);
        page().onRegisterHandler(nullptr);
        run(3);
    });
}

TEST_F(LoginPicturesTest, TheServerListWithFiveBadgedServers)
{
    onFlag(-1);
    const base::Value reply = base::Json::parse(R"({"last_login": 4, "logined": [2], "servers": {
        "1": {"name": "一服 木叶", "weihu": 1},
        "2": {"name": "二服 砂隐", "tuijian": 1},
        "3": {"name": "三服 雾隐", "baoman": 1},
        "4": {"name": "四服 云隐", "xinfu": 1, "weihu": 1},
        "5": {"name": "五服 岩隐"}}})");
    expectScreen("", {}, kGolden + std::string("servers"), {}, [&] {
        run(10);
        page().showChanelView(reply);
        run(10);
    });
}

} // namespace
