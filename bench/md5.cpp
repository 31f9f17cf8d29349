// MD5 throughput over 100 MiB of random bytes, beside the system's md5sum reading the same bytes
// from a file in the same run (process start-up included, the file already in the page cache).
// The two take turns, ours first, one digest each per round, for --rounds rounds (7 unless told);
// the last line, "ratio: X", is the median of ours over the median of md5sum's (below 1: faster).
//
// The file is unlinked as soon as it is written and reached through its open descriptor, which
// md5sum inherits, so nothing is left in the temp folder, whatever way the run ends.
#include "crypto/MD5.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

// One digest of ours, in seconds.
double ours(std::string& digest)
{
    const auto start = std::chrono::steady_clock::now();
    digest = crypto::MD5::hashBinary(data());
    benchmark::DoNotOptimize(digest);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// One run of md5sum on the file, in seconds; negative when it failed.
double system(std::string& digest)
{
    const int fd = dataFile();
    if (fd < 0) return -1;
    const std::string command = "md5sum /dev/fd/" + std::to_string(fd);
    const auto start = std::chrono::steady_clock::now();
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return -1;
    char line[256] = {};
    const bool got = std::fgets(line, sizeof line, pipe) != nullptr;
    if (pclose(pipe) != 0 || !got) return -1;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    digest.assign(line, 32);
    return seconds;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    int rounds = 7;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--rounds=", 9) == 0) rounds = std::max(5, std::atoi(argv[i] + 9));
    }
    data();
    std::vector<double> a, b;
    std::string digestA, digestB;
    for (int r = 0; r < rounds; ++r) {
        a.push_back(ours(digestA));
        const double t = system(digestB);
        if (t < 0) {
            std::printf("md5sum failed; ratio: n/a\n");
            return 1;
        }
        b.push_back(t);
    }
    const double mib = double(kSize) / double(1 << 20);
    std::printf("%d rounds, taking turns, 100 MiB each (median):\n", rounds);
    std::printf("  ours    %8.1f ms  %7.1f MiB/s  %s\n", median(a) * 1e3, mib / median(a), digestA.c_str());
    std::printf("  md5sum  %8.1f ms  %7.1f MiB/s  %s\n", median(b) * 1e3, mib / median(b), digestB.c_str());
    if (digestA != digestB) std::printf("the digests differ\n");
    std::printf("ratio: %.3f\n", median(a) / median(b));
    return digestA == digestB ? 0 : 1;
}
