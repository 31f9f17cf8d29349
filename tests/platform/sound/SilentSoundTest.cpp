// Sounds and channels on the silent output, with MP3 files encoded for the test: the channels keep
// the time the sound would play, on the loop's manual clock.
#include "base/ByteArray.h"
#include "base/Error.h"
#include "platform/Event.h"
#include "platform/IOErrorEvent.h"
#include "platform/ProgressEvent.h"
#include "platform/sound/AudioOutput.h"
#include "platform/sound/Sound.h"
#include "platform/sound/SoundChannel.h"
#include "platform/sound/Mp3Frames.h"
#include "platform/sound/SoundFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <span>
#include <string>
#include <vector>

using platform::AudioOutput;
using platform::Event;
using platform::Sound;
using platform::SoundChannel;
using platform::SoundTransform;

namespace {

// Records the events it hears, with the clock time of each.
struct Recorder : base::Object {
    // Filled together, so times[i] belongs to events[i].
    std::vector<std::string> events;
    std::vector<double> times;
    std::string errorText;
    // Stays at -1 until a progress event is heard.
    double progressLoaded = -1, progressTotal = -1;
    platform::EventDispatcher::Listener listener()
    {
        // The lambda writes through this, so the recorder has to be alive whenever an event it
        // listens for is dispatched.
        return platform::EventDispatcher::Listener(this, [this](Event& e) {
            events.push_back(e.type());
            times.push_back(platform::Loop::instance().clock().now());
            // The listener gets the base Event, so the casts pick out the kinds that carry more
            // than a type.
            if (auto* io = dynamic_cast<platform::IOErrorEvent*>(&e)) errorText = io->text();
            if (auto* p = dynamic_cast<platform::ProgressEvent*>(&e)) {
                progressLoaded = p->bytesLoaded();
                progressTotal = p->bytesTotal();
            }
        });
    }
    void listen(platform::EventDispatcher& d)
    {
        for (const char* t : {"open", "progress", "complete", "ioError", "soundComplete"}) d.addEventListener(t, listener());
    }
};

struct SilentSound : SoundFixture {
    Recorder rec;

    // Gives back a sound whose data has arrived. The step of 0 ms runs the turn that delivers the
    // load without moving the clock, so times measured afterwards count playing only. The check is
    // an EXPECT because a fatal assertion cannot be used in a function that returns a value.
    std::shared_ptr<Sound> loaded(const std::string& url)
    {
        auto s = base::make<Sound>();
        s->load(url);
        loop->step(0);
        EXPECT_GT(s->length(), 0);
        return s;
    }
};

} // namespace

