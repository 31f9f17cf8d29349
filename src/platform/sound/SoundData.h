#pragma once
// The compressed bytes of one sound and what their frame headers tell. Shared, read-only, by the
// sound and every channel playing it, so a channel keeps playing after its sound is gone.
#include "platform/sound/Mp3Frames.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

struct SoundData {
    std::vector<std::uint8_t> bytes;
    Mp3Frames::Info info;
    // What the audio device made of the bytes (decoded samples), kept for the next play. Main
    // thread only; empty on the silent output.
    mutable std::shared_ptr<void> decoded;

    explicit SoundData(std::vector<std::uint8_t> b) : bytes(std::move(b)), info(Mp3Frames::scan(bytes)) {}
};

} // namespace platform
