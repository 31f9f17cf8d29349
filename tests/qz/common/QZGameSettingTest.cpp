#include "qz/common/QZGameSetting.h"

#include "base/Json.h"
#include "base/Value.h"
#include "qz/common/MusicLink.h"
#include "support/CommonServicesFixture.h"

#include <gtest/gtest.h>

using qz::common::QZGameSetting;

namespace {

class RecordedMusic : public qz::common::MusicLink {
public:
    void play() override { calls.push_back("play"); }
    void stop() override { calls.push_back("stop"); }
    // std::to_string writes six decimals, so 0.25 is recorded as "volume 0.250000".
    void setVolume(double v) override { calls.push_back("volume " + std::to_string(v)); }
    std::vector<std::string> calls;
};

class QZGameSettingTest : public CommonServicesTest {
protected:
    std::shared_ptr<RecordedMusic> music = std::make_shared<RecordedMusic>();
    void SetUp() override
    {
        CommonServicesTest::SetUp();
        qz::common::MusicLink::install(music);
    }
    QZGameSetting& settings() { return QZGameSetting::getInstance(); }
    base::Value stored(const char* key) const { return base::Json::parse(storageText("localParams.json")).get(key); }
};

TEST_F(QZGameSettingTest, SwitchingTheMusicAsFirstUseReadsTheStoredSwitch)
{
    putStorage("localParams.json", R"({"bgmMute":0})");
    // The stored 0 must be read before it is flipped: it becomes 1 and stops the music, and the
    // second switch makes it 0 and plays.
    settings().switchBGMMute();
    EXPECT_TRUE(settings().bgm_mute());
    EXPECT_EQ(stored("bgmMute"), base::Value(1));
    EXPECT_EQ(music->calls, (std::vector<std::string>{"stop"}));
    settings().switchBGMMute();
    EXPECT_EQ(stored("bgmMute"), base::Value(0));
    EXPECT_EQ(music->calls, (std::vector<std::string>{"stop", "play"}));
}

TEST_F(QZGameSettingTest, AnUnchangedMusicSwitchDoesNothing)
{
    putStorage("localParams.json", R"({"bgmMute":1})");
    const std::string before = storageText("localParams.json");
    settings().set_bgm_mute(true);
    EXPECT_EQ(storageText("localParams.json"), before);
    EXPECT_TRUE(music->calls.empty());
}

TEST_F(QZGameSettingTest, VolumeOutsideZeroToOneIsIgnored)
{
    // The first three are refused. 1.0 is in range but equals the volume already set, so the
    // player is not called for it either.
    for (double v : {1.5, -0.1, base::NaN, 1.0}) settings().set_bgm_volumn(v);
    EXPECT_EQ(settings().bgm_volumn(), 1);
    EXPECT_TRUE(music->calls.empty());
    settings().set_bgm_volumn(0.25);
    settings().set_bgm_volumn(0.25);
    EXPECT_EQ(music->calls, (std::vector<std::string>{"volume 0.250000"}));
    EXPECT_FALSE(storageHas("localParams.json")) << "the volume is not kept between runs";
}

TEST_F(QZGameSettingTest, ClickSoundIsKeptAndTheBattleSwitchIsNot)
{
    EXPECT_TRUE(settings().clickSoundOpen()) << "default on";
    settings().switchClickSoundOpen();
    EXPECT_FALSE(settings().clickSoundOpen());
    EXPECT_EQ(stored("btnSoundOpen"), base::Value(0));

    EXPECT_FALSE(settings().clickBuffOpen());
    settings().switchClickBuffOpen();
    EXPECT_TRUE(settings().clickBuffOpen());
    // The file exists by now, written by the click sound switch; a kept battle switch would read
    // as true here.
    EXPECT_FALSE(stored("clickBuffOpen").toBool());
    settings().set_sound_mute(true);
    // Unlike the music volume, this one is not held to the range 0 to 1.
    settings().set_sound_volumn(7);
    EXPECT_TRUE(settings().sound_mute());
    EXPECT_EQ(settings().sound_volumn(), 7);
}

} // namespace
