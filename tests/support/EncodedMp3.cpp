#include "support/EncodedMp3.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace soundtest {

namespace {

void put16(std::string& s, std::uint16_t v)
{
    s.push_back(char(v & 0xFF));
    s.push_back(char(v >> 8));
}
void put32(std::string& s, std::uint32_t v)
{
    put16(s, std::uint16_t(v & 0xFFFF));
    put16(s, std::uint16_t(v >> 16));
}

// 16-bit PCM, a 440 Hz tone at half scale.
std::string wav(const Mp3Spec& spec)
{
    const auto frames = std::uint32_t(std::llround(spec.ms * spec.sampleRate / 1000.0));
    const std::uint32_t dataBytes = frames * std::uint32_t(spec.channels) * 2;
    std::string s = "RIFF";
    put32(s, 36 + dataBytes);
    s += "WAVEfmt ";
    put32(s, 16);
    put16(s, 1);
    put16(s, std::uint16_t(spec.channels));
    put32(s, std::uint32_t(spec.sampleRate));
    put32(s, std::uint32_t(spec.sampleRate * spec.channels * 2));
    put16(s, std::uint16_t(spec.channels * 2));
    put16(s, 16);
    s += "data";
    put32(s, dataBytes);
    for (std::uint32_t i = 0; i < frames; ++i) {
        const auto v = std::int16_t(std::lround(16000 * std::sin(2 * M_PI * 440.0 * i / spec.sampleRate)));
        for (int c = 0; c < spec.channels; ++c) put16(s, std::uint16_t(v));
    }
    return s;
}

std::string rateText(int rate)
{
    std::ostringstream o;
    o << rate / 1000.0;
    return o.str();
}

} // namespace

bool lameAvailable()
{
    const char* path = std::getenv("PATH");
    std::istringstream dirs(path ? path : "/usr/bin:/bin");
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        if (!dir.empty() && ::access((dir + "/lame").c_str(), X_OK) == 0) return true;
    }
    return false;
}

void encodeMp3(const std::filesystem::path& path, const Mp3Spec& spec)
{
    const std::filesystem::path input = path.string() + ".wav";
    {
        std::ofstream out(input, std::ios::binary);
        out << wav(spec);
        if (!out) throw std::runtime_error("cannot write " + input.string());
    }
    std::vector<std::string> args = {"lame", "--quiet", "--resample", rateText(spec.sampleRate)};
    args.insert(args.end(), spec.options.begin(), spec.options.end());
    args.push_back(input.string());
    args.push_back(path.string());

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int rc = ::posix_spawnp(&pid, "lame", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) throw std::runtime_error("cannot start lame");
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    std::filesystem::remove(input);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("lame failed on " + path.string());
}

std::string readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace soundtest
