#include "base/CappedFile.h"

#include "base/Error.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace base {

namespace {

// Closes the descriptor however the read ends.
struct Descriptor {
    int fd;
    ~Descriptor() { ::close(fd); }
};

[[noreturn]] void ioError(const std::string& detail)
{
    throw IOError("Error #2038: File I/O Error: " + detail, 2038);
}

} // namespace

std::string CappedFile::read(const std::string& path, std::size_t maxBytes, bool regularOnly)
{
    // Opened without blocking, a named pipe with no writer is refused at once rather than waited on.
    const int flags = O_RDONLY | O_CLOEXEC | O_NOCTTY | (regularOnly ? O_NONBLOCK : 0);
    int fd;
    do {
        fd = ::open(path.c_str(), flags);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) throw IOError("Error #3003: File or directory does not exist.", 3003);
    const Descriptor guard{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0) ioError(path + " cannot be read");
    if (S_ISDIR(st.st_mode)) ioError(path + " is a folder");
    if (regularOnly) {
        if (!S_ISREG(st.st_mode)) ioError(path + " is not a regular file");
        if (std::uint64_t(st.st_size) > maxBytes)
            ioError(path + " is larger than " + std::to_string(maxBytes) + " bytes");
        const int fdFlags = ::fcntl(fd, F_GETFL);
        if (fdFlags >= 0) ::fcntl(fd, F_SETFL, fdFlags & ~O_NONBLOCK);
    }

    std::string bytes;
    // One byte past the cap tells that there is more.
    const std::size_t limit = maxBytes + 1 > maxBytes ? maxBytes + 1 : maxBytes;
    std::size_t chunk = 64 * 1024;
    for (;;) {
        const std::size_t room = limit - bytes.size();
        if (room == 0) break;
        const std::size_t want = room < chunk ? room : chunk;
        const std::size_t at = bytes.size();
        bytes.resize(at + want);
        const ssize_t n = ::read(fd, bytes.data() + at, want);
        if (n < 0) {
            bytes.resize(at);
            if (errno == EINTR) continue;
            ioError(path + " cannot be read");
        }
        bytes.resize(at + std::size_t(n));
        if (n == 0) break;
        if (chunk < (std::size_t(1) << 20)) chunk *= 2;
    }
    if (bytes.size() > maxBytes) ioError(path + " is larger than " + std::to_string(maxBytes) + " bytes");
    return bytes;
}

} // namespace base
