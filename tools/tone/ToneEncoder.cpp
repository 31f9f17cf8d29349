/*
 * Computes a sine tone as WAV bytes, has the external lame program turn it into MP3 and writes the
 * result to the target. encode() and placeholder() both go through encoded(), which works on two
 * temporary files and returns the MP3 bytes, so the target is not written before lame has
 * succeeded. placeholder() then walks the MP3 frames to cut off the surplus. Faults found here are
 * thrown as ToolError.
 */
#include "ToneEncoder.h"

#include "tools/common/ToolFiles.h"

#include "base/Error.h"
#include "base/Value.h"
#include "platform/sound/Mp3Frames.h"
#include "tools/common/ToolText.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <sstream>

namespace tone {
namespace {

using tools::ToolError;

// Low byte first, as WAV wants it, whatever the byte order of the machine.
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

// lame takes the rate in kHz: 44100 gives "44.1" and 11025 gives "11.025".
std::string rateText(int rate)
{
    std::ostringstream o;
    o << rate / 1000.0;
    return o.str();
}

// A file beside `target` that is removed again when this goes.
class TempFile {
public:
    TempFile(const std::filesystem::path& target, const char* what)
    {
        // A bare file name has no parent path; its folder is the current one.
        const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
        // mkstemp overwrites the six X in place, so they must stay last. For out/a.mp3 and "wav"
        // the pattern is out/.a.mp3.wav.XXXXXX.
        path_ = (folder / ("." + target.filename().string() + "." + what + ".XXXXXX")).string();
        const int fd = ::mkstemp(path_.data());
        if (fd < 0) throw ToolError(target.string() + ": cannot write beside it");
        ::close(fd);
    }
    ~TempFile() { ::unlink(path_.c_str()); }
    // A copy would remove the file while the other object still uses it.
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

void runLame(const std::vector<std::string>& args, const std::filesystem::path& target)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    // The pointers borrow from `args`, which must stay unchanged until the spawn; the cast is
    // there just for the signature.
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    char* noEnvironment[] = {nullptr};
    pid_t pid = 0;
    // The search for lame uses this process's PATH, so the child's empty environment does not
    // hinder it. The error comes back as the result, not in errno.
    const int rc = ::posix_spawnp(&pid, "lame", &actions, nullptr, argv.data(), noEnvironment);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) throw ToolError(target.string() + ": cannot start the MP3 encoder lame");
    int status = 0;
    // A signal can interrupt the wait; without the retry the output would be read while lame is
    // still writing it.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw ToolError(target.string() + ": the MP3 encoder lame failed");
}

// Encodes into a file beside `target` and gives its bytes.
std::string encoded(const std::filesystem::path& target, const ToneSpec& spec)
{
    // Both files go when this scope ends, also when lame fails and runLame() throws.
    const TempFile input(target, "wav"), output(target, "mp3");
    tools::ToolFiles::write(input.path(), ToneEncoder::wav(spec));
    std::vector<std::string> args = {"lame", "--quiet", "--resample", rateText(spec.sampleRate)};
    args.insert(args.end(), spec.options.begin(), spec.options.end());
    args.push_back(input.path());
    args.push_back(output.path());
    runLame(args, target);
    return tools::ToolFiles::read(output.path());
}

} // namespace

SoundEntry SoundEntry::parse(const std::string& source, std::string_view json, const std::string& name)
{
    const base::Value doc = tools::ToolText::parseJson(source, json);
    // A document that is no object and a name without an object end in the same message below.
    const base::Value entry = doc.isObject() ? doc.get(name) : base::Value();
    if (!entry.isObject()) throw ToolError(source + ": no sound \"" + name + "\"");
    const std::string at = source + ": sound " + name + ": ";
    SoundEntry sound;
    for (const std::string& key : entry.keys()) {
        const base::Value v = entry.get(key);
        if (key == "path") {
            const std::string why = v.isString() ? tools::ToolFiles::relativeNameProblem(v.asString()) : "not a text";
            if (!why.empty()) throw ToolError(at + "\"path\" is no relative path: " + why);
        } else if (key == "ms" || key == "hz" || key == "rate") {
            // A value that is no number becomes -1 and fails the range test. The negated test also
            // refuses NaN.
            const double n = v.isNumber() ? v.toNumber() : -1;
            if (!(n > 0 && n <= 1e6)) throw ToolError(at + "\"" + key + "\" is not a positive number");
            if (key == "ms") sound.ms = n;
            if (key == "hz") sound.hz = n;
            if (key == "rate") {
                // Whether an MP3 can have this rate is left to placeholder().
                if (n != std::floor(n)) throw ToolError(at + "\"rate\" is not a whole number");
                sound.rate = int(n);
            }
        } else {
            throw ToolError(at + "unknown field \"" + key + "\"");
        }
    }
    if (!entry.has("ms")) throw ToolError(at + "no \"ms\"");
    return sound;
}

