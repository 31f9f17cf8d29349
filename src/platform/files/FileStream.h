#pragma once
// A synchronous stream over one file, opened in a FileMode.
//
// Like the byte array, it reads and writes at `position` with the byte order `endian`, and a
// read that needs more bytes than the file has left throws EOFError ("Error #2030") and leaves
// the position where it was. Opening a missing file for reading throws IOError #3003; opening
// anything under the application directory for writing throws IllegalOperationError. Reading a
// stream opened for writing only (or the reverse) throws IllegalOperationError; using a closed
// stream throws IOError #2029. Writing creates missing parent folders. The file is closed by
// `close`, by opening another, and when the stream is destroyed.
#include "base/Object.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace base {
class ByteArray;
}

namespace platform {

class File;

class FileStream : public base::Object {
public:
    FileStream() = default;
    FileStream(const FileStream&) = delete;
    FileStream& operator=(const FileStream&) = delete;
    ~FileStream() override;

    // `fileMode` is one of FileMode's names; others are refused with ArgumentError.
    void open(const File& file, std::string_view fileMode);
    void close();
    bool isOpen() const { return fd_ >= 0; }

    std::uint64_t position() const { return position_; }
    void setPosition(std::uint64_t position);
    // Bytes from the position to the end of the file (0 for a stream that cannot read).
    std::uint64_t bytesAvailable() const;
    std::string_view endian() const;
    void setEndian(std::string_view endian);

    bool readBoolean();
    std::int32_t readByte();
    std::uint32_t readUnsignedByte();
    std::int32_t readShort();
    std::uint32_t readUnsignedShort();
    std::int32_t readInt();
    std::uint32_t readUnsignedInt();
    double readFloat();
    double readDouble();
    std::string readUTF();
    std::string readUTFBytes(std::uint32_t length);
    std::string readMultiByte(std::uint32_t length, std::string_view charSet);
    // `length` bytes (0: all that are available) into `dest` at `offset`; `dest`'s position is
    // not changed.
    void readBytes(base::ByteArray& dest, std::uint32_t offset = 0, std::uint32_t length = 0);

    void writeBoolean(bool value);
    void writeByte(std::int32_t value);
    void writeShort(std::int32_t value);
    void writeInt(std::int32_t value);
    void writeUnsignedInt(std::uint32_t value);
    void writeFloat(double value);
    void writeDouble(double value);
    void writeUTF(std::string_view text);
    void writeUTFBytes(std::string_view text);
    void writeMultiByte(std::string_view text, std::string_view charSet);
    // `length` bytes of `src` from `offset` (0: everything from the offset on), cut back to
    // `src`'s end.
    void writeBytes(const base::ByteArray& src, std::uint32_t offset = 0, std::uint32_t length = 0);
    void writeBytes(const void* bytes, std::size_t size);

private:
    enum class Mode { Read, Write, Append, Update };

    void checkReadable() const;
    void checkWritable() const;
    // Reads exactly `n` bytes at the position into `out`, or throws EOFError without moving.
    void readExact(void* out, std::size_t n);
    // A 1-, 2-, 4- or 8-byte unsigned number in the stream's byte order.
    std::uint64_t readUnsigned(unsigned size);

    int fd_ = -1;
    Mode mode_ = Mode::Read;
    std::uint64_t position_ = 0;
    std::uint64_t length_ = 0;
    bool littleEndian_ = false;
};

} // namespace platform
