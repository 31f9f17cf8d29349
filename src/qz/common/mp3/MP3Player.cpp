/*
 * Plays one looping track and keeps its stream, channel, status and buffering timer in step.
 * playMp3() sets the address and hands over to play(), which loads from STOP and otherwise goes on
 * at the current position; load() opens the stream and startAt() puts a channel on it. The timer
 * moves the status into BUFFERING and back, and doPlayComplete() decides whether the track
 * continues or starts over. startAt() overwrites soundChannel_, so its callers run haltChannel()
 * first, while the old channel can still be reached.
 */
#include "qz/common/mp3/MP3Player.h"

#include "base/Error.h"
#include "base/Numbers.h"
#include "platform/Event.h"
#include "platform/IOErrorEvent.h"
#include "platform/ProgressEvent.h"
#include "platform/Timers.h"
#include "platform/files/File.h"
#include "platform/sound/Sound.h"
#include "platform/sound/SoundChannel.h"
#include "platform/sound/SoundLoaderContext.h"
#include "qz/common/Constants.h"
#include "qz/common/MusicLink.h"
#include "qz/common/QZGameSetting.h"
#include "qz/common/Services.h"
#include "qz/common/mp3/AudioPlayerStatus.h"

namespace qz::common::mp3 {

namespace {

// What the game settings tell the music: always the current player, made again after dispose.
class PlayerLink final : public MusicLink {
public:
    void play() override { MP3Player::getInstance().play(); }
    void stop() override { MP3Player::getInstance().stop(); }
    void setVolume(double volume) override { MP3Player::getInstance().setVolume(volume); }
};

constexpr double kCheckBufferingMs = 50;
constexpr double kStreamBufferMs = 1000;
// A channel that ends further than this before the end of its track stopped early (the stream ran
// dry) and goes on from there; otherwise the track starts over.
constexpr double kEarlyEndMs = 2000;

} // namespace

MP3Player& MP3Player::getInstance()
{
    return Services::get<MP3Player>([] {
        auto player = base::make<MP3Player>();
        MusicLink::install(std::make_shared<PlayerLink>());
        return player;
    });
}

void MP3Player::dispose()
{
    Services::remove<MP3Player>();
}

MP3Player::MP3Player() : status_(AudioPlayerStatus::STOP), lastStatus_(AudioPlayerStatus::STOP)
{
    Services::admit<MP3Player>("please use Mp3Player.getInstance() instead!");
    init();
}

MP3Player::~MP3Player()
{
    // The channel, the buffering check and the stream end with the player, playing or not.
    haltChannel();
    stopBufferingCheck();
    close();
}

void MP3Player::init()
{
    // Full volume with centred pan, then halved: 0.5 holds until the first setVolume().
    soundTransform_ = platform::SoundTransform(1, 0);
    soundTransform_.volume = 0.5;
}

void MP3Player::playMp3(const std::string& name)
{
    if (mp3Name_ == name) return;
    mp3Name_ = name;
    // Brings a playing track to STOP, so that play() below loads the new address; in PLAY it would
    // carry on with the old stream.
    stop();
    const auto file = Constants::getSafeFile("resources/mp3/" + name + ".mp3");
    // A missing track plays nothing, rather than the previous one again.
    setUrl(file ? file->url() : std::string());
    QZGameSetting& settings = QZGameSetting::getInstance();
    if (!settings.bgm_mute()) {
        setVolume(settings.bgm_volumn());
        play();
    }
}

std::uint32_t MP3Player::totalTime() const
{
    if (!sound_) return 0;
    // Scales the length that has arrived by total over loaded bytes: 30000 ms with 1000000 of
    // 4000000 bytes loaded gives 120000 ms.
    return base::toUint32(sound_->length() * double(sound_->bytesTotal()) / double(sound_->bytesLoaded()));
}

double MP3Player::loadedPercent() const
{
    if (sound_ && sound_->bytesTotal() > 0) return double(sound_->bytesLoaded()) / double(sound_->bytesTotal());
    return 0;
}

void MP3Player::setUrl(const std::string& url)
{
    if (url != url_) url_ = url;
}

std::uint32_t MP3Player::playPosition() const
{
    return soundChannel_ ? base::toUint32(soundChannel_->position()) : 0;
}

void MP3Player::setPlayPosition(std::uint32_t ms)
{
    if (!sound_) return;
    haltChannel();
    startAt(ms);
}

void MP3Player::setVolume(double volume)
{
    soundTransform_.volume = volume;
    if (soundChannel_) soundChannel_->setSoundTransform(soundTransform_);
}

void MP3Player::load(const std::string& url, double bufferTime, bool checkPolicyFile)
{
    url_ = url;
    // The old channel and stream lose their listeners before sound_ is replaced; otherwise a late
    // event of the old track would change the status of the new one.
    haltChannel();
    close();
    sound_ = base::make<platform::Sound>();
    sound_->addEventListener(platform::Event::COMPLETE, Listener(this, &MP3Player::doSoundLoaded));
    sound_->addEventListener(platform::ProgressEvent::PROGRESS, Listener(this, &MP3Player::doSoundLoadProgress));
    sound_->addEventListener(platform::IOErrorEvent::IO_ERROR, Listener(this, &MP3Player::doSoundLoadError));
    sound_->load(url, platform::SoundLoaderContext(bufferTime, checkPolicyFile));
    // A check still running from an earlier load is kept. A second interval would overwrite the
    // id, and the first could then no longer be cleared.
    if (!checkBufferingIntervalId_)
        checkBufferingIntervalId_ =
            platform::setInterval(base::Callback<void()>(this, &MP3Player::checkBuffering), kCheckBufferingMs);
    startAt(0);
}

void MP3Player::play()
{
    if (status_ != AudioPlayerStatus::STOP && sound_) {
        // Read before the channel is replaced. pause() keeps its channel for this: paused at 42000
        // ms, the track goes on from 42000; without a channel it begins at 0.
        const double at = soundChannel_ ? soundChannel_->position() : 0;
        haltChannel();
        startAt(at);
    } else if (status_ == AudioPlayerStatus::STOP && !url_.empty()) {
        load(url_, kStreamBufferMs, false);
    }
}

void MP3Player::replay()
{
    haltChannel();
    if (sound_) startAt(0);
}

void MP3Player::pause()
{
    if (!soundChannel_) return;
    haltChannel();
    setStatus(AudioPlayerStatus::PAUSE);
}

void MP3Player::stop()
{
    if (!soundChannel_) return;
    haltChannel();
    soundChannel_.reset();
    stopBufferingCheck();
    close();
    setStatus(AudioPlayerStatus::STOP);
}

void MP3Player::close()
{
    if (!sound_) return;
    try {
        sound_->close();
    } catch (const base::Error&) {
        // the stream had already ended
    }
    // A listener is removed by an equal one built from the same object and method, so these three
    // must match those added in load().
    sound_->removeEventListener(platform::Event::COMPLETE, Listener(this, &MP3Player::doSoundLoaded));
    sound_->removeEventListener(platform::ProgressEvent::PROGRESS, Listener(this, &MP3Player::doSoundLoadProgress));
    sound_->removeEventListener(platform::IOErrorEvent::IO_ERROR, Listener(this, &MP3Player::doSoundLoadError));
    sound_.reset();
}

void MP3Player::setStatus(std::uint32_t status)
{
    // A repeated status must not reach lastStatus_: the check reports BUFFERING on each tick, and
    // the second report would overwrite the PLAY that endBuffering() returns to.
    if (status == status_) return;
    lastStatus_ = status_;
    status_ = status;
}

void MP3Player::checkBuffering()
{
    if (sound_ && sound_->isBuffering()) {
        setStatus(AudioPlayerStatus::BUFFERING);
    } else {
        endBuffering();
    }
}

void MP3Player::endBuffering()
{
    // After PLAY -> BUFFERING, lastStatus_ is PLAY and comes back here. setStatus() takes its
    // argument by value, which matters because it overwrites lastStatus_ before it uses the
    // argument.
    if (status_ == AudioPlayerStatus::BUFFERING && lastStatus_ != AudioPlayerStatus::BUFFERING) setStatus(lastStatus_);
}

void MP3Player::doSoundLoaded(platform::Event&)
{
    // No tick follows once the check is off, so a BUFFERING still showing has to be ended here.
    stopBufferingCheck();
    endBuffering();
}

void MP3Player::doSoundLoadProgress(platform::Event&) {}

void MP3Player::doSoundLoadError(platform::Event&)
{
    setStatus(AudioPlayerStatus::STOP);
}

void MP3Player::doPlayComplete(platform::Event&)
{
    if (!sound_ || !soundChannel_) return;
    // With 180000 ms of sound, a channel ending at 120000 leaves 60000 and play() resumes there;
    // one ending at 179500 leaves 500 and the track starts over.
    if (sound_->length() - soundChannel_->position() > kEarlyEndMs) {
        play();
    } else {
        // Set before replay(), so the status reads STOP if no new channel is given; with one,
        // startAt() sets PLAY.
        setStatus(AudioPlayerStatus::STOP);
        replay();
    }
}

void MP3Player::startAt(double ms)
{
    // Needs sound_ to be set, which each caller sees to. The platform is asked for no loops (0),
    // as doPlayComplete() does the looping.
    soundChannel_ = sound_->play(ms, 0, soundTransform_);
    if (!soundChannel_) return; // the state stays as it was
    soundChannel_->addEventListener(platform::Event::SOUND_COMPLETE, Listener(this, &MP3Player::doPlayComplete));
    setStatus(AudioPlayerStatus::PLAY);
}

void MP3Player::haltChannel()
{
    if (!soundChannel_) return;
    soundChannel_->stop();
    soundChannel_->removeEventListener(platform::Event::SOUND_COMPLETE, Listener(this, &MP3Player::doPlayComplete));
}

void MP3Player::stopBufferingCheck()
{
    if (checkBufferingIntervalId_) platform::clearInterval(checkBufferingIntervalId_);
    checkBufferingIntervalId_ = 0;
}

} // namespace qz::common::mp3
