// The program's run: the root object, the root container, the welcome screen and the game root
// against the stand-in, from fresh storage until the interface root shows the login page "00", as
// ./run starts it.
#include "app/ClientRun.h"

#include "app/ClientOptions.h"
#include "base/Error.h"
#include "base/Trace.h"
#include "platform/bitmap/BitmapData.h"
#include "platform/bitmap/ImageCodec.h"
#include "platform/stage/NativeStage.h"
#include "qz/common/Constants.h"
#include "qz/ui/ContentAtlases.h"
#include "qz/welcome/VersionPage.h"
#include "qz/welcome/Welcome.h"
#include "support/ClientDriver.h"
#include "support/DisplayNeeded.h"
#include "support/RenderFixtures.h"
#include "tools/standin/Server.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

extern char** environ;

using Args = std::vector<std::string>;
namespace fs = std::filesystem;

namespace {

struct Picture {
    int status = -1;
    std::string out, err;
    std::optional<platform::BitmapData> png;

    // The state lines the run said, in order, without repeats in a row.
    std::vector<std::string> states() const
    {
        std::vector<std::string> lines;
        std::istringstream in(out);
        for (std::string line; std::getline(in, line);) {
            const std::string mark = "qzclient: ";
            if (line.rfind(mark, 0) != 0) continue;
            line = line.substr(mark.size());
            if (line.find("%") != std::string::npos) line = line.substr(0, line.find_last_not_of("0123456789%") + 1);
            if (lines.empty() || lines.back() != line) lines.push_back(line);
        }
        return lines;
    }
    bool said(const std::string& text) const { return out.find("qzclient: " + text + "\n") != std::string::npos; }
    // The frames the engine drew and those the run stepped ("the engine drew D of F frame(s)").
    std::pair<long, long> drawnOf() const
    {
        const std::string mark = "qzclient: the engine drew ";
        std::pair<long, long> frames{-1, -1};
        if (const auto at = out.find(mark); at != std::string::npos)
            std::sscanf(out.c_str() + at + mark.size(), "%ld of %ld", &frames.first, &frames.second);
        return frames;
    }
};

class ClientRunTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        world = std::make_unique<e2e::ClientWorld>(QZ_CONTENT_DIR);
        dir = world->dir();
    }
    void TearDown() override { world.reset(); }

    // The stand-in on the content build's overlay and the fixture world, and the settings file
    // ./run writes for it.
    void startServer()
    {
        world->startServer();
        server = &world->server();
    }

    static std::optional<platform::BitmapData> readPng(const fs::path& p)
    {
        std::ifstream in(p, std::ios::binary);
        if (!in) return std::nullopt;
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
        return platform::ImageCodec::decodePng(bytes);
    }

    Picture runInProcess(Args args, const std::string& shot)
    {
        std::error_code ignored;
        fs::remove(dir / shot, ignored);
        args.insert(args.end(), {"--screenshot", (dir / shot).string()});
        Picture p;
        std::ostringstream out, err;
        p.status = ClientRun::run(ClientOptions::parse(args), out, err);
        p.out = out.str();
        p.err = err.str();
        p.png = readPng(dir / shot);
        return p;
    }
    // The client on the copied application directory, the test's storage and the settings.
    Picture runShell(Args args, const std::string& shot)
    {
        args.insert(args.end(), {"--app-dir", (dir / "app").string(), "--storage-dir", (dir / "storage").string(),
                                 "--settings", (dir / "settings.json").string()});
        return runInProcess(args, shot);
    }

    std::vector<std::string> requested() const
    {
        std::vector<std::string> paths;
        for (const auto& r : server->requests()) paths.push_back(r.path + (r.query.empty() ? "" : "?" + r.query));
        return paths;
    }

    // The built program beside the tests, run as ./run starts it, its output in out.txt and
    // err.txt of the test's folder; the exit status.
    static fs::path program() { return fs::read_symlink("/proc/self/exe").parent_path() / "qzclient"; }
    int spawn(Args args) const
    {
        const std::string path = program().string();
        args.insert(args.begin(), path);
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, (dir / "out.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addopen(&actions, 2, (dir / "err.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        pid_t pid = 0;
        const int rc = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        EXPECT_EQ(rc, 0);
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string text(const fs::path& name) const
    {
        std::ifstream in(dir / name);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    }

    std::unique_ptr<e2e::ClientWorld> world;
    fs::path dir;
    tools::standin::Server* server = nullptr;
};

#define QZ_NEED_CONTEXT(picture)                                                                                       \
    do {                                                                                                               \
        if ((picture).err.find("no GPU context") != std::string::npos) {                                               \
            if (testing_render::gpuRequired()) FAIL() << (picture).err;                                                \
            GTEST_SKIP() << "Skipped: " << (picture).err;                                                              \
        }                                                                                                              \
    } while (0)

bool near(uint32_t a, uint32_t b, int tolerance)
{
    for (int s : {16, 8, 0}) {
        if (std::abs(int((a >> s) & 0xFF) - int((b >> s) & 0xFF)) > tolerance) return false;
    }
    return true;
}

// The pixels of two pictures of one size whose channels differ by more than `tolerance`.
long differingPixels(const platform::BitmapData& a, const platform::BitmapData& b, int tolerance)
{
    long differ = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) differ += !near(a.getPixel32(x, y), b.getPixel32(x, y), tolerance);
    }
    return differ;
}

} // namespace

