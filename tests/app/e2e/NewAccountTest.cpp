// The new player's road, the program's run in this process on the stand-in's new-account world:
// the channel's sign-in, the server, the account login answered 1003 (no player yet), the leader
// selection "08", a portrait, the home page "01" with the team naming window and its random name,
// the name confirmed (2/4, answered 2001), the player's data (3/3) and the player on "01".
//
// The pictures land in the build folder's e2e-new-account/ (NN-step.png):
//   01 "00" under the busy indicator; 02 "00" with the server list; 03 the leader selection; 04 "01"
//   under the naming window with its random name; 05 "01" with the player, the window gone.
#include "app/ClientRun.h"
#include "engine/core/Engine.h"
#include "engine/core/TouchProcessor.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "kit/controls/TextInput.h"
#include "platform/native/KY_ChannelSDK.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/game/handlers/ScreenDirectory.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/displays/ADPopWindow.h"
#include "qz/ui/displays/create/SelectPlayerPage.h"
#include "qz/ui/displays/create/TeamCreateWindow.h"
#include "qz/ui/displays/login/ChannelButton.h"
#include "qz/ui/displays/login/LoginPage2.h"
#include "qz/ui/displays/login/SelectetChanelPage.h"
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

// The "server-list" step injects this same string as the sign-in result and kSecrets lists it, so
// the closing leak check looks for exactly the value the client was handed.
constexpr const char* kChannelToken = "standin-channel-token";
constexpr const char* kSecrets[] = {"standin-new-game-token", "standin-session-1", kChannelToken};

qz::game::handlers::GameHandle& handle()
{
    return qz::game::handlers::GameHandle::getInstance();
}

// Looks the screen up by name, then casts what the stage holds for it. The result is null when
// nothing is found or the object has another type. Wait conditions test for that, while step
// actions dereference directly, relying on the previous step's condition having held.
template <class T>
std::shared_ptr<T> onBoard(const char* name)
{
    const auto screen = qz::game::handlers::ScreenDirectory::getInstance().find(name);
    return std::dynamic_pointer_cast<T>(handle().getUiFromStage(screen));
}

// The lookup key comes from T itself, so no name is passed. Null means no such window is up, and
// the "home" step uses that as its sign that the naming window has closed.
template <class T>
std::shared_ptr<T> popUp()
{
    using qz::ui::common::QZPopUpManager;
    return std::dynamic_pointer_cast<T>(QZPopUpManager::getPopUpByClassName(QZPopUpManager::PopUpClass::of<T>()));
}

void tap(const engine::display::DisplayObject& part)
{
    e2e::ClientDriver::tapMiddle(part);
}

} // namespace

