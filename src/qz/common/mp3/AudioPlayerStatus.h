#pragma once
// The states of an audio player.
#include <cstdint>

namespace qz::common::mp3 {

class AudioPlayerStatus {
public:
    static constexpr std::uint32_t STOP = 0;
    static constexpr std::uint32_t BUFFERING = 1;
    static constexpr std::uint32_t PLAY = 2;
    static constexpr std::uint32_t PAUSE = 3;

    AudioPlayerStatus() = delete;
};

} // namespace qz::common::mp3