TEST(ClientOptions, ReadsTheCommandLine)
{
    const ClientOptions o =
        ClientOptions::parse({"--headless", "--frames", "12", "--screenshot=out/a.png", "--width", "320",
                              "--height=480", "--app-dir", "/a", "--storage-dir", "/s", "--settings", "d.json"});
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 12);
    EXPECT_EQ(o.screenshot, "out/a.png");
    EXPECT_EQ(o.width, 320);
    EXPECT_EQ(o.height, 480);
    EXPECT_EQ(o.appDir, "/a");
    EXPECT_EQ(o.storageDir, "/s");
    EXPECT_EQ(o.settings, "d.json");
    const ClientOptions none = ClientOptions::parse({});
    EXPECT_FALSE(none.headless);
    EXPECT_FALSE(none.frames);
    EXPECT_EQ(none.width, 640);
    EXPECT_EQ(none.height, 960);
    const ClientOptions open = ClientOptions::parse({"--open", "0108", "--data=d.json", "--trace-file", "t.log"});
    EXPECT_EQ(open.open, "0108");
    EXPECT_EQ(open.data, "d.json");
    EXPECT_EQ(open.traceFile, "t.log");

    const Args bad[] = {{"--frames"},        {"--frames", "0"},    {"--frames", "3x"}, {"--frames", "-1"},
                        {"--width", "4097"}, {"--height", ""},     {"--screenshot"},   {"--screenshot="},
                        {"--headless=yes"},  {"--fast"},           {"frames"},         {"--frames", "99999999999"},
                        {"--open"},          {"--data", "d.json"}, {"--trace-file"},   {"--trace-file="}};
    for (const Args& args : bad) EXPECT_THROW(ClientOptions::parse(args), base::ArgumentError) << args[0];

    // A stage whose picture cannot be made is refused at the start, not after the run.
    EXPECT_EQ(ClientOptions::parse({"--width", "4096", "--height", "4095"}).height, 4095);
    try {
        ClientOptions::parse({"--width", "4096", "--height", "4096"});
        FAIL() << "no error";
    } catch (const base::ArgumentError& e) {
        EXPECT_EQ(e.message(), "--width and --height give a stage of 4096 x 4096 pixels, more than the 16777215 a "
                               "picture holds");
    }
}

