// The start as it is felt, whole processes timed from launch to exit: `./run --headless` warm (the
// build check, the stand-in, the settings, the client to the settled login page "00" and its
// screenshot), the client alone (`qzclient --headless` on the generated application directory and
// warm storage, the stand-in already listening, the same screenshot), and beside them the anchor
// (bench_anchor_gles: a bare OpenGL ES program that makes its headless context and draws two
// frames). Each is run once untimed, so that storage, page cache and ./run's build stamp are warm;
// then they take turns, one run each per round, for --runs rounds (7 unless told, 5 at least).
// Both clients sign in by the channel's token and settle on the server list and its advert.
// Printed: the median real and CPU time (user + system of the process and its children) of each
// beside its target (the client 350 ms; ./run half as much again as the client's median), and last
// "ratio: X", the client's median real time over the anchor's.
//
// The client alone talks to a stand-in server in this process; ./run starts its own. Standard
// output and error of the runs go to a log in the temp folder, named when a run fails.
#include "base/Json.h"
#include "base/Value.h"
#include "qz/common/ClientSettings.h"
#include "tools/standin/Server.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Timing {
    double real = -1; // seconds; negative when the run failed
    double cpu = 0;
};

// Runs a program (no shell) in `workDir` with its output appended to `log`; the real time from
// launch to exit, and the CPU time of the process and its children.
Timing timed(const std::vector<std::string>& args, const fs::path& workDir, const fs::path& log)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    posix_spawn_file_actions_addchdir_np(&actions, workDir.c_str());
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    Timing t;
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int rc = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return t;
    int status = 0;
    rusage usage{};
    while (::wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    const double real = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return t;
    auto seconds = [](const timeval& v) { return double(v.tv_sec) + double(v.tv_usec) / 1e6; };
    t.real = real;
    // The process's own time and that of the children it waited for (./run's stand-in, settings
    // tool and client).
    t.cpu = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    return t;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct Subject {
    const char* name;
    std::vector<std::string> args;
    fs::path workDir;
    double target; // seconds of real time; 0 for none; below 0, that many times the client's median
    std::vector<double> real, cpu;
};

} // namespace

int main(int argc, char** argv)
{
    int runs = 7;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--runs=", 7) == 0) runs = std::max(5, std::atoi(argv[i] + 7));
    }
    std::string tmpl = (fs::temp_directory_path() / "qz-bench-start-XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) {
        std::perror("bench_startup: mkdtemp");
        return 1;
    }
    const fs::path dir = tmpl;
    const fs::path log = dir / "runs.log";
    const fs::path content = QZ_CONTENT_DIR;
    // ./run starts the client of this benchmark's build (build/PRESET), not the default one.
    ::setenv("QZ_PRESET", fs::path(QZ_CLIENT).parent_path().filename().c_str(), 1);

    tools::standin::Options options;
    options.maxLifetime = std::chrono::seconds(3600);
    options.fixtures = {content / "standin", fs::path(QZ_SOURCE_DIR) / "tools/standin/fixtures"};
    tools::standin::Server server(options);
    server.start();
    // The settings ./run writes, on this stand-in: with the channel's token, the client signs in by
    // itself and settles on the server list and its advert, as ./run's does (the same picture).
    const base::Value settings = base::Json::parse(qz::common::ClientSettings::defaultsJson(server.baseUrl()));
    settings.set("descriptorFile", base::Value((content / "app" / "application.xml").string()));
    settings.set("deviceToken", base::Value("bench-device-token"));
    settings.set("cpuArchitecture", base::Value("ARM"));
    settings.set("standinChannelToken", base::Value("bench-channel-token"));
    std::ofstream(dir / "settings.json") << *base::Json::stringify(settings, 2);
    fs::create_directories(dir / "storage");

    std::vector<Subject> subjects = {
        // ./run: within half as much again as the client it runs (the script, the stand-in, the settings).
        {"./run --headless", {(fs::path(QZ_SOURCE_DIR) / "run").string(), "--headless"}, QZ_SOURCE_DIR, -1.5, {}, {}},
        {"qzclient --headless",
         {QZ_CLIENT, "--headless", "--app-dir", (content / "app").string(), "--storage-dir", (dir / "storage").string(),
          "--settings", (dir / "settings.json").string(), "--screenshot", (dir / "shot.png").string()},
         dir,
         0.35,
         {},
         {}},
        {"anchor: GL ES, two frames", {QZ_ANCHOR}, dir, 0, {}, {}},
    };
    int status = 0;
    for (int round = -1; round < runs && status == 0; ++round) {
        for (Subject& s : subjects) {
            const Timing t = timed(s.args, s.workDir, log);
            if (t.real < 0) {
                std::printf("%s failed (its output is in %s)\n", s.name, log.c_str());
                status = 1;
                break;
            }
            if (round < 0) continue; // the warm-up
            s.real.push_back(t.real);
            s.cpu.push_back(t.cpu);
        }
    }
    if (status == 0) {
        std::printf("%d rounds, taking turns after one warm-up run each (median):\n", runs);
        std::printf("  %-28s %9s %9s %9s\n", "", "real ms", "CPU ms", "target");
        for (const Subject& s : subjects) {
            char target[32] = "";
            const double seconds = s.target < 0 ? -s.target * median(subjects[1].real) : s.target;
            if (seconds > 0) std::snprintf(target, sizeof target, "< %.0f", seconds * 1e3);
            std::printf("  %-28s %9.0f %9.0f %9s\n", s.name, median(s.real) * 1e3, median(s.cpu) * 1e3, target);
        }
        std::printf("ratio: %.2f\n", median(subjects[1].real) / median(subjects[2].real));
        fs::remove_all(dir);
    }
    return status;
}
