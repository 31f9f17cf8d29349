#pragma once
// The audio device, through the SDL mixer. Each sound is decoded whole on a worker thread the first
// time it plays (a channel starts when its samples are ready) and kept with the sound's data; each
// channel plays on a mixer channel of its own, from any start position, with its volume and pan.
// The mixer's "channel finished" notification, which comes on the audio thread, is posted to the
// loop: no game code ever runs on the audio thread.
#include "platform/sound/AudioBackend.h"

#include <string>

namespace platform {

class SdlBackend final : public AudioBackend {
public:
    // The device, or null with the reason in `whyNot`.
    static std::unique_ptr<AudioBackend> open(std::string& whyNot);
    ~SdlBackend() override;

    std::unique_ptr<Voice> start(std::shared_ptr<const SoundData> data, double startMs, int plays,
                                 const SoundTransform& transform, Ended ended) override;
    bool isDevice() const override { return true; }

    struct Device;

private:
    explicit SdlBackend(std::shared_ptr<Device> device) : device_(std::move(device)) {}
    std::shared_ptr<Device> device_;
};

} // namespace platform
