#include "platform/files/StorageLock.h"

#include "platform/files/File.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace platform {

namespace {

struct Held {
    int fd = -1;
    std::string folder;
};

Held& held()
{
    static Held h;
    return h;
}

} // namespace

bool StorageLock::acquire()
{
    const std::string folder = File::applicationStorageDirectory().nativePath();
    Held& h = held();
    if (h.fd >= 0 && h.folder == folder) return true;
    release();
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return true; // nothing to lock: the writes will tell what is wrong
    int taken;
    do {
        taken = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (taken != 0 && errno == EINTR);
    if (taken == 0) {
        h.fd = fd;
        h.folder = folder;
        return true;
    }
    const int why = errno;
    ::close(fd);
    return why != EWOULDBLOCK; // held by another; any other answer: the file system keeps no locks
}

void StorageLock::release()
{
    Held& h = held();
    if (h.fd >= 0) ::close(h.fd);
    h.fd = -1;
    h.folder.clear();
}

} // namespace platform
