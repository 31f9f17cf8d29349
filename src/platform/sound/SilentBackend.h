#pragma once
// The output of headless runs and machines without an audio device: nothing is heard, but every
// channel lasts as long as its sound would play, on the loop's clock, and then ends. Tests on a
// manual clock see "soundComplete" exactly when the sound would have finished.
#include "platform/sound/AudioBackend.h"

namespace platform {

class SilentBackend final : public AudioBackend {
public:
    std::unique_ptr<Voice> start(std::shared_ptr<const SoundData> data, double startMs, int plays,
                                 const SoundTransform& transform, Ended ended) override;
    bool isDevice() const override { return false; }
};

} // namespace platform
