#include "app/ClientRun.h"

#include "app/ClientOptions.h"
#include "base/Error.h"
#include "platform/bitmap/BitmapData.h"
#include "platform/bitmap/ImageCodec.h"
#include "platform/stage/NativeStage.h"
#include "support/DisplayNeeded.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

extern char** environ;

using Args = std::vector<std::string>;

namespace {

bool gpuRequired()
{
    const char* v = std::getenv("QZ_GPU_TESTS");
    return v && std::string(v) == "required";
}

struct Picture {
    int status = -1;
    std::string out, err;
    std::optional<platform::BitmapData> png;
};

class ClientRunTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string tmpl = (std::filesystem::temp_directory_path() / "qz-app-XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        dir = tmpl;
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    static std::optional<platform::BitmapData> readPng(const std::filesystem::path& p)
    {
        std::ifstream in(p, std::ios::binary);
        if (!in) return std::nullopt;
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
        return platform::ImageCodec::decodePng(bytes);
    }

    Picture runInProcess(Args args, const std::string& shot)
    {
        args.insert(args.end(), {"--screenshot", (dir / shot).string()});
        Picture p;
        std::ostringstream out, err;
        p.status = ClientRun::run(ClientOptions::parse(args), out, err);
        p.out = out.str();
        p.err = err.str();
        p.png = readPng(dir / shot);
        return p;
    }

    std::filesystem::path dir;
};

#define QZ_NEED_CONTEXT(picture)                                                                                       \
    do {                                                                                                               \
        if ((picture).err.find("no GPU context") != std::string::npos) {                                               \
            if (gpuRequired()) FAIL() << (picture).err;                                                                \
            GTEST_SKIP() << "Skipped: " << (picture).err;                                                              \
        }                                                                                                              \
    } while (0)

std::string hex(uint32_t v)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%06X", v & 0xFFFFFF);
    return buf;
}

bool near(uint32_t a, uint32_t b, int tolerance = 2)
{
    for (int s : {16, 8, 0}) {
        if (std::abs(int((a >> s) & 0xFF) - int((b >> s) & 0xFF)) > tolerance) return false;
    }
    return true;
}