TEST_F(ClientRunTest, AFreshStartReachesTheLoginPageAndASecondStartSkipsTheCopy)
{
    using qz::welcome::VersionPage;
    startServer();
    const Picture fresh = runShell({"--headless"}, "fresh.png");
    QZ_NEED_CONTEXT(fresh);
    ASSERT_EQ(fresh.status, 0) << fresh.out << fresh.err;
    // Every state the page showed, in order (percentages dropped), then the login page.
    const std::vector<std::string> expected = {
        "headless (--headless), stage 640 x 960, sound silent",
        VersionPage::TEXT_START,
        VersionPage::TEXT_COPYING,
        VersionPage::TEXT_UNPACKING,
        VersionPage::TEXT_CHECKING,
        VersionPage::TEXT_DOWNLOADING,
        VersionPage::TEXT_UNZIPPING,
    };
    std::vector<std::string> states = fresh.states();
    states.erase(
        std::remove_if(states.begin(), states.end(), [](const std::string& s) { return s.rfind("GPU ", 0) == 0; }),
        states.end());
    ASSERT_GE(states.size(), expected.size()) << fresh.out;
    EXPECT_EQ(std::vector<std::string>(states.begin(), states.begin() + long(expected.size())), expected) << fresh.out;
    EXPECT_TRUE(fresh.said("the login page shows")) << fresh.out;
    // The picture is the start screen once it has settled: the server list, no loading indicator.
    EXPECT_NE(fresh.out.find("qzclient: the start screen settled "), std::string::npos) << fresh.out;
    ASSERT_TRUE(fresh.png);
    testing_render::expectMatchesGolden(*fresh.png, "tests/app/golden/login_page_640x960.png", 24, 640L * 960 / 200);
    // The 60 quiet frames of the settle are stepped, not drawn (but for the first: it is found quiet
    // once drawn), and the picture is drawn once after them.
    const auto [freshDrawn, freshStepped] = fresh.drawnOf();
    EXPECT_GE(freshDrawn, 2) << fresh.out;
    EXPECT_GE(freshStepped - freshDrawn, 58) << fresh.out;

    // What the stand-in was asked: the entrance, the version file, the update files, the token.
    const auto paths = requested();
    auto asked = [&](const std::string& prefix) {
        const auto now = requested();
        return std::any_of(now.begin(), now.end(), [&](const std::string& p) { return p.rfind(prefix, 0) == 0; });
    };
    EXPECT_TRUE(asked("/cdn/entrance/1005.html")) << testing::PrintToString(paths);
    EXPECT_TRUE(asked("/static/version.json?r=")) << testing::PrintToString(paths);
    EXPECT_TRUE(asked("/static/up1/resources/ui/ui_title.zip")) << testing::PrintToString(paths);
    EXPECT_TRUE(asked("/static/up1/dat/Exp.dat")) << testing::PrintToString(paths);
    int pushes = 0;
    for (const auto& r : server->requests()) {
        if (r.path != "/push/push.php") continue;
        ++pushes;
        EXPECT_EQ(r.method, "POST");
        EXPECT_EQ(r.formFields, (tools::standin::Fields{{"token", "test-device-token"}, {"apnsid", "5"}}));
    }
    EXPECT_EQ(pushes, 1);
    EXPECT_EQ(fresh.err.find("test-device-token"), std::string::npos) << "the token is never traced";

    // The second start finds its content unpacked and up to date. With a trace file, the trace goes
    // there whole, none of it to the sink there was, and the state lines are still said.
    std::vector<std::string> sunk;
    const base::TraceSink before = base::setTraceSink([&sunk](std::string_view line) { sunk.emplace_back(line); });
    const fs::path traceFile = dir / "logs" / "trace.log";
    const Picture warm = runShell({"--headless", "--trace-file", traceFile.string()}, "warm.png");
    base::setTraceSink(before);
    ASSERT_EQ(warm.status, 0) << warm.out << warm.err;
    EXPECT_FALSE(warm.said(VersionPage::TEXT_COPYING)) << warm.out;
    EXPECT_FALSE(warm.said(VersionPage::TEXT_DOWNLOADING)) << warm.out;
    EXPECT_TRUE(warm.said(VersionPage::TEXT_CHECKING)) << warm.out;
    EXPECT_TRUE(warm.said("the login page shows")) << warm.out;
    ASSERT_TRUE(warm.png);
    testing_render::expectMatchesGolden(*warm.png, "tests/app/golden/login_page_640x960.png", 24, 640L * 960 / 200);
    const auto [warmDrawn, warmStepped] = warm.drawnOf();
    EXPECT_GE(warmDrawn, 2) << warm.out;
    EXPECT_GE(warmStepped - warmDrawn, 58) << warm.out;
    // The same frames each drawn (a counted run draws every one) end on the same picture.
    const Picture counted = runShell({"--headless", "--frames", std::to_string(warmStepped)}, "counted.png");
    ASSERT_EQ(counted.status, 0) << counted.out << counted.err;
    EXPECT_EQ(counted.drawnOf(), std::make_pair(warmStepped, warmStepped)) << counted.out;
    ASSERT_TRUE(counted.png);
    ASSERT_EQ(counted.png->width(), warm.png->width());
    ASSERT_EQ(counted.png->height(), warm.png->height());
    EXPECT_EQ(differingPixels(*counted.png, *warm.png, 0), 0)
        << "pixels that differ from the picture drawn every frame";
    EXPECT_TRUE(warm.said("the trace goes to " + traceFile.string())) << warm.out;
    EXPECT_EQ(sunk, std::vector<std::string>{}) << "the trace file takes every line";
    EXPECT_NE(text(traceFile).find(std::string("\n[VersionPage] ") + VersionPage::TEXT_CHECKING + "\n"),
              std::string::npos)
        << text(traceFile);

    // The program as ./run starts it, signed in by the channel: it ends once the server list and
    // its advert are there, with a few lines on the console and the rest in the trace file.
    {
        std::ifstream in(dir / "settings.json");
        std::string settings((std::istreambuf_iterator<char>(in)), {});
        const std::string unset = R"("standinChannelToken": "")";
        const auto at = settings.find(unset);
        ASSERT_NE(at, std::string::npos) << settings;
        settings.replace(at, unset.size(), R"("standinChannelToken": "test-channel-token")");
        std::ofstream(dir / "settings.json", std::ios::trunc) << settings;
    }
    ASSERT_EQ(spawn({"--headless", "--app-dir", (dir / "app").string(), "--storage-dir", (dir / "storage").string(),
                     "--settings", (dir / "settings.json").string(), "--trace-file", traceFile.string()}),
              0)
        << text("out.txt") << text("err.txt");
    const std::string console = text("out.txt") + text("err.txt");
    EXPECT_NE(console.find("qzclient: the start screen settled "), std::string::npos) << console;
    EXPECT_LE(std::count(console.begin(), console.end(), '\n'), 20) << console;
    const std::string trace = text(traceFile);
    EXPECT_NE(trace.find("\n开始登陆\n"), std::string::npos) << trace;
    EXPECT_NE(trace.find("reading resources/ui/ui_chanel.ctf"), std::string::npos) << "the server list is built";
    EXPECT_TRUE(asked("/static/standin/advert.png")) << testing::PrintToString(requested());
    EXPECT_EQ(console.find("开始登陆"), std::string::npos) << console;

    // A main pack that is not one stops the shell with its text.
    std::ofstream(dir / "storage" / "quillframe" / "QZMainContent.pak", std::ios::trunc) << "not a pack";
    const Picture broken = runShell({"--headless"}, "broken.png");
    EXPECT_EQ(broken.status, 1);
    EXPECT_TRUE(broken.said(qz::welcome::Welcome::TEXT_MAIN_FAILED)) << broken.out;
    EXPECT_FALSE(broken.said("the login page shows")) << broken.out;
    EXPECT_NE(broken.err.find(std::string("the shell stopped: ") + qz::welcome::Welcome::TEXT_MAIN_FAILED),
              std::string::npos)
        << broken.err;
}

