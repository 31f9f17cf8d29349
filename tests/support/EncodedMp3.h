#pragma once
// Short MP3 files made at test time: a sine tone written as a WAV file, encoded by the `lame`
// program (run with an argument list, never a shell). Tests that need one skip, saying why, when
// lame is not installed (scripts/setup installs it).
#include <filesystem>
#include <string>
#include <vector>

namespace soundtest {

struct Mp3Spec {
    double ms = 1000;     // length of the tone
    int sampleRate = 44100;
    int channels = 1;
    // Encoder options besides the input, the output and the sample rate: "-b 64" is constant
    // 64 kbit/s with an Info frame; "-V 5" variable rate with a Xing frame; add "-t" for no such
    // frame at all.
    std::vector<std::string> options = {"-b", "64"};
};

bool lameAvailable();
// Encodes `spec` into `path`. Throws std::runtime_error when the encoder fails.
void encodeMp3(const std::filesystem::path& path, const Mp3Spec& spec);
// The bytes of a file.
std::string readFile(const std::filesystem::path& path);

} // namespace soundtest

#define QZ_SKIP_WITHOUT_LAME()                                                                                  \
    do {                                                                                                         \
        if (!::soundtest::lameAvailable())                                                                       \
            GTEST_SKIP() << "the MP3 encoder `lame` is not installed (scripts/setup installs it); no MP3 to play"; \
    } while (false)