TEST_F(SilentSound, LengthComesFromTheFrameHeadersOfEncodedFiles)
{
    QZ_SKIP_WITHOUT_LAME();
    struct Case {
        const char* what;
        tone::ToneSpec spec;
        bool fromCount;
    };
    // The option -t tells LAME to leave out the Info frame, so those files must be walked. At
    // 22.05 kHz a 64 kbit/s frame has 208 bytes, while one at 32 kbit/s has only 104 and gets no
    // Info frame even without -t.
    const Case cases[] = {
        {"constant rate with an Info frame", {1000, 44100, 1, {"-b", "64"}}, true},
        {"constant rate, no Info frame", {1000, 44100, 1, {"-b", "64", "-t"}}, false},
        {"variable rate with a Xing frame", {1000, 44100, 2, {"-V", "5"}}, true},
        {"MPEG 2 at 22.05 kHz", {1000, 22050, 1, {"-b", "64"}}, true},
        {"MPEG 2, frames too small for an Info frame", {1000, 22050, 1, {"-b", "32"}}, false},
        {"MPEG 2.5 at 8 kHz, no Info frame", {1000, 8000, 1, {"-b", "16", "-t"}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string url = encode("tone.mp3", c.spec);
        const std::string bytes = storageFile("tone.mp3");
        // Scans the same bytes directly, which gives the figure that the loaded sound's length is
        // compared with below.
        const auto info = platform::Mp3Frames::scan(
            std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
        EXPECT_EQ(info.fromFrameCount, c.fromCount);
        EXPECT_EQ(info.sampleRate, std::uint32_t(c.spec.sampleRate));
        // The encoder adds its delay and fills the last frame: a little more than the tone, never less.
        const double frameMs = (c.spec.sampleRate >= 32000 ? 1152.0 : 576.0) * 1000 / c.spec.sampleRate;
        EXPECT_GE(info.lengthMs, c.spec.ms);
        // Three frames are about 78 ms at 44.1 kHz but 216 ms at 8 kHz, where 576 samples last 72
        // ms.
        EXPECT_LE(info.lengthMs, c.spec.ms + 3 * frameMs);
        // Holds whether the frames were walked or read from the count, so both ways must leave the
        // Info frame out.
        EXPECT_NEAR(info.lengthMs, double(info.frames) * frameMs, 1e-6);

        auto s = base::make<Sound>();
        s->load(url);
        loop->step(0);
        EXPECT_DOUBLE_EQ(s->length(), info.lengthMs);
        EXPECT_EQ(s->bytesLoaded(), bytes.size());
        EXPECT_EQ(s->bytesTotal(), bytes.size());
    }
}

TEST_F(SilentSound, LoadingArrivesOnALaterTurnWithOpenProgressComplete)
{
    QZ_SKIP_WITHOUT_LAME();
    const std::string url = encode("music/bg.mp3");
    auto s = base::make<Sound>();
    rec.listen(*s);
    s->load(url, platform::SoundLoaderContext(1000, false));
    EXPECT_TRUE(rec.events.empty()) << "nothing is dispatched from inside load";
    // Until the loop turns, the sound is buffering and knows neither its length nor its size, so
    // callers must not rely on length() right after load.
    EXPECT_TRUE(s->isBuffering());
    EXPECT_EQ(s->length(), 0);
    EXPECT_EQ(s->bytesLoaded(), 0u);
    loop->step(0);
    EXPECT_EQ(rec.events, (std::vector<std::string>{"open", "progress", "complete"}));
    EXPECT_FALSE(s->isBuffering());
    // The one progress event already reports the whole file.
    EXPECT_EQ(rec.progressLoaded, double(storageFile("music/bg.mp3").size()));
    EXPECT_EQ(rec.progressTotal, rec.progressLoaded);
    EXPECT_EQ(s->url(), url);

    // A sound loads only once, even when the same URL is asked for again.
    EXPECT_THROW(s->load(url), base::IllegalOperationError);
    try {
        s->close();
        ADD_FAILURE() << "closing a finished load must throw";
    } catch (const base::IOError& e) {
        EXPECT_EQ(e.errorID(), 2029);
    }
}

TEST_F(SilentSound, ChannelsCompleteWhenTheSoundWouldEnd)
{
    QZ_SKIP_WITHOUT_LAME();
    auto s = loaded(encode("tone.mp3"));
    const double len = s->length();
    struct Case {
        const char* what;
        double start;
        int loops;
        // The number of passes times (len - start), where 0 and 1 loops both mean one pass. Later
        // passes begin at start again and not at 0: with a length of 1050 ms, three passes from
        // 300 last 3 * 750 = 2250 ms.
        double playsFor;
    };
    const Case cases[] = {
        {"from the start", 0, 0, len},
        {"loops 1 plays once too", 0, 1, len},
        {"from 400 ms", 400, 0, len - 400},
        {"three times from 300 ms", 300, 3, 3 * (len - 300)},
        {"from past the end", len + 500, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Recorder r;
        const double t0 = clock->now();
        auto ch = s->play(c.start, c.loops);
        ASSERT_TRUE(ch);
        ch->addEventListener("soundComplete", r.listener());
        // Stops 1 ms short of the end to show that nothing is reported early. The case that starts
        // past the end has no such middle to look at.
        if (c.playsFor > 2) {
            loop->step(c.playsFor - 1);
            EXPECT_TRUE(r.events.empty());
            // Holds in a later pass too, since a loop goes back to start.
            EXPECT_GE(ch->position(), c.start);
            EXPECT_LT(ch->position(), len);
        }
        // Takes the last millisecond. A channel started past the end needs just a turn, with no
        // time passing.
        loop->step(c.playsFor > 2 ? 1 : 0);
        ASSERT_EQ(r.events, std::vector<std::string>{"soundComplete"});
        EXPECT_NEAR(r.times[0] - t0, c.playsFor, 1e-6);
        // The larger of the two matters for the start at len + 500, where the position stays as
        // given and is not pulled back to len.
        EXPECT_DOUBLE_EQ(ch->position(), std::max(len, c.start)) << "a finished channel stays at the end";
        EXPECT_EQ(AudioOutput::activeChannels(), 0u);
    }
}

TEST_F(SilentSound, PositionMovesWithTheClockAndWrapsOnEachLoop)
{
    QZ_SKIP_WITHOUT_LAME();
    auto s = loaded(encode("tone.mp3"));
    const double len = s->length();
    auto ch = s->play(200, 2);
    EXPECT_DOUBLE_EQ(ch->position(), 200);
    loop->step(100);
    EXPECT_DOUBLE_EQ(ch->position(), 300);
    // One pass from 200 lasts len - 200, so this step crosses the end and lands on the same place
    // in the second pass: 100 ms after 200, which is 300.
    loop->step(len - 200); // one loop further on
    EXPECT_NEAR(ch->position(), 300, 1e-6);
}

TEST_F(SilentSound, StoppedChannelsKeepTheirPositionAndNeverComplete)
{
    QZ_SKIP_WITHOUT_LAME();
    auto s = loaded(encode("tone.mp3"));
    auto ch = s->play();
    ch->addEventListener("soundComplete", rec.listener());
    loop->step(250);
    ch->stop();
    // Goes well past the time at which the channel would have ended, so a completion still pending
    // would be heard.
    loop->step(s->length() * 2);
    EXPECT_DOUBLE_EQ(ch->position(), 250);
    EXPECT_TRUE(rec.events.empty());
    ch->stop(); // twice is harmless
    EXPECT_EQ(AudioOutput::activeChannels(), 0u);
}

TEST_F(SilentSound, AChannelNobodyKeepsStillPlaysToItsEnd)
{
    QZ_SKIP_WITHOUT_LAME();
    auto s = loaded(encode("tone.mp3"));
    const double len = s->length();
    // Watches the channel without keeping it alive. Once the block below ends, the test holds no
    // reference, so whatever still keeps the channel belongs to the playing side.
    std::weak_ptr<SoundChannel> weak;
    {
        auto ch = s->play();
        ch->addEventListener("soundComplete", rec.listener());
        weak = ch;
    }
    s.reset(); // the sound may go too: the channel keeps the data
    EXPECT_FALSE(weak.expired());
    // The listener must still be called although the caller has let go of both the sound and the
    // channel.
    loop->step(len);
    EXPECT_EQ(rec.events, std::vector<std::string>{"soundComplete"});
    EXPECT_TRUE(weak.expired()) << "let go once complete";
}

TEST_F(SilentSound, ChannelsPlayedWhileLoadingStartWhenTheDataArrives)
{
    QZ_SKIP_WITHOUT_LAME();
    const std::string url = encode("tone.mp3");
    auto s = base::make<Sound>();
    s->load(url);
    // Playing before the data is there gives a channel that waits at position 0 and already holds
    // its transform.
    auto ch = s->play(0, 0, SoundTransform(0.5, -1));
    ASSERT_TRUE(ch);
    ch->addEventListener("soundComplete", rec.listener());
    EXPECT_EQ(ch->position(), 0);
    EXPECT_EQ(ch->soundTransform().volume, 0.5);
    EXPECT_EQ(ch->soundTransform().pan, -1);
    loop->step(0); // the data arrives
    const double arrived = clock->now();
    // The length can be asked for only now; before the data arrived it was 0 and this step would
    // not have moved the clock.
    loop->step(s->length());
    ASSERT_EQ(rec.events, std::vector<std::string>{"soundComplete"});
    EXPECT_NEAR(rec.times[0] - arrived, s->length(), 1e-6);
}

TEST_F(SilentSound, AFailedLoadSaysIoErrorAndItsWaitingChannelsNeverPlay)
{
    QZ_SKIP_WITHOUT_LAME();
    std::filesystem::create_directories(tmp / "storage" / "dir.mp3");
    std::ofstream(tmp / "storage" / "text.mp3") << "not compressed sound at all";
    // The load can fail at different points: no such file, a directory in place of a file, a file
    // without frames, a path that climbs out of the storage, and schemes other than app-storage.
    // The listener sees the same error text for each, with only the URL changing.
    const std::vector<std::string> urls = {"app-storage:/missing.mp3", "app-storage:/dir.mp3", "app-storage:/text.mp3",
                                           "app-storage:/../outside.mp3", "http://example.invalid/a.mp3",
                                           "file:///etc/passwd", ""};
    for (const std::string& url : urls) {
        SCOPED_TRACE(url);
        Recorder r;
        auto s = base::make<Sound>();
        r.listen(*s);
        s->load(url);
        // Before the failure is known play still gives a channel, so a caller can hold one that
        // will never make a sound or complete. After the failure play gives null.
        auto ch = s->play();
        ASSERT_TRUE(ch);
        ch->addEventListener("soundComplete", r.listener());
        loop->step(0);
        EXPECT_EQ(r.events, std::vector<std::string>{"ioError"});
        EXPECT_EQ(r.errorText, "Error #2032: Stream Error. URL: " + url);
        EXPECT_FALSE(s->isBuffering());
        // Far longer than a short sound would need, so a channel wrongly started would have
        // reported its end.
        loop->step(10000);
        EXPECT_EQ(r.events.size(), 1u) << "the waiting channel never completes";
        EXPECT_EQ(AudioOutput::activeChannels(), 0u);
        EXPECT_FALSE(s->play()) << "a failed sound gives no channel";
    }
}

TEST_F(SilentSound, ClosingALoadEndsItQuietly)
{
    QZ_SKIP_WITHOUT_LAME();
    auto s = base::make<Sound>();
    rec.listen(*s);
    s->load(encode("tone.mp3"));
    auto ch = s->play();
    ch->addEventListener("soundComplete", rec.listener());
    // Comes before the first turn, so the pending load must send neither open nor ioError, and the
    // waiting channel is dropped without a soundComplete.
    s->close();
    loop->step(5000);
    EXPECT_TRUE(rec.events.empty());
    EXPECT_EQ(AudioOutput::activeChannels(), 0u);
    // With the load gone there is nothing left to close, which is an error just as it is after a
    // finished load.
    EXPECT_THROW(s->close(), base::IOError);
    EXPECT_FALSE(base::make<Sound>()->play()) << "an empty sound gives no channel";
}

TEST_F(SilentSound, BytesInMemoryPlayAtOnceAndUndecodableBytesEndAtOnce)
{
    QZ_SKIP_WITHOUT_LAME();
    encode("click.mp3", {120, 44100, 1, {"-b", "64"}});
    base::ByteArray bytes(storageFile("click.mp3"));
    auto s = base::make<Sound>();
    rec.listen(*s);
    s->loadCompressedDataFromByteArray(bytes, bytes.length());
    // Loading reads from the byte array's position and moves it on, here to the end.
    EXPECT_EQ(bytes.position(), bytes.length());
    // Known without a loop turn, and above 120 because the encoder adds its delay and fills the
    // last frame.
    EXPECT_GT(s->length(), 120);
    EXPECT_EQ(s->bytesLoaded(), bytes.length());
    auto ch = s->play();
    ch->addEventListener("soundComplete", rec.listener());
    loop->step(s->length());
    EXPECT_EQ(rec.events, std::vector<std::string>{"soundComplete"}) << "no load events for bytes in memory";

    base::ByteArray junk(std::string_view("garbage, not sound"));
    auto bad = base::make<Sound>();
    bad->loadCompressedDataFromByteArray(junk, junk.length());
    EXPECT_EQ(bad->length(), 0);
    Recorder r;
    // Unlike a load from a URL that failed, bad bytes in memory still give a channel. It has
    // nothing to play and completes on the next turn.
    auto badChannel = bad->play();
    ASSERT_TRUE(badChannel);
    badChannel->addEventListener("soundComplete", r.listener());
    loop->step(0);
    EXPECT_EQ(r.events, std::vector<std::string>{"soundComplete"});

    base::ByteArray shortBytes(std::string_view("abc"));
    // Asks for 4 bytes where there are 3.
    EXPECT_THROW(base::make<Sound>()->loadCompressedDataFromByteArray(shortBytes, 4), base::EOFError);
    // The sound already has its data, so a second load is refused even when it asks for no bytes.
    EXPECT_THROW(s->loadCompressedDataFromByteArray(bytes, 0), base::IllegalOperationError);
}

TEST_F(SilentSound, AtMostThirtyTwoChannelsPlayAtOnce)
{
    QZ_SKIP_WITHOUT_LAME();
    auto s = loaded(encode("tone.mp3"));
    std::vector<std::shared_ptr<SoundChannel>> channels;
    for (std::size_t i = 0; i < AudioOutput::kMaxChannels; ++i) channels.push_back(s->play());
    for (const auto& c : channels) ASSERT_TRUE(c);
    EXPECT_FALSE(s->play()) << "no channel beyond the limit";
    // Frees its place at once, with no loop turn needed.
    channels[3]->stop();
    // The returned channel is not kept, but it goes on playing and holds the freed place, so the
    // next play is refused.
    EXPECT_TRUE(s->play());
    EXPECT_FALSE(s->play());
    loop->step(s->length());
    EXPECT_EQ(AudioOutput::activeChannels(), 0u);
    EXPECT_TRUE(s->play());
}

TEST_F(SilentSound, ChannelTransformsAreCopies)
{
    QZ_SKIP_WITHOUT_LAME();
    auto s = loaded(encode("tone.mp3"));
    SoundTransform t(0.25, 0.5);
    auto ch = s->play(0, 0, t);
    // Changes the caller's object only. The channel took its values when play was called and sees
    // the new volume only through setSoundTransform.
    t.volume = 1;
    EXPECT_EQ(ch->soundTransform().volume, 0.25);
    ch->setSoundTransform(t);
    EXPECT_EQ(ch->soundTransform().volume, 1);
    EXPECT_EQ(ch->soundTransform().pan, 0.5);
}

TEST_F(SilentSound, SwitchingTheOutputStopsWhatPlays)
{
    QZ_SKIP_WITHOUT_LAME();
    auto s = loaded(encode("tone.mp3"));
    auto ch = s->play();
    ch->addEventListener("soundComplete", rec.listener());
    loop->step(100);
    ::setenv("QZ_AUDIO", "silent", 1);
    // The call stops the playing channels even though it opens no device. The channel keeps its
    // position of 100 ms and never sends soundComplete, so code waiting for that event would not
    // hear of the switch.
    EXPECT_FALSE(AudioOutput::openDevice()) << "QZ_AUDIO=silent keeps the run silent";
    ::unsetenv("QZ_AUDIO");
    EXPECT_FALSE(AudioOutput::usingDevice());
    EXPECT_DOUBLE_EQ(ch->position(), 100);
    loop->step(s->length());
    EXPECT_TRUE(rec.events.empty());
}
