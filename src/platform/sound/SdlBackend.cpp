/*
 * Plays sounds through SDL_mixer, loaded at run time. A voice whose sound has no samples for the
 * open device waits in the device's list while a worker thread decodes the bytes; the result comes
 * back through the loop, is cached on the sound and starts the waiting voices. The worker and the
 * mixer's callback only post to the loop, so slots, voices and waiting lists need no lock. Voices
 * share ownership of the device, which closes when its last owner lets go.
 */
#include "platform/sound/SdlBackend.h"

#include "base/Trace.h"
#include "platform/Clock.h"
#include "platform/Loop.h"
#include "platform/sound/AudioOutput.h"
#include "platform/sound/SoundData.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace platform {

namespace {

// Mixer channels: twice the channels that may play, since a halted mixer channel is reused only
// once its "finished" notification has come through the loop.
constexpr int kMixerChannels = int(AudioOutput::kMaxChannels) * 2;

// The mixer library is loaded when a device is opened, not linked: it brings a long tail of
// decoder and sound-server libraries that programs without sound should not carry.
struct MixerApi {
// The one list of mixer functions in use. It generates both the fields below and the lookups in
// loadMixer, so a new function needs adding only here.
#define QZ_MIXER_FUNCTIONS(X)                                                                                      \
    X(Init) X(Quit) X(OpenAudio) X(CloseAudio) X(QuerySpec) X(AllocateChannels) X(ChannelFinished) X(LoadWAV_RW) \
        X(QuickLoad_RAW) X(FreeChunk) X(PlayChannel) X(HaltChannel) X(Volume) X(SetPanning)
#define QZ_MIXER_FIELD(name) decltype(&::Mix_##name) name = nullptr;
    QZ_MIXER_FUNCTIONS(QZ_MIXER_FIELD)
#undef QZ_MIXER_FIELD
};

// All pointers are null until loadMixer has succeeded, so nothing may call through mix() before
// that.
MixerApi gMixer;

const MixerApi& mix()
{
    return gMixer;
}

// Loads the mixer once; false with the reason when it is not there.
bool loadMixer(std::string& whyNot)
{
    static bool loaded = false;
    static std::string failure;
    if (loaded) return true;
    // A failure is remembered: later calls return the same reason without trying the library
    // again.
    if (!failure.empty()) {
        whyNot = failure;
        return false;
    }
    void* lib = ::dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!lib) {
        const char* e = ::dlerror();
        failure = whyNot = std::string("no SDL mixer library: ") + (e ? e : "not found");
        return false;
    }
    // Filled as a local and copied at the end, so a library lacking one function leaves gMixer
    // untouched.
    MixerApi api;
#define QZ_MIXER_LOAD(name)                                                                                        \
    api.name = reinterpret_cast<decltype(api.name)>(::dlsym(lib, "Mix_" #name));                                   \
    if (!api.name) {                                                                                               \
        failure = whyNot = "the SDL mixer library lacks Mix_" #name;                                               \
        return false;                                                                                              \
    }
    QZ_MIXER_FUNCTIONS(QZ_MIXER_LOAD)
#undef QZ_MIXER_LOAD
#undef QZ_MIXER_FUNCTIONS
    gMixer = api;
    loaded = true;
    return true;
}

class SdlVoice;

// Samples decoded for one device opening.
struct Decoded {
    // Device serials start at 1, so 0 matches no device.
    std::uint64_t deviceSerial = 0;
    std::shared_ptr<Mix_Chunk> chunk; // null when the bytes did not decode
};

// Serials are not reused within a run, so samples cached for a closed device are told apart from
// those of the current one, whose output format may differ.
std::uint64_t gNextSerial = 1;

} // namespace

// The open mixer and the bookkeeping for its channels. slots and voices are indexed by mixer
// channel number.
struct SdlBackend::Device : std::enable_shared_from_this<Device> {
    // Halting marks a stopped channel whose notification is still to come. Handing it out earlier
    // would let that late notification end the new sound.
    enum class Slot { Free, Playing, Halting };

    std::uint64_t serial = gNextSerial++;
    // Rate and frame size turn a start time into a byte offset; open replaces these defaults with
    // what the mixer reports.
    int rate = 44100;
    int frameBytes = 4;
    std::vector<Slot> slots = std::vector<Slot>(std::size_t(kMixerChannels), Slot::Free);
    std::vector<SdlVoice*> voices = std::vector<SdlVoice*>(std::size_t(kMixerChannels), nullptr);
    // Voices waiting for the samples of a sound being decoded.
    std::map<const SoundData*, std::vector<SdlVoice*>> waiting;

    // The decoder thread and its queue.
    std::thread worker;
    // Guards jobs and quitting, the members shared with the worker.
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::shared_ptr<const SoundData>> jobs;
    bool quitting = false;

