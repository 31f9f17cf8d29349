// Leaving at any moment: the program (qzclient beside this test) opens a screen with --open on the
// content build's unpacked content, runs it for a number of frames and ends through its own exit
// road, as a player closing the client at that moment. Every run must exit 0 with no failed step
// of the run's end ("qzclient: ending ...") and no sanitizer report.
//
// The suite's cases are the screens whose dispose reached what the end had already released (the
// bags, the equipment and comprehension pages) and the screens that play effects and fights,
// each ended at a few frames across its animation (the fight's intro, its first rounds). The whole
// sweep is QZ_LEAVE_ALL=1 (scripts/leave-sweep): every screen of the directory with the sweep's
// data, and the animated ones ended every QZ_LEAVE_EVERY frames (3 unless told) up to their end.
#include "base/Json.h"
#include "base/Value.h"
#include "qz/common/Services.h"
#include "qz/game/handlers/ScreenDirectory.h"
#include "qz/ui/GameScreens.h"
#include "qz/ui/displays/pop/PopWindows.h"
#include "qz/ui/pages/PagePlaceholders.h"
#include "support/Pictures.h"
#include "support/SweepArguments.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

// A fixture answer of the stand-in, by its file under tools/standin/fixtures/game.
std::string fixture(const std::string& file)
{
    return readFile(fs::path(QZ_SOURCE_DIR) / "tools" / "standin" / "fixtures" / "game" / file);
}

// The played report on the fight page, the guild challenge's replay answer (34/32) under the key
// of the challenge page, a recruitment whose prize lies past the six cells.
std::string fightData()
{
    return R"({"": )" + fixture("fightReportPlayed.json") + "}";
}
std::string guildReplayData()
{
    const base::Value answers = base::Json::parse(fixture("34-32.json"));
    return R"({"familyGuanZhanRes": )" + base::Json::stringify(answers.at(0).get("data")).value_or("null") + "}";
}
const char* kRecruitPastTheCells = R"({"": {"item_id": 1003, "is_soul": 0, "item_count": 1, "bonus": {"pos": 6,
    "items": [{"itemid": -1, "quantity": 1}, {"itemid": -2, "quantity": 2}, {"itemid": -1, "quantity": 3},
              {"itemid": -2, "quantity": 4}, {"itemid": -1, "quantity": 5}, {"itemid": -2, "quantity": 6},
              {"itemid": -1, "quantity": 7}]}}})";

struct Ending {
    int status = -1;
    std::string out, err;
};

class LeaveTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        dir_ = fs::temp_directory_path() / ("qz-leave-" + std::to_string(getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "storage");
        const fs::path zip = fs::path(QZ_CONTENT_DIR) / "app" / "quillframe.zip";
        unpacked_ = spawn({"python3", "-m", "zipfile", "-e", zip.string(), (dir_ / "storage").string()},
                          dir_ / "unzip.txt") == 0;
    }
    static void TearDownTestSuite() { fs::remove_all(dir_); }

    void SetUp() override { ASSERT_TRUE(unpacked_) << readFile(dir_ / "unzip.txt"); }

    static int spawn(std::vector<std::string> args, const fs::path& output, const fs::path& errors = {})
    {
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addopen(&actions, 2, (errors.empty() ? output : errors).c_str(),
                                         O_WRONLY | O_CREAT | (errors.empty() ? O_APPEND : O_TRUNC), 0600);
        pid_t pid = 0;
        const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (rc != 0) return -1;
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // The screen opened with `data` (JSON text, or none), `frames` frames, then the end.
    static Ending leave(const std::string& name, const std::string& data, int frames)
    {
        const fs::path program = fs::read_symlink("/proc/self/exe").parent_path() / "qzclient";
        std::vector<std::string> args{program.string(), "--headless",
                                      "--app-dir",      (fs::path(QZ_CONTENT_DIR) / "app").string(),
                                      "--storage-dir",  (dir_ / "storage").string(),
                                      "--open",         name,
                                      "--frames",       std::to_string(frames)};
        if (!data.empty()) {
            std::ofstream(dir_ / "data.json") << data;
            args.insert(args.end(), {"--data", (dir_ / "data.json").string()});
        }
        Ending run;
        run.status = spawn(args, dir_ / "out.txt", dir_ / "err.txt");
        run.out = readFile(dir_ / "out.txt");
        run.err = readFile(dir_ / "err.txt");
        return run;
    }

    // Whether the run left cleanly; says why not.
    static ::testing::AssertionResult leftCleanly(const Ending& run)
    {
        const std::string all = run.out + run.err;
        for (const char* fault : {"qzclient: ending ", "Sanitizer", "runtime error:", "terminate called"}) {
            if (all.find(fault) != std::string::npos)
                return ::testing::AssertionFailure() << "\"" << fault << "\" in\n" << lastLines(all);
        }
        if (run.status != 0) return ::testing::AssertionFailure() << "exit " << run.status << "\n" << lastLines(all);
        return ::testing::AssertionSuccess();
    }
    static std::string lastLines(const std::string& text)
    {
        const std::size_t keep = 4000;
        return text.size() > keep ? "..." + text.substr(text.size() - keep) : text;
    }

    // Each point of `frames` for the screen; a run without a GPU context skips (unless required).
    // A switch the interface root refuses (a screen behind a switch that is off) opens nothing and
    // ends at once: it counts as left when `refusedIsLeft`.
    void leaveAt(const std::string& name, const std::string& data, const std::vector<int>& frames,
                 bool refusedIsLeft = false)
    {
        for (const int n : frames) {
            SCOPED_TRACE(name + " ended after " + std::to_string(n) + " frames");
            const Ending run = leave(name, data, n);
            if (run.status == 1 && run.err.find("no GPU context") != std::string::npos) {
                if (testing_render::gpuRequired()) FAIL() << run.err;
                GTEST_SKIP() << "Skipped: " << run.err;
            }
            if (refusedIsLeft && run.status == 1 && run.err.find(" was refused") != std::string::npos) return;
            EXPECT_TRUE(leftCleanly(run));
        }
    }

    static inline fs::path dir_;
    static inline bool unpacked_ = false;
};

