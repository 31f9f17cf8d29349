// The new player's screens through the shared fixture: the leader selection "08", the team naming
// window in create mode (its random name in) and in rename mode over the home page, and the create
// mode's double-scale layout of an iOS device at about twice the design scale (1280 x 1920). The
// goldens are in golden/ (README.md says what each shows).
#include "qz/common/ChannelLink.h"
#include "qz/ui/GameUI.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/displays/create/TeamCreateWindow.h"
#include "qz/ui/displays/login/LoginFixture.h"
#include "support/ScreenPictures.h"

#include <gtest/gtest.h>

namespace {

using qz::ui::displays::create::TeamCreateWindow;

class NewPlayerPicturesTest : public screen_test::ScreenPictureTest {
protected:
    static void named(const char* name)
    {
        using qz::ui::common::QZPopUpManager;
        const auto window = std::dynamic_pointer_cast<TeamCreateWindow>(
            QZPopUpManager::getPopUpByClassName(QZPopUpManager::PopUpClass::of<TeamCreateWindow>()));
        if (window) window->onRandName(name);
    }
};

const std::string kGolden = "tests/qz/ui/displays/create/golden/";

TEST_F(NewPlayerPicturesTest, TheLeaderSelection)
{
    // The player creation manager completes the switch itself, as it does after the login.
    expectScreen("08", {}, kGolden + "select_player", {}, [&] {
        root().swapComplete(false);
        run(3);
    });
}

TEST_F(NewPlayerPicturesTest, TheNamingWindowInBothModes)
{
    qz::ui::ScreenData create;
    create.args = base::Value::array({false});
    expectScreen("TeamCreateWindow", create, kGolden + "team_create", {}, [&] {
        named("林风");
        run(3);
    });
    qz::ui::ScreenData rename;
    rename.args = base::Value::array({true});
    // The current name put in as the rename card's window shows it.
    expectScreen("TeamCreateWindow", rename, kGolden + "team_rename", {}, [&] {
        named("林风");
        run(3);
    });
}

TEST_F(NewPlayerPicturesTest, TheNamingWindowAtDoubleScaleOnIOS)
{
    std::string why;
    if (!begin({1280, 1920}, why)) {
        if (testing_render::gpuRequired()) FAIL() << "No headless GPU context: " << why;
        GTEST_SKIP() << "Skipped: " << why;
    }
    auto channel = std::make_shared<login_test::RecordingChannel>();
    channel->ios = true;
    qz::common::ChannelLink::install(channel);
    start();
    qz::ui::ScreenData create;
    create.args = base::Value::array({false});
    open("TeamCreateWindow", create);
    named("林风");
    run(3);
    ASSERT_TRUE(TeamCreateWindow::doubleScale());
    const auto picture = shot();
    screen_test::writePicture(picture, "screens", "team_create_ios_1280x1920.png");
    testing_render::expectMatchesGolden(picture, kGolden + "team_create_ios_1280x1920.png", 24, 1280L * 1920 / 200);
}

} // namespace
