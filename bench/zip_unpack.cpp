// Unpacking an archive of 2,000 entries, about 98 MB as stored and 197 MB unpacked (2,000 x 96 KiB),
// timed against the system's own unpacker on the same archive in the same run. The last line,
// "ratio: X", is our time divided by the system unpacker's (below 1: we are faster).
//
// The archive is generated once per run: each entry holds 40 KiB of random bytes and 56 KiB of
// text, deflated together (the random part does not shrink, the text does), in 20 folders, laid
// out as a common archiver writes it. Ours goes the way the content update goes, through the paced queue (on a
// manual clock, so that the pacing costs no real time), and writes each entry with a file stream;
// the direct synchronous path is timed too. Bytes per second count the unpacked bytes.
//
// Where: the archive and the output folder are in application storage, a fresh folder under the
// temp directory ($TMPDIR, else /tmp), removed at the end. Its file system decides much of the
// time (a disk, a RAM-backed tmpfs, a container's overlay), so the run prints which it is. Every
// iteration starts from an empty output folder, and nothing is synced: the times are those of
// writing into the page cache, for us and the system unpacker alike.
#include "../tools/zipwriter/ArchiveBuilder.h"

#include "base/ByteArray.h"
#include "platform/Loop.h"
#include "platform/ManualClock.h"
#include "platform/files/File.h"
#include "platform/files/FileMode.h"
#include "platform/files/FileStream.h"
#include "ziparchive/ZipEntry.h"
#include "ziparchive/ZipEvent.h"
#include "ziparchive/ZipFileReader.h"

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/statfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr int kEntries = 2000;
constexpr std::size_t kRandomBytes = 40 << 10;
constexpr std::size_t kTextBytes = 56 << 10;

fs::path gRoot;    // application storage
fs::path gArchive; // gRoot / "content.zip"

std::string entryContent(std::mt19937& rng)
{
    static const char* words[] = {"ninja ",   "scroll ", "忍术 ",    "chakra ", "leaf\n",
                                  "village ", "卷轴 ",   "mission ", "火影 ",   "team "};
    std::string s(kRandomBytes, '\0');
    for (char& c : s) c = static_cast<char>(rng());
    while (s.size() < kRandomBytes + kTextBytes) s += words[rng() % 10];
    s.resize(kRandomBytes + kTextBytes);
    return s;
}

// Writes the archive entry by entry, so that it never has to be held whole.
void writeArchive()
{
    std::ofstream out(gArchive, std::ios::binary | std::ios::trunc);
    std::mt19937 rng(2024);
    std::string central;
    std::uint32_t offset = 0;
    for (int i = 0; i < kEntries; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "res/part%02d/item%04d.dat", i / 100, i);
        const std::string data = entryContent(rng);
        std::string stored = zipwriter::deflateRaw(data);
        std::uint16_t method = 8;
        if (stored.size() >= data.size()) {
            stored = data;
            method = 0;
        }
        // The archiver's usual field values.
        zipwriter::Entry e;
        e.name = name;
        e.data = data;
        e.method = method;
        const std::uint32_t crc = ziparchive::ZipCRC32::getStringValue(data);
        std::string local;
        zipwriter::put32(local, ziparchive::ZipHeader::HEADER_LOCAL_FILE);
        zipwriter::put16(local, 20);
        zipwriter::put16(local, 0);
        zipwriter::put16(local, method);
        zipwriter::put16(local, e.time);
        zipwriter::put16(local, e.date);
        zipwriter::put32(local, crc);
        zipwriter::put32(local, std::uint32_t(stored.size()));
        zipwriter::put32(local, std::uint32_t(data.size()));
        zipwriter::put16(local, std::uint32_t(e.name.size()));
        zipwriter::put16(local, 0);
        local += e.name;
        out << local << stored;

        zipwriter::put32(central, ziparchive::ZipHeader::HEADER_CENTRAL_DIR);
        zipwriter::put16(central, e.versionBy);
        zipwriter::put16(central, 20);
        zipwriter::put16(central, 0);
        zipwriter::put16(central, method);
        zipwriter::put16(central, e.time);
        zipwriter::put16(central, e.date);
        zipwriter::put32(central, crc);
        zipwriter::put32(central, std::uint32_t(stored.size()));
        zipwriter::put32(central, std::uint32_t(data.size()));
        zipwriter::put16(central, std::uint32_t(e.name.size()));
        for (int k = 0; k < 3; ++k) zipwriter::put16(central, 0); // extra, comment, disk
        zipwriter::put16(central, 0);
        zipwriter::put32(central, e.externalAttrs);
        zipwriter::put32(central, offset);
        central += e.name;
        offset += std::uint32_t(local.size() + stored.size());
    }
    std::string end;
    zipwriter::put32(end, 0x06054b50);
    zipwriter::put16(end, 0);
    zipwriter::put16(end, 0);
    zipwriter::put16(end, kEntries);
    zipwriter::put16(end, kEntries);
    zipwriter::put32(end, std::uint32_t(central.size()));
    zipwriter::put32(end, offset);
    zipwriter::put16(end, 0);
    out << central << end;
}

// The usual name of the file system under `path`.
std::string fileSystemOf(const fs::path& path)
{
    struct statfs info {};
    if (::statfs(path.c_str(), &info) != 0) return "unknown";
    switch (static_cast<unsigned long>(info.f_type)) {
    case 0xEF53: return "ext2/3/4";
    case 0x01021994: return "tmpfs";
    case 0x9123683E: return "btrfs";
    case 0x58465342: return "xfs";
    case 0x794C7630: return "overlayfs";
    case 0x2FC12FC1: return "zfs";
    default: {
        char hex[32];
        std::snprintf(hex, sizeof hex, "type 0x%lx", static_cast<unsigned long>(info.f_type));
        return hex;
    }
    }
}

