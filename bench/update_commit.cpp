// The content update with many entries: what one turn of the loop costs at most.
//
// - An update archive of 65,000 empty entries (about 6 MB, inside every byte bound): the turn that
//   refuses it (the archive opened, its end record's count read and found past the update's
//   bound, the archive removed), beside what reading its directory would cost.
// - A commit of 65,000 staged files (in folders of 500, or all in one folder; half of them
//   replacing a file), stepped as the update steps it (UpdateCommit::TURN_MS a turn), and the same
//   commit cut off half way and rolled back by the next start: the longest step, the number of
//   steps and the whole time.
//
// Counters: "longest_ms" the longest turn, "turns" how many. Everything lives in a fresh folder
// under the temp directory ($TMPDIR, else /tmp), removed at the end. Its file system decides much
// of the time: the commit syncs its journal and its new version file, and on a disk that other
// work keeps busy, a call that changes a folder of tens of thousands of entries can wait there.
#include "../tools/zipwriter/ArchiveBuilder.h"

#include "base/Trace.h"
#include "platform/Loop.h"
#include "platform/ManualClock.h"
#include "platform/files/File.h"
#include "qz/welcome/UpdateCommit.h"
#include "qz/welcome/Version.h"
#include "ziparchive/ZipFileReader.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using qz::welcome::UpdateCommit;
using qz::welcome::Version;

constexpr int kEntries = 65000;
constexpr int kFiles = 65000;

fs::path gRoot;

void setUp()
{
    if (!gRoot.empty()) return;
    const char* tmp = std::getenv("TMPDIR");
    std::string tmpl = (fs::path(tmp && *tmp ? tmp : "/tmp") / "qz-bench-commit-XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) std::abort();
    gRoot = tmpl;
    platform::File::setApplicationStorageDirectory(gRoot.string());
    platform::Loop::reset(std::make_shared<platform::ManualClock>());
    base::setTraceSink([](std::string_view) {});
}

void put(const fs::path& p, const std::string& bytes)
{
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
}

double msSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

const std::string& emptiesArchive()
{
    static const std::string bytes = [] {
        std::vector<zipwriter::Entry> entries(kEntries);
        for (int i = 0; i < kEntries; ++i) entries[i].name = "e/" + std::to_string(i) + ".txt";
        return zipwriter::build(entries).bytes;
    }();
    return bytes;
}

// The turn that refuses the archive, as the update takes it: opened, counted, closed, removed.
void BM_ArchiveOfEmptiesRefused(benchmark::State& state)
{
    setUp();
    const fs::path archive = gRoot / Version::STAGING_FOLDER / "up" / "a.zip";
    for (auto _ : state) {
        state.PauseTiming();
        put(archive, emptiesArchive());
        state.ResumeTiming();
        auto reader = base::make<ziparchive::ZipFileReader>();
        reader->open(platform::File::applicationStorageDirectory().resolvePath(std::string(Version::STAGING_FOLDER) +
                                                                               "/up/a.zip"));
        if (reader->declaredEntryCount().value_or(0) <= Version::MAX_UPDATE_ENTRIES) state.SkipWithError("not refused");
        reader->close();
        UpdateCommit::remove(platform::File::applicationStorageDirectory().resolvePath(Version::STAGING_FOLDER));
    }
    state.counters["entries"] = kEntries;
}

// For comparison: reading the whole directory of that archive, which the refusal does not.
void BM_ArchiveOfEmptiesDirectoryRead(benchmark::State& state)
{
    setUp();
    put(gRoot / "a.zip", emptiesArchive());
    for (auto _ : state) {
        auto reader = base::make<ziparchive::ZipFileReader>();
        reader->open(platform::File::applicationStorageDirectory().resolvePath("a.zip"));
        benchmark::DoNotOptimize(reader->getEntries().size());
        reader->close();
    }
}

void stageFiles(int perFolder)
{
    fs::remove_all(gRoot);
    fs::create_directories(gRoot);
    for (int i = 0; i < kFiles; ++i) {
        const std::string path = "f" + std::to_string(i / perFolder) + "/" + std::to_string(i) + ".txt";
        put(gRoot / Version::STAGING_FOLDER / path, "new");
        if (i % 2 == 0) put(gRoot / "quillframe" / path, "old");
    }
    put(gRoot / "version.json", "{}");
}

// Steps `work` as the update does, a turn at a time, into the counters; the first turn began at
// `first` (a start reads its journal in that turn).
void stepped(UpdateCommit& work, double& longest, double& turns,
             std::chrono::steady_clock::time_point first = std::chrono::steady_clock::now())
{
    for (bool over = false; !over; ++turns) {
        const auto start = turns == 0 ? first : std::chrono::steady_clock::now();
        over = work.step(UpdateCommit::TURN_MS);
        longest = std::max(longest, msSince(start));
    }
}

void BM_CommitOfManyFiles(benchmark::State& state)
{
    setUp();
    double longest = 0, turns = 0;
    for (auto _ : state) {
        state.PauseTiming();
        stageFiles(int(state.range(0)));
        turns = 0;
        state.ResumeTiming();
        auto commit = UpdateCommit::commit(
            platform::File::applicationStorageDirectory().resolvePath(Version::STAGING_FOLDER), "{\"newVer\": \"2\"}");
        stepped(*commit, longest, turns);
        if (commit->refusal()) state.SkipWithError(commit->refusal()->c_str());
    }
    state.counters["longest_ms"] = longest;
    state.counters["turns"] = turns;
}

void BM_RollBackOfACommitCutHalfWay(benchmark::State& state)
{
    setUp();
    double longest = 0, turns = 0;
    for (auto _ : state) {
        state.PauseTiming();
        stageFiles(int(state.range(0)));
        const platform::File staging =
            platform::File::applicationStorageDirectory().resolvePath(Version::STAGING_FOLDER);
        {
            auto commit = UpdateCommit::commit(staging, "{}");
            const fs::path half = gRoot / "quillframe" / ("f" + std::to_string(32500 / state.range(0))) / "32500.txt";
            while (!(fs::exists(half) && std::ifstream(half).get() == 'n')) commit->step(0);
        }
        turns = 0;
        state.ResumeTiming();
        const auto first = std::chrono::steady_clock::now();
        auto undo = UpdateCommit::recovery(staging);
        if (!undo) {
            state.SkipWithError("nothing to roll back");
            break;
        }
        stepped(*undo, longest, turns, first);
    }
    state.counters["longest_ms"] = longest;
    state.counters["turns"] = turns;
}

BENCHMARK(BM_ArchiveOfEmptiesRefused)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_ArchiveOfEmptiesDirectoryRead)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
// The argument: files a folder.
BENCHMARK(BM_CommitOfManyFiles)->Arg(500)->Arg(kFiles)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_RollBackOfACommitCutHalfWay)
    ->Arg(500)
    ->Arg(kFiles)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(2);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (!gRoot.empty()) fs::remove_all(gRoot);
    return 0;
}