TEST_F(ClientRunTest, TheShellsStopsEndTheRunWithTheirTextInThePicture)
{
    using qz::welcome::VersionPage;
    startServer();
    struct Case {
        const char* name;
        std::string versionFile;
        const char* stop;
    };
    // An update archive that is not one, published with its digest (of "no archive").
    const Case cases[] = {
        {"forced_update", R"({"mustUpData": 9999999, "UpDataUrl": "https://store.example/app", "version": []})",
         VersionPage::TEXT_MUST_UPDATE},
        {"update_failed", R"({"version": [{"path": "b.zip", "md5": "e7870f97196c5a5a5bc170081adb83fc", "size": 10}]})",
         VersionPage::TEXT_DOWNLOAD_FAILED},
    };
    server->setResponse("/static/b.zip", "no archive");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir / "storage");
        fs::create_directories(dir / "storage");
        server->setResponse("/static/version.json", c.versionFile);
        const Picture p = runShell({"--headless"}, std::string(c.name) + ".png");
        QZ_NEED_CONTEXT(p);
        EXPECT_EQ(p.status, 1);
        EXPECT_TRUE(p.said(c.stop)) << p.out;
        EXPECT_NE(p.err.find(std::string("the shell stopped: ") + c.stop), std::string::npos) << p.err;
        EXPECT_EQ(p.out.find("did not show within"), std::string::npos) << "a stop is no frame budget run out";
        ASSERT_TRUE(p.png);
        testing_render::expectMatchesGolden(*p.png, "tests/app/golden/" + std::string(c.name) + "_640x960.png", 24,
                                            640L * 960 / 200);
    }
}

