#include "platform/files/FileCopy.h"

#include "base/Error.h"
#include "platform/Event.h"
#include "platform/IOErrorEvent.h"
#include "platform/Loop.h"
#include "platform/TimerQueue.h"
#include "platform/files/File.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace platform {

// One copy under way. The helper thread touches only this; it signals the end on `wakeFd`.
namespace {
std::atomic<std::size_t> gActive{0};
} // namespace

struct FileCopy::Job {
    Job() { ++gActive; }
    std::thread thread;
    int wakeFd = -1;
    std::mutex mutex;
    std::optional<base::Error> error; // set when the copy failed
    bool failedUnknown = false;
    Loop::SourceId source = 0;
    std::weak_ptr<TimerQueue> loopAlive;
    Loop* loop = nullptr;

    ~Job()
    {
        if (thread.joinable()) thread.join();
        if (source && !loopAlive.expired()) loop->removeSource(source);
        if (wakeFd >= 0) ::close(wakeFd);
        --gActive;
    }
};

std::size_t FileCopy::active()
{
    return gActive;
}

FileCopy::FileCopy() = default;
FileCopy::~FileCopy() = default;

bool FileCopy::running() const
{
    return job_ != nullptr;
}

void FileCopy::copyToAsync(const File& source, const File& destination, bool overwrite)
{
    if (job_)
        throw base::IllegalOperationError(
            "Error #2037: Functions called in incorrect sequence, or earlier call was unsuccessful.", 2037);
    // What File::copyTo would refuse before touching anything is refused here, at once.
    source.checkedNativePath(false);
    destination.checkedNativePath(true);

    auto job = std::make_shared<Job>();
    job->wakeFd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (job->wakeFd < 0) throw base::IOError("Error #2038: File I/O Error.", 2038);
    Loop& loop = Loop::instance();
    job->loop = &loop;
    job->loopAlive = loop.timers();
    // The loop's source holds this object until the copy has been reported.
    std::shared_ptr<FileCopy> self = sharedAs<FileCopy>();
    FileCopy* raw = this;
    job->source = loop.addSource(job->wakeFd, Loop::Readable, Loop::FdCallback([self, raw] { raw->finished(); }));
    job_ = job;
    Job* j = job.get();
    j->thread = std::thread([j, source, destination, overwrite] {
        try {
            source.copyTo(destination, overwrite);
        } catch (const base::Error& e) {
            std::lock_guard lock(j->mutex);
            j->error = e;
        } catch (...) {
            std::lock_guard lock(j->mutex);
            j->failedUnknown = true;
        }
        const std::uint64_t one = 1;
        [[maybe_unused]] ssize_t n = ::write(j->wakeFd, &one, sizeof one);
    });
}

void FileCopy::finished()
{
    std::shared_ptr<Job> job = std::move(job_);
    if (!job) return;
    job->thread.join();
    // Dropping the source releases the hold the loop had on this object; the caller of this
    // callback holds it until the events are out.
    job->loop->removeSource(job->source);
    job->source = 0;
    std::optional<base::Error> error;
    bool unknown;
    {
        std::lock_guard lock(job->mutex);
        error = job->error;
        unknown = job->failedUnknown;
    }
    job.reset();
    if (error || unknown) {
        IOErrorEvent e(IOErrorEvent::IO_ERROR, false, false, error ? error->message() : "Error #2038: File I/O Error.",
                       error ? error->errorID() : 2038);
        if (error) e.setSystemError(error->systemError());
        dispatchEvent(e);
        return;
    }
    Event e(Event::COMPLETE);
    dispatchEvent(e);
}

} // namespace platform
