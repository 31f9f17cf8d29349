#pragma once
// The common services' clean slate plus the silent audio output, and MP3 files encoded into the
// content root.
#include "platform/sound/AudioOutput.h"
#include "qz/common/mp3/MP3Player.h"
#include "qz/common/sound/SoundPlayer.h"
#include "support/CommonServicesFixture.h"
#include "support/NeedLame.h"

#include <string>

class SoundServicesTest : public CommonServicesTest {
protected:
    void SetUp() override
    {
        CommonServicesTest::SetUp();
        platform::AudioOutput::useSilent();
    }
    void TearDown() override
    {
        // The players go before the output they play on.
        resetServices();
        platform::AudioOutput::reset();
        CommonServicesTest::TearDown();
    }

    // Encodes a tone of `ms` to "quillframe/" + `relative` in application storage.
    void content(const std::string& relative, double ms)
    {
        const auto path = tmp / "storage" / "quillframe" / relative;
        std::filesystem::create_directories(path.parent_path());
        tone::ToneEncoder::encode(path, {ms, 8000, 1, {"-b", "16"}});
    }
    void removeContent(const std::string& relative) { std::filesystem::remove(tmp / "storage" / "quillframe" / relative); }
};