TEST_F(ClientRunTest, TheOpenOptionShowsOnePageOrPopUpWithoutTheShell)
{
    auto opening = [&](const std::string& name, const std::string& shot, Args more = {}) {
        Args args{"--headless",
                  "--frames",
                  "5",
                  "--app-dir",
                  (dir / "app").string(),
                  "--storage-dir",
                  (dir / "storage").string(),
                  "--open",
                  name};
        args.insert(args.end(), more.begin(), more.end());
        return runInProcess(args, shot);
    };
    // Without the unpacked content there is nothing to show.
    const Picture bare = opening("0108", "bare.png");
    EXPECT_EQ(bare.status, 1);
    EXPECT_NE(bare.err.find("--open reads the content unpacked in application storage"), std::string::npos) << bare.err;

    for (const auto& entry : fs::directory_iterator(fs::path(QZ_CONTENT_WORK_DIR) / "atlases")) {
        const std::string name = entry.path().filename().string();
        if (name.find('_') != std::string::npos) ui_test::putContentAtlas(dir / "storage", name);
    }
    ui_test::putContentTable(dir / "storage", "Role");
    std::ofstream(dir / "data.json") << R"({"level": 7})";

    const Picture page = opening("SettingPage", "page.png", {"--data", (dir / "data.json").string()});
    QZ_NEED_CONTEXT(page);
    ASSERT_EQ(page.status, 0) << page.out << page.err;
    EXPECT_TRUE(page.said("opened SettingPage (page 0108)")) << page.out;
    ASSERT_TRUE(page.png);
    EXPECT_EQ(page.png->width(), 640);

    const Picture popUp = opening("LevelUpWindow", "pop.png");
    ASSERT_EQ(popUp.status, 0) << popUp.out << popUp.err;
    EXPECT_TRUE(popUp.said("opened LevelUpWindow as a pop-up")) << popUp.out;
    // The device's density is measured before the first screen is made, as the game root measures
    // it at start: without it the code windows build no input box.
    qz::common::Constants::resetLiveValues();
    const Picture code = opening("CDKeyWindow", "code.png");
    ASSERT_EQ(code.status, 0) << code.out << code.err;
    EXPECT_EQ(qz::common::Constants::RatioDPI, 1.0) << "a 326-dpi device";

    // A pop-up made by name takes a JSON array as its constructor's arguments.
    // The refining result over a reply that raised a weapon to grade 3.
    const Picture made = opening("JingLianReslutPopWindow", "made.png",
                                 {"--data", R"([{"itemid": 22010021, "jingLianLevel": 3, "subType": "atk"}])"});
    ASSERT_EQ(made.status, 0) << made.out << made.err;
    EXPECT_TRUE(made.said(
        R"(opened JingLianReslutPopWindow as a pop-up made with [{"itemid":22010021,"jingLianLevel":3,"subType":"atk"}])"))
        << made.out;
    ASSERT_TRUE(made.png);
    EXPECT_EQ(made.png->width(), 640);
    // A card's confirmation is told with its serial and password blotted, and no line holds them.
    const Picture card =
        opening("ChongZhiSurePage", "card.png", {"--data", R"(["SZX", 100, "K7Q2M9X4T1", "P4ssW0rd88"])"});
    ASSERT_EQ(card.status, 0) << card.out << card.err;
    EXPECT_TRUE(card.said(R"(opened ChongZhiSurePage as a pop-up made with ["SZX",100,"***","***"])")) << card.out;
    for (const char* secret : {"K7Q2M9X4T1", "P4ssW0rd88"}) {
        EXPECT_EQ((card.out + card.err).find(secret), std::string::npos) << secret;
    }

    // A switch the root refuses opens nothing: the guild behind its switch, which is off.
    const Picture refused = opening("0506", "refused.png");
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("the switch to 0506 was refused: 暂未开放，敬请期待"), std::string::npos) << refused.err;
    EXPECT_FALSE(refused.png) << "no picture of a screen that did not open";

    const Picture unknown = opening("NoSuchScreen", "none.png");
    EXPECT_EQ(unknown.status, 1);
    EXPECT_NE(unknown.err.find("no page code or screen class is named NoSuchScreen"), std::string::npos) << unknown.err;
    std::ofstream(dir / "bad.json") << "{";
    const Picture badData = opening("0108", "bad.png", {"--data", (dir / "bad.json").string()});
    EXPECT_EQ(badData.status, 1);
    EXPECT_NE(badData.err.find("--data"), std::string::npos) << badData.err;
}

