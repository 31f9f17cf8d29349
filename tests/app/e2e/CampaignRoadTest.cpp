// The second whole run: a new player as a person plays it, on the account form's channel (1003),
// through the screens' own buttons and text fields: start-up and update, the start screen's form,
// the registration mode, the new account's name and password typed into its fields, submitted
// (the client then signs in with the new account by itself), the advert closed by its close
// button, the server list.
//
// The pictures land in the build folder's e2e2/ (NN-step.png):
//   01 the update page unzipping the downloaded update;
//   02 "00" with the account form: the login and register buttons;
//   03 "00" in the registration mode, the account name and the password typed (the password
//      shown as stars);
//   04 "00" with the server list.
#include "app/ClientRun.h"
#include "kit/controls/TextInput.h"
#include "platform/native/KY_ChannelSDK.h"
#include "qz/PlatformConfig.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/game/handlers/ScreenDirectory.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/displays/ADPopWindow.h"
#include "qz/ui/displays/login/LoginPage2.h"
#include "qz/ui/displays/login/SelectetChanelPage.h"
#include "qz/welcome/VersionPage.h"
#include "support/ClientDriver.h"
#include "support/RenderFixtures.h"
#include "tools/standin/Server.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>

namespace fs = std::filesystem;
using tools::standin::RecordedRequest;

namespace {

constexpr const char* kAccount = "newplayer01";
constexpr const char* kPassword = "secret77pass";
// What the stand-in and the player give the client, which no trace, log or output may show.
constexpr const char* kSecrets[] = {kPassword, "standin-new-game-token", "standin-session-1", "standin-sig"};

std::shared_ptr<qz::ui::displays::login::LoginPage2> loginPage()
{
    auto& handle = qz::game::handlers::GameHandle::getInstance();
    const auto screen = qz::game::handlers::ScreenDirectory::getInstance().find("LoginPage2");
    return std::dynamic_pointer_cast<qz::ui::displays::login::LoginPage2>(handle.getUiFromStage(screen));
}

long indexOf(const std::vector<RecordedRequest>& requests, const std::string& path)
{
    const auto it =
        std::find_if(requests.begin(), requests.end(), [&](const RecordedRequest& r) { return r.path == path; });
    return it == requests.end() ? -1 : long(it - requests.begin());
}

// The platform's channel for the length of a test.
struct Channel {
    explicit Channel(std::int32_t flag) : previous(qz::PlatformConfig::values().platformFlag)
    {
        qz::PlatformConfig::values().platformFlag = flag;
    }
    ~Channel() { qz::PlatformConfig::values().platformFlag = previous; }
    std::int32_t previous;
};

} // namespace

TEST(EndToEnd, ANewPlayerFromTheAccountFormToACampaignFight)
{
    const Channel channel(qz::PlatformConfig::PLATFORM_APPSTORE);
    e2e::ClientWorld world(QZ_CONTENT_DIR);
    world.startServer({tools::standin::Options::newAccountFixtures()});
    tools::standin::Server& server = world.server();
    e2e::ClientDriver driver(fs::path(QZ_CONTENT_DIR).parent_path() / "e2e2");
    driver.drawOnlyPictures(true);
    using e2e::ClientDriver;

    std::vector<e2e::Step> steps;
    int formFrames = 0;
    steps.push_back(
        {"update",
         {},
         [&] { return driver.traced("[VersionPage] " + std::string(qz::welcome::VersionPage::TEXT_UNZIPPING)); },
         {},
         3600});
    steps.push_back({"start-screen",
                     {},
                     [&] {
                         const auto page = loginPage();
                         // The form fills its fields from the remembered account a moment after it
                         // shows (LoginPage2::INIT_INPUT_MS): no player types that fast.
                         if (!(ClientRun::shows("00") && page && page->registerBtn() &&
                               page->registerBtn()->visible() && !qz::ui::common::Loading::isLoading()))
                             return false;
                         return ++formFrames > int(qz::ui::displays::login::LoginPage2::INIT_INPUT_MS * 60 / 1000) + 1;
                     },
                     [&] {
                         EXPECT_TRUE(loginPage()->loginBtn()->visible());
                         EXPECT_GE(indexOf(server.requests(), "/cdn/entrance/1003.html"), 0);
                     },
                     3600});
    int typed = 0;
    steps.push_back({"registration", [] { EXPECT_TRUE(ClientDriver::tap("registerBtn")); },
                     [&] {
                         const auto page = loginPage();
                         if (!page || !page->submitBtn()->visible()) return false;
                         // The name field, then the password field: each tapped, then typed into.
                         if (typed == 0 || typed == 2) {
                             if (ClientDriver::tap(typed == 0 ? "nameInput" : "passwordInput")) ++typed;
                         } else if (typed == 1 || typed == 3) {
                             if (ClientDriver::type(typed == 1 ? kAccount : kPassword)) ++typed;
                         }
                         return typed == 4 && page->nameInput()->text() == kAccount &&
                                page->passwordInput()->text() == kPassword;
                     },
                     [] { EXPECT_FALSE(loginPage()->loginBtn()->visible()); }, 600});
    bool advertSeen = false;
    steps.push_back({"server-list",
                     [] { EXPECT_TRUE(ClientDriver::tap("submitBtn")); },
                     [&] {
                         using qz::ui::common::QZPopUpManager;
                         using qz::ui::displays::ADPopWindow;
                         const auto advert = std::dynamic_pointer_cast<ADPopWindow>(
                             QZPopUpManager::getPopUpByClassName(QZPopUpManager::PopUpClass::of<ADPopWindow>()));
                         if (advert) {
                             advertSeen = true;
                             if (!qz::ui::common::Loading::isLoading()) ClientDriver::tap("closeBtn");
                             return false;
                         }
                         const auto page = loginPage();
                         return advertSeen && page && page->channelPanel() && !page->channelPanel()->buttons().empty();
                     },
                     {},
                     900});
    const e2e::Outcome run = driver.run(world, steps);
    if (run.err.find("no GPU context") != std::string::npos && !testing_render::gpuRequired())
        GTEST_SKIP() << "Skipped: " << run.err;
    ASSERT_EQ(run.stall, "") << run.out << run.err;
    EXPECT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.ended.size(), steps.size());

    // The registration, then the sign-in with the new account by itself, then the server list.
    const std::vector<RecordedRequest> requests = server.requests();
    const long reg = indexOf(requests, "/account/reg.php"), auth = indexOf(requests, "/account/auth.php"),
               list = indexOf(requests, "/account/server_status2.php");
    EXPECT_GE(reg, 0);
    EXPECT_LT(reg, auth);
    EXPECT_LT(auth, list);
    ASSERT_GE(reg, 0);
    EXPECT_EQ(requests[std::size_t(reg)].formValue("account_name").value_or(""), kAccount);
    EXPECT_EQ(e2e::secretsShown(run, world.serverLog(), {std::begin(kSecrets), std::end(kSecrets)}),
              std::vector<std::string>{});
    world.stopServer();
}
