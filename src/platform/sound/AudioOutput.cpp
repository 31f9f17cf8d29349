/*
 * Keeps the process-wide sound output: one backend and the list of channels held while they play.
 * The backend is picked on first use by backend(), or earlier by openDevice or useSilent, and
 * stays until one of those two or reset replaces or drops it. Held channels are stopped before
 * that happens, while the backend playing them still exists.
 */
#include "platform/sound/AudioOutput.h"

#include "base/Trace.h"
#include "platform/sound/SdlBackend.h"
#include "platform/sound/SilentBackend.h"
#include "platform/sound/SoundChannel.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

namespace {

struct State {
    std::unique_ptr<AudioBackend> backend;
    std::vector<std::shared_ptr<SoundChannel>> active;
};

// Never destroyed: channels still playing at exit must not reach for a loop that is gone.
State& state()
{
    static State* s = new State;
    return *s;
}

std::string_view setting()
{
    const char* v = std::getenv("QZ_AUDIO");
    return v ? std::string_view(v) : std::string_view();
}

void stopAll()
{
    // The list is moved out first, so a release made while a channel stops edits the emptied list
    // and not the one being walked.
    auto active = std::move(state().active);
    state().active.clear();
    for (const auto& c : active) c->stop();
}

std::unique_ptr<AudioBackend> device()
{
    std::string whyNot;
    auto b = SdlBackend::open(whyNot);
    if (!b) base::trace("Audio: no audio device (" + whyNot + "); sound stays silent");
    return b;
}

} // namespace

bool AudioOutput::openDevice()
{
    if (setting() == "silent") {
        useSilent();
        return false;
    }
    if (state().backend && state().backend->isDevice()) return true;
    stopAll();
    state().backend.reset();
    // A failed try leaves null here, which the silent backend then fills.
    state().backend = device();
    if (!state().backend) state().backend = std::make_unique<SilentBackend>();
    return state().backend->isDevice();
}

void AudioOutput::useSilent()
{
    stopAll();
    state().backend = std::make_unique<SilentBackend>();
}

bool AudioOutput::usingDevice()
{
    // Asking goes through backend(), so this call makes the choice when there is none yet and may
    // open the device.
    return backend().isDevice();
}

void AudioOutput::reset()
{
    stopAll();
    state().backend.reset();
}

AudioBackend& AudioOutput::backend()
{
    State& s = state();
    if (!s.backend) {
        if (setting() == "sdl") s.backend = device();
        if (!s.backend) s.backend = std::make_unique<SilentBackend>();
    }
    return *s.backend;
}

std::size_t AudioOutput::activeChannels()
{
    return state().active.size();
}

void AudioOutput::hold(std::shared_ptr<SoundChannel> channel)
{
    state().active.push_back(std::move(channel));
}

void AudioOutput::release(const SoundChannel* channel)
{
    auto& a = state().active;
    // Matches by address; a channel that is not held is ignored. Erasing may drop the last
    // reference to it.
    a.erase(std::remove_if(a.begin(), a.end(), [&](const auto& c) { return c.get() == channel; }), a.end());
}

} // namespace platform