TEST_F(ClientRunTest, AMissingWelcomePackFailsTheRun)
{
    startServer();
    fs::remove(dir / "app" / "QZMainWelcome.pak");
    const Picture p = runShell({"--headless"}, "nowelcome.png");
    QZ_NEED_CONTEXT(p);
    EXPECT_EQ(p.status, 1);
    EXPECT_NE(p.err.find(std::string("the shell stopped: ") + qz::welcome::Welcome::TEXT_MAIN_FAILED),
              std::string::npos)
        << p.err;
    EXPECT_TRUE(server->requests().size() <= 1) << "only the token went out";
}

TEST_F(ClientRunTest, ProblemsAreToldAndEndTheRunWithAFailure)
{
    std::ofstream(dir / "bad.json") << R"({"screenDPI": "high"})";
    const Picture badSettings =
        runInProcess({"--headless", "--frames", "1", "--settings", (dir / "bad.json").string()}, "x.png");
    EXPECT_EQ(badSettings.status, 1);
    EXPECT_NE(badSettings.err.find("qzclient: the settings file " + (dir / "bad.json").string() +
                                   ": the key \"screenDPI\" must be a number above 0"),
              std::string::npos)
        << badSettings.err;
    EXPECT_FALSE(badSettings.png);

    // A screenshot that cannot be written (its folder is a file) is a failure, not a silent loss.
    std::ofstream(dir / "file") << "x";
    const Picture unwritable = runInProcess({"--headless", "--frames", "1"}, "file/shot.png");
    QZ_NEED_CONTEXT(unwritable);
    EXPECT_EQ(unwritable.status, 1);
    EXPECT_NE(unwritable.err.find("no screenshot"), std::string::npos) << unwritable.err;

    // So is a trace file that cannot be made, before anything runs.
    const Picture untraced =
        runInProcess({"--headless", "--frames", "1", "--trace-file", (dir / "file" / "t.log").string()}, "y.png");
    EXPECT_EQ(untraced.status, 1);
    EXPECT_NE(untraced.err.find("qzclient: the trace file " + (dir / "file" / "t.log").string() + " cannot be made"),
              std::string::npos)
        << untraced.err;
    EXPECT_FALSE(untraced.png);
}

