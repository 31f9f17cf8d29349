/*
 * Turns a blocking file read into a callback on a later loop turn. Each load stamps its queued
 * task with the current generation number; load and close both raise that number, so a task with a
 * stale stamp returns without reading or calling done. For a task that still counts, readWhole
 * turns a read error into null.
 */
#include "qz/common/image/ResFileLoader.h"

#include "base/ByteArray.h"
#include "base/Error.h"
#include "platform/Loop.h"
#include "platform/TimerQueue.h"
#include "platform/files/File.h"
#include "platform/files/FileStream.h"
#include "qz/common/Debug.h"

namespace qz::common::image {

namespace {

std::shared_ptr<base::ByteArray> readWhole(const platform::File& file)
{
    try {
        if (!file.exists() || file.isDirectory()) return nullptr;
        platform::FileStream stream;
        stream.open(file, "read");
        if (stream.bytesAvailable() > ResFileLoader::kMaxBytes) {
            Debug::qzTrace("picture file too large: " + file.nativePath());
            return nullptr;
        }
        auto bytes = std::make_shared<base::ByteArray>();
        // An empty file skips the read and gives an empty array, not null, so done can tell it
        // from a failure.
        if (stream.bytesAvailable() > 0) stream.readBytes(*bytes);
        bytes->setPosition(0);
        return bytes;
    } catch (const base::Error& e) {
        Debug::qzTrace("picture file unreadable: " + file.nativePath() + ": " + e.message());
        return nullptr;
    }
}

} // namespace

void ResFileLoader::load(const platform::File& file, Done done)
{
    close();
    pending_ = true;
    const std::uint64_t generation = generation_;
    base::Callback<void()> run(this, [this, generation, file, done = std::move(done)] {
        if (generation != generation_) return;
        // Cleared before done runs, so done may start another load on this loader without its
        // pending mark being wiped afterwards.
        pending_ = false;
        done(readWhole(file));
    });
    // The timer holds the loader until it has run.
    platform::Loop::instance().timers()->add(
        0, false, platform::TimerQueue::Task{run.target(), [run] { run(); }, sharedAs<ResFileLoader>()});
}

void ResFileLoader::close()
{
    ++generation_;
    pending_ = false;
}

} // namespace qz::common::image
