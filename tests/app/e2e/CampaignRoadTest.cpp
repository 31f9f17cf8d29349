// The second whole run: a new player as a person plays it, on the account form's channel (1003),
// only through the screens' own buttons and text fields (taps on named controls, text typed into
// the focused field), from the update to a campaign fight and back to the campaign page. The
// new-player guide is the new account's: its rings are what the player taps once it shows.
//
// The pictures land in the build folder's e2e2/ (NN-step.png):
//   01 the update page unzipping the downloaded update;
//   02 "00" with the account form: the login and register buttons;
//   03 "00" in the registration mode, the account name and the password typed (the password
//      shown as stars);
//   04 "00" with the server list, the advert closed;
//   05 the leader selection "08" (the server's login said 1003: no player yet);
//   06 "01" under the team naming window with its random name;
//   07 the same with the typed name;
//   08 "01" for the new player: the top bar with the player's counters, the home page, the
//      bottom menu, the guide's first step ringing the campaign button;
//   09 the campaign page "03" on chapter 2, the guide's ring for its open first stage;
//   10 the fight page "07": the first column arrived;
//   11 the fight's first full-screen skill;
//   12 the result page "0701" once the report has played to its end, unskipped; the guide's ring
//      on its close button;
//   13 "03" again: chapter 2 with its first stage at one star and the second open; the guide's
//      next step ringing the store button.
// The fight is then played again in a fresh world: 10 to 12 come on the same frames of the fight,
// with the same pictures, and the fight page shows the same on every frame between.
#include "app/ClientRun.h"
#include "base/Json.h"
#include "base/Value.h"
#include "engine/core/Engine.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "kit/controls/TextInput.h"
#include "platform/bitmap/BitmapData.h"
#include "platform/bitmap/ImageCodec.h"
#include "platform/native/NativeApplication.h"
#include "platform/stage/Keyboard.h"
#include "platform/stage/KeyboardEvent.h"
#include "platform/stage/NativeStage.h"
#include "qz/channel/PlatformConfig.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/IFightDataManager.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/game/handlers/UiRoot.h"
#include "qz/net/data/fight/fight.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/skills/Battle.h"
#include "qz/skills/battle/BattleOneRound.h"
#include "qz/skills/effects/ClipEffectSet.h"
#include "qz/skills/effects/uieffects/EffectBase.h"
#include "qz/skills/fixtures/PlayedReport.h"
#include "qz/skills/fullScreenSkills/SkillFullScreenGroup.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/components/bottomMenu/BtnBottomMenuItem.h"
#include "qz/ui/displays/ADPopWindow.h"
#include "qz/ui/displays/bottom/BottomView.h"
#include "qz/ui/displays/create/SelectPlayerPage.h"
#include "qz/ui/displays/create/TeamCreateWindow.h"
#include "qz/ui/displays/fight/FightPage.h"
#include "qz/ui/displays/fight/FightResultPage.h"
#include "qz/ui/displays/guide/GameGuide.h"
#include "qz/ui/displays/guide/GuideManager.h"
#include "qz/ui/displays/index/FirstPage.h"
#include "qz/ui/displays/login/LoginPage2.h"
#include "qz/ui/displays/login/SelectetChanelPage.h"
#include "qz/ui/displays/pop/NoticePopWindow.h"
#include "qz/ui/displays/title/BaseInfoView.h"
#include "qz/ui/displays/title/TitleBars.h"
#include "qz/ui/displays/war/WarListCell.h"
#include "qz/ui/displays/war/WarPage.h"
#include "qz/welcome/VersionPage.h"
#include "support/ClientDriver.h"
#include "support/RenderFixtures.h"
#include "tools/standin/Server.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

namespace fs = std::filesystem;
using tools::standin::RecordedRequest;

