// The audio device through SDL's "dummy" driver, which consumes samples in real time without a
// sound card: channels start once decoded, end when the mixer says so, and the mixer's news
// reaches listeners through the loop on the main thread.
#include "base/ByteArray.h"
#include "platform/Clock.h"
#include "platform/Event.h"
#include "platform/Loop.h"
#include "platform/files/File.h"
#include "platform/sound/AudioOutput.h"
#include "platform/sound/Sound.h"
#include "platform/sound/SoundChannel.h"
#include "support/NeedLame.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <thread>

using platform::AudioOutput;
using platform::Loop;
using platform::Sound;

namespace {

// Opens the device afresh for each test and closes it afterwards. These tests run in real time, so
// their time checks leave slack.
struct DeviceSound : ::testing::Test {
    std::filesystem::path tmp;
    Loop* loop = nullptr;

    void SetUp() override
    {
        QZ_SKIP_WITHOUT_LAME();
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        ::unsetenv("QZ_AUDIO");
        // The variables above must be settled before openDevice runs: SDL picks its driver from
        // the first, and QZ_AUDIO=silent would make the call return false.
        loop = &Loop::reset();
        std::string tmpl = (std::filesystem::temp_directory_path() / "qz-device-XXXXXX").string();
        // mkdtemp fills in the name in place, so tmp is set only after it succeeds.
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        tmp = tmpl;
        if (!AudioOutput::openDevice()) GTEST_SKIP() << "no audio device opens, not even SDL's dummy driver";
    }
    void TearDown() override
    {
        AudioOutput::reset(); // closes the device before the loop goes
        Loop::reset();
        std::error_code ec;
        // TearDown also runs when SetUp skips or fails early, and then tmp is still empty. The
        // error_code overload keeps a failed removal from throwing here.
        if (!tmp.empty()) std::filesystem::remove_all(tmp, ec);
    }

    // Encodes a mono 44.1 kHz tone of the given length and loads it from memory, so no load has to
    // finish before play.
    std::shared_ptr<Sound> tone(double ms)
    {
        const auto path = tmp / "tone.mp3";
        tone::ToneEncoder::encode(path, {ms, 44100, 1, {"-b", "64"}});
        base::ByteArray bytes(tools::ToolFiles::read(path));
        auto s = base::make<Sound>();
        s->loadCompressedDataFromByteArray(bytes, bytes.length());
        return s;
    }

    // Runs loop turns until `done` or `ms` of real time have passed.
    bool runUntil(const std::function<bool()>& done, double ms)
    {
        const double end = loop->clock().now() + ms;
        while (!done() && loop->clock().now() < end) loop->runOnce(20);
        // Asks once more, so that a timeout gives false and a condition met during the last turn
        // still gives true.
        return done();
    }
};

} // namespace

TEST_F(DeviceSound, ACompleteChannelIsReportedOnTheMainThreadAfterItsLength)
{
    EXPECT_TRUE(AudioOutput::usingDevice());
    auto s = tone(300);
    const auto mainThread = std::this_thread::get_id();
    int completes = 0;
    bool onMain = false;
    const double t0 = loop->clock().now();
    auto ch = s->play(0, 0, platform::SoundTransform(0.2, 0.5));
    ASSERT_TRUE(ch);
    ch->addEventListener("soundComplete", platform::EventDispatcher::Listener([&](platform::Event&) {
                             ++completes;
                             onMain = std::this_thread::get_id() == mainThread;
                         }));
    ASSERT_TRUE(runUntil([&] { return ch->position() > 0; }, 3000)) << "the channel starts once decoded";
    ASSERT_TRUE(runUntil([&] { return completes > 0; }, 5000));
    EXPECT_TRUE(onMain);
    // The 300 ms tone is held to 250 ms only, which leaves room for the coarse steps of real
    // playback.
    EXPECT_GE(loop->clock().now() - t0, 250) << "it lasted about as long as the sound";
    EXPECT_DOUBLE_EQ(ch->position(), s->length());
    // The condition is never met, so this runs the full 100 ms and gives a second event time to
    // show up.
    runUntil([] { return false; }, 100);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(AudioOutput::activeChannels(), 0u);
}

TEST_F(DeviceSound, StoppedAndRestartedChannelsEndOnlyOnce)
{
    auto s = tone(400);
    int completes = 0;
    // Both channels share this counter, so an end reported by the stopped one would push it to 2.
    platform::EventDispatcher::Listener count([&](platform::Event&) { ++completes; });
    auto first = s->play();
    first->addEventListener("soundComplete", count);
    // Waits until the sound is well under way, so that stoppedAt is a real place inside it and not
    // 0.
    ASSERT_TRUE(runUntil([&] { return first->position() > 50; }, 3000));
    first->stop();
    const double stoppedAt = first->position();
    // Played again from where it stopped, on what the device has decoded already.
    auto second = s->play(stoppedAt);
    second->addEventListener("soundComplete", count);
    ASSERT_TRUE(runUntil([&] { return completes > 0; }, 5000));
    // The second channel ends near the time the first would have ended, so the loop runs on to
    // catch a late event from the first.
    runUntil([] { return false; }, 300);
    EXPECT_EQ(completes, 1) << "the stopped channel never completes";
    EXPECT_DOUBLE_EQ(first->position(), stoppedAt);
}

TEST_F(DeviceSound, UndecodableBytesEndAtOnce)
{
    base::ByteArray junk(std::string_view("this is not compressed sound"));
    auto s = base::make<Sound>();
    // Loading bytes that cannot be decoded does not throw, and play still gives a channel. The
    // failure shows only as an early soundComplete, which arrives in a loop turn and so reaches a
    // listener added after play.
    s->loadCompressedDataFromByteArray(junk, junk.length());
    auto ch = s->play();
    ASSERT_TRUE(ch);
    bool complete = false;
    ch->addEventListener("soundComplete", platform::EventDispatcher::Listener([&](platform::Event&) { complete = true; }));
    EXPECT_TRUE(runUntil([&] { return complete; }, 3000));
}
