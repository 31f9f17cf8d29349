// The interface shell's side of the account service's two calls: the advert pop-up shown modal,
// and the server list handed to the login page while it is on the page board (and refused once
// another page shows), and a refused sign-in.
#include "qz/ui/GameUIFixture.h"

#include "qz/common/InterfaceLink.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/game/handlers/ScreenDirectory.h"
#include "qz/game/handlers/UiLink.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/displays/ADPopWindow.h"
#include "qz/ui/displays/login/LoginPage2.h"
#include "qz/ui/displays/login/SelectetChanelPage.h"

#include <gtest/gtest.h>

namespace ui_test {
namespace {

using qz::game::handlers::UiLink;
using qz::ui::common::QZPopUpManager;
using qz::ui::displays::ADPopWindow;
using qz::ui::displays::login::LoginPage2;

using AccountLinkTest = GameUITest;

TEST_F(AccountLinkTest, TheAdvertShowsModalAndTheListGoesToTheLoginPageOnly)
{
    start();
    ASSERT_EQ(root().nowPageIndex(), "00");
    UiLink& link = UiLink::current();

    link.openPopUp(qz::game::handlers::PopUps::ADPopWindow,
                   base::Value::array({base::Value::object({{"image", "ad.png"}, {"url", "http://127.0.0.1/ad"}})}));
    const auto advert = std::dynamic_pointer_cast<ADPopWindow>(
        QZPopUpManager::getPopUpByClassName(QZPopUpManager::PopUpClass::of<ADPopWindow>()));
    ASSERT_NE(advert, nullptr);
    EXPECT_EQ(advert->image().rfind("ad.png?v=", 0), 0u);
    EXPECT_EQ(advert->url().rfind("http://127.0.0.1/ad?v=", 0), 0u);
    EXPECT_NE(QZPopUpManager::overlayOf(advert.get()), nullptr);

    qz::common::InterfaceLink::current().showLoading(10, "");
    const base::Value reply = base::Value::object({{"last_login", 1}});
    EXPECT_TRUE(link.showChanelView(reply));
    const auto login =
        std::dynamic_pointer_cast<LoginPage2>(qz::game::handlers::GameHandle::getInstance().getUiFromStage(
            qz::game::handlers::ScreenDirectory::getInstance().find("LoginPage2")));
    ASSERT_NE(login, nullptr);
    ASSERT_NE(login->channelPanel(), nullptr);
    EXPECT_EQ(login->channelPanel()->channelData().identity(), reply.identity());
    run();
    EXPECT_FALSE(qz::common::InterfaceLink::current().isLoading()) << "the server list hides the indicator";

    playerAt(10);
    root().swapPage("01");
    run();
    ASSERT_EQ(root().nowPageIndex(), "01");
    EXPECT_FALSE(link.showChanelView(reply));
}

// A channel's sign-in that the account service does not take reaches the login page on the board,
// which lets a touch reopen the channel's view.
TEST_F(AccountLinkTest, ARefusedSignInReachesTheLoginPage)
{
    start();
    const auto login =
        std::dynamic_pointer_cast<LoginPage2>(qz::game::handlers::GameHandle::getInstance().getUiFromStage(
            qz::game::handlers::ScreenDirectory::getInstance().find("LoginPage2")));
    ASSERT_NE(login, nullptr);
    login->onLoginByDK({"", "token"});
    EXPECT_FALSE(login->isTouchToLoginEnabled);
    run();
    EXPECT_TRUE(login->isTouchToLoginEnabled) << "no account service here: the sign-in failed";
    EXPECT_TRUE(login->listensToStage(1));
}

} // namespace
} // namespace ui_test
