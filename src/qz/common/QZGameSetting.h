#pragma once
// The switches of the settings screen, the music player, the sound effects and the battle
// playback. The music switch ("bgmMute") and the click-sound switch ("btnSoundOpen") are kept in
// the local parameters, loaded on their first read; the rest lives for the run only.
//
// A service (qz/common/Services.h): made by getInstance(); any other construction throws
// "please use QZGameSetting.getInstance() instead!".
#include "base/Object.h"

#include <cstdint>

namespace qz::common {

class QZGameSetting : public base::Object {
public:
    static QZGameSetting& getInstance();

    QZGameSetting();

    // Music volume, 0 to 1, passed to the music player; values outside (or not a number) are
    // ignored. Not kept between runs.
    double bgm_volumn() const { return bgmVolumn_; }
    void set_bgm_volumn(double volume);
    // True while the music is off; switching it stops or starts the music.
    bool bgm_mute();
    void set_bgm_mute(bool mute);
    void switchBGMMute();
    double sound_volumn() const { return soundVolumn_; }
    void set_sound_volumn(double volume) { soundVolumn_ = volume; }
    bool sound_mute() const { return soundMute_; }
    void set_sound_mute(bool mute) { soundMute_ = mute; }
    // A battle-playback switch, false until set.
    bool clickBuffOpen() const { return clickBuffOpen_ == 1; }
    void set_clickBuffOpen(bool open);
    void switchClickBuffOpen();
    // Button click sounds on.
    bool clickSoundOpen();
    void set_clickSoundOpen(bool open);
    void switchClickSoundOpen();

private:
    std::int32_t bgmMute_ = -1;
    bool soundMute_ = false;
    std::int32_t clickBuffOpen_ = -1;
    std::int32_t clickSoundOpen_ = -1;
    double bgmVolumn_ = 1;
    double soundVolumn_ = 1;
};

} // namespace qz::common