TEST(EndToEnd, ANewAccountChoosesALeaderAndNamesItsTeam)
{
    e2e::ClientWorld world(QZ_CONTENT_DIR);
    world.startServer({tools::standin::Options::newAccountFixtures()});
    tools::standin::Server& server = world.server();
    e2e::ClientDriver driver(fs::path(QZ_CONTENT_DIR).parent_path() / "e2e-new-account");
    using qz::ui::displays::create::SelectPlayerPage;
    using qz::ui::displays::create::TeamCreateWindow;
    using qz::ui::displays::login::LoginPage2;

    // Kept outside the steps because the condition below is evaluated repeatedly and must remember
    // that the advert was up at least once.
    bool advertSeen = false;
    std::vector<e2e::Step> steps;
    // There is no action here: starting the client must lead to "00" by itself. Waiting for both
    // traces as well as the screen keeps the sign-in from being injected before the configuration
    // and the token post are done.
    steps.push_back({"login-page",
                     {},
                     [&] {
                         return ClientRun::shows("00") && driver.traced("DataCenter: the game configuration arrived") &&
                                driver.traced("push/push.php: the device token was posted");
                     },
                     {},
                     6000});
    steps.push_back({"server-list",
                     [] { platform::KY_ChannelSDK::instance()->injectStatus("loginCallBack", kChannelToken); },
                     [&] {
                         // This condition also acts: while the advert is up it taps the close
                         // button, but not during loading, and answers false. The server list is
                         // therefore judged only on a later call that finds the advert gone.
                         if (const auto advert = popUp<qz::ui::displays::ADPopWindow>()) {
                             advertSeen = true;
                             if (advert->closeButton() && !qz::ui::common::Loading::isLoading())
                                 tap(*advert->closeButton());
                             return false;
                         }
                         const auto page = onBoard<LoginPage2>("LoginPage2");
                         // Without advertSeen, a list filled before the advert appeared would end
                         // the step early, and the next tap would come with the advert still to
                         // open.
                         return advertSeen && page && page->channelPanel() && !page->channelPanel()->buttons().empty();
                     },
                     {},
                     600});
    steps.push_back({"selection",
                     [] {
                         const auto page = onBoard<LoginPage2>("LoginPage2");
                         for (const auto& button : page->channelPanel()->buttons()) {
                             // The button is picked by its channel data, not its position. If none
                             // carries channel 1, nothing is tapped and the wait for "08" cannot
                             // be met by this action.
                             if (button->data()["channel"].toInt() == 1) tap(*button);
                         }
                     },
                     [] {
                         const auto page = onBoard<SelectPlayerPage>("SelectPlayerPage");
                         // portrait(1) is checked here because the next step's action dereferences
                         // it unchecked.
                         return ClientRun::shows("08") && page && page->atlasLoadComplete() && page->portrait(1);
                     },
                     {},
                     900});
    steps.push_back({"naming", [] { tap(*onBoard<SelectPlayerPage>("SelectPlayerPage")->portrait(1)); },
                     [] {
                         const auto window = popUp<TeamCreateWindow>();
                         // The window can exist before its name is filled in, so the wait is for
                         // any text. The exact name is compared afterwards, which makes a wrong
                         // name a plain mismatch instead of a stall.
                         return ClientRun::shows("01") && window && window->input() && !window->input()->text().empty();
                     },
                     [] {
                         EXPECT_EQ(popUp<TeamCreateWindow>()->input()->text(), "林风") << "the random name";
                         EXPECT_FALSE(popUp<TeamCreateWindow>()->isRename());
                     },
                     900});
    // "01" was already showing under the naming window, so it proves nothing alone. The step also
    // needs the window gone, the player stored and request 3/3 recorded.
    steps.push_back({"home", [] { tap(*popUp<TeamCreateWindow>()->createBtn()); },
                     [&] {
                         const auto& data = handle().data();
                         return ClientRun::shows("01") && !popUp<TeamCreateWindow>() && data && data->player &&
                                e2e::indexOf(server.requests(), e2e::cmd(3, 3)) >= 0;
                     },
                     [] { EXPECT_EQ(handle().data()->player->name.value_or(""), "林风"); }, 900});

    const e2e::Outcome run = driver.run(world, steps);
    // This comes before the assertions so that a machine without a GPU skips the test instead of
    // failing it, unless the GPU is required.
    if (run.err.find("no GPU context") != std::string::npos && !testing_render::gpuRequired())
        GTEST_SKIP() << "Skipped: " << run.err;
    ASSERT_EQ(run.stall, "") << run.out << run.err;
    EXPECT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.ended.size(), steps.size());

    // The road's requests, in order: the account login, the random name, the creation with the
    // leader chosen (the middle one of "RoleCreate") and the name, then the player.
    const std::vector<RecordedRequest> requests = server.requests();
    using e2e::cmd;
    // Positions in the recorded list; a negative value means the request was not found.
    const long login = e2e::indexOf(requests, cmd(2, 2)), random = e2e::indexOf(requests, cmd(2, 3)),
               create = e2e::indexOf(requests, cmd(2, 4)), player = e2e::indexOf(requests, cmd(3, 3));
    // With login at 0 or above, the rising chain also proves the others are present: 0, 1, 2, 3
    // passes, while a missing random name request is negative and fails the next line.
    EXPECT_GE(login, 0);
    EXPECT_LT(login, random);
    EXPECT_LT(random, create);
    EXPECT_LT(create, player);
    // The expectations above let the test continue, so this one must stop it: a negative create
    // cast to size_t would become a huge index.
    ASSERT_GE(create, 0);
    // Ties the tap to what was sent: portrait(1) must arrive as role_id 10000003.
    EXPECT_EQ(requests[std::size_t(create)].data["role_id"].toInt(), 10000003);
    EXPECT_EQ(requests[std::size_t(create)].data["name"].toString(), "林风");
    EXPECT_EQ(requests[std::size_t(random)].data["gender"].toString(), "m");
    // Searches both the run's output and the server's log, and expects an empty list of secrets
    // found.
    EXPECT_EQ(e2e::secretsShown(run, world.serverLog(), {std::begin(kSecrets), std::end(kSecrets)}),
              std::vector<std::string>{});
    world.stopServer();
}