bool ToneEncoder::lameAvailable()
{
    // Without a PATH the usual system folders are searched; empty entries are skipped.
    const char* path = std::getenv("PATH");
    std::istringstream dirs(path ? path : "/usr/bin:/bin");
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        if (!dir.empty() && ::access((dir + "/lame").c_str(), X_OK) == 0) return true;
    }
    return false;
}

std::string ToneEncoder::wav(const ToneSpec& spec)
{
    // Written as a negation so that NaN fails too. With the limits below, the largest tone has
    // 28,800,000 frames of 4 bytes, 115,200,000 bytes, well inside the 32-bit size fields.
    if (!(spec.ms > 0 && spec.ms <= 600000)) throw ToolError("a tone lasts more than 0 and at most 600000 ms");
    if (spec.sampleRate < 8000 || spec.sampleRate > 48000) throw ToolError("a tone's rate lies from 8000 to 48000 Hz");
    if (spec.channels != 1 && spec.channels != 2) throw ToolError("a tone has one or two channels");
    // 120 ms at 22050 Hz are 2646 frames, or 5292 data bytes in mono.
    const auto frames = std::uint32_t(std::llround(spec.ms * spec.sampleRate / 1000.0));
    const std::uint32_t dataBytes = frames * std::uint32_t(spec.channels) * 2;
    std::string s = "RIFF";
    // The RIFF size leaves out its own first 8 bytes: a 44-byte header less 8 is 36.
    put32(s, 36 + dataBytes);
    s += "WAVEfmt ";
    put32(s, 16);
    // Format 1 is plain PCM. Channels, sample rate, bytes per second, bytes per frame and bits per
    // sample follow in this fixed order.
    put16(s, 1);
    put16(s, std::uint16_t(spec.channels));
    put32(s, std::uint32_t(spec.sampleRate));
    put32(s, std::uint32_t(spec.sampleRate * spec.channels * 2));
    put16(s, std::uint16_t(spec.channels * 2));
    put16(s, 16);
    s += "data";
    put32(s, dataBytes);
    for (std::uint32_t i = 0; i < frames; ++i) {
        // The peak of 16000 is about half of the 16-bit range; every channel gets the same sample.
        const auto v = std::int16_t(std::lround(16000 * std::sin(2 * M_PI * spec.hz * i / spec.sampleRate)));
        for (int c = 0; c < spec.channels; ++c) put16(s, std::uint16_t(v));
    }
    return s;
}

void ToneEncoder::encode(const std::filesystem::path& path, const ToneSpec& spec)
{
    tools::ToolFiles::write(path, encoded(path, spec));
}

void ToneEncoder::placeholder(const std::filesystem::path& path, double ms, double hz, int sampleRate)
{
    static constexpr int kRates[] = {8000, 11025, 12000, 16000, 22050, 24000, 32000, 44100, 48000};
    // wav() takes any rate from 8000 to 48000, so 9000 would pass there; an MP3 header can name
    // just these nine.
    if (std::find(std::begin(kRates), std::end(kRates), sampleRate) == std::end(kRates))
        throw ToolError(path.string() +
                        ": an MP3 is sampled at 8000, 11025, 12000, 16000, 22050, 24000, 32000, 44100 "
                        "or 48000 Hz, not " +
                        std::to_string(sampleRate));
    ToneSpec spec;
    spec.ms = ms;
    spec.hz = hz;
    spec.sampleRate = sampleRate;
    // With an Info frame the first frame would hold no sound, yet the count below would include
    // it.
    spec.options = {"-t", "-m", "m", "-b", "64"};
    const std::string mp3 = encoded(path, spec);

    // The encoder adds frames for its delay and padding; keep the number the length asks for.
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(mp3.data());
    std::size_t at = 0, kept = 0, wanted = 0;
    platform::Mp3Frames::Header h;
    // Stops at the first bytes that are no frame header, or at a frame that is not there in full.
    while (at + 4 <= mp3.size() && platform::Mp3Frames::parseHeader({bytes + at, mp3.size() - at}, h) &&
           at + h.frameBytes <= mp3.size()) {
        // The first header gives the samples per frame. 1000 ms at 44100 Hz with 1152 samples is
        // 38.28 frames, so 38 are kept, about 993 ms. Very short tones still keep one.
        if (kept == 0)
            wanted = std::max<std::size_t>(1, std::size_t(std::llround(ms * h.sampleRate / 1000.0 / h.samples)));
        // Tested before stepping on, so `at` is the end of the last kept frame. If the encoder
        // wrote fewer frames than wanted, all whole ones stay.
        if (kept == wanted) break;
        at += h.frameBytes;
        ++kept;
    }
    if (kept == 0) throw ToolError(path.string() + ": the MP3 encoder wrote no frame");
    tools::ToolFiles::write(path, mp3.substr(0, at));
}

} // namespace tone
