/*
 * Takes a sound from a URL or bytes to playable data, and makes the channels that play it. `load`
 * only records the request and sets a timer; `arrive` then reads the file and ends in `Loaded` or,
 * through `fail`, in `Failed`. Channels played in between sit in `waiting_` until the data comes
 * or the load ends without any. `state_` leaves `Empty` once and never returns to it.
 */
#include "platform/sound/Sound.h"

#include "base/ByteArray.h"
#include "base/Error.h"
#include "base/Trace.h"
#include "platform/Event.h"
#include "platform/IOErrorEvent.h"
#include "platform/ProgressEvent.h"
#include "platform/Timers.h"
#include "platform/files/File.h"
#include "platform/files/FileStream.h"
#include "platform/sound/AudioOutput.h"
#include "platform/sound/SoundChannel.h"
#include "platform/sound/SoundData.h"

#include <optional>

namespace platform {

namespace {

[[noreturn]] void wrongSequence()
{
    throw base::IllegalOperationError(
        "Error #2037: Functions called in incorrect sequence, or earlier call was unsuccessful.", 2037);
}

// The file a sound URL names, or none for anything outside the two roots.
std::optional<File> fileOf(const std::string& url)
{
    // "mp3/a.mp3" resolves under the application directory; an empty URL, or one with a colon but
    // neither known prefix, names no file.
    try {
        if (url.rfind("app:", 0) == 0 || url.rfind("app-storage:", 0) == 0) return File::fromUrl(url);
        if (url.empty() || url.find(':') != std::string::npos) return std::nullopt;
        return File::applicationDirectory().resolvePath(url);
    } catch (const base::Error&) {
        return std::nullopt;
    }
}

} // namespace

Sound::Sound() = default;

Sound::~Sound()
{
    // The timer's callback points at this object, so it must not outlive it. Waiting channels
    // could no longer get data, and stopping them makes the audio output let them go.
    if (timer_) clearTimeout(timer_);
    stopWaiting();
}

void Sound::stopWaiting()
{
    auto waiting = std::move(waiting_);
    waiting_.clear();
    // The entries are weak, so a channel that is already gone is skipped.
    for (const auto& w : waiting) {
        if (auto c = w.lock()) c->stop();
    }
}

void Sound::load(const std::string& url, const SoundLoaderContext& context)
{
    // Only an empty sound may load, so one that failed or was closed cannot be loaded again
    // either.
    if (state_ != State::Empty) wrongSequence();
    url_ = url;
    context_ = context;
    state_ = State::Loading;
    // Even with no delay the work waits for a timer, so listeners added right after `load` still
    // hear its events.
    timer_ = setTimeout(base::Callback<void()>(this, &Sound::arrive), 0);
}

void Sound::arrive()
{
    timer_ = 0;
    if (state_ != State::Loading) return;
    std::shared_ptr<SoundData> data;
    try {
        const std::optional<File> file = fileOf(url_);
        // All these cases end in the same "ioError". A file of exactly 64 MiB still passes.
        if (!file || !file->exists() || file->isDirectory() || file->size() > double(kMaxFileBytes)) {
            fail();
            return;
        }
        base::ByteArray bytes;
        FileStream stream;
        stream.open(*file, "read");
        stream.readBytes(bytes);
        stream.close();
        data = std::make_shared<SoundData>(std::vector<std::uint8_t>(bytes.data(), bytes.data() + bytes.size()));
    } catch (const base::Error& e) {
        base::trace("Sound: " + url_ + ": " + e.message());
        fail();
        return;
    }
    if (data->info.frames == 0) {
        base::trace("Sound: " + url_ + ": " + data->info.problem);
        fail();
        return;
    }
    // Data and state are set before channels start and events go out, so a listener that calls
    // `play` gets a channel that begins at once.
    data_ = data;
    bytesTotal_ = static_cast<std::uint32_t>(data->bytes.size());
    state_ = State::Loaded;
    auto waiting = std::move(waiting_);
    waiting_.clear();
    for (const auto& w : waiting) {
        if (auto c = w.lock()) c->begin(SoundChannel::Key(), data_);
    }
    Event open(Event::OPEN);
    dispatchEvent(open);
    // The file arrives whole, so the one progress event has equal loaded and total counts.
    ProgressEvent progress(ProgressEvent::PROGRESS, false, false, bytesTotal_, bytesTotal_);
    dispatchEvent(progress);
    Event complete(Event::COMPLETE);
    dispatchEvent(complete);
}

void Sound::fail()
{
    // Set before the event, so `play` called from a listener already returns null.
    state_ = State::Failed;
    stopWaiting();
    IOErrorEvent e(IOErrorEvent::IO_ERROR, false, false, "Error #2032: Stream Error. URL: " + url_, 2032);
    dispatchEvent(e);
}

void Sound::loadCompressedDataFromByteArray(base::ByteArray& bytes, std::uint32_t bytesLength)
{
    if (state_ != State::Empty) wrongSequence();
    // Checked before anything changes: after the throw the sound is still empty and the position
    // has not moved.
    if (bytesLength > bytes.bytesAvailable()) throw base::EOFError("Error #2030: End of file was encountered.", 2030);
    const std::uint8_t* from = bytes.data() + bytes.position();
    data_ = std::make_shared<SoundData>(std::vector<std::uint8_t>(from, from + bytesLength));
    bytes.setPosition(bytes.position() + bytesLength);
    bytesTotal_ = bytesLength;
    state_ = State::Loaded;
}

double Sound::length() const
{
    return data_ ? data_->info.lengthMs : 0.0;
}

std::uint32_t Sound::bytesLoaded() const
{
    return data_ ? static_cast<std::uint32_t>(data_->bytes.size()) : 0;
}

std::uint32_t Sound::bytesTotal() const
{
    return bytesTotal_;
}

bool Sound::isBuffering() const
{
    return state_ == State::Loading;
}

void Sound::close()
{
    if (state_ != State::Loading)
        throw base::IOError("Error #2029: This URLStream object does not have a stream opened.", 2029);
    if (timer_) clearTimeout(timer_);
    timer_ = 0;
    state_ = State::Closed;
    stopWaiting();
}

std::shared_ptr<SoundChannel> Sound::play(double startTime, int loops, const SoundTransform& transform)
{
    if (!data_ && state_ != State::Loading) return nullptr;
    if (AudioOutput::activeChannels() >= AudioOutput::kMaxChannels) return nullptr;
    auto channel = base::make<SoundChannel>(SoundChannel::Key(), startTime, loops, transform);
    // `waiting_` keeps only a weak reference, so without this hold a waiting channel would die as
    // soon as the caller dropped the result.
    AudioOutput::hold(channel);
    if (data_) {
        channel->begin(SoundChannel::Key(), data_);
    } else {
        waiting_.push_back(channel);
    }
    return channel;
}

} // namespace platform
