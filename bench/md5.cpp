// MD5 throughput over 64 MiB, beside the system's md5sum reading the same bytes from a file in the
// same run (process start-up included, the file already in the page cache).
#include "crypto/MD5.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr std::size_t kSize = 64u << 20;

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

// The same bytes in a temporary file, removed at exit.
const std::string& dataFile()
{
    static const std::string path = [] {
        char name[] = "/tmp/qz_bench_md5_XXXXXX";
        const int fd = mkstemp(name);
        if (fd < 0) std::abort();
        close(fd);
        std::ofstream(name, std::ios::binary)
            .write(reinterpret_cast<const char*>(data().data()), std::streamsize(data().size()));
        std::atexit([] { std::remove(dataFile().c_str()); });
        return std::string(name);
    }();
    return path;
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
    const std::string command = "md5sum " + dataFile();
    std::string digest;
    for (auto _ : state) {
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) {
            state.SkipWithError("md5sum could not be started");
            return;
        }
        char line[256] = {};
        const bool got = std::fgets(line, sizeof line, pipe) != nullptr;
        if (pclose(pipe) != 0 || !got) {
            state.SkipWithError("md5sum failed");
            return;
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