void setUp()
{
    if (!gRoot.empty()) return;
    std::string tmpl = (fs::temp_directory_path() / "qz-bench-zip-XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) std::abort();
    gRoot = tmpl;
    gArchive = gRoot / "content.zip";
    platform::File::setApplicationStorageDirectory(gRoot.string());
    platform::Loop::reset(std::make_shared<platform::ManualClock>());
    writeArchive();
    std::printf("unpacking %s (%.1f MB) into %s, on %s\n", gArchive.filename().c_str(),
                double(fs::file_size(gArchive)) / 1e6, (gRoot / "out").c_str(), fileSystemOf(gRoot).c_str());
    std::fflush(stdout);
}

void finish(benchmark::State& state)
{
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kEntries * (kRandomBytes + kTextBytes));
    state.counters["archive_MB"] = double(fs::file_size(gArchive)) / 1e6;
    state.counters["unpacked_MB"] = double(kEntries) * double(kRandomBytes + kTextBytes) / 1e6;
}

void emptyOutput()
{
    std::error_code ec;
    fs::remove_all(gRoot / "out", ec);
    fs::create_directories(gRoot / "out");
}

void writeEntry(const platform::File& outDir, const ziparchive::ZipEntry& entry, const base::ByteArray& data)
{
    const platform::File target = outDir.resolvePath(entry.getFilename());
    if (entry.isDirectory()) {
        target.createDirectory();
        return;
    }
    platform::FileStream s;
    s.open(target, platform::FileMode::WRITE);
    s.writeBytes(data.data(), data.size());
    s.close();
}

class Writer : public base::Object {
public:
    platform::File outDir = platform::File::applicationStorageDirectory().resolvePath("out");
    int written = 0;
    void onEntry(platform::Event& e)
    {
        auto& z = static_cast<ziparchive::ZipEvent&>(e);
        writeEntry(outDir, *z.entry(), *z.data());
        ++written;
    }
};

void BM_UnpackQueued(benchmark::State& state)
{
    setUp();
    for (auto _ : state) {
        state.PauseTiming();
        emptyOutput();
        state.ResumeTiming();
        auto writer = base::make<Writer>();
        auto reader = base::make<ziparchive::ZipFileReader>();
        reader->addEventListener(ziparchive::ZipEvent::ZIP_DATA_UNCOMPRESS,
                                 platform::EventDispatcher::Listener(writer, &Writer::onEntry));
        reader->open(platform::File::applicationStorageDirectory().resolvePath("content.zip"));
        for (const auto& entry : reader->getEntries()) reader->unzipAsync(entry);
        platform::Loop::instance().step(1000.0 + 10.0 * kEntries);
        reader->close();
        if (writer->written != kEntries) state.SkipWithError("entries missing");
    }
    finish(state);
}

void BM_UnpackDirect(benchmark::State& state)
{
    setUp();
    const platform::File outDir = platform::File::applicationStorageDirectory().resolvePath("out");
    for (auto _ : state) {
        state.PauseTiming();
        emptyOutput();
        state.ResumeTiming();
        ziparchive::ZipFileReader reader;
        reader.open(platform::File::applicationStorageDirectory().resolvePath("content.zip"));
        for (const auto& entry : reader.getEntries()) writeEntry(outDir, *entry, *reader.unzip(*entry));
        reader.close();
    }
    finish(state);
}

// The system unpacker, started with an argument list and waited for.
void BM_UnpackSystem(benchmark::State& state)
{
    setUp();
    const std::string archive = gArchive.string();
    const std::string out = (gRoot / "out").string();
    for (auto _ : state) {
        state.PauseTiming();
        emptyOutput();
        state.ResumeTiming();
        std::vector<std::string> args = {"unzip", "-o", "-qq", archive, "-d", out};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        pid_t pid = 0;
        if (::posix_spawnp(&pid, "unzip", nullptr, nullptr, argv.data(), environ) != 0) {
            state.SkipWithError("cannot start unzip");
            break;
        }
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("unzip failed");
            break;
        }
    }
    finish(state);
}

BENCHMARK(BM_UnpackQueued)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_UnpackDirect)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_UnpackSystem)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// Keeps each benchmark's mean time per iteration, over its repetitions, for the ratio.
class Recorder : public benchmark::ConsoleReporter {
public:
    struct Total {
        double seconds = 0;
        double iterations = 0;
    };
    std::map<std::string, Total> totals;
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs) {
            if (r.run_type != Run::RT_Iteration || r.error_occurred || r.iterations <= 0) continue;
            Total& t = totals[r.run_name.function_name];
            t.seconds += r.real_accumulated_time;
            t.iterations += double(r.iterations);
        }
        ConsoleReporter::ReportRuns(runs);
    }
    double mean(const std::string& name) const
    {
        const auto it = totals.find(name);
        return it == totals.end() || it->second.iterations == 0 ? 0 : it->second.seconds / it->second.iterations;
    }
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Recorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);
    benchmark::Shutdown();
    if (!gRoot.empty()) {
        std::error_code ec;
        fs::remove_all(gRoot, ec);
    }
    const double ours = recorder.mean("BM_UnpackQueued");
    const double system = recorder.mean("BM_UnpackSystem");
    if (ours <= 0 || system <= 0) {
        std::printf("ratio: n/a\n");
        return 0;
    }
    std::printf("ratio: %.3f\n", ours / system);
    return 0;
}
