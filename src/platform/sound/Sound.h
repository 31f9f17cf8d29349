#pragma once
// A sound: compressed sound data (MP3) from a file under the roots or from bytes in memory.
//
//   auto s = base::make<platform::Sound>();
//   s->addEventListener("complete", ...);
//   s->load("app-storage:/quillframe/resources/mp3/bg.mp3");
//   auto channel = s->play(0, 0, platform::SoundTransform(0.5, 0));
//
// `load` takes an "app:/" or "app-storage:/" URL, or a path relative to the application
// directory. The file is read on a later loop turn, like a stream arriving; then come "open",
// "progress" and "complete", or "ioError" (IOErrorEvent, "Error #2032: Stream Error. URL: ...")
// when the file cannot be read, is larger than `kMaxFileBytes`, or holds no MPEG audio frame.
// Until then the sound is buffering: channels played meanwhile start when the data arrives.
// `loadCompressedDataFromByteArray` takes the data at once, without events.
//
// The length comes from the data's frame headers (see Mp3Frames). A sound loads once: a second
// `load` or `loadCompressedDataFromByteArray` throws IllegalOperationError #2037.
#include "platform/EventDispatcher.h"
#include "platform/sound/SoundLoaderContext.h"
#include "platform/sound/SoundTransform.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace base {
class ByteArray;
}

namespace platform {

class SoundChannel;
struct SoundData;

class Sound : public EventDispatcher {
public:
    static constexpr std::uint64_t kMaxFileBytes = std::uint64_t(64) << 20;

    Sound();
    ~Sound() override;

    void load(const std::string& url, const SoundLoaderContext& context = {});
    // `bytesLength` bytes from `bytes`' position on (the position moves past them); EOFError #2030
    // when fewer are available.
    void loadCompressedDataFromByteArray(base::ByteArray& bytes, std::uint32_t bytesLength);

    // Milliseconds of sound in the data that has arrived.
    double length() const;
    std::uint32_t bytesLoaded() const;
    std::uint32_t bytesTotal() const;
    // True while a load is under way and its data has not arrived.
    bool isBuffering() const;
    const std::string& url() const { return url_; }
    const SoundLoaderContext& loaderContext() const { return context_; }

    // Ends the load under way: no events follow, and channels waiting for its data never start.
    // IOError #2029 when no load is under way.
    void close();

    // A new channel playing from `startTime` (ms) to the end, `loops` times (0 and 1: once). None
    // when the sound holds no data and is not loading, or when `AudioOutput::kMaxChannels` play
    // already.
    std::shared_ptr<SoundChannel> play(double startTime = 0, int loops = 0,
                                       const SoundTransform& transform = SoundTransform());

private:
    enum class State { Empty, Loading, Loaded, Failed, Closed };

    void arrive();
    void fail();
    void stopWaiting();

    State state_ = State::Empty;
    std::string url_;
    SoundLoaderContext context_;
    std::uint32_t timer_ = 0;
    std::uint32_t bytesTotal_ = 0;
    std::shared_ptr<const SoundData> data_;
    std::vector<std::weak_ptr<SoundChannel>> waiting_;
};

} // namespace platform
