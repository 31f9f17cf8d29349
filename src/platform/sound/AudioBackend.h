#pragma once
// What plays a channel's sound: the silent output, which only keeps time, or the audio device.
// Internal to platform/sound.
#include "platform/sound/SoundTransform.h"

#include <functional>
#include <memory>

namespace platform {

struct SoundData;

class AudioBackend {
public:
    // One sound being played. Dropping it stops it.
    class Voice {
    public:
        virtual ~Voice() = default;
        // Silences it for good; `ended` is not called afterwards.
        virtual void stop() = 0;
        virtual void setTransform(const SoundTransform& transform) = 0;
        // Milliseconds of sound played so far, across all plays.
        virtual double playedMs() const = 0;
    };
    // Called once, on the main thread (through the loop), when the last play has ended.
    using Ended = std::function<void()>;

    virtual ~AudioBackend() = default;
    // Plays `data` from `startMs` to its end, `plays` times over.
    virtual std::unique_ptr<Voice> start(std::shared_ptr<const SoundData> data, double startMs, int plays,
                                         const SoundTransform& transform, Ended ended) = 0;
    virtual bool isDevice() const = 0;
};

} // namespace platform
