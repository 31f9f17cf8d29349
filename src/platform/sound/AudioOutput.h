#pragma once
// Where sound goes: the audio device, or the silent output that only keeps time.
//
// The choice is made once per run, on first use, unless made before: `openDevice` (a windowed run
// calls it) opens the audio device and falls back to the silent output when no device opens. The
// environment variable QZ_AUDIO overrides: "silent" keeps every run silent, "sdl" opens the device
// even in a headless run. With neither, a run is silent.
//
// The output also holds every channel while it plays (or waits for its sound's data), as the
// runtime did, so a channel nobody keeps still plays to its end; at most `kMaxChannels` play at
// once, and `Sound::play` gives no channel beyond that.
#include <cstddef>
#include <memory>

namespace platform {

class AudioBackend;
class SoundChannel;

class AudioOutput {
public:
    static constexpr std::size_t kMaxChannels = 32;

    // Opens the audio device unless QZ_AUDIO is "silent". True when the device is in use; on
    // failure the reason is traced and the output stays silent. Channels playing meanwhile stop.
    static bool openDevice();
    // Makes the output silent (and forgets the device). Channels playing meanwhile stop.
    static void useSilent();
    static bool usingDevice();
    // Stops every channel (without "soundComplete") and forgets the choice; for tests.
    static void reset();

    // For Sound and SoundChannel.
    static AudioBackend& backend();
    static std::size_t activeChannels();
    static void hold(std::shared_ptr<SoundChannel> channel);
    static void release(const SoundChannel* channel);

    AudioOutput() = delete;
};

} // namespace platform
