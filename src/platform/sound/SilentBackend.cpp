/*
 * Plays a sound by waiting: `start` works out how long it would last and hands that to a voice
 * whose one timer covers all plays. The voice ends either through `finish`, which calls `ended_`,
 * or through `stop`, which cancels the timer and calls nothing.
 */
#include "platform/sound/SilentBackend.h"

#include "base/Object.h"
#include "platform/Clock.h"
#include "platform/Loop.h"
#include "platform/Timers.h"
#include "platform/sound/SoundData.h"

#include <algorithm>

namespace platform {

namespace {

class SilentVoice final : public AudioBackend::Voice, public base::Object {
public:
    SilentVoice(double durationMs, AudioBackend::Ended ended)
        : started_(Loop::instance().clock().now()), duration_(durationMs), ended_(std::move(ended))
    {
        timer_ = setTimeout(base::Callback<void()>(this, &SilentVoice::finish), durationMs);
    }
    ~SilentVoice() override { stop(); }

    void stop() override
    {
        if (timer_) clearTimeout(timer_);
        timer_ = 0;
        // Read before `done_` is set, because `playedMs` then answers from `stoppedAt_`; a second
        // stop keeps the first value.
        if (!done_) stoppedAt_ = playedMs();
        done_ = true;
    }
    void setTransform(const SoundTransform&) override {}
    double playedMs() const override
    {
        if (done_) return stoppedAt_;
        return std::clamp(Loop::instance().clock().now() - started_, 0.0, duration_);
    }

private:
    void finish()
    {
        timer_ = 0;
        stoppedAt_ = duration_;
        done_ = true;
        // Moved to a local because the callback may destroy this voice: no member is touched after
        // the call.
        auto ended = std::move(ended_);
        if (ended) ended();
    }

    double started_;
    double duration_;
    double stoppedAt_ = 0;
    bool done_ = false;
    std::uint32_t timer_ = 0;
    AudioBackend::Ended ended_;
};

} // namespace

std::unique_ptr<AudioBackend::Voice> SilentBackend::start(std::shared_ptr<const SoundData> data, double startMs,
                                                          int plays, const SoundTransform&, Ended ended)
{
    // 3000 ms from 1000 with 2 plays lasts 4000 ms; a start past the end lasts 0.
    const double once = std::max(0.0, data->info.lengthMs - startMs);
    return std::make_unique<SilentVoice>(once * std::max(plays, 1), std::move(ended));
}

} // namespace platform
