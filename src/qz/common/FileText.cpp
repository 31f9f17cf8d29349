#include "qz/common/FileText.h"

#include "base/Error.h"
#include "platform/files/File.h"
#include "platform/files/FileMode.h"
#include "platform/files/FileStream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <system_error>

namespace qz::common {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void ioFailed()
{
    throw base::IOError("Error #2038: File I/O Error.", 2038);
}

bool writeAll(int fd, std::string_view bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) return false;
        done += std::size_t(n);
    }
    return true;
}

} // namespace

std::string FileText::read(const platform::File& file, std::size_t maxBytes)
{
    platform::FileStream in;
    in.open(file, platform::FileMode::READ);
    const std::uint64_t size = in.bytesAvailable();
    if (size > maxBytes || size > 0xFFFFFFFFu) {
        throw base::IOError("Error #2038: File I/O Error: " + file.relativePath() + " is larger than " +
                                std::to_string(maxBytes) + " bytes",
                            2038);
    }
    std::string text = in.readUTFBytes(static_cast<std::uint32_t>(size));
    in.close();
    return text;
}

void FileText::writeAtomically(const platform::File& file, std::string_view bytes, bool ownerOnly)
{
    const fs::path target = file.checkedNativePath(true);
    static std::atomic<unsigned> serial{0};
    const fs::path temp = target.parent_path() / ("." + target.filename().string() + ".writing-" +
                                                  std::to_string(::getpid()) + "-" + std::to_string(++serial));
    std::error_code ec;
    fs::create_directories(target.parent_path(), ec);
    if (ec) ioFailed();

    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, ownerOnly ? 0600 : 0644);
    if (fd < 0) ioFailed();
    bool ok = writeAll(fd, bytes);
    ok = ok && (!ownerOnly || ::fchmod(fd, 0600) == 0);
    ok = ok && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok) {
        fs::rename(temp, target, ec);
        ok = !ec;
    }
    if (!ok) {
        fs::remove(temp, ec);
        ioFailed();
    }
    // Make the rename itself durable; a folder that cannot be synced still holds the new file.
    const int dir = ::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

} // namespace qz::common
