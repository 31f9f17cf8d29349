// MD5 throughput over 100 MiB of random bytes, beside the system's md5sum reading the same bytes
// from a file in the same run (process start-up included, the file already in the page cache).
//
// The file is unlinked as soon as it is written and reached through its open descriptor, which
// md5sum inherits, so nothing is left in the temp folder, whatever way the run ends.
#include "crypto/MD5.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kSize = 100u << 20;

const std::vector<std::uint8_t>& data()
{
    static const std::vector<std::uint8_t> bytes = [] {
        std::vector<std::uint8_t> v(kSize);
        std::mt19937 rng(12345);
        for (auto& b : v) b = static_cast<std::uint8_t>(rng());
        return v;
    }();
    return bytes;
}

// The bytes in a file that has no name: an open descriptor, inherited by md5sum; -1 when it
// cannot be made.
int dataFile()
{
    static const int fd = [] {
        std::string name = (std::filesystem::temp_directory_path() / "qz_bench_md5_XXXXXX").string();
        const int made = ::mkstemp(name.data());
        if (made < 0) return -1;
        ::unlink(name.c_str());
        const auto& bytes = data();
        std::size_t written = 0;
        while (written < bytes.size()) {
            const ssize_t n = ::write(made, bytes.data() + written, bytes.size() - written);
            if (n <= 0) {
                ::close(made);
                return -1;
            }
            written += std::size_t(n);
        }
        return made;
    }();
    return fd;
}

void BM_MD5(benchmark::State& state)
{
    const auto& bytes = data();
    std::string digest;
    for (auto _ : state) {
        digest = crypto::MD5::hashBinary(bytes);
        benchmark::DoNotOptimize(digest);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(bytes.size()));
    state.SetLabel(digest);
}
BENCHMARK(BM_MD5)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SystemMd5sum(benchmark::State& state)
{
    const int fd = dataFile();
    if (fd < 0) state.SkipWithError("the data file could not be written");
    const std::string command = "md5sum /dev/fd/" + std::to_string(fd);
    std::string digest;
    for (auto _ : state) {
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) {
            state.SkipWithError("md5sum could not be started");
            break;
        }
        char line[256] = {};
        const bool got = std::fgets(line, sizeof line, pipe) != nullptr;
        if (pclose(pipe) != 0 || !got) {
            state.SkipWithError("md5sum failed");
            break;
        }
        digest.assign(line, 32);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(kSize));
    // The label shows the digest so that the two rows can be compared by eye.
    state.SetLabel(digest);
}
BENCHMARK(BM_SystemMd5sum)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
