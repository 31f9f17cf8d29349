// The background music on the silent output: the states of the player as tracks stream, loop,
// switch, pause and stop, and as the game settings switch the music off and on.
#include "qz/common/mp3/MP3Player.h"

#include "base/Error.h"
#include "platform/Event.h"
#include "platform/TimerQueue.h"
#include "platform/sound/Sound.h"
#include "platform/sound/SoundChannel.h"
#include "qz/common/QZGameSetting.h"
#include "qz/common/mp3/AudioPlayerStatus.h"
#include "support/SoundServicesFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using platform::AudioOutput;
using qz::common::QZGameSetting;
using qz::common::mp3::AudioPlayerStatus;
using qz::common::mp3::MP3Player;

namespace {

// Drives the MP3Player singleton by hand-stepped time: a test asks for a track, loop->step(ms)
// delivers the file and moves the sound on, and the state, position and open channels are read
// back. step(0) lets a file arrive without moving the sound, so positions can be checked to the
// millisecond. The player, the game settings and the storage are shared state, and SetUp puts two
// tracks into that storage. A test that needs a stored setting writes it ahead of its first use of
// the player.
class MP3PlayerTest : public SoundServicesTest {
protected:
    void SetUp() override
    {
        SoundServicesTest::SetUp();
        // A skip inside the base SetUp returns from that function alone, so it has to be asked for
        // here before going on.
        if (::testing::Test::IsSkipped()) return;
        QZ_SKIP_WITHOUT_LAME();
        // The numbers are milliseconds of sound; story.mp3 is left out, and the missing-track test
        // relies on that.
        content("resources/mp3/bg.mp3", 1000);
        content("resources/mp3/fight.mp3", 1500);
    }
    // Asked for anew at each call, so a test can go on using it after dispose().
    MP3Player& player() { return MP3Player::getInstance(); }
    static std::string url(const std::string& name) { return "app-storage:/quillframe/resources/mp3/" + name + ".mp3"; }
    std::size_t timers() const { return loop->timers()->size(); }
};

} // namespace

TEST_F(MP3PlayerTest, OnlyGetInstanceMakesThePlayer)
{
    try {
        MP3Player direct;
        ADD_FAILURE() << "a direct construction must throw";
    } catch (const base::Error& e) {
        EXPECT_STREQ(e.what(), "please use Mp3Player.getInstance() instead!");
    }
    EXPECT_EQ(&player(), &player());
    // The settings' volume is taken over when a track is played, hence 0.5 here and 1 in the next
    // test.
    EXPECT_EQ(player().volume(), 0.5) << "made at half volume";
    EXPECT_EQ(player().status(), AudioPlayerStatus::STOP);
    EXPECT_EQ(player().loadedPercent(), 0);
    EXPECT_EQ(player().totalTime(), 0u);
    EXPECT_EQ(player().playPosition(), 0u);
}

TEST_F(MP3PlayerTest, PlayingATrackStreamsItOnceAndLoopsIt)
{
    player().playMp3(MP3Player::MP3_BG);
    EXPECT_EQ(player().status(), AudioPlayerStatus::PLAY);
    EXPECT_EQ(player().url(), url("bg"));
    EXPECT_EQ(player().volume(), 1) << "the settings' music volume";
    EXPECT_TRUE(player().checkingBuffering());
    // Copies are held through the test so that a new sound or channel cannot reuse the address and
    // pass for the old one.
    const auto sound = player().sound();
    const auto firstChannel = player().soundChannel();
    ASSERT_TRUE(sound && firstChannel);

    player().playMp3(MP3Player::MP3_BG); // the same track: nothing changes
    EXPECT_EQ(player().soundChannel(), firstChannel);
    EXPECT_EQ(AudioOutput::activeChannels(), 1u);

    loop->step(0); // the file has arrived
    EXPECT_FALSE(player().checkingBuffering()) << "the check ends with the stream";
    EXPECT_EQ(player().loadedPercent(), 1);
    // The real length is read back, since the steps below must land exactly on the end.
    const double len = sound->length();
    EXPECT_EQ(player().totalTime(), std::uint32_t(len));
    loop->step(400);
    EXPECT_EQ(player().playPosition(), 400u);

    for (int round = 0; round < 3; ++round) { // at each end it starts over, on the same track
        SCOPED_TRACE(round);
        const auto before = player().soundChannel();
        // 400 ms are already played in round 0, so that step is shorter: with a length of 1040 it
        // is 640, then 1040 twice. Landing on the end leaves the new channel at 0.
        loop->step(len - (round == 0 ? 400 : 0));
        EXPECT_NE(player().soundChannel(), before);
        EXPECT_EQ(player().sound(), sound) << "starting over does not load again";
        EXPECT_EQ(player().status(), AudioPlayerStatus::PLAY);
        EXPECT_EQ(player().playPosition(), 0u);
        EXPECT_EQ(AudioOutput::activeChannels(), 1u);
    }
}

