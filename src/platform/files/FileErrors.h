#pragma once
// The file system's errors, with the runtime's messages and ids. Internal to platform/files.
#include "base/Error.h"

#include <cerrno>
#include <system_error>

namespace platform::file_errors {

[[noreturn]] inline void accessDenied()
{
    throw base::IllegalOperationError("Error #3001: File or directory access denied.", 3001);
}
[[noreturn]] inline void escapesRoot()
{
    throw base::SecurityError("Error #3001: File or directory access denied.", 3001);
}
[[noreturn]] inline void alreadyExists()
{
    throw base::IOError("Error #3002: File or directory exists.", 3002);
}
[[noreturn]] inline void doesNotExist()
{
    throw base::IOError("Error #3003: File or directory does not exist.", 3003);
}
[[noreturn]] inline void notAFile()
{
    throw base::IOError("Error #3006: Not a file.", 3006);
}
[[noreturn]] inline void notADirectory()
{
    throw base::IOError("Error #3007: Not a directory.", 3007);
}
[[noreturn]] inline void cannotDelete()
{
    throw base::IOError("Error #3012: Cannot delete file or directory.", 3012);
}
[[noreturn]] inline void overwritesContaining()
{
    throw base::IOError("Error #3014: Cannot copy or move a file or directory to overwrite a containing directory.",
                        3014);
}
[[noreturn]] inline void ioFailed()
{
    throw base::IOError("Error #2038: File I/O Error.", 2038);
}
[[noreturn]] inline void notOpen()
{
    throw base::IOError("Error #2029: This URLStream object does not have a stream opened.", 2029);
}
[[noreturn]] inline void wrongSequence()
{
    throw base::IllegalOperationError(
        "Error #2037: Functions called in incorrect sequence, or earlier call was unsuccessful.", 2037);
}

// An error the operating system reported, as the runtime's kind of it, with the system's error
// number (base::Error::systemError); where the runtime's text does not say it, the system's reason
// follows ("Error #2038: File I/O Error: No space left on device.").
[[noreturn]] inline void fromSystem(const std::error_code& ec)
{
    const int code = ec.value();
    switch (code) {
    case ENOENT: throw base::IOError("Error #3003: File or directory does not exist.", 3003, code);
    case EEXIST: throw base::IOError("Error #3002: File or directory exists.", 3002, code);
    case ENOTEMPTY: throw base::IOError("Error #3012: Cannot delete file or directory.", 3012, code);
    case ENOTDIR: throw base::IOError("Error #3007: Not a directory.", 3007, code);
    case EISDIR: throw base::IOError("Error #3006: Not a file.", 3006, code);
    case EACCES:
    case EPERM:
    case EROFS: throw base::IOError("Error #3001: File or directory access denied: " + ec.message() + ".", 3001, code);
    default: throw base::IOError("Error #2038: File I/O Error: " + ec.message() + ".", 2038, code);
    }
}

} // namespace platform::file_errors
