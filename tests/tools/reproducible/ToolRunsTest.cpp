// Every content tool, run twice on one input, gives the same bytes: the second run has another
// time zone and language in its environment, other times on its input files and another output
// folder. The tools read no clock, locale, environment or folder order.
#include "support/NeedLame.h"
#include "tools/common/ToolFiles.h"

#include "platform/bitmap/BitmapData.h"
#include "platform/bitmap/ImageCodec.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace fs = std::filesystem;
using tools::ToolFiles;

namespace {

// Runs a program with an argument list and the process's environment with `overrides` set; its
// exit status.
int run(const std::vector<std::string>& args, const std::map<std::string, std::string>& overrides)
{
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        // An inherited entry is dropped when its name is overridden, so that no name stands twice
        // in the child's environment, where either value might be found first.
        if (!overrides.count(entry.substr(0, entry.find('=')))) env.push_back(entry);
    }
    for (const auto& [k, v] : overrides) env.push_back(k + "=" + v);
    // Both lists hold pointers into the strings of args and env, so those must not change until
    // the program has started. Each list has to end with a null pointer.
    std::vector<char*> argv, envp;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The program reads an empty input and its normal output is dropped. Its error output is left
    // alone, so a failing tool's message shows in the test's log.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    // argv[0] is used as a path and is not looked up in PATH. An error comes back as the result,
    // not through errno.
    const int rc = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return -1;
    int status = 0;
    // A signal may interrupt the wait, which is then simply started again. Any other error ends
    // the loop with status still 0.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // A program ended by a signal gives -1, so it can't be taken for a success.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Every file below `dir`, by its path below it.
std::map<std::string, std::string> contents(const fs::path& dir)
{
    // Paths are kept relative to `dir` so that the same file in two output folders has the same
    // key.
    std::map<std::string, std::string> out;
    for (const auto& f : ToolFiles::list(dir, "", true))
        out[fs::relative(f, dir).generic_string()] = ToolFiles::read(f);
    return out;
}

// Sets the modification time only; the bytes stay the same, so a tool whose output changes
// afterwards has used the time.
void touchAll(const fs::path& dir, fs::file_time_type when)
{
    for (const auto& f : ToolFiles::list(dir, "", true)) fs::last_write_time(f, when);
}

// One command line to run in both passes, with the program itself as the first argument.
struct ToolRun {
    const char* what;
    // The arguments; IN and OUT stand for the input and output folders.
    std::vector<std::string> args;
    // Set for runs that write MP3; they are skipped where LAME is not available.
    bool needsLame = false;
};

// Makes one input folder with something for each tool, and removes it with all outputs afterwards,
// also when an assertion has ended the test early.
class ToolRuns : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = fs::temp_directory_path() / ("qz-toolruns-" + std::to_string(::getpid()));
        fs::remove_all(root);
        const fs::path in = root / "in";
        const std::string src = QZ_SOURCE_DIR;
        fs::create_directories(in);
        // The fixtures are copied because the test changes the times of all input files, which
        // must not happen in the source tree.
        fs::copy(src + "/tests/tools/uiatlas/fixture", in / "atlas", fs::copy_options::recursive);
        fs::copy(src + "/tests/tools/bmfont/gather", in / "gather", fs::copy_options::recursive);
        ToolFiles::write(in / "font" / "F.json",
                         R"({"face": "F", "font": "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
            "size": 20, "ascii": true})");
        // Characters outside ASCII are used here and in the tables, so that a tool that depends on
        // the language setting has a chance to show it.
        ToolFiles::write(in / "font" / "chars" / "a.txt", "忍者村\n");
        ToolFiles::write(in / "font" / "chars" / "b.txt", "火影");
        ToolFiles::write(in / "tables" / "Exp.json",
                         R"({"compress": "all", "entries": {"1": {"exp": 10, "名": "一"}}})");
        ToolFiles::write(in / "tables" / "Role" / "a.json", R"({"sections": {"Role": {"1": {"name": "鸣人"}}}})");
        ToolFiles::write(in / "tables" / "Role" / "b.json", R"({"sections": {"Role": {"2": {"name": "佐助"}}}})");
        ToolFiles::write(in / "sounds.json", R"({"btnclick": {"ms": 120, "hz": 880, "rate": 22050}})");
        // Half transparent orange. Both sides are powers of two, so the picture can be turned into
        // a CTF as it is.
        platform::BitmapData picture(16, 8, true, 0x80FF8000);
        const auto png = platform::ImageCodec::encodePng(picture);
        ToolFiles::write(in / "picture.png", std::string(png.begin(), png.end()));
        ToolFiles::write(in / "update" / "atlas" / "u.json",
                         R"({"atlas": "fixture", "regions": [{"name": "fx_extra", "size": [40, 30], "label": "新"}]})");
        ToolFiles::write(in / "update" / "Exp.json", R"({"entries": {"1": {"exp": 12}}})");
        ToolFiles::write(in / "clips" / "strike.json",
                         R"({"frameRate": 12, "frames": 3, "parts": [{"name": "rw001", "size": [40, 40],
            "kind": "icon", "label": "攻", "from": [0, 0], "to": [10, 5]}]})");
        ToolFiles::write(in / "head.json", R"({"flag": "up1", "newVer": "1.0.1"})");
        // Each line is a name, a tab and the path of the file. The full paths hold the process id,
        // but both passes read the same input folder, so they don't make the outputs differ.
        ToolFiles::write(in / "units.txt", "dat/Exp.json\t" + (in / "tables" / "Exp.json").string() +
                                               "\npicture.png\t" + (in / "picture.png").string() + "\n");
    }
    void TearDown() override { fs::remove_all(root); }

    fs::path root;
};