TEST_F(MP3PlayerTest, SwitchingTracksClosesTheOldStreamAndStreamsTheNewFromItsStart)
{
    player().playMp3(MP3Player::MP3_BG);
    loop->step(300);
    const auto oldChannel = player().soundChannel();
    const auto oldSound = player().sound();
    // Set only if the old channel reports its end; step(5000) below outlasts both tracks, so a
    // channel left running would set it.
    bool oldCompleted = false;
    oldChannel->addEventListener("soundComplete",
                                 platform::EventDispatcher::Listener([&](platform::Event&) { oldCompleted = true; }));

    player().playMp3(MP3Player::MP3_FIGHT);
    EXPECT_EQ(player().url(), url("fight"));
    EXPECT_NE(player().sound(), oldSound);
    EXPECT_FALSE(oldSound->hasEventListener("complete")) << "the old track's listeners are gone";
    EXPECT_EQ(oldChannel->position(), 300);
    EXPECT_EQ(player().status(), AudioPlayerStatus::PLAY);
    loop->step(0);
    EXPECT_EQ(player().playPosition(), 0u);
    loop->step(5000);
    EXPECT_FALSE(oldCompleted);
    EXPECT_EQ(player().mp3Name(), std::optional<std::string>("fight"));
}

TEST_F(MP3PlayerTest, SwitchingToAMissingTrackPlaysNothing)
{
    player().playMp3(MP3Player::MP3_BG);
    loop->step(100);
    player().playMp3(MP3Player::MP3_STORY); // no such file
    // No step comes before this: playMp3 finds the file missing within the call, whereas load() in
    // ALoadErrorStops learns of it a step later.
    EXPECT_EQ(player().status(), AudioPlayerStatus::STOP);
    EXPECT_EQ(player().url(), "");
    EXPECT_FALSE(player().sound());
    EXPECT_FALSE(player().soundChannel());
    EXPECT_EQ(AudioOutput::activeChannels(), 0u) << "the old track does not go on or start again";
    QZGameSetting::getInstance().set_bgm_mute(true);
    QZGameSetting::getInstance().set_bgm_mute(false); // unmuting plays the current track: none
    loop->step(1000);
    EXPECT_EQ(AudioOutput::activeChannels(), 0u);
    EXPECT_EQ(player().status(), AudioPlayerStatus::STOP);

    // The failed switch emptied the url, so bg counts as a new track here and is not passed over
    // as the one already playing.
    player().playMp3(MP3Player::MP3_BG);
    EXPECT_EQ(player().status(), AudioPlayerStatus::PLAY);
    EXPECT_EQ(player().url(), url("bg"));
}

TEST_F(MP3PlayerTest, TheMusicSwitchStopsAndStartsTheTrack)
{
    // Muted before playMp3 runs: the track's address is kept, but no channel opens until the
    // switch changes.
    putStorage("localParams.json", R"({"bgmMute":1})");
    player().playMp3(MP3Player::MP3_BG);
    EXPECT_EQ(player().status(), AudioPlayerStatus::STOP) << "switched off: the track waits";
    EXPECT_EQ(player().url(), url("bg"));
    EXPECT_EQ(AudioOutput::activeChannels(), 0u);

    QZGameSetting::getInstance().set_bgm_mute(false);
    EXPECT_EQ(player().status(), AudioPlayerStatus::PLAY);
    loop->step(200);
    EXPECT_EQ(player().playPosition(), 200u);

    // Switching off drops the sound as well, which is why switching on begins at 0 and not at 200.
    QZGameSetting::getInstance().switchBGMMute();
    EXPECT_EQ(player().status(), AudioPlayerStatus::STOP);
    EXPECT_FALSE(player().sound());
    EXPECT_FALSE(player().checkingBuffering());
    EXPECT_EQ(AudioOutput::activeChannels(), 0u);

    QZGameSetting::getInstance().switchBGMMute();
    EXPECT_EQ(player().status(), AudioPlayerStatus::PLAY);
    loop->step(0);
    EXPECT_EQ(player().playPosition(), 0u) << "on again: streamed from the start";

    QZGameSetting::getInstance().set_bgm_volumn(0.4);
    EXPECT_EQ(player().volume(), 0.4);
    EXPECT_EQ(player().soundChannel()->soundTransform().volume, 0.4) << "heard at once";
}

