#include "platform/files/FileStream.h"

#include "base/ByteArray.h"
#include "base/ByteOrder.h"
#include "base/Endian.h"
#include "base/TextEncoding.h"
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
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        notAFile();
    }
    const int fdFlags = ::fcntl(fd, F_GETFL);
    if (fdFlags >= 0) ::fcntl(fd, F_SETFL, fdFlags & ~O_NONBLOCK);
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

void FileStream::setPosition(std::uint64_t position)
{
    if (fd_ < 0) notOpen();
    position_ = position;
}

std::uint64_t FileStream::bytesAvailable() const
{
    if (fd_ < 0) notOpen();
    if (mode_ != Mode::Read && mode_ != Mode::Update) return 0;
    return position_ < length_ ? length_ - position_ : 0;
}

std::string_view FileStream::endian() const
{
    return littleEndian_ ? base::Endian::littleEndian : base::Endian::bigEndian;
}

void FileStream::setEndian(std::string_view endian)
{
    if (endian == base::Endian::bigEndian) littleEndian_ = false;
    else if (endian == base::Endian::littleEndian) littleEndian_ = true;
    else throw base::ArgumentError("Error #2008: Parameter endian must be one of the accepted values.", 2008);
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

void FileStream::readExact(void* out, std::size_t n)
{
    checkReadable();
    if (n > bytesAvailable()) throwEOF();
    auto* p = static_cast<char*>(out);
    std::size_t done = 0;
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

// Reading -----------------------------------------------------------------------------------------

std::uint64_t FileStream::readUnsigned(unsigned size)
{
    std::uint8_t b[8];
    readExact(b, size);
    switch (size) {
    case 1: return b[0];
    case 2: return base::byteorder::load<std::uint16_t>(b, littleEndian_);
    case 4: return base::byteorder::load<std::uint32_t>(b, littleEndian_);
    default: return base::byteorder::load<std::uint64_t>(b, littleEndian_);
    }
}

bool FileStream::readBoolean() { return readUnsigned(1) != 0; }
std::int32_t FileStream::readByte() { return static_cast<std::int8_t>(readUnsigned(1)); }
std::uint32_t FileStream::readUnsignedByte() { return std::uint32_t(readUnsigned(1)); }
std::int32_t FileStream::readShort() { return static_cast<std::int16_t>(readUnsigned(2)); }
std::uint32_t FileStream::readUnsignedShort() { return std::uint32_t(readUnsigned(2)); }
std::int32_t FileStream::readInt() { return static_cast<std::int32_t>(readUnsigned(4)); }
std::uint32_t FileStream::readUnsignedInt() { return std::uint32_t(readUnsigned(4)); }
double FileStream::readFloat() { return std::bit_cast<float>(std::uint32_t(readUnsigned(4))); }
double FileStream::readDouble() { return std::bit_cast<double>(readUnsigned(8)); }

std::string FileStream::readUTF()
{
    checkReadable();
    const std::uint64_t start = position_;
    const std::uint32_t n = readUnsignedShort();
    if (n > bytesAvailable()) {
        position_ = start;
        throwEOF();
    }
    return readUTFBytes(n);
}

std::string FileStream::readUTFBytes(std::uint32_t length)
{
    std::string bytes;
    checkReadable();
    if (length > bytesAvailable()) throwEOF();
    bytes.resize(length);
    readExact(bytes.data(), length);
    return base::TextEncoding::decodeUtf8(bytes);
}

std::string FileStream::readMultiByte(std::uint32_t length, std::string_view charSet)
{
    const base::TextCodec& codec = base::TextEncoding::find(charSet);
    checkReadable();
    if (length > bytesAvailable()) throwEOF();
    std::string bytes(length, '\0');
    readExact(bytes.data(), length);
    return codec.decode(bytes);
}

void FileStream::readBytes(base::ByteArray& dest, std::uint32_t offset, std::uint32_t length)
{
    checkReadable();
    const std::uint64_t available = bytesAvailable();
    if (length == 0) length = std::uint32_t(std::min<std::uint64_t>(available, 0xFFFFFFFFu));
    if (length > available) throwEOF();
    if (std::uint64_t(offset) + length > 0xFFFFFFFFu)
        throw base::RangeError("Error #2006: The supplied index is out of bounds.", 2006);
    if (length == 0) return;
    const std::uint32_t end = offset + length;
    const std::uint32_t oldLength = dest.length();
    if (end > oldLength) dest.setLength(end); // bounded by the byte array's maximum
    try {
        readExact(dest.data() + offset, length);
    } catch (...) {
        if (end > oldLength) dest.setLength(oldLength);
        throw;
    }
}

// Writing -----------------------------------------------------------------------------------------

void FileStream::writeBytes(const void* bytes, std::size_t size)
{
    checkWritable();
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
    length_ = std::max(length_, position_);
}

namespace {
template <class U>
void writeNumber(FileStream& s, U v, bool le)
{
    std::uint8_t b[sizeof(U)];
    base::byteorder::store(b, v, le);
    s.writeBytes(b, sizeof b);
}
} // namespace

void FileStream::writeBoolean(bool value) { writeNumber<std::uint8_t>(*this, value ? 1 : 0, littleEndian_); }
void FileStream::writeByte(std::int32_t value) { writeNumber(*this, static_cast<std::uint8_t>(value), littleEndian_); }
void FileStream::writeShort(std::int32_t value) { writeNumber(*this, static_cast<std::uint16_t>(value), littleEndian_); }
void FileStream::writeInt(std::int32_t value) { writeNumber(*this, static_cast<std::uint32_t>(value), littleEndian_); }
void FileStream::writeUnsignedInt(std::uint32_t value) { writeNumber(*this, value, littleEndian_); }
void FileStream::writeFloat(double value)
{
    writeNumber(*this, std::bit_cast<std::uint32_t>(static_cast<float>(value)), littleEndian_);
}
void FileStream::writeDouble(double value) { writeNumber(*this, std::bit_cast<std::uint64_t>(value), littleEndian_); }

void FileStream::writeUTF(std::string_view text)
{
    checkWritable();
    if (text.size() > 0xFFFF) throw base::RangeError("Error #2006: The supplied index is out of bounds.", 2006);
    std::string buf(2 + text.size(), '\0');
    base::byteorder::store(reinterpret_cast<std::uint8_t*>(buf.data()), static_cast<std::uint16_t>(text.size()),
                           littleEndian_);
    std::copy(text.begin(), text.end(), buf.begin() + 2);
    writeBytes(buf.data(), buf.size());
}

void FileStream::writeUTFBytes(std::string_view text) { writeBytes(text.data(), text.size()); }

void FileStream::writeMultiByte(std::string_view text, std::string_view charSet)
{
    const std::string bytes = base::TextEncoding::encode(charSet, text);
    writeBytes(bytes.data(), bytes.size());
}

void FileStream::writeBytes(const base::ByteArray& src, std::uint32_t offset, std::uint32_t length)
{
    const std::uint32_t total = src.length();
    offset = std::min(offset, total);
    if (length == 0 || length > total - offset) length = total - offset;
    checkWritable();
    writeBytes(src.data() + offset, length);
}

} // namespace platform
