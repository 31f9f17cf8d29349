/*
 * Reads a whole file under a size limit, and replaces one through a temporary file that is
 * written, synced, closed and then renamed. The steps of a write share one error number: the first
 * failure is kept, later steps are skipped except the close, and the temporary file is removed
 * before the error is thrown.
 */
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

// A write of `what` that the system refused with `code` (errno), its reason kept.
[[noreturn]] void writeFailed(const std::string& what, int code)
{
    // An error number of 0 would read as success in the message, so it becomes a general I/O
    // error.
    if (code == 0) code = EIO;
    throw base::IOError("Error #2038: File I/O Error: " + what +
                            " cannot be written: " + std::generic_category().message(code) + ".",
                        2038, code);
}

// 0, or the errno of the write that failed.
int writeAll(int fd, std::string_view bytes)
{
    // write() may take fewer bytes than asked: if 4 of 10 go out, the next call starts at byte 4
    // with 6 left.
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (n == 0) return ENOSPC; // nothing more fits
        done += std::size_t(n);
    }
    return 0;
}

} // namespace

std::string FileText::read(const platform::File& file, std::size_t maxBytes)
{
    platform::FileStream in;
    in.open(file, platform::FileMode::READ);
    const std::uint64_t size = in.bytesAvailable();
    // The second limit protects the 32-bit cast below, which would drop the high bits of a larger
    // size.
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
    // The temporary file sits in the target's own folder because a rename cannot cross file
    // systems. Process id and serial keep concurrent writers apart.
    const fs::path temp = target.parent_path() / ("." + target.filename().string() + ".writing-" +
                                                  std::to_string(::getpid()) + "-" + std::to_string(++serial));
    const std::string what = file.relativePath();
    std::error_code ec;
    fs::create_directories(target.parent_path(), ec);
    if (ec) writeFailed(what + "'s folder", ec.value());

    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, ownerOnly ? 0600 : 0644);
    if (fd < 0) writeFailed(what, errno);
    int failed = writeAll(fd, bytes);
    // The mode given to open() is narrowed by the process umask; this sets exactly 0600.
    if (!failed && ownerOnly && ::fchmod(fd, 0600) != 0) failed = errno;
    // Syncing before the rename keeps a crash from leaving the new name on unwritten data.
    if (!failed && ::fsync(fd) != 0) failed = errno;
    if (::close(fd) != 0 && !failed) failed = errno;
    if (!failed) {
        fs::rename(temp, target, ec);
        if (ec) failed = ec.value();
    }
    if (failed) {
        // The reason is already in `failed`, so reusing `ec` loses nothing.
        fs::remove(temp, ec);
        writeFailed(what, failed);
    }
    // Make the rename itself durable; a folder that cannot be synced still holds the new file.
    const int dir = ::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

} // namespace qz::common
