/*
 * Turns a File into an open descriptor and gives DataStream the raw byte reads and writes it
 * builds on. The position and length live in the object, not in the kernel's file offset: reads
 * and non-append writes pass an explicit offset, and both fields move only after a whole transfer
 * succeeds. The length is taken at open and afterwards grows only through this stream's own
 * writes.
 */
#include "platform/files/FileStream.h"

#include "base/DataStreamMethods.h"
#include "platform/files/File.h"
#include "platform/files/FileErrors.h"
#include "platform/files/FileMode.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

namespace platform {

using namespace file_errors;

namespace {

[[noreturn]] void throwEOF()
{
    throw base::EOFError("Error #2030: End of file was encountered.", 2030);
}

// Call straight after the failed system call, since another call in between may change errno.
[[noreturn]] void systemFailure()
{
    fromSystem(std::error_code(errno, std::generic_category()));
}

} // namespace

FileStream::~FileStream()
{
    if (fd_ >= 0) ::close(fd_);
}

void FileStream::open(const File& file, std::string_view fileMode)
{
    Mode mode;
    int flags = O_CLOEXEC;
    if (fileMode == FileMode::READ) {
        mode = Mode::Read;
        flags |= O_RDONLY;
    } else if (fileMode == FileMode::WRITE) {
        mode = Mode::Write;
        flags |= O_WRONLY | O_CREAT | O_TRUNC;
    } else if (fileMode == FileMode::APPEND) {
        mode = Mode::Append;
        flags |= O_WRONLY | O_CREAT | O_APPEND;
    } else if (fileMode == FileMode::UPDATE) {
        mode = Mode::Update;
        flags |= O_RDWR | O_CREAT;
    } else {
        throw base::ArgumentError("Error #2008: Parameter fileMode must be one of the accepted values.", 2008);
    }
    // An unknown mode has thrown by now and leaves the current file open; any failure from here on
    // leaves the stream closed.
    close();

    const bool writing = mode != Mode::Read;
    const std::string path = file.checkedNativePath(writing);
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) notAFile();
    } else if (!writing) {
        doesNotExist();
    } else {
        std::error_code ec;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
        if (ec) fromSystem(ec);
        // A parent made of links could lead out of the root once created; check again.
        (void)file.checkedNativePath(true);
    }

    // Not blocking while opening: a named pipe would wait for a writer before it could be refused.
    int fd;
    do {
        fd = ::open(path.c_str(), flags | O_NONBLOCK, 0644);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) systemFailure();
    // Asks the descriptor, not the path, so the answer concerns the file really opened. It also
    // refreshes the size after O_TRUNC: a 10-byte file opened with "write" starts with length 0.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        notAFile();
    }
    const int fdFlags = ::fcntl(fd, F_GETFL);
    if (fdFlags >= 0) ::fcntl(fd, F_SETFL, fdFlags & ~O_NONBLOCK);
    // The fields are set only once nothing more can throw.
    fd_ = fd;
    mode_ = mode;
    length_ = std::uint64_t(st.st_size);
    position_ = mode == Mode::Append ? length_ : 0;
}

void FileStream::close()
{
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    position_ = 0;
    length_ = 0;
}

// A position past the end is accepted; a later "update" write there extends the file.
void FileStream::setPosition(std::uint64_t position)
{
    if (fd_ < 0) notOpen();
    position_ = position;
}

std::uint64_t FileStream::bytesAvailable() const
{
    if (fd_ < 0) notOpen();
    if (mode_ != Mode::Read && mode_ != Mode::Update) return 0;
    // The comparison keeps the unsigned subtraction from wrapping: position 12 in a 10-byte file
    // gives 0.
    return position_ < length_ ? length_ - position_ : 0;
}

void FileStream::checkReadable() const
{
    if (fd_ < 0) notOpen();
    if (mode_ != Mode::Read && mode_ != Mode::Update) wrongSequence();
}

void FileStream::checkWritable() const
{
    if (fd_ < 0) notOpen();
    if (mode_ == Mode::Read) wrongSequence();
}

void FileStream::takeBytes(void* out, std::size_t n)
{
    checkReadable();
    if (n > bytesAvailable()) throwEOF();
    auto* p = static_cast<char*>(out);
    std::size_t done = 0;
    // One call may return fewer bytes than asked. With position 4 and n 8, a first read of 5
    // leaves 3 to fetch at offset 9.
    while (done < n) {
        const ssize_t r = ::pread(fd_, p + done, n - done, off_t(position_ + done));
        if (r < 0) {
            if (errno == EINTR) continue;
            systemFailure();
        }
        if (r == 0) throwEOF(); // the file shrank under us
        done += std::size_t(r);
    }
    position_ += n;
}

void FileStream::putBytes(const void* bytes, std::size_t size)
{
    const auto* p = static_cast<const char*>(bytes);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t w = mode_ == Mode::Append ? ::write(fd_, p + done, size - done)
                                                : ::pwrite(fd_, p + done, size - done, off_t(position_ + done));
        if (w < 0) {
            if (errno == EINTR) continue;
            systemFailure();
        }
        done += std::size_t(w);
    }
    position_ += size;
    // Overwriting inside the file keeps its length: 4 bytes at 2 of 10 leave 10, while 4 bytes at
    // 8 make it 12.
    length_ = std::max(length_, position_);
}

} // namespace platform

// Placed outside platform because an explicit instantiation must stand in a namespace enclosing
// its template.
template class base::DataStream<platform::FileStream>;