    ~Device();
    void decodeLoop();
    void decode(const std::shared_ptr<const SoundData>& data, SdlVoice* voice);
    void decoded(const std::shared_ptr<const SoundData>& data, std::shared_ptr<Mix_Chunk> chunk,
                 const std::string& error);
    void finished(int channel);
    void forget(SdlVoice* voice);
    int freeSlot() const;
};

namespace {

// The device that mixer notifications belong to. Main thread only.
std::weak_ptr<SdlBackend::Device> gCurrent;

// On the audio thread (or inside Mix_HaltChannel): hand the news to the loop.
void channelFinished(int channel)
{
    // The device is looked up when the task runs, not now, so news arriving after the device has
    // gone is dropped.
    Loop::instance().post([channel] {
        if (auto d = gCurrent.lock()) d->finished(channel);
    });
}

// One sound on its way from waiting for samples, through playing on a mixer channel, to done. Once
// done_ is set, the position is frozen and play does nothing. The device holds plain pointers to
// voices, so the destructor must take this one out of its lists.
class SdlVoice final : public AudioBackend::Voice {
public:
    SdlVoice(std::shared_ptr<SdlBackend::Device> device, std::shared_ptr<const SoundData> data, double startMs,
             int plays, const SoundTransform& transform, AudioBackend::Ended ended)
        : device_(std::move(device)), data_(std::move(data)), startMs_(startMs), plays_(std::max(plays, 1)),
          transform_(transform), ended_(std::move(ended))
    {
        // A 3000 ms sound started at 1000 with 2 plays lasts 2 * 2000 = 4000 ms, as each play
        // begins at the start offset. A start past the end gives 0.
        const double once = std::max(0.0, data_->info.lengthMs - startMs_);
        total_ = once * plays_;
    }
    ~SdlVoice() override
    {
        stop();
        device_->forget(this);
    }

    void begin()
    {
        auto* d = static_cast<Decoded*>(data_->decoded.get());
        // Samples from an earlier device are decoded afresh. A null chunk with the current serial
        // is a remembered failure and is not tried again.
        if (d && d->deviceSerial == device_->serial) {
            play(d->chunk);
        } else {
            device_->decode(data_, this);
        }
    }

    // The samples are ready (null: they did not decode).
    void play(const std::shared_ptr<Mix_Chunk>& chunk)
    {
        // A voice stopped while waiting stays in the waiting list until it is destroyed, so it can
        // still be called here.
        if (done_) return;
        // Rounding down to whole frames before multiplying keeps the offset on a frame boundary:
        // 500 ms at 44100 Hz and 4 bytes a frame is 22050 frames, or 88200 bytes.
        const std::size_t offsetFrames = std::size_t(std::max(0.0, startMs_) * device_->rate / 1000.0);
        const std::size_t offset = offsetFrames * std::size_t(device_->frameBytes);
        const int channel = device_->freeSlot();
        if (!chunk || offset >= chunk->alen || channel < 0) {
            if (channel < 0) base::trace("Audio: no free mixer channel; a sound ends unheard");
            endSoon();
            return;
        }
        // QuickLoad_RAW copies no samples, it only points into the chunk, so the voice must keep
        // the chunk alive while the view is in use.
        keep_ = chunk;
        view_ = mix().QuickLoad_RAW(chunk->abuf + offset, Uint32(chunk->alen - offset));
        if (!view_) {
            endSoon();
            return;
        }
        channel_ = channel;
        device_->slots[std::size_t(channel)] = SdlBackend::Device::Slot::Playing;
        device_->voices[std::size_t(channel)] = this;
        // Volume and panning are set before the start, so the first samples are already mixed with
        // them.
        apply();
        // The mixer counts repeats after the first play: 3 plays are passed as 2, and 1 play as 0.
        if (mix().PlayChannel(channel, view_, plays_ - 1) < 0) {
            device_->slots[std::size_t(channel)] = SdlBackend::Device::Slot::Free;
            device_->voices[std::size_t(channel)] = nullptr;
            channel_ = -1;
            endSoon();
            return;
        }
        startedAt_ = Loop::instance().clock().now();
    }

    // The mixer channel has finished on its own.
    void finishedPlaying()
    {
        release();
        frozen_ = total_;
        done_ = true;
        // Moved to a local and called last, because the callback may destroy this voice; no member
        // may be touched after it.
        auto ended = std::move(ended_);
        if (ended) ended();
    }

