/*
 * Follows one playing through its states: `Waiting`, then `Playing`, then `Stopped` or `Complete`,
 * with no way back. The backend's voice does the playing; the channel turns its played time into a
 * position, and `frozen_` holds the answer whenever nothing plays.
 */
#include "platform/sound/SoundChannel.h"

#include "platform/Event.h"
#include "platform/sound/AudioOutput.h"
#include "platform/sound/SoundData.h"

#include <algorithm>
#include <cmath>

namespace platform {

// A negative, NaN or infinite start becomes 0, and a loop count below 1 becomes one play.
SoundChannel::SoundChannel(Key, double startMs, int loops, const SoundTransform& transform)
    : startMs_(std::isfinite(startMs) ? std::max(0.0, startMs) : 0.0), plays_(std::max(loops, 1)),
      transform_(transform)
{
    frozen_ = startMs_;
}

// Not through AudioOutput: a channel is destroyed only once the output has let it go.
SoundChannel::~SoundChannel() = default;

void SoundChannel::begin(Key, std::shared_ptr<const SoundData> data)
{
    if (state_ != State::Waiting) return;
    data_ = std::move(data);
    state_ = State::Playing;
    // The channel owns the voice, so a strong reference in the callback would keep both alive in a
    // cycle.
    std::weak_ptr<SoundChannel> self = std::static_pointer_cast<SoundChannel>(shared_from_this());
    voice_ = AudioOutput::backend().start(data_, startMs_, plays_, transform_, [self] {
        if (auto c = self.lock()) c->complete();
    });
}

double SoundChannel::endPosition() const
{
    return data_ ? std::max(startMs_, data_->info.lengthMs) : startMs_;
}

double SoundChannel::position() const
{
    if (state_ != State::Playing || !voice_) return frozen_;
    const double once = endPosition() - startMs_;
    if (once <= 0) return startMs_;
    const double played = voice_->playedMs();
    if (played >= once * plays_) return endPosition();
    // With a 3000 ms sound from 1000, one play is 2000 ms; 2500 ms played gives 1000 + 500 = 1500.
    return startMs_ + std::fmod(played, once);
}

void SoundChannel::setSoundTransform(const SoundTransform& transform)
{
    transform_ = transform;
    if (voice_) voice_->setTransform(transform);
}

void SoundChannel::stop()
{
    if (state_ != State::Waiting && state_ != State::Playing) return;
    // Must come before the state changes and the voice goes, since `position` needs both.
    frozen_ = position();
    state_ = State::Stopped;
    if (voice_) voice_->stop();
    voice_.reset();
    // May let the last reference go: nothing of this channel is touched after it.
    auto hold = weak_from_this().lock();
    AudioOutput::release(this);
}

void SoundChannel::complete()
{
    if (state_ != State::Playing) return;
    frozen_ = endPosition();
    state_ = State::Complete;
    // Keeps the channel alive through the dispatch once the output has let it go.
    auto hold = weak_from_this().lock();
    AudioOutput::release(this);
    Event e(Event::SOUND_COMPLETE);
    dispatchEvent(e);
}

} // namespace platform
