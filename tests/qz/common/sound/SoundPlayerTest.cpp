// Sound effects and recruit voices on the silent output: what they read, whether they play, and
// what they do to the music volume.
#include "qz/common/sound/SoundPlayer.h"

#include "base/ByteArray.h"
#include "base/Error.h"
#include "platform/sound/Sound.h"
#include "platform/sound/SoundChannel.h"
#include "qz/common/QZGameSetting.h"
#include "qz/common/mp3/MP3Player.h"
#include "support/SoundServicesFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using platform::AudioOutput;
using qz::common::QZGameSetting;
using qz::common::mp3::MP3Player;
using qz::common::sound::SoundPlayer;

namespace {

// Plays effects and voices through the SoundPlayer singleton and watches two results: how many
// channels are open and the volume of the MP3Player singleton. An effect is cached after its first
// read and leaves the music alone; a voice is read anew, lowers the music to 0.2 and on ending
// sets it to the settings' 0.8. The music player is made at 0.5, so 0.5, 0.2 and 0.8 tell
// untouched, lowered and restored apart.
class SoundPlayerTest : public SoundServicesTest {
protected:
    void SetUp() override
    {
        SoundServicesTest::SetUp();
        if (::testing::Test::IsSkipped()) return;
        QZ_SKIP_WITHOUT_LAME();
        content("resources/sound/btnclick.mp3", 150);
        content("resources/zhaomu/3.mp3", 500);
        content("resources/zhaomu/4.mp3", 1500);
        QZGameSetting::getInstance().set_bgm_volumn(0.8);
    }
    SoundPlayer& effects() { return SoundPlayer::getInstance(); }
    double music() { return MP3Player::getInstance().volume(); }
};

} // namespace

TEST_F(SoundPlayerTest, OnlyGetInstanceMakesThePlayer)
{
    try {
        SoundPlayer direct;
        ADD_FAILURE() << "a direct construction must throw";
    } catch (const base::Error& e) {
        EXPECT_STREQ(e.what(), "please use SoundPlayer.getInstance() instead!");
    }
    EXPECT_EQ(&effects(), &effects());
}

TEST_F(SoundPlayerTest, TheClickIsReadOnceAndPlayedFromMemory)
{
    effects().play(SoundPlayer::SOUND_BTN_CLICK);
    EXPECT_EQ(AudioOutput::activeChannels(), 1u);
    const auto cached = effects().getSoundBA(SoundPlayer::SOUND_BTN_CLICK);
    ASSERT_TRUE(cached);
    // With the file gone, the second click can only come from the bytes kept in memory.
    removeContent("resources/sound/btnclick.mp3");
    effects().play(SoundPlayer::SOUND_BTN_CLICK); // overlapping, from memory
    EXPECT_EQ(AudioOutput::activeChannels(), 2u);
    EXPECT_EQ(effects().getSoundBA(SoundPlayer::SOUND_BTN_CLICK), cached);
    loop->step(1000);
    EXPECT_EQ(AudioOutput::activeChannels(), 0u) << "each played once";
    EXPECT_EQ(music(), 0.5) << "effects leave the music alone";
}

TEST_F(SoundPlayerTest, AMissingEffectPlaysNothingAndIsLookedForAgain)
{
    effects().play("gone");
    EXPECT_EQ(AudioOutput::activeChannels(), 0u);
    EXPECT_FALSE(effects().getSoundBA("gone"));
    content("resources/sound/gone.mp3", 100);
    EXPECT_TRUE(effects().getSoundBA("gone"));
    effects().play("gone");
    EXPECT_EQ(AudioOutput::activeChannels(), 1u);
}

TEST_F(SoundPlayerTest, WithClickSoundsOffNothingPlaysAndTheMusicKeepsItsVolume)
{
    putStorage("localParams.json", R"({"btnSoundOpen":0})");
    // Set by hand, away from the starting 0.5 and from 0.2, so a voice that lowered the music
    // would show.
    MP3Player::getInstance().setVolume(0.8);
    effects().play(SoundPlayer::SOUND_BTN_CLICK);
    effects().playZhaoMu(3);
    EXPECT_EQ(AudioOutput::activeChannels(), 0u);
    EXPECT_EQ(music(), 0.8);
}

TEST_F(SoundPlayerTest, AVoiceLowersTheMusicUntilItEnds)
{
    effects().playZhaoMu(3);
    EXPECT_DOUBLE_EQ(music(), 0.2);
    EXPECT_EQ(AudioOutput::activeChannels(), 1u);
    loop->step(400);
    EXPECT_DOUBLE_EQ(music(), 0.2);
    // 1400 ms in all, past the voice's 500; the music goes to 0.8, the settings' volume, not the
    // 0.5 it had before the voice.
    loop->step(1000);
    EXPECT_DOUBLE_EQ(music(), 0.8);
}

TEST_F(SoundPlayerTest, TheFirstOfTwoOverlappingVoicesRestoresTheMusicWhileTheSecondPlays)
{
    effects().playZhaoMu(4); // 1.5 s
    loop->step(100);
    effects().playZhaoMu(3); // 0.5 s
    // At 900 ms in all: the second voice ran from 100 to about 600 and has ended, the first runs
    // to about 1500.
    loop->step(800);
    EXPECT_DOUBLE_EQ(music(), 0.8);
    EXPECT_EQ(AudioOutput::activeChannels(), 1u) << "the longer voice still plays";
}

TEST_F(SoundPlayerTest, AVoiceIsReadEachTime)
{
    effects().playZhaoMu(3);
    loop->step(2000);
    removeContent("resources/zhaomu/3.mp3");
    content("resources/zhaomu/3.mp3", 2000);
    effects().playZhaoMu(3);
    loop->step(1500);
    EXPECT_EQ(AudioOutput::activeChannels(), 1u) << "the new, longer file plays";
    removeContent("resources/zhaomu/3.mp3");
    // Lets the 2000 ms voice end (2500 ms in all); ending later it would overwrite the 0.6 set
    // next with 0.8.
    loop->step(1000);
    MP3Player::getInstance().setVolume(0.6);
    effects().playZhaoMu(3);
    EXPECT_EQ(AudioOutput::activeChannels(), 0u);
    EXPECT_EQ(music(), 0.6) << "a missing voice leaves the music alone";
}

TEST_F(SoundPlayerTest, AVoiceWithoutAChannelPutsTheMusicBackAtOnce)
{
    auto other = base::make<platform::Sound>();
    base::ByteArray bytes(tools::ToolFiles::read(tmp / "storage" / "quillframe" / "resources" / "zhaomu" / "4.mp3"));
    // Loading from bytes needs no step before play(), unlike load().
    other->loadCompressedDataFromByteArray(bytes, bytes.length());
    std::vector<std::shared_ptr<platform::SoundChannel>> busy;
    while (auto c = other->play()) busy.push_back(c);
    effects().playZhaoMu(3);
    // No channel means no end to wait for, so playZhaoMu itself restores the volume, without a
    // step.
    EXPECT_DOUBLE_EQ(music(), 0.8);
}