    void stop() override
    {
        if (done_) return;
        // Must come before done_ is set, since playedMs returns frozen_ from then on.
        frozen_ = playedMs();
        done_ = true;
        if (channel_ >= 0) {
            // With the voice entry cleared, the notification caused by the halt frees the slot
            // without reaching finishedPlaying.
            device_->slots[std::size_t(channel_)] = SdlBackend::Device::Slot::Halting;
            device_->voices[std::size_t(channel_)] = nullptr;
            mix().HaltChannel(channel_);
            channel_ = -1;
        }
        release();
    }

    void setTransform(const SoundTransform& transform) override
    {
        transform_ = transform;
        if (channel_ >= 0) apply();
    }

    double playedMs() const override
    {
        // The position is the time elapsed on the loop's clock since the start, not a count from
        // the mixer. It is 0 while the samples are awaited and is capped at the total.
        if (done_) return frozen_;
        if (std::isnan(startedAt_)) return 0;
        return std::clamp(Loop::instance().clock().now() - startedAt_, 0.0, total_);
    }

private:
    void apply()
    {
        // NaN would pass through clamp and make the rounding below meaningless, so it counts as
        // silence here and as centre for pan.
        const double v = std::isnan(transform_.volume) ? 0.0 : std::clamp(transform_.volume, 0.0, 1.0);
        mix().Volume(channel_, int(std::lround(v * MIX_MAX_VOLUME)));
        const double pan = std::isnan(transform_.pan) ? 0.0 : std::clamp(transform_.pan, -1.0, 1.0);
        // Panning only lowers the far side: pan 0.5 gives left 128 and right 255, and pan -1 gives
        // left 255 and right 0.
        mix().SetPanning(channel_, Uint8(std::lround(255 * std::min(1.0, 1.0 - pan))),
                       Uint8(std::lround(255 * std::min(1.0, 1.0 + pan))));
    }

    void release()
    {
        channel_ = -1;
        if (view_) mix().FreeChunk(view_); // a quick-loaded chunk: frees the header, not the samples
        view_ = nullptr;
        // Let go only after the view that points into these samples.
        keep_.reset();
    }

    // Ends on a later turn, so that the caller of `start` has its voice before `ended` runs.
    void endSoon()
    {
        done_ = true;
        // A sound that could not play reports its full length as played, like one that ran to its
        // end.
        frozen_ = total_;
        auto ended = std::move(ended_);
        if (ended) Loop::instance().post(std::move(ended));
    }

    std::shared_ptr<SdlBackend::Device> device_;
    std::shared_ptr<const SoundData> data_;
    double startMs_;
    int plays_;
    SoundTransform transform_;
    AudioBackend::Ended ended_;
    double total_ = 0;
    double startedAt_ = std::nan("");
    double frozen_ = 0;
    bool done_ = false;
    int channel_ = -1;
    Mix_Chunk* view_ = nullptr;
    std::shared_ptr<Mix_Chunk> keep_;

