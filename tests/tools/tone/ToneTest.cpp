// Placeholder tones as the content build makes them: MP3 frames of the asked rate, mono, no Info
// frame, as long as asked within half a frame.
#include "ToneEncoder.h"
#include "support/NeedLame.h"
#include "tools/common/ToolFiles.h"

#include "platform/sound/Mp3Frames.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>

using tools::ToolError;

namespace {

// Each test runs in a directory named after the process id, so test processes running side by side
// do not touch one another's files, while tests within one process use the same path in turn.
class ToneTest : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::create_directories(dir); }
    // This runs after a fatal assertion or a skip in the test body too, so the next test starts
    // without the file this one wrote.
    void TearDown() override { std::filesystem::remove_all(dir); }
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("qz-tone-" + std::to_string(::getpid()));
};

TEST_F(ToneTest, ScansToItsLengthWithinHalfAFrame)
{
    QZ_SKIP_WITHOUT_LAME();
    struct Case {
        double ms;
        int rate;
    };
    for (const Case c : {Case{120, 22050}, Case{1000, 44100}, Case{3000, 44100}, Case{250, 8000}, Case{10, 44100}}) {
        SCOPED_TRACE(std::to_string(c.ms) + " ms at " + std::to_string(c.rate) + " Hz");
        const auto file = dir / "tone.mp3";
        tone::ToneEncoder::placeholder(file, c.ms, 880, c.rate);
        const std::string bytes = tools::ToolFiles::read(file);
        const auto info = platform::Mp3Frames::scan({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
        // This is fatal because the frame length below divides by the frame count.
        ASSERT_GT(info.frames, 0u) << info.problem;
        EXPECT_FALSE(info.fromFrameCount) << "no Info frame";
        EXPECT_EQ(info.firstFrame, 0u) << "no tag before the audio";
        EXPECT_EQ(info.sampleRate, std::uint32_t(c.rate));
        EXPECT_EQ(info.channels, 1);
        const double frameMs = info.lengthMs / double(info.frames);
        // Half a frame is the limit unless the request is shorter than one frame, when a whole
        // frame is allowed. An MP3 frame at 44100 Hz is 1152 samples, about 26.1 ms, so 10 ms
        // rounds up to one frame and is 16.1 ms off, more than half a frame but less than one. At
        // 8000 Hz a frame is 72 ms, so 250 ms must give 3 frames, 34 ms short; 4 would be 38 ms
        // over.
        EXPECT_LE(std::fabs(info.lengthMs - c.ms), std::max(frameMs / 2, c.ms < frameMs ? frameMs : 0.0) + 1e-9)
            << info.lengthMs;
    }
    // All cases write the same tone.mp3, so a second entry could only be something the encoder
    // left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1) << "nothing left beside the file";
}

TEST_F(ToneTest, RefusesWhatNoMp3Holds)
{
    EXPECT_THROW(tone::ToneEncoder::placeholder(dir / "a.mp3", 100, 440, 12345), ToolError);
    EXPECT_THROW(tone::ToneEncoder::wav({0, 44100, 1, {}, 440}), ToolError);
    EXPECT_THROW(tone::ToneEncoder::wav({100, 44100, 3, {}, 440}), ToolError);
    // A refusal must leave no file at the target path, not even an empty one.
    EXPECT_FALSE(std::filesystem::exists(dir / "a.mp3"));
}

} // namespace