TEST_F(MP3PlayerTest, PauseResumesWhereItStoppedAndStopStartsOver)
{
    player().playMp3(MP3Player::MP3_FIGHT);
    loop->step(600);
    player().pause();
    EXPECT_EQ(player().status(), AudioPlayerStatus::PAUSE);
    // Longer than the 1500 ms track, so a pause that let time run would show as a loop or a moved
    // position.
    loop->step(5000);
    EXPECT_EQ(player().playPosition(), 600u);
    player().play();
    EXPECT_EQ(player().status(), AudioPlayerStatus::PLAY);
    loop->step(100);
    EXPECT_EQ(player().playPosition(), 700u);

    const auto sound = player().sound();
    player().stop();
    EXPECT_EQ(player().status(), AudioPlayerStatus::STOP);
    EXPECT_EQ(player().playPosition(), 0u);
    // stop() let the sound go but kept the track, so play() alone loads it again.
    player().play();
    EXPECT_NE(player().sound(), sound) << "loaded again";
    loop->step(50);
    EXPECT_EQ(player().playPosition(), 50u);

    player().setPlayPosition(900);
    EXPECT_EQ(player().playPosition(), 900u);
    EXPECT_EQ(player().status(), AudioPlayerStatus::PLAY);
}

TEST_F(MP3PlayerTest, AChannelThatEndsEarlyGoesOnAndOneNearTheEndStartsOver)
{
    content("resources/mp3/story.mp3", 7000);
    struct Case {
        const char* what;
        // Milliseconds between the place where the channel ends and the track's real end.
        double endsBeforeTheEnd;
        bool goesOn;
    };
    for (const Case c : {Case{"5 s early", 5000, true}, Case{"1.5 s early", 1500, false}}) {
        SCOPED_TRACE(c.what);
        // Without a new player the second case would ask for the track already playing, and
        // playMp3 would change nothing.
        MP3Player::dispose();
        player().playMp3(MP3Player::MP3_STORY);
        loop->step(0);
        const double len = player().sound()->length();
        player().setPlayPosition(std::uint32_t(len - c.endsBeforeTheEnd));
        // The stream ran dry: the channel ends where it is.
        const auto channel = player().soundChannel();
        channel->stop();
        platform::Event end(platform::Event::SOUND_COMPLETE);
        channel->dispatchEvent(end);
        EXPECT_NE(player().soundChannel(), channel);
        EXPECT_EQ(player().status(), AudioPlayerStatus::PLAY);
        // With 7000 ms, ending at 2000 resumes at 2000, while ending at 5500 starts over at 0; the
        // limit lies somewhere between 1.5 and 5 s before the end.
        EXPECT_EQ(player().playPosition(), c.goesOn ? std::uint32_t(len - c.endsBeforeTheEnd) : 0u);
    }
}

TEST_F(MP3PlayerTest, ALoadErrorStops)
{
    player().load("app-storage:/quillframe/resources/mp3/none.mp3", 1000, false);
    EXPECT_EQ(player().status(), AudioPlayerStatus::PLAY);
    loop->step(0);
    EXPECT_EQ(player().status(), AudioPlayerStatus::STOP);
    EXPECT_TRUE(player().sound()) << "the track stays until the next stop or load";
}

TEST_F(MP3PlayerTest, DisposeLeavesNoTimerBehind)
{
    const std::size_t idle = timers();
    player().playMp3(MP3Player::MP3_BG);
    EXPECT_GT(timers(), idle);
    MP3Player::dispose();
    EXPECT_EQ(timers(), idle);
    EXPECT_EQ(AudioOutput::activeChannels(), 0u);

    // Every channel busy: the track gets none, and stop() alone would leave the check running.
    auto other = base::make<platform::Sound>();
    other->load(url("fight"));
    loop->step(0);
    // play() gives null once no channel is free, which ends the loop below.
    std::vector<std::shared_ptr<platform::SoundChannel>> busy;
    while (auto c = other->play()) busy.push_back(c);
    // A second baseline, since the busy channels may have timers of their own.
    const std::size_t withBusy = timers();
    player().playMp3(MP3Player::MP3_BG);
    EXPECT_FALSE(player().soundChannel());
    EXPECT_EQ(player().status(), AudioPlayerStatus::STOP);
    EXPECT_TRUE(player().checkingBuffering());
    // Weak, so that the test itself does not keep the sound alive.
    const std::weak_ptr<platform::Sound> track = player().sound();
    MP3Player::dispose();
    EXPECT_EQ(timers(), withBusy);
    EXPECT_TRUE(track.expired()) << "the stream is closed and let go";
}
