#pragma once
// A synchronous stream over one file, opened in a FileMode.
//
// Like the byte array, it reads and writes (DataStream) at `position` with the byte order
// `endian`, and a read that needs more bytes than the file has left throws EOFError ("Error
// #2030") and leaves the position where it was. Opening a missing file for reading throws IOError #3003; opening
// anything under the application directory for writing throws IllegalOperationError. Reading a
// stream opened for writing only (or the reverse) throws IllegalOperationError; using a closed
// stream throws IOError #2029. Writing creates missing parent folders. The file is closed by
// `close`, by opening another, and when the stream is destroyed.
#include "base/DataStream.h"
#include "base/Object.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace base {
class ByteArray;
}

namespace platform {

class File;

class FileStream : public base::Object, public base::DataStream<FileStream> {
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

private:
    enum class Mode { Read, Write, Append, Update };

    // What the reads and writes stand on (see DataStream).
    friend class base::DataStream<FileStream>;
    void checkReadable() const;
    void checkWritable() const;
    void afterRead() {}
    std::uint64_t readMark() const { return position_; }
    void rewindTo(std::uint64_t mark) { position_ = mark; }
    // Reads exactly `n` bytes at the position into `out`, or throws EOFError without moving.
    void takeBytes(void* out, std::size_t n);
    void putBytes(const void* bytes, std::size_t n);

    int fd_ = -1;
    Mode mode_ = Mode::Read;
    std::uint64_t position_ = 0;
    std::uint64_t length_ = 0;
    bool littleEndian_ = false;
};

} // namespace platform