TEST_F(ToolRuns, TwoRunsWithAnotherClockLanguageAndFileTimesGiveTheSameBytes)
{
    // Inputs come from IN or from fonts on the system, never from OUT, so no run needs the result
    // of another. Each writes to a path of its own within OUT, since a later run would otherwise
    // hide an earlier one's output.
    const std::vector<ToolRun> runs = {
        {"uiatlas", {QZ_TOOL_UIATLAS, "--out", "OUT/atlas", "IN/atlas"}},
        {"uiatlas --update",
         {QZ_TOOL_UIATLAS, "--out", "OUT/newer", "--look", "OUT/look", "--path", "resources/ui/fixture", "IN/atlas",
          "--update", "IN/update/atlas"}},
        {"bmfont", {QZ_TOOL_BMFONT, "--out", "OUT/font", "IN/font/F.json", "IN/font/chars"}},
        {"bmfont --gather", {QZ_TOOL_BMFONT, "--gather", "OUT/gathered.txt", "IN/gather"}},
        {"bmfont --mini",
         {QZ_TOOL_BMFONT, "--mini", "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf", "OUT/mini"}},
        {"dattool", {QZ_TOOL_DATTOOL, "IN/tables/Role", "OUT/Role.dat"}},
        {"dattool --folder", {QZ_TOOL_DATTOOL, "--folder", "IN/tables", "OUT/tables"}},
        {"dattool --update",
         {QZ_TOOL_DATTOOL, "IN/tables/Exp.json", "--update", "IN/update/Exp.json", "OUT/newer/Exp.dat"}},
        {"zipwriter", {QZ_TOOL_ZIPWRITER, "IN", "OUT/in.zip", "quillframe"}},
        {"zipwriter --list", {QZ_TOOL_ZIPWRITER, "--list", "IN/units.txt", "OUT/list.zip"}},
        {"versionfile", {QZ_TOOL_VERSIONFILE, "IN/head.json", "IN/units.txt", "OUT/version.json"}},
        {"pakwriter", {QZ_TOOL_PAKWRITER, "IN", "OUT/in.pak"}},
        {"clipmaker", {QZ_TOOL_CLIPMAKER, "--out", "OUT/clips", "IN/clips/strike.json"}},
        {"png2ctf", {QZ_TOOL_PNG2CTF, "IN/picture.png", "OUT/picture.ctf"}},
        {"tone", {QZ_TOOL_TONE, "--ms", "300", "--hz", "660", "--rate", "22050", "OUT/tone.mp3"}, true},
        {"tone --from", {QZ_TOOL_TONE, "--from", "IN/sounds.json", "btnclick", "OUT/btnclick.mp3"}, true},
    };
    // The time zones are apart by more than whole hours, as Chatham has an offset with 45 minutes
    // in it. SOURCE_DATE_EPOCH is set in the second pass only, so a tool that takes its time from
    // there would differ too.
    const std::vector<std::map<std::string, std::string>> environments = {
        {{"TZ", "UTC"}, {"LANG", "C"}, {"LC_ALL", "C"}},
        {{"TZ", "Pacific/Chatham"}, {"LANG", "zh_CN.UTF-8"}, {"LC_ALL", "zh_CN.UTF-8"}, {"SOURCE_DATE_EPOCH", "1"}},
    };
    const auto now = fs::file_time_type::clock::now();
    // 400 days back in the first pass and three hours ahead in the second, so the year of the file
    // times differs as well.
    const fs::file_time_type times[] = {now - std::chrono::hours(24 * 400), now + std::chrono::hours(3)};

    const bool lame = tone::ToneEncoder::lameAvailable();
    for (int pass = 0; pass < 2; ++pass) {
        // The times are set before any tool of the pass starts, and the whole first pass is over
        // before they change again.
        touchAll(root / "in", times[pass]);
        const fs::path out = root / ("out" + std::to_string(pass));
        fs::create_directories(out);
        for (const ToolRun& r : runs) {
            if (r.needsLame && !lame) continue;
            std::vector<std::string> args;
            for (std::string a : r.args) {
                // Only the start of an argument is replaced: IN/tables/Role becomes the input
                // folder followed by /tables/Role, and IN alone the folder itself.
                if (a.rfind("IN", 0) == 0) a = (root / "in").string() + a.substr(2);
                if (a.rfind("OUT", 0) == 0) a = out.string() + a.substr(3);
                args.push_back(a);
            }
            // A failing tool is reported with its name and pass, and the others still run.
            EXPECT_EQ(run(args, environments[std::size_t(pass)]), 0) << r.what << " (pass " << pass << ")";
        }
    }
    const auto first = contents(root / "out0"), second = contents(root / "out1");
    std::vector<std::string> names;
    for (const auto& [name, bytes] : first) names.push_back(name);
    // Two tools that both wrote nothing would compare as equal, so the number of files is fixed
    // too. The two tone runs write one file each, which makes the difference between 27 and 25. A
    // new run in the list needs both numbers raised.
    EXPECT_EQ(names.size(), lame ? 27u : 25u) << "every tool wrote its files";
    for (const auto& [name, bytes] : first) {
        SCOPED_TRACE(name);
        // Stops the test here, because at() below would throw for a missing name.
        ASSERT_TRUE(second.count(name));
        // Compared as a plain truth value so that a failure doesn't print whole binary files.
        EXPECT_TRUE(second.at(name) == bytes) << "differs between the runs";
    }
    // The loop finds files missing from the second run; equal counts also rule out extra ones
    // there.
    EXPECT_EQ(first.size(), second.size());
}

} // namespace
