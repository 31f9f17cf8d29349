/*
 * Holds the sound and playback switches, and passes music changes on to MusicLink and saved
 * switches on to LocalParams. The saved switches start at -1, meaning not loaded, and their
 * setters call the getter first, so a change is compared with the saved state.
 */
#include "qz/common/QZGameSetting.h"

#include "base/Numbers.h"
#include "qz/common/LocalParams.h"
#include "qz/common/MusicLink.h"
#include "qz/common/Services.h"

#include <memory>

namespace qz::common {

QZGameSetting& QZGameSetting::getInstance()
{
    return Services::get<QZGameSetting>();
}

QZGameSetting::QZGameSetting()
{
    Services::admit<QZGameSetting>("please use QZGameSetting.getInstance() instead!");
}

void QZGameSetting::set_bgm_volumn(double volume)
{
    // NaN needs its own test because it fails every comparison and would slip through the range
    // checks.
    if (base::isNaN(volume) || volume < 0 || volume > 1 || volume == bgmVolumn_) return;
    bgmVolumn_ = volume;
    MusicLink::current().setVolume(volume);
}

bool QZGameSetting::bgm_mute()
{
    if (bgmMute_ == -1) bgmMute_ = LocalParams::getInstance().readInt(LocalParams::PARAM_BGM_MUTE);
    return bgmMute_ == 1;
}

void QZGameSetting::set_bgm_mute(bool mute)
{
    if (mute == bgm_mute()) return;
    // The field is updated before the player is told, so a player that asks bgm_mute during the
    // call gets the new state.
    bgmMute_ = mute ? 1 : 0;
    LocalParams::getInstance().writeInt(LocalParams::PARAM_BGM_MUTE, bgmMute_, true);
    if (mute) MusicLink::current().stop();
    else MusicLink::current().play();
}

void QZGameSetting::switchBGMMute()
{
    set_bgm_mute(!bgm_mute());
}

void QZGameSetting::set_clickBuffOpen(bool open)
{
    // Setting false while the field is still -1 returns here; -1 already reads as false.
    if (open == clickBuffOpen()) return;
    clickBuffOpen_ = open ? 1 : 0;
}

void QZGameSetting::switchClickBuffOpen()
{
    set_clickBuffOpen(!clickBuffOpen());
}

bool QZGameSetting::clickSoundOpen()
{
    if (clickSoundOpen_ == -1)
        clickSoundOpen_ = LocalParams::getInstance().readInt(LocalParams::PARAM_BTN_SOUND_OPEN);
    return clickSoundOpen_ == 1;
}

void QZGameSetting::set_clickSoundOpen(bool open)
{
    if (open == clickSoundOpen()) return;
    clickSoundOpen_ = open ? 1 : 0;
    LocalParams::getInstance().writeInt(LocalParams::PARAM_BTN_SOUND_OPEN, clickSoundOpen_, true);
}

void QZGameSetting::switchClickSoundOpen()
{
    set_clickSoundOpen(!clickSoundOpen());
}

} // namespace qz::common
