#pragma once
// The public surface of an audio player, which is also a runtime event dispatcher.
#include <cstdint>
#include <string>

namespace qz::common::mp3 {

class IAudioPlayer {
public:
    virtual ~IAudioPlayer() = default;

    // Milliseconds: the estimated length of the whole track while it is still arriving.
    virtual std::uint32_t totalTime() const = 0;
    // From 0 to 1.
    virtual double loadedPercent() const = 0;
    virtual const std::string& url() const = 0;
    virtual std::uint32_t playPosition() const = 0;
    virtual void setPlayPosition(std::uint32_t ms) = 0;
    // An AudioPlayerStatus.
    virtual std::uint32_t status() const = 0;
    virtual double volume() const = 0;
    virtual void setVolume(double volume) = 0;
    virtual void load(const std::string& url, double bufferTime, bool checkPolicyFile) = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;
};

} // namespace qz::common::mp3