// The data the sweep gives the screen, or none.
std::string sweepData(const std::string& name)
{
    const auto found = screen_test::kSweepArguments.find(name);
    return found == screen_test::kSweepArguments.end() ? std::string() : found->second;
}

// The screens whose dispose asked for their atlases after the end had released them.
TEST_F(LeaveTest, TheBagsAndThePagesOfAPieceEndWithTheProgram)
{
    for (const char* code : {"0103", "0111", "0102", "02010301"}) leaveAt(code, sweepData(code), {30});
}

// The fight page ended over its intro (the round banner's end starting the initiative intro) and
// its first round; the guild replay over its opening effect (whose end started round 0).
TEST_F(LeaveTest, AFightEndsWithTheProgramAtAnyMomentOfItsPlay)
{
    leaveAt("07", fightData(), {100, 130, 160});
    leaveAt("0515", guildReplayData(), {60, 75, 90});
    leaveAt("0702", sweepData("0702"), {60});
}

TEST_F(LeaveTest, ARecruitmentEndsWithTheProgramDuringAndAfterItsPick)
{
    leaveAt("06010105", kRecruitPastTheCells, {20, 200});
}

// QZ_LEAVE_ALL=1: every screen of the directory, each animated one at every few frames.
TEST_F(LeaveTest, EveryScreenEndsWithTheProgramAtAnyMoment)
{
    if (!std::getenv("QZ_LEAVE_ALL")) GTEST_SKIP() << "QZ_LEAVE_ALL=1 (scripts/leave-sweep) runs the whole sweep";
    const char* every = std::getenv("QZ_LEAVE_EVERY");
    const int step = every && std::atoi(every) > 0 ? std::atoi(every) : 3;
    std::vector<std::string> names;
    {
        auto& directory = qz::game::handlers::ScreenDirectory::getInstance();
        qz::ui::pages::PagePlaceholders::addTo(directory);
        qz::ui::displays::pop::PopWindows::addTo(directory);
        qz::ui::GameScreens::addTo(directory);
        names = directory.names();
        qz::common::Services::reset();
    }
    // The screens that play for a while, with their data and the frame their play has ended by.
    const struct {
        const char* name;
        std::string data;
        int end;
    } animated[] = {
        {"07", fightData(), 2400},
        {"0515", guildReplayData(), 1500},
        {"0702", sweepData("0702"), 1500},
        {"06010105", kRecruitPastTheCells, 300},
    };
    for (const auto& a : animated) {
        std::vector<int> points;
        for (int n = 1; n <= a.end; n += step) points.push_back(n);
        leaveAt(a.name, a.data, points);
    }
    for (const auto& name : names) leaveAt(name, sweepData(name), {1, 30, 120}, true);
}

} // namespace
