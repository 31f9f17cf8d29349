#pragma once
// One playing of a sound, made by `Sound::play`.
//
// A channel starts as soon as its sound's data is there (at once for a loaded sound, later for one
// still streaming) and plays from its start position to the end, as many times as asked. When the
// last play ends it dispatches "soundComplete" through the loop, never from the audio thread.
// `stop` silences it for good, without "soundComplete". While it plays (or waits for its data) the
// audio output holds it, so nobody else needs to.
#include "platform/EventDispatcher.h"
#include "platform/sound/AudioBackend.h"
#include "platform/sound/SoundTransform.h"

#include <memory>

namespace platform {

class Sound;
struct SoundData;

class SoundChannel : public EventDispatcher {
public:
    // Only `Sound` makes channels.
    class Key {
        Key() = default;
        friend class Sound;
    };
    SoundChannel(Key, double startMs, int loops, const SoundTransform& transform);
    ~SoundChannel() override;

    // Milliseconds into the sound: where it is now while playing, where it stopped once stopped,
    // the sound's end once complete.
    double position() const;
    // A copy of the channel's transform; setting one applies it at once.
    SoundTransform soundTransform() const { return transform_; }
    void setSoundTransform(const SoundTransform& transform);
    void stop();

    // The sound's data is there: start playing (unless stopped meanwhile).
    void begin(Key, std::shared_ptr<const SoundData> data);

private:
    enum class State { Waiting, Playing, Stopped, Complete };

    void complete();
    double endPosition() const;

    State state_ = State::Waiting;
    double startMs_;
    int plays_;
    SoundTransform transform_;
    std::shared_ptr<const SoundData> data_;
    double frozen_ = 0;
    std::unique_ptr<AudioBackend::Voice> voice_;
};

} // namespace platform
