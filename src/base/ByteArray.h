#pragma once
// The runtime's byte array: a growable buffer of bytes with a read/write position and a byte order.
//
// Reads and writes (DataStream: typed numbers, texts and bytes in the array's byte order) start at
// `position` and advance it; a read that needs more bytes than are available throws EOFError
// ("Error #2030") and leaves the position where it was. Writes at `position` overwrite and extend
// the buffer (a position past the end first fills the gap with zeros).
//
// Sizes are bounded: the array never grows past `maxLength()` (base::Error #1000 instead), and
// `uncompress` refuses data that would inflate past `uncompressLimit()`, so neither a bad length
// field nor a compressed bomb can exhaust memory. Both limits are process-wide settings.
//
// Shared by reference like every runtime object (hold it in a shared_ptr); copying one copies the
// bytes, the position and the byte order.
#include "base/DataStream.h"
#include "base/Object.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace base {

class Value;

class ByteArray : public Object, public DataStream<ByteArray> {
public:
    static constexpr std::size_t kDefaultMaxLength = std::size_t(1) << 30;         // 1 GiB
    static constexpr std::size_t kDefaultUncompressLimit = std::size_t(256) << 20; // 256 MiB

    ByteArray() = default;
    ByteArray(const void* bytes, std::size_t size);
    explicit ByteArray(std::string_view bytes) : ByteArray(bytes.data(), bytes.size()) {}

    std::uint32_t length() const { return static_cast<std::uint32_t>(bytes_.size()); }
    // Grows with zero bytes or truncates; a position beyond the new end moves to the end.
    void setLength(std::uint32_t length);
    std::uint32_t position() const { return position_; }
    void setPosition(std::uint32_t position) { position_ = position; }
    std::uint32_t bytesAvailable() const { return position_ < length() ? length() - position_ : 0; }
    // Empties the array and sets the position to 0.
    void clear();

    // Direct access to the bytes, independent of the position.
    const std::uint8_t* data() const { return bytes_.data(); }
    std::uint8_t* data() { return bytes_.data(); }
    std::size_t size() const { return bytes_.size(); }
    // Checked: an index past the end throws RangeError.
    std::uint8_t& operator[](std::size_t index);
    std::uint8_t operator[](std::size_t index) const;
    std::string_view view() const { return {reinterpret_cast<const char*>(bytes_.data()), bytes_.size()}; }

    using DataStream::readBytes;
    // Copies `size` bytes at the position into `out`.
    void readBytes(void* out, std::size_t size);

    // Compresses the whole array with "zlib" (zlib format) or "deflate" (raw DEFLATE); the
    // position ends at the new end. An empty array stays empty.
    void compress(std::string_view algorithm = "zlib");
    // Inflates the whole array; the position ends at 0. Data that is not a complete stream of the
    // algorithm, or that would inflate past `uncompressLimit()`, throws IOError ("Error #2058")
    // and leaves the array as it was.
    void uncompress(std::string_view algorithm = "zlib");
    // Inflates like `uncompress` into at most `limit` bytes (and never past `uncompressLimit()`),
    // for data whose unpacked size has a budget of its own. Data that is not a complete stream
    // gives false; data that would inflate past the limit throws RangeError naming the limit.
    // Either way the array is left as it was.
    bool uncompressWithin(std::size_t limit, std::string_view algorithm = "zlib");
    void deflate() { compress("deflate"); }
    void inflate() { uncompress("deflate"); }

    // Object serialisation (AMF3). Defined with the object codec, in its own source file.
    Value readObject();
    void writeObject(const Value& value);

    static std::size_t maxLength();
    static void setMaxLength(std::size_t bytes);
    static std::size_t uncompressLimit();
    static void setUncompressLimit(std::size_t bytes);

private:
    // What the reads and writes stand on (see DataStream); any stream's readBytes grows a
    // destination array without moving its position.
    template <class Stream>
    friend class DataStream;
    void checkReadable() const {}
    void checkWritable() const {}
    void afterRead() {}
    std::uint32_t readMark() const { return position_; }
    void rewindTo(std::uint32_t mark) { position_ = mark; }
    void takeBytes(void* out, std::size_t n);
    void putBytes(const void* bytes, std::size_t n);

    // Throws EOFError unless `n` bytes are available; returns a pointer to them and advances.
    const std::uint8_t* take(std::size_t n);
    // Makes room for `n` bytes at the position and returns a pointer to them; advances.
    std::uint8_t* put(std::size_t n);
    void resizeChecked(std::size_t newSize);

    std::vector<std::uint8_t> bytes_;
    std::uint32_t position_ = 0;
    bool littleEndian_ = false;
};

} // namespace base
