#pragma once
// Reads a whole file that may hold at most so many bytes: a settings file, a fixture, a tool's
// input. The file is read until its end rather than measured first, so a character device or a
// pipe, whose length cannot be asked, stops at the cap like a regular file. (A named pipe is read
// as any program reads one: from when a writer opens it until the writer closes it.) A reader that
// must not wait on a writer asks for a regular file only: the file is then opened without blocking
// and anything else is refused before a byte is read.
#include <cstddef>
#include <string>

namespace base {

class CappedFile {
public:
    CappedFile() = delete;

    // The bytes of the file at `path`. IOError #3003 when it does not exist or cannot be opened;
    // #2038 when it is a folder, a read fails, or it holds more than `maxBytes` (which the message
    // names), or, with `regularOnly`, when it is anything but a regular file (a pipe, a device).
    static std::string read(const std::string& path, std::size_t maxBytes, bool regularOnly = false);
};

} // namespace base