namespace {

using e2e::cmd;
using e2e::count;
using e2e::indexOf;
using e2e::path;

constexpr const char* kAccount = "newplayer01";
constexpr const char* kPassword = "secret77pass";
// The random name the stand-in gives (2/3), and what the player types after it.
constexpr const char* kRandomName = "林风";
constexpr const char* kTyped = "小队";
// The payment keys of the world's settings (the client holds them; nothing of this road uses them).
constexpr std::array<std::array<const char*, 2>, 4> kKeys{{{"paySigningKey", "PaySigningKeyOfTheWorld0123456789"},
                                                           {"rechargeSigningKey", "0123456789abcdef0123456789abcdef"},
                                                           {"ppAppKey", "fedcba9876543210fedcba9876543210"},
                                                           {"analyticsKey", "a1b2c3d4e5f6a1b2c3d4e5f6"}}};
// What the stand-in and the player give the client, which no trace, log, output or picture may show.
std::vector<std::string> secrets()
{
    std::vector<std::string> all{kPassword, "standin-new-game-token", "standin-session-1", "standin-sig"};
    for (const auto& key : kKeys) all.emplace_back(key[1]);
    return all;
}

// The pictures of the fight that both plays take, by their step's name.
constexpr std::array<const char*, 3> kFightMoments{"fight", "fight-skill", "result"};

qz::game::handlers::GameHandle& handle()
{
    return qz::game::handlers::GameHandle::getInstance();
}

// The topmost visible instance of T on the stage (every ancestor visible too).
template <class T>
std::shared_ptr<T> shown(const engine::display::DisplayObjectContainer& parent)
{
    for (std::int32_t i = parent.numChildren() - 1; i >= 0; --i) {
        const auto child = parent.getChildAt(i);
        if (!child || !child->visible()) continue;
        if (auto found = std::dynamic_pointer_cast<T>(child)) return found;
        if (const auto inner = std::dynamic_pointer_cast<engine::display::DisplayObjectContainer>(child)) {
            if (auto found = shown<T>(*inner)) return found;
        }
    }
    return nullptr;
}
template <class T>
std::shared_ptr<T> shown()
{
    const auto engine = engine::core::Engine::current();
    return engine && engine->stage() ? shown<T>(*engine->stage()) : nullptr;
}

template <class T>
std::shared_ptr<T> popUp()
{
    using qz::ui::common::QZPopUpManager;
    return std::dynamic_pointer_cast<T>(QZPopUpManager::getPopUpByClassName(QZPopUpManager::PopUpClass::of<T>()));
}

bool idle()
{
    return !qz::ui::common::Loading::isLoading();
}

// The guide's overlay when it shows `step` with its ring.
std::shared_ptr<qz::ui::displays::guide::GameGuide> guideRing(int step)
{
    const auto& guide = qz::ui::displays::guide::GuideManager::getInstance();
    const auto& overlay = guide.gameGuide();
    if (!guide.shown() || guide.shown()->step != step || !overlay || !overlay->circle() || !overlay->stage())
        return nullptr;
    return overlay;
}

// Whether the ring's centre lies on `control`.
bool ringsOn(const qz::ui::displays::guide::GameGuide& guide, const engine::display::DisplayObject& control)
{
    const auto ring = guide.circle()->getBounds(guide.circle()->stage());
    const auto on = control.getBounds(control.stage());
    const double x = ring.x + ring.width / 2, y = ring.y + ring.height / 2;
    return x >= on.x && x <= on.x + on.width && y >= on.y && y <= on.y + on.height;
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

// A world for the road: the new account's stand-in and the payment keys in its settings.
void startWorld(e2e::ClientWorld& world)
{
    world.startServer({tools::standin::Options::newAccountFixtures()});
    std::ifstream in(world.settingsFile());
    const base::Value settings = base::Json::parse(std::string(std::istreambuf_iterator<char>(in), {}));
    for (const auto& key : kKeys) settings.set(key[0], base::Value(key[1]));
    std::ofstream(world.settingsFile()) << *base::Json::stringify(settings, 2);
}

// What one play of the road saw of its fight.
struct Fight {
    long reported = -1;              // the frame on which the fight page held the report
    std::vector<std::string> frames; // from that frame on, a line a frame: the battle and the page
    bool skipShown = false;          // the skip button ever showed (a tap shows it)
    long rounds = 0;                 // the battle's rounds seen running
};

bool fullScreenStarted(const qz::ui::displays::fight::FightPage& page)
{
    if (!page.battle()) return false;
    for (const auto& round : page.battle()->rounds()) {
        for (const auto& skill : round->started()) {
            if (dynamic_cast<const qz::skills::fullScreenSkills::SkillFullScreenGroup*>(skill.get())) return true;
        }
    }
    return false;
}

// A frame of the fight: the skills running by round and everything the fight page shows.
void watchFight(const e2e::ClientDriver& driver, Fight& fight)
{
    const auto page = shown<qz::ui::displays::fight::FightPage>();
    if (!page || !page->fightReport()) return;
    if (fight.reported < 0) fight.reported = driver.frames();
    if (page->btnJump() && page->btnJump()->visible()) fight.skipShown = true;
    std::string line = std::to_string(driver.frames() - fight.reported) + ":";
    if (page->battle()) {
        for (const auto& round : page->battle()->rounds()) {
            for (const auto& skill : round->started()) {
                line += " run(" + std::to_string(round->round()) + " " + ui_test::BattleWatcher::nameOf(*skill) + ")";
                fight.rounds = std::max<long>(fight.rounds, round->round() + 1);
            }
        }
    }
    line += " |";
    ui_test::BattleWatcher::describe(*page, line);
    fight.frames.push_back(std::move(line));
}

// The road's steps, to the result page only when `toTheResult`; the open first stage of chapter 2
// shows `firstStar` stars (0 for a new player's world).
std::vector<e2e::Step> road(e2e::ClientDriver& driver, tools::standin::Server& server, Fight& fight, bool toTheResult,
                            std::int32_t firstStar = 0)
{
    using e2e::ClientDriver;
    using qz::ui::displays::create::SelectPlayerPage;
    using qz::ui::displays::create::TeamCreateWindow;
    using qz::ui::displays::fight::FightPage;
    using qz::ui::displays::fight::FightResultPage;
    using qz::ui::displays::login::LoginPage2;
    using qz::ui::displays::war::WarPage;
    std::vector<e2e::Step> steps;
    steps.push_back(
        {"update",
         {},
         [&] { return driver.traced("[VersionPage] " + std::string(qz::welcome::VersionPage::TEXT_UNZIPPING)); },
         {},
         3600});
    auto formFrames = std::make_shared<int>(0);
    steps.push_back(
        {"start-screen",
         {},
         [formFrames] {
             const auto page = shown<LoginPage2>();
             // The form fills its fields from the remembered account a moment after it
             // shows (LoginPage2::INIT_INPUT_MS): no player types that fast.
             if (!(ClientRun::shows("00") && page && page->registerBtn() && page->registerBtn()->visible() && idle()))
                 return false;
             return ++*formFrames > int(LoginPage2::INIT_INPUT_MS * 60 / 1000) + 1;
         },
         [&] {
             EXPECT_TRUE(shown<LoginPage2>()->loginBtn()->visible());
             EXPECT_GE(indexOf(server.requests(), path("/cdn/entrance/1003.html")), 0);
         },
         3600});
    // The name field, then the password field: each tapped, then typed into.
    auto typed = std::make_shared<int>(0);
    steps.push_back({"registration", [] { EXPECT_TRUE(ClientDriver::tap("registerBtn")); },
                     [typed] {
                         const auto page = shown<LoginPage2>();
                         if (!page || !page->submitBtn()->visible()) return false;
                         if (*typed == 0 || *typed == 2) {
                             if (ClientDriver::tap(*typed == 0 ? "nameInput" : "passwordInput")) ++*typed;
                         } else if (*typed == 1 || *typed == 3) {
                             if (ClientDriver::type(*typed == 1 ? kAccount : kPassword)) ++*typed;
                         }
                         return *typed == 4 && page->nameInput()->text() == kAccount &&
                                page->passwordInput()->text() == kPassword;
                     },
                     [] { EXPECT_FALSE(shown<LoginPage2>()->loginBtn()->visible()); }, 600});
    // Submitted: the registration, the client's own sign-in with the new account, the server list
    // behind the advert, which the player closes.
    auto advertSeen = std::make_shared<bool>(false);
    steps.push_back({"server-list",
                     [] { EXPECT_TRUE(ClientDriver::tap("submitBtn")); },
                     [advertSeen] {
                         if (popUp<qz::ui::displays::ADPopWindow>()) {
                             *advertSeen = true;
                             if (idle()) ClientDriver::tap("closeBtn");
                             return false;
                         }
                         const auto page = shown<LoginPage2>();
                         return *advertSeen && page && page->channelPanel() && !page->channelPanel()->buttons().empty();
                     },
                     {},
                     900});
    // Server 1: the login answered 1003, the leader selection.
    steps.push_back({"selection", [] { EXPECT_TRUE(ClientDriver::tap("server1")); },
                     [&] {
                         const auto page = shown<SelectPlayerPage>();
                         return ClientRun::shows("08") && page && page->atlasLoadComplete() &&
                                indexOf(server.requests(), path("/account/recent_login.php")) >= 0;
                     },
                     [] { EXPECT_FALSE(handle().data()->player) << "no player yet"; }, 900});
    // The middle leader: "01" under the naming window, which asks for a random name.
    steps.push_back({"naming", [] { EXPECT_TRUE(ClientDriver::tap("leader2")); },
                     [] {
                         const auto window = popUp<TeamCreateWindow>();
                         return ClientRun::shows("01") && window && window->input() &&
                                !window->input()->text().empty() && idle();
                     },
                     [] { EXPECT_EQ(popUp<TeamCreateWindow>()->input()->text(), kRandomName); }, 900});
    auto named = std::make_shared<int>(0);
    steps.push_back({"name-typed",
                     {},
                     [named] {
                         if (*named == 0 && ClientDriver::tap("nameInput"))
                             ++*named;
                         else if (*named == 1 && ClientDriver::type(kTyped))
                             ++*named;
                         return *named == 2 &&
                                popUp<TeamCreateWindow>()->input()->text() == std::string(kRandomName) + kTyped;
                     },
                     {},
                     600});
    // Confirmed: the creation answered 2001, the player's data; the new player's guide begins on
    // the bottom menu's campaign button.
    steps.push_back({"home", [] { EXPECT_TRUE(ClientDriver::tap("createBtn")); },
                     [&] {
                         const auto& data = handle().data();
                         const auto bar = shown<qz::ui::displays::title::TitleInfoUI>();
                         return ClientRun::shows("01") && !popUp<TeamCreateWindow>() && data && data->player &&
                                handle().ui()->barsShown() && bar && bar->data() &&
                                shown<qz::ui::displays::index::FirstPage>() && guideRing(0) && idle() &&
                                indexOf(server.requests(), cmd(3, 3)) >= 0;
                     },
                     [] {
                         using Slot = qz::ui::displays::title::TitleBarKind::Slot;
                         const auto bar = shown<qz::ui::displays::title::TitleInfoUI>();
                         // The player is named as the team was named.
                         EXPECT_EQ(bar->infoView()->nameText()->text(), std::string(kRandomName) + kTyped);
                         EXPECT_EQ(bar->infoView()->levelText()->text(), "40");
                         EXPECT_EQ(bar->label(Slot::Gold)->text(), "500");
                         EXPECT_EQ(bar->label(Slot::Silver)->text(), "2万");
                         EXPECT_EQ(bar->label(Slot::Strength)->text(), "60/140");
                         const auto bottom = shown<qz::ui::displays::bottom::BottomView>();
                         ASSERT_TRUE(bottom && bottom->warButton());
                         EXPECT_TRUE(ringsOn(*guideRing(0), *bottom->warButton())) << "the ring on the campaign button";
                     },
                     900});
    // The ring tapped: the campaign page on the recent chapter, the ring on its open first stage.
    // The page asks for the chapters as it opens; the step waits for the request to arrive.
    steps.push_back({"campaign", [] { EXPECT_TRUE(ClientDriver::tap("guideRing")); },
                     [&] {
                         const auto page = shown<WarPage>();
                         return ClientRun::shows("03") && page && page->cells().size() >= 3 && guideRing(1) && idle() &&
                                count(server.requests(), cmd(4, 1)) >= 2;
                     },
                     [firstStar] {
                         const auto page = shown<WarPage>();
                         EXPECT_EQ(page->chapterList()->selectedIndex(), 1) << "chapter 2";
                         // A won first stage opens the second before the locked one.
                         ASSERT_EQ(page->cells().size(), firstStar > 0 ? 4u : 3u)
                             << "the header, the first stage, the locked one";
                         EXPECT_EQ(page->cells()[1]->star(), firstStar);
                         EXPECT_EQ(page->cells()[2]->star(), firstStar > 0 ? 0 : -1);
                         EXPECT_EQ(page->cells().back()->star(), -1);
                         // The ring on the first stage's fight button, on its middle.
                         const auto& button = *page->cells()[1]->button();
                         const auto at = button.getBounds(button.stage());
                         const auto ring = guideRing(1)->circle()->getBounds(button.stage());
                         EXPECT_NEAR(ring.x + ring.width / 2, at.x + at.width / 2, 1);
                         EXPECT_NEAR(ring.y + ring.height / 2, at.y + at.height / 2, 1);
                     },
                     900});
    // The ring tapped: the stage's fight (4/4), the report pushed as a campaign fight, the fight
    // page; the picture once its first column has arrived.
    steps.push_back({"fight", [] { EXPECT_TRUE(ClientDriver::tap("guideRing")); },
                     [&] {
                         watchFight(driver, fight);
                         const auto page = shown<FightPage>();
                         return ClientRun::shows("07") && page && page->aryMoveEndOK()[0];
                     },
                     [] {
                         const auto report = shown<FightPage>()->fightReport();
                         ASSERT_TRUE(report);
                         EXPECT_EQ(report, handle().data()->fightData->fightPeportData());
                         const base::Value played = report->toValue();
                         EXPECT_EQ(played["type"].toInt(), 4) << "a campaign fight";
                         EXPECT_EQ(played["extra"]["chapter"].toInt(), 2);
                         EXPECT_EQ(played["rounds"].length(), 3u);
                     },
                     600});
    steps.push_back({"fight-skill",
                     {},
                     [&] {
                         watchFight(driver, fight);
                         const auto page = shown<FightPage>();
                         return page && fullScreenStarted(*page);
                     },
                     {},
                     3000});
    // Played to its end on the manual clock, no skip: the result page, the guide's ring on close.
    steps.push_back({"result",
                     {},
                     [&] {
                         watchFight(driver, fight);
                         const auto page = shown<FightResultPage>();
                         return ClientRun::shows("0701") && page && page->closeBtn() && guideRing(2) && idle();
                     },
                     [&] {
                         EXPECT_EQ(fight.rounds, 3) << "every round played";
                         EXPECT_FALSE(fight.skipShown) << "no skip";
                         EXPECT_TRUE(ringsOn(*guideRing(2), *shown<FightResultPage>()->closeBtn()));
                     },
                     6000});
    if (toTheResult) return steps;
    // The ring on close tapped: "03" anew (the guide is not finished, so no page is cached),
    // chapter 2 as the mission update left it, and as the stand-in says when asked again; the
    // guide's next step rings the store button.
    auto from = std::make_shared<long>(0);
    steps.push_back({"campaign-again",
                     [&server, from] {
                         *from = long(server.requests().size());
                         EXPECT_TRUE(ClientDriver::tap("guideRing"));
                     },
                     [&server, from] {
                         const auto page = shown<WarPage>();
                         const auto all = server.requests();
                         return ClientRun::shows("03") && page && page->cells().size() >= 4 && guideRing(3) && idle() &&
                                indexOf(all, cmd(4, 1), *from) >= 0 && indexOf(all, cmd(3, 7), *from) >= 0;
                     },
                     [] {
                         const auto page = shown<WarPage>();
                         EXPECT_EQ(page->chapterList()->selectedIndex(), 1) << "the same chapter";
                         ASSERT_EQ(page->cells().size(), 4u);
                         EXPECT_EQ(page->cells()[1]->star(), 1) << "the stage fought, won in three rounds";
                         // The fight cost its stamina and brought its report's silver.
                         EXPECT_EQ(handle().data()->player->tili, 55);
                         EXPECT_EQ(handle().data()->player->yinbi, 20860);
                         EXPECT_EQ(page->cells()[2]->star(), 0) << "the next stage open";
                         EXPECT_EQ(page->cells()[3]->star(), -1);
                         const auto bottom = shown<qz::ui::displays::bottom::BottomView>();
                         ASSERT_TRUE(bottom && bottom->storeButton());
                         EXPECT_TRUE(ringsOn(*guideRing(3), *bottom->storeButton()));
                     },
                     900});
    return steps;
}

const e2e::StepEnd* ended(const e2e::Outcome& run, const std::string& name)
{
    const auto it =
        std::find_if(run.ended.begin(), run.ended.end(), [&](const e2e::StepEnd& e) { return e.name == name; });
    return it == run.ended.end() ? nullptr : &*it;
}

// The fixture world's campaign before any fight (its 4/1 answer "otherwise"), with chapter 2's
// first stage won with `star` stars.
base::Value chaptersWithFirstStageWon(std::int32_t star)
{
    std::ifstream in(tools::standin::Options::defaultFixtures() / "game" / "4-1.json");
    const base::Value answers = base::Json::parse(std::string(std::istreambuf_iterator<char>(in), {}));
    for (const base::Value& answer : answers.elements()) {
        if (!answer["otherwise"].toBool()) continue;
        const base::Value data = answer["data"];
        data["chapters"][1]["missions"][0].set("star", base::Value(star));
        return data;
    }
    ADD_FAILURE() << "no campaign answer in the fixture world";
    return base::Value(nullptr);
}

platform::BitmapData picture(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    return platform::ImageCodec::decodePng(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

// A new player's road up to the campaign fight page with its first column in (`fight` watching
// it), then `more`, in a world of its own whose pictures go under e2e2/FOLDER; the outcome, with
// `stepCount` the steps it had. With `firstStar`, the stand-in's campaign answers (4/1) show chapter
// 2's first stage won with that many stars. The application's state is fresh before and after.
e2e::Outcome playToTheFightThen(const std::string& folder, Fight& fight, std::size_t& stepCount,
                                const std::function<void(std::vector<e2e::Step>&)>& more, std::int32_t firstStar = 0)
{
    platform::NativeApplication::resetForTests();
    e2e::Outcome run;
    {
        const Channel channel(qz::PlatformConfig::PLATFORM_APPSTORE);
        e2e::ClientWorld world(QZ_CONTENT_DIR);
        startWorld(world);
        if (firstStar > 0) world.server().scriptData(4, 1, chaptersWithFirstStageWon(firstStar));
        e2e::ClientDriver driver(fs::path(QZ_CONTENT_DIR).parent_path() / "e2e2" / folder);
        driver.drawOnlyPictures(true);
        std::vector<e2e::Step> steps = road(driver, world.server(), fight, true, firstStar);
        steps.erase(
            std::find_if(steps.begin(), steps.end(), [](const e2e::Step& s) { return s.name == "fight-skill"; }),
            steps.end());
        more(steps);
        stepCount = steps.size();
        run = driver.run(world, std::move(steps));
        world.stopServer();
    }
    platform::NativeApplication::resetForTests();
    return run;
}

} // namespace

TEST(EndToEnd, ANewPlayerFromTheAccountFormToACampaignFight)
{
    e2e::resetPeakResident();
    Fight fight;
    std::vector<RecordedRequest> requests;
    std::vector<std::string> log;
    e2e::Outcome run;
    long peak = 0;
    std::size_t stepCount = 0;
    {
        // The channel is the run's own: the run's end puts every setting back.
        const Channel channel(qz::PlatformConfig::PLATFORM_APPSTORE);
        e2e::ClientWorld world(QZ_CONTENT_DIR);
        startWorld(world);
        e2e::ClientDriver driver(fs::path(QZ_CONTENT_DIR).parent_path() / "e2e2");
        driver.drawOnlyPictures(true);
        std::vector<e2e::Step> steps = road(driver, world.server(), fight, false);
        stepCount = steps.size();
        run = driver.run(world, std::move(steps));
        peak = e2e::peakResidentKiB();
        requests = world.server().requests();
        log = world.serverLog();
        world.stopServer();
    }
    if (run.err.find("no GPU context") != std::string::npos && !testing_render::gpuRequired())
        GTEST_SKIP() << "Skipped: " << run.err;
    ASSERT_EQ(run.stall, "") << run.out << run.err;
    EXPECT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.ended.size(), stepCount);

    const e2e::StepEnd& home = *ended(run, "home");
    const e2e::StepEnd& campaign = *ended(run, "campaign");
    const e2e::StepEnd& result = *ended(run, "result");
    std::printf("e2e2: peak resident memory %ld KiB; \"01\" complete after %ld frames, %.0f ms\n", peak, home.frame,
                home.ms);
    std::printf("e2e2: the campaign fight played to its result page in %ld frames, %.0f ms\n",
                result.frame - campaign.frame, result.ms - campaign.ms);

    // What the stand-in was asked, in order where one request waits for the answer to the one
    // before (requests on separate connections that no answer orders are looked for apart).
    const long reg = indexOf(requests, path("/account/reg.php"));
    const long auth = indexOf(requests, path("/account/auth.php"));
    const long list = indexOf(requests, path("/account/server_status2.php"));
    const long login = indexOf(requests, cmd(2, 2));
    const long random = indexOf(requests, cmd(2, 3));
    const long create = indexOf(requests, cmd(2, 4));
    const long enter = indexOf(requests, cmd(3, 3));
    const long chapters = indexOf(requests, cmd(4, 1), enter);
    const long fought = indexOf(requests, cmd(4, 4));
    const long again = indexOf(requests, cmd(4, 1), fought);
    const long saved = indexOf(requests, cmd(3, 7), fought);
    const std::vector<long> inOrder{reg, auth, list, login, random, create, enter, chapters, fought};
    for (std::size_t i = 0; i < inOrder.size(); ++i) {
        EXPECT_GE(inOrder[i], 0) << i;
        if (i) {
            EXPECT_LT(inOrder[i - 1], inOrder[i]) << i;
        }
    }
    // The home page asks for the campaign and the bag as it is made, under the naming window.
    EXPECT_GT(indexOf(requests, cmd(4, 1)), login);
    EXPECT_GT(indexOf(requests, cmd(5, 1)), login);
    EXPECT_LT(indexOf(requests, cmd(5, 1)), create);
    // The result's follow-ups: the guide's step saved, the chapters asked for by the new "03".
    EXPECT_GT(again, fought);
    EXPECT_GT(saved, fought);
    EXPECT_EQ(count(requests, cmd(4, 4)), 1);
    EXPECT_EQ(count(requests, path("/account/recent_login.php")), 1) << "the recent server reported once";
    EXPECT_GT(indexOf(requests, path("/account/recent_login.php")), list);
    ASSERT_GE(reg, 0);
    EXPECT_EQ(requests[std::size_t(reg)].formValue("account_name").value_or(""), kAccount);
    ASSERT_GE(create, 0);
    EXPECT_EQ(requests[std::size_t(create)].data["name"].toString(), std::string(kRandomName) + kTyped);
    EXPECT_EQ(requests[std::size_t(create)].data["role_id"].toInt(), 10000003) << "the middle leader";
    ASSERT_GE(fought, 0);
    EXPECT_EQ(*base::Json::stringify(requests[std::size_t(fought)].data), R"({"chapter":2,"mission":0})");
    // The pictures' texts: the registration shows the account typed and the password as stars.
    const std::vector<std::string>& typedTexts = ended(run, "registration")->texts;
    EXPECT_NE(std::find(typedTexts.begin(), typedTexts.end(), kAccount), typedTexts.end());
    EXPECT_NE(std::find(typedTexts.begin(), typedTexts.end(), std::string(std::strlen(kPassword), '*')),
              typedTexts.end());
    EXPECT_EQ(e2e::secretsShown(run, log, secrets()), std::vector<std::string>{});

    // The fight again from the same report in a fresh world: the same frames, the same pictures.
    Fight replay;
    e2e::Outcome second;
    {
        const Channel channel(qz::PlatformConfig::PLATFORM_APPSTORE);
        e2e::ClientWorld world(QZ_CONTENT_DIR);
        startWorld(world);
        e2e::ClientDriver driver(fs::path(QZ_CONTENT_DIR).parent_path() / "e2e2" / "replay");
        driver.drawOnlyPictures(true);
        second = driver.run(world, road(driver, world.server(), replay, true));
        world.stopServer();
    }
    ASSERT_EQ(second.stall, "") << second.out << second.err;
    EXPECT_EQ(second.status, 0) << second.err;
    ASSERT_GE(fight.reported, 0);
    ASSERT_GE(replay.reported, 0);
    EXPECT_EQ(replay.frames.size(), fight.frames.size());
    const std::size_t n = std::min(replay.frames.size(), fight.frames.size());
    for (std::size_t i = 0; i < n; ++i) {
        ASSERT_EQ(replay.frames[i], fight.frames[i]) << "the fight's frame " << i;
    }
    for (const char* moment : kFightMoments) {
        SCOPED_TRACE(moment);
        const e2e::StepEnd* a = ended(run, moment);
        const e2e::StepEnd* b = ended(second, moment);
        ASSERT_TRUE(a && b);
        EXPECT_EQ(a->frame - fight.reported, b->frame - replay.reported);
        const platform::BitmapData first = picture(a->picture), again = picture(b->picture);
        ASSERT_EQ(first.width(), again.width());
        ASSERT_EQ(first.height(), again.height());
        const std::size_t pixels = std::size_t(first.width()) * std::size_t(first.height());
        EXPECT_TRUE(std::equal(first.pixels(), first.pixels() + pixels, again.pixels())) << "the pictures differ";
    }
}

// Quitting in a fight's first seconds, as a player does: the back key (Escape on a desktop) while
// the campaign fight's first round banner plays asks "要退出游戏吗？", and its 确定 ends the program,
// which ends cleanly: the fight's effects and playback end while the pages' atlases, the engine and
// the services still stand, and no step of the end fails.
TEST(EndToEnd, QuittingInTheFirstSecondsOfACampaignFightEndsTheProgramCleanly)
{
    using qz::ui::displays::pop::NoticePopWindow;
    Fight fight;
    std::size_t stepCount = 0;
    const e2e::Outcome run = playToTheFightThen("quit", fight, stepCount, [](std::vector<e2e::Step>& steps) {
        // The fight start has played: the first round's banner runs, whose end brings the intro.
        steps.push_back({"round-banner",
                         {},
                         [] {
                             const auto page = shown<qz::ui::displays::fight::FightPage>();
                             const auto set =
                                 page ? std::dynamic_pointer_cast<qz::skills::effects::ClipEffectSet>(page->effectSet())
                                      : nullptr;
                             return set && set->effect(1) && set->effect(1)->running();
                         },
                         {},
                         300});
        steps.push_back({"exit-question",
                         [] {
                             // A window's Escape comes to the stage as the back key.
                             const auto stage = engine::core::Engine::current()->nativeStage();
                             stage->injectKey(platform::KeyboardEvent::KEY_DOWN, platform::Keyboard::BACK);
                             stage->injectKey(platform::KeyboardEvent::KEY_UP, platform::Keyboard::BACK);
                         },
                         [] {
                             const auto question = popUp<NoticePopWindow>();
                             return question && question->okButton() && question->okButton()->stage();
                         },
                         [] {
                             const auto texts = e2e::ClientDriver::shownTexts();
                             EXPECT_NE(std::find(texts.begin(), texts.end(), "要退出游戏吗？"), texts.end());
                             EXPECT_TRUE(ClientRun::shows("07")) << "still in the fight";
                         },
                         120});
        steps.push_back(
            {"quit",
             [] { e2e::ClientDriver::tapMiddle(*popUp<NoticePopWindow>()->okButton()); },
             [] { return platform::NativeApplication::nativeApplication()->exitCode() == std::optional<int>(0); },
             {},
             60});
    });
    if (run.err.find("no GPU context") != std::string::npos && !testing_render::gpuRequired())
        GTEST_SKIP() << "Skipped: " << run.err;
    ASSERT_EQ(run.stall, "") << run.out << run.err;
    ASSERT_EQ(run.ended.size(), stepCount);
    EXPECT_LT(run.ended.back().frame - ended(run, "fight")->frame, 180) << "within the fight's first seconds";
    EXPECT_EQ(run.status, 0) << run.err;
    for (const auto& line : run.trace) EXPECT_EQ(line.find("qzclient: ending "), std::string::npos) << line;
}

// The skip as a player finds it on a playing campaign fight: a tap anywhere on the fight page
// shows the skip button, and pressing it while the stage's rule forbids skipping only tells so.
TEST(EndToEnd, AFirstTapOnACampaignFightShowsTheSkipWhichRefusesWhileForbidden)
{
    using qz::ui::displays::fight::FightPage;
    Fight fight;
    std::size_t stepCount = 0;
    const e2e::Outcome run = playToTheFightThen("skip", fight, stepCount, [](std::vector<e2e::Step>& steps) {
        steps.push_back({"skip-shown",
                         [] {
                             const auto page = shown<FightPage>();
                             ASSERT_TRUE(page && page->backgroundImage());
                             EXPECT_FALSE(page->btnJump()->visible());
                             e2e::ClientDriver::tapMiddle(*page->backgroundImage());
                         },
                         [] {
                             const auto page = shown<FightPage>();
                             return page && page->btnJump() && page->btnJump()->visible();
                         },
                         {},
                         30});
        steps.push_back({"skip-refused", [] { e2e::ClientDriver::tapMiddle(*shown<FightPage>()->btnJump()); },
                         [] {
                             const auto texts = e2e::ClientDriver::shownTexts();
                             return std::find(texts.begin(), texts.end(), "队长，敌况未明，不能跳过战斗") !=
                                    texts.end();
                         },
                         [] {
                             EXPECT_TRUE(ClientRun::shows("07")) << "still in the fight";
                             EXPECT_NE(shown<FightPage>()->battle(), nullptr);
                         },
                         120});
    });
    if (run.err.find("no GPU context") != std::string::npos && !testing_render::gpuRequired())
        GTEST_SKIP() << "Skipped: " << run.err;
    ASSERT_EQ(run.stall, "") << run.out << run.err;
    ASSERT_EQ(run.ended.size(), stepCount);
    EXPECT_EQ(run.status, 0) << run.err;
}

// The skip a player may take: chapter 2's first stage already won with three stars, so the stage's
// rule (3 - stars = 0 ten-second waits) lets the fight be skipped from the skip timer's first call.
// A tap shows the skip, which is then enabled; a tap on it ends the fight at once: the effects and
// the battle are cleared and the result page follows, its report the one that played.
TEST(EndToEnd, ASkipOnACampaignFightTheRuleAllowsEndsTheFightWithItsResult)
{
    using qz::ui::displays::fight::FightPage;
    using qz::ui::displays::fight::FightResultPage;
    Fight fight;
    std::size_t stepCount = 0;
    const e2e::Outcome run = playToTheFightThen(
        "skip-allowed", fight, stepCount,
        [](std::vector<e2e::Step>& steps) {
            // The fight page and its report as the skip found them.
            struct Skipped {
                std::weak_ptr<FightPage> page;
                FightPage::ReportPtr report;
            };
            auto fightPage = std::make_shared<Skipped>();
            steps.push_back({"skip-enabled",
                             [] {
                                 const auto page = shown<FightPage>();
                                 ASSERT_TRUE(page && page->backgroundImage());
                                 EXPECT_FALSE(page->btnJump()->visible());
                                 e2e::ClientDriver::tapMiddle(*page->backgroundImage());
                             },
                             [] {
                                 const auto page = shown<FightPage>();
                                 return page && page->btnJump() && page->btnJump()->visible() &&
                                        page->jumpSecond() == FightPage::JUMP_ENABLED;
                             },
                             [fightPage] {
                                 const auto page = shown<FightPage>();
                                 fightPage->page = page;
                                 fightPage->report = page->fightReport();
                                 EXPECT_TRUE(page->btnJump()->isEnabled());
                                 EXPECT_NE(page->battle(), nullptr) << "the fight still plays";
                                 EXPECT_NE(page->effectSet(), nullptr);
                             },
                             120});
            steps.push_back(
                {"skipped", [] { e2e::ClientDriver::tapMiddle(*shown<FightPage>()->btnJump()); },
                 [] {
                     const auto result = shown<FightResultPage>();
                     return ClientRun::shows("0701") && result && result->closeBtn();
                 },
                 [fightPage] {
                     const auto page = fightPage->page.lock();
                     ASSERT_TRUE(page);
                     EXPECT_EQ(page->battle(), nullptr) << "the battle cleared";
                     EXPECT_EQ(page->effectSet(), nullptr) << "the effect set cleared";
                     EXPECT_EQ(shown<FightResultPage>()->report(), fightPage->report) << "the report that played";
                     const auto texts = e2e::ClientDriver::shownTexts();
                     EXPECT_EQ(std::find(texts.begin(), texts.end(), "队长，敌况未明，不能跳过战斗"), texts.end());
                 },
                 120});
        },
        3);
    if (run.err.find("no GPU context") != std::string::npos && !testing_render::gpuRequired())
        GTEST_SKIP() << "Skipped: " << run.err;
    ASSERT_EQ(run.stall, "") << run.out << run.err;
    ASSERT_EQ(run.ended.size(), stepCount);
    EXPECT_EQ(run.status, 0) << run.err;
}