// The demo scene's fixed pixels, at fractions of the stage: the background in the corners, the
// cyan disc that only pulses, and the middle disc, blue until the scripted tap and red after it.
void expectDemo(const platform::BitmapData& b, bool tapped)
{
    const double w = b.width(), h = b.height();
    struct Sample {
        double fx, fy;
        uint32_t rgb;
        const char* what;
    };
    const Sample samples[] = {
        {0.02, 0.02, 0x202830, "background, top left"},
        {0.98, 0.98, 0x202830, "background, bottom right"},
        {0.22, 0.80, 0x30D0D0, "the cyan disc"},
        {0.50, 0.50, tapped ? 0xE04040u : 0x3070E0u, tapped ? "the tapped disc" : "the untapped disc"},
        {0.50, 0.59, tapped ? 0xE04040u : 0x202830u, "below the disc: it grew when tapped"},
    };
    for (const Sample& s : samples) {
        const uint32_t got = b.getPixel32(int(s.fx * w), int(s.fy * h));
        EXPECT_TRUE(near(got, s.rgb)) << s.what << ": " << hex(got) << ", expected " << hex(s.rgb);
    }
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

    const Args bad[] = {{"--frames"},        {"--frames", "0"}, {"--frames", "3x"}, {"--frames", "-1"},
                        {"--width", "4097"}, {"--height", ""},  {"--screenshot"},   {"--screenshot="},
                        {"--headless=yes"},  {"--fast"},        {"frames"},         {"--frames", "99999999999"}};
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

TEST_F(ClientRunTest, HeadlessFramesEndWithAScreenshotOfTheEngineScene)
{
    const Picture p = runInProcess({"--headless", "--frames", "3", "--width", "320", "--height", "480"}, "h.png");
    QZ_NEED_CONTEXT(p);
    ASSERT_EQ(p.status, 0) << p.err;
    EXPECT_NE(p.out.find("headless (--headless), stage 320 x 480"), std::string::npos) << p.out;
    EXPECT_NE(p.out.find("the engine drew 3 of 3 frame(s); the disc was tapped 0 time(s)"), std::string::npos) << p.out;
    EXPECT_NE(p.out.find("wrote " + (dir / "h.png").string() + " (320 x 480)"), std::string::npos) << p.out;
    ASSERT_TRUE(p.png);
    EXPECT_EQ(p.png->width(), 320);
    EXPECT_EQ(p.png->height(), 480);
    expectDemo(*p.png, false);
}

TEST_F(ClientRunTest, TheScriptedTapChangesTheDisc)
{
    const Picture p = runInProcess({"--headless", "--frames", "32", "--width", "320", "--height", "480"}, "t.png");
    QZ_NEED_CONTEXT(p);
    ASSERT_EQ(p.status, 0) << p.err;
    EXPECT_NE(p.out.find("the disc was tapped 1 time(s)"), std::string::npos) << p.out;
    ASSERT_TRUE(p.png);
    expectDemo(*p.png, true);
}

// Opens a window: one at a time with the other window tests (see support/DisplayNeeded.h).
using ClientRunOnDisplay = ClientRunTest;

TEST_F(ClientRunOnDisplay, TheWindowShowsWhatHeadlessDraws)
{
    QZ_NEED_DISPLAY();
    const Picture window = runInProcess({"--frames", "5"}, "w.png");
    QZ_NEED_CONTEXT(window);
    ASSERT_EQ(window.status, 0) << window.err;
    EXPECT_NE(window.out.find("window, stage 640 x 960"), std::string::npos) << window.out;
    const Picture headless = runInProcess({"--headless", "--frames", "5"}, "h.png");
    ASSERT_EQ(headless.status, 0) << headless.err;
    ASSERT_TRUE(window.png && headless.png);
    ASSERT_EQ(window.png->width(), headless.png->width());
    ASSERT_EQ(window.png->height(), headless.png->height());
    int differ = 0;
    for (int y = 0; y < window.png->height(); ++y) {
        for (int x = 0; x < window.png->width(); ++x)
            differ += !near(window.png->getPixel32(x, y), headless.png->getPixel32(x, y), 1);
    }
    EXPECT_EQ(differ, 0) << "pixels that differ between the window and headless";
    expectDemo(*window.png, false);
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
}

// The built program itself, as ./run starts it.
TEST_F(ClientRunTest, TheProgramRunsHeadlessAndRefusesBadOptions)
{
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "qzclient";
    ASSERT_TRUE(std::filesystem::exists(program)) << program;
    auto spawn = [&](Args args) {
        args.insert(args.begin(), program.string());
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, (dir / "out.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addopen(&actions, 2, (dir / "err.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        pid_t pid = 0;
        const int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        EXPECT_EQ(rc, 0);
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    auto text = [&](const char* name) {
        std::ifstream in(dir / name);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    };

    const int status = spawn({"--headless", "--frames", "2", "--screenshot", (dir / "shot.png").string()});
    if (status == 1 && text("err.txt").find("no GPU context") != std::string::npos && !gpuRequired())
        GTEST_SKIP() << "Skipped: " << text("err.txt");
    ASSERT_EQ(status, 0) << text("err.txt");
    auto png = readPng(dir / "shot.png");
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width(), 640);
    EXPECT_EQ(png->height(), 960);
    expectDemo(*png, false);

    // Settings files that cannot be used: the program names the file (and the key at fault) and
    // fails before it starts anything.
    std::ofstream(dir / "malformed.json") << R"({"pushBase": "http://127.0.0.1:1/",)";
    std::ofstream(dir / "wrong.json") << R"({"pushBase": "http://127.0.0.1:1/", "ppAppId": "602"})";
    struct BadSettings {
        std::string file, says;
    };
    const BadSettings bad[] = {
        {"malformed.json", " is not JSON: "},
        {"missing.json", " cannot be read: Error #3003: File or directory does not exist."},
        {"wrong.json", R"(: the key "ppAppId" must be a whole number from 0 to 2147483647)"},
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
