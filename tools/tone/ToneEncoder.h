#pragma once
// Short tones encoded as MP3: a sine wave written as 16-bit PCM WAV beside the target, encoded by
// the `lame` program (started with an argument list and an empty environment, never through a
// shell), the result renamed into place.
//
// Two forms: encode() passes the spec's own encoder options (the sound tests choose constant or
// variable bit rates, with or without an Info/Xing frame); placeholder() is the content build's
// fixed form: mono, constant 64 kbit/s, no Info frame (-t), cut to the whole number of frames
// nearest to the tone's length, so the file plays as long as asked within half a frame.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tone {

struct ToneSpec {
    double ms = 1000;       // length of the tone
    int sampleRate = 44100;
    int channels = 1;
    // Encoder options besides the input, the output and the sample rate: "-b 64" is constant
    // 64 kbit/s with an Info frame; "-V 5" variable rate with a Xing frame; add "-t" for no such
    // frame at all.
    std::vector<std::string> options = {"-b", "64"};
    double hz = 440;        // pitch of the tone
};

// One sound of a sound list, a JSON object of sounds by name:
//   {"btnclick": {"ms": 120, "hz": 880, "rate": 22050, "path": "resources/sound/btnclick.mp3"}}
// "ms" is required; "hz" is 440 and "rate" 44100 unless given; "path", where the content build
// places the file, is only checked to be a clean relative path.
struct SoundEntry {
    double ms = 1000;
    double hz = 440;
    int rate = 44100;

    // The entry `name` of the list. tools::ToolError naming the file, the sound and the fault.
    static SoundEntry parse(const std::string& source, std::string_view json, const std::string& name);
};

class ToneEncoder {
public:
    ToneEncoder() = delete;

    // Whether `lame` is on the PATH.
    static bool lameAvailable();
    // The tone as a WAV file: 16-bit PCM at half scale. tools::ToolError for a length over ten
    // minutes, a rate outside 8000 to 48000 or a channel count other than 1 and 2.
    static std::string wav(const ToneSpec& spec);
    // Encodes the tone into `path`. tools::ToolError naming the file when lame cannot be started
    // or fails.
    static void encode(const std::filesystem::path& path, const ToneSpec& spec);
    // The content build's fixed form (see above) of a tone of `ms` milliseconds at `hz` and
    // `sampleRate`, written to `path`.
    static void placeholder(const std::filesystem::path& path, double ms, double hz, int sampleRate);
};

} // namespace tone