// Opens a window: one at a time with the other window tests (see support/DisplayNeeded.h).
using ClientRunOnDisplay = ClientRunTest;

TEST_F(ClientRunOnDisplay, TheWindowReachesTheLoginPageAsHeadlessDoes)
{
    QZ_NEED_DISPLAY();
    startServer();
    // Both runs stop at the same frame, late enough for the start to reach the login page: the
    // unpacking of the content's units takes frames in proportion to their count.
    const Picture headless = runShell({"--headless", "--frames", "900"}, "h.png");
    QZ_NEED_CONTEXT(headless);
    ASSERT_EQ(headless.status, 0) << headless.err;
    ASSERT_TRUE(headless.said("the login page shows")) << headless.out;
    // The same start in a window, from fresh storage.
    fs::remove_all(dir / "storage");
    fs::create_directories(dir / "storage");
    const Picture window = runShell({"--frames", "900"}, "w.png");
    QZ_NEED_CONTEXT(window);
    ASSERT_EQ(window.status, 0) << window.err;
    EXPECT_NE(window.out.find("window, stage 640 x 960"), std::string::npos) << window.out;
    EXPECT_TRUE(window.said("the login page shows")) << window.out;
    ASSERT_TRUE(window.png && headless.png);
    ASSERT_EQ(window.png->width(), headless.png->width());
    ASSERT_EQ(window.png->height(), headless.png->height());
    EXPECT_LE(differingPixels(*window.png, *headless.png, 24), 640L * 960 / 200)
        << "pixels that differ between the window and headless";
}

// The built program itself, as ./run starts it.
TEST_F(ClientRunTest, TheProgramRunsHeadlessAndRefusesBadOptions)
{
    ASSERT_TRUE(std::filesystem::exists(program())) << program();
    const int status = spawn({"--headless", "--frames", "2", "--screenshot", (dir / "shot.png").string()});
    if (status == 1 && text("err.txt").find("no GPU context") != std::string::npos && !testing_render::gpuRequired())
        GTEST_SKIP() << "Skipped: " << text("err.txt");
    ASSERT_EQ(status, 0) << text("err.txt");
    auto png = readPng(dir / "shot.png");
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width(), 640);
    EXPECT_EQ(png->height(), 960);

    // Settings files that cannot be used: the program names the file (and the key at fault) and
    // fails before it starts anything.
    std::ofstream(dir / "malformed.json") << R"({"pushBase": "http://127.0.0.1:1/",)";
    std::ofstream(dir / "wrong.json") << R"({"pushBase": "http://127.0.0.1:1/", "ppAppId": "602"})";
    std::ofstream(dir / "device.json") << R"({"descriptorFile": "/dev/zero"})";
    struct BadSettings {
        std::string file, says;
    };
    const BadSettings bad[] = {
        {"malformed.json", " is not JSON: "},
        {"missing.json", " cannot be read: Error #3003: File or directory does not exist."},
        {"wrong.json", R"(: the key "ppAppId" must be a whole number from 0 to 2147483647)"},
        {"device.json", R"(: the key "descriptorFile" names a descriptor that cannot be read: )"},
    };
    for (const BadSettings& b : bad) {
        EXPECT_EQ(spawn({"--headless", "--frames", "1", "--settings", (dir / b.file).string()}), 1) << b.file;
        EXPECT_NE(text("err.txt").find("qzclient: the settings file " + (dir / b.file).string() + b.says),
                  std::string::npos)
            << text("err.txt");
    }

    EXPECT_EQ(spawn({"--frames", "0"}), 2);
    EXPECT_NE(text("err.txt").find("--frames takes a whole number"), std::string::npos) << text("err.txt");
    EXPECT_NE(text("err.txt").find("usage:"), std::string::npos);
    EXPECT_EQ(spawn({"--help"}), 0);
    EXPECT_NE(text("out.txt").find("--screenshot FILE"), std::string::npos);
}