    friend struct SdlBackend::Device;
};

} // namespace

SdlBackend::Device::~Device()
{
    {
        // Setting the flag under the lock keeps the worker from missing it between its check and
        // its sleep.
        std::lock_guard lock(mutex);
        quitting = true;
        jobs.clear();
    }
    wake.notify_all();
    // The worker calls into the mixer, so it must be finished before the mixer closes. A decode in
    // progress is waited for.
    if (worker.joinable()) worker.join();
    // Cleared before the halt, so halting every channel posts no more notifications.
    mix().ChannelFinished(nullptr);
    mix().HaltChannel(-1);
    mix().CloseAudio();
    mix().Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlBackend::Device::decodeLoop()
{
    // Weak, because a strong reference held by the worker would keep the device from reaching the
    // destructor that ends this thread.
    std::weak_ptr<Device> self = weak_from_this();
    for (;;) {
        std::shared_ptr<const SoundData> data;
        {
            std::unique_lock lock(mutex);
            wake.wait(lock, [&] { return quitting || !jobs.empty(); });
            if (quitting) {
                SDL_TLSCleanup(); // the decoder's error text lives in this thread's SDL storage
                return;
            }
            data = std::move(jobs.front());
            jobs.pop_front();
        }
        // Decoding runs outside the lock, so new jobs can be queued meanwhile; data keeps the
        // bytes alive until it is done.
        Mix_Chunk* raw = nullptr;
        std::string error = "no data";
        if (!data->bytes.empty()) {
            SDL_RWops* rw = SDL_RWFromConstMem(data->bytes.data(), int(std::min<std::size_t>(data->bytes.size(), INT32_MAX)));
            // The 1 makes the loader close rw, on failure too.
            if (rw) raw = mix().LoadWAV_RW(rw, 1);
            if (!raw) error = SDL_GetError(); // the error text is kept per thread
        }
        std::shared_ptr<Mix_Chunk> chunk(raw, [](Mix_Chunk* c) {
            // A shared_ptr built with a deleter calls it even for a null pointer, hence the check.
            if (c) mix().FreeChunk(c);
        });
        Loop::instance().post([self, data, chunk, error] {
            if (auto d = self.lock()) d->decoded(data, chunk, error);
        });
    }
}

void SdlBackend::Device::decode(const std::shared_ptr<const SoundData>& data, SdlVoice* voice)
{
    // The raw pointer is a sound key because each waiting voice owns the data and forget removes
    // the voice before it goes.
    auto& list = waiting[data.get()];
    list.push_back(voice);
    if (list.size() > 1) return; // already being decoded
    {
        std::lock_guard lock(mutex);
        jobs.push_back(data);
    }
    wake.notify_one();
}

void SdlBackend::Device::decoded(const std::shared_ptr<const SoundData>& data, std::shared_ptr<Mix_Chunk> chunk,
                                 const std::string& error)
{
    if (!chunk) base::trace("Audio: a sound could not be decoded: " + error);
    auto d = std::make_shared<Decoded>();
    d->deviceSerial = serial;
    // Cached even when the chunk is null or no voice waits any more, so later plays on this device
    // skip the decoder.
    d->chunk = chunk;
    data->decoded = d;
    auto it = waiting.find(data.get());
    if (it == waiting.end()) return;
    // Taken out of the map before any voice runs. A voice that cannot play posts its ending
    // instead of calling it, so no callback can destroy a voice during this loop.
    std::vector<SdlVoice*> voices = std::move(it->second);
    waiting.erase(it);
    for (SdlVoice* v : voices) v->play(chunk);
}

void SdlBackend::Device::finished(int channel)
{
    if (channel < 0 || channel >= kMixerChannels) return;
    const std::size_t i = std::size_t(channel);
    SdlVoice* v = voices[i];
    // The slot is freed before the voice is told, so a sound started from its ended callback can
    // use this channel.
    slots[i] = Slot::Free;
    voices[i] = nullptr;
    if (v) v->finishedPlaying();
}

void SdlBackend::Device::forget(SdlVoice* voice)
{
    // A voice may be waiting or playing; a pointer left in either place would be called after the
    // voice is gone.
    for (auto it = waiting.begin(); it != waiting.end();) {
        auto& list = it->second;
        list.erase(std::remove(list.begin(), list.end(), voice), list.end());
        it = list.empty() ? waiting.erase(it) : std::next(it);
    }
    for (auto& v : voices) {
        if (v == voice) v = nullptr;
    }
}

// The lowest free channel, or -1 when all are playing or still halting.
int SdlBackend::Device::freeSlot() const
{
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (slots[i] == Slot::Free) return int(i);
    }
    return -1;
}

// Each failure undoes the steps already taken, in reverse order, so a failed open leaves no audio
// subsystem running.
std::unique_ptr<AudioBackend> SdlBackend::open(std::string& whyNot)
{
    if (!loadMixer(whyNot)) return nullptr;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        whyNot = SDL_GetError();
        return nullptr;
    }
    // Init returns a mask of the decoders that are ready, so the MP3 bit is tested rather than the
    // whole value.
    if ((mix().Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0) {
        whyNot = std::string("no MP3 decoder: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    if (mix().OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
        whyNot = SDL_GetError();
        mix().Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    auto device = std::make_shared<Device>();
    int freq = 0, channels = 0;
    Uint16 format = 0;
    if (mix().QuerySpec(&freq, &format, &channels) != 0 && freq > 0 && channels > 0) {
        device->rate = freq;
        // For 16-bit stereo this is 16 / 8 * 2 = 4 bytes a frame.
        device->frameBytes = int(SDL_AUDIO_BITSIZE(format) / 8) * channels;
    }
    mix().AllocateChannels(kMixerChannels);
    // Set before the callback is installed, so a notification finds its device.
    gCurrent = device;
    mix().ChannelFinished(&channelFinished);
    // A plain pointer is enough, since the device's destructor joins the thread.
    device->worker = std::thread([raw = device.get()] { raw->decodeLoop(); });
    return std::unique_ptr<AudioBackend>(new SdlBackend(std::move(device)));
}

// Gives up only this object's share of the device; voices still alive keep it open.
SdlBackend::~SdlBackend() = default;

std::unique_ptr<AudioBackend::Voice> SdlBackend::start(std::shared_ptr<const SoundData> data, double startMs, int plays,
                                                       const SoundTransform& transform, Ended ended)
{
    auto voice = std::make_unique<SdlVoice>(device_, std::move(data), startMs, plays, transform, std::move(ended));
    // With cached samples the sound starts within this call; otherwise the voice is returned while
    // still waiting.
    voice->begin();
    return voice;
}

} // namespace platform
