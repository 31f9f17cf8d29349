#pragma once
// The background music: one track at a time, streamed from "resources/mp3/NAME.mp3" under the
// content root and looped until stopped. Screens switch tracks by name with `playMp3`; the game
// settings stop it, start it again and set its volume (through MusicLink, which the player
// installs when it is made); recruit voices lower it while they play.
//
// States: STOP -> PLAY (load), PLAY <-> BUFFERING (while the stream waits for data), PLAY or
// BUFFERING -> PAUSE (pause), PAUSE -> PLAY (play), any -> STOP (stop, a load error, or the end of
// the track just before it starts over). While a track streams, a 50 ms check follows its
// buffering.
//
// A track that is missing switches the music off rather than leaving the previous track's address
// in place, so `playMp3` of a missing name never plays the old track again. `dispose` ends the
// buffering check and the stream even when no channel is playing.
//
// A service (qz/common/Services.h): made by getInstance(); any other construction throws
// "please use Mp3Player.getInstance() instead!". Holds its track and channel.
#include "platform/EventDispatcher.h"
#include "platform/sound/SoundTransform.h"
#include "qz/common/mp3/IAudioPlayer.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace platform {
class Event;
class Sound;
class SoundChannel;
} // namespace platform

namespace qz::common::mp3 {

class MP3Player : public platform::EventDispatcher, public IAudioPlayer {
public:
    static constexpr const char* MP3_BG = "bg";
    static constexpr const char* MP3_FIGHT = "fight";
    static constexpr const char* MP3_STORY = "story";
    static constexpr const char* MP3_XUEZHAN = "xuezhan";
    static constexpr const char* MP3_RENZHEDAZHAN = "battle";
    static constexpr const char* MP3_PRIZE = "prize";
    static constexpr const char* MP3_XUYUAN = "xuyuan";
    static constexpr const char* MP3_KOUYELAIXI = "kouyelaixi";

    static MP3Player& getInstance();
    // Stops the player and forgets it; the next getInstance() makes a new one.
    static void dispose();

    MP3Player();
    ~MP3Player() override;

    // Switches to the track `name` (nothing when it is the current one) and plays it unless the
    // music is switched off.
    virtual void playMp3(const std::string& name);

    std::uint32_t totalTime() const override;
    double loadedPercent() const override;
    const std::string& url() const override { return url_; }
    virtual void setUrl(const std::string& url);
    std::uint32_t playPosition() const override;
    void setPlayPosition(std::uint32_t ms) override;
    std::uint32_t status() const override { return status_; }
    double volume() const override { return soundTransform_.volume; }
    void setVolume(double volume) override;
    void load(const std::string& url, double bufferTime, bool checkPolicyFile) override;
    void play() override;
    virtual void replay();
    void pause() override;
    void stop() override;

    // What is playing, for those who look on.
    const std::optional<std::string>& mp3Name() const { return mp3Name_; }
    const std::shared_ptr<platform::Sound>& sound() const { return sound_; }
    const std::shared_ptr<platform::SoundChannel>& soundChannel() const { return soundChannel_; }
    bool checkingBuffering() const { return checkBufferingIntervalId_ != 0; }

protected:
    virtual void init();
    virtual void setStatus(std::uint32_t status);
    virtual void checkBuffering();
    virtual void close();
    virtual void doSoundLoaded(platform::Event& event);
    virtual void doSoundLoadProgress(platform::Event& event);
    virtual void doSoundLoadError(platform::Event& event);
    virtual void doPlayComplete(platform::Event& event);

private:
    // Starts the track at `ms` on a new channel that this player listens to; PLAY when the
    // platform gave one (without one the channel is none and the state stays).
    void startAt(double ms);
    // Stops the channel and stops listening to it; keeps it.
    void haltChannel();
    void stopBufferingCheck();
    void endBuffering();

    std::uint32_t status_;
    std::uint32_t lastStatus_;
    std::shared_ptr<platform::Sound> sound_;
    std::shared_ptr<platform::SoundChannel> soundChannel_;
    platform::SoundTransform soundTransform_;
    std::string url_;
    std::optional<std::string> mp3Name_; // none until the first playMp3
    std::uint32_t checkBufferingIntervalId_ = 0; // 0: none runs
};

} // namespace qz::common::mp3
