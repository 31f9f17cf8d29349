#pragma once
// The one asynchronous file operation: copying a file or a folder to application storage without
// holding up the loop.
//
//   auto copy = base::make<platform::FileCopy>();
//   copy->addEventListener("complete", ...);
//   copy->addEventListener("ioError", ...);
//   copy->copyToAsync(File::applicationDirectory().resolvePath("quillframe.zip"),
//                     File::applicationStorageDirectory().resolvePath("quillframe.zip"), false);
//
// The copy itself is File::copyTo (same roots, same rules, same atomic replacement) run on a
// helper thread; "complete" or "ioError" (with the runtime's error text and id, and the system's
// error number: ErrorEvent::systemError) is dispatched from the loop. A destination under the
// application directory, or a path a link leads outside its root, is refused at once by a throw,
// as File::copyTo would. The loop holds the copy while it
// runs, so nobody needs to keep it. One copy at a time per object: starting another while one
// runs throws IllegalOperationError.
#include "platform/EventDispatcher.h"

#include <cstddef>
#include <memory>

namespace platform {

class File;

class FileCopy : public EventDispatcher {
public:
    FileCopy();
    ~FileCopy() override;

    void copyToAsync(const File& source, const File& destination, bool overwrite = false);
    bool running() const;
    // Copies under way in the process (started and not yet reported).
    static std::size_t active();

private:
    struct Job;
    void finished();

    std::shared_ptr<Job> job_;
};

} // namespace platform
