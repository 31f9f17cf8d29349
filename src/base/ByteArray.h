#pragma once
// The runtime's byte array: a growable buffer of bytes with a read/write position and a byte order.
//
// Reads start at `position` and advance it; a read that needs more bytes than are available throws
// EOFError ("Error #2030") and leaves the position where it was. Writes at `position` overwrite
// and extend the buffer (a position past the end first fills the gap with zeros). Multi-byte
// numbers use `endian`, big-endian unless set otherwise. Texts are UTF-8 std::string: reading
// bytes that are not valid UTF-8 gives U+FFFD in their place.
//
// Sizes are bounded: the array never grows past `maxLength()` (base::Error #1000 instead), and
// `uncompress` refuses data that would inflate past `uncompressLimit()`, so neither a bad length
// field nor a compressed bomb can exhaust memory. Both limits are process-wide settings.
//
// Shared by reference like every runtime object (hold it in a shared_ptr); copying one copies the
// bytes, the position and the byte order.
#include "base/Object.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace base {

class Value;

class ByteArray : public Object {
public:
    static constexpr std::size_t kDefaultMaxLength = std::size_t(1) << 30;       // 1 GiB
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
    // "bigEndian" or "littleEndian"; anything else is refused with ArgumentError.
    std::string_view endian() const;
    void setEndian(std::string_view endian);
    bool isLittleEndian() const { return littleEndian_; }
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

    bool readBoolean();
    std::int32_t readByte();
    std::uint32_t readUnsignedByte();
    std::int32_t readShort();
    std::uint32_t readUnsignedShort();
    std::int32_t readInt();
    std::uint32_t readUnsignedInt();
    double readFloat();
    double readDouble();
    // A 16-bit length in the array's byte order, then that many bytes of UTF-8.
    std::string readUTF();
    // `length` bytes of UTF-8; a leading byte-order mark is skipped and the text ends at a NUL
    // byte, but the position moves past all `length` bytes.
    std::string readUTFBytes(std::uint32_t length);
    // `length` bytes in the named character set (see TextEncoding); unknown names are refused
    // with ArgumentError before anything is read.
    std::string readMultiByte(std::uint32_t length, std::string_view charSet);
    // Copies `length` bytes (0: all that are available) into `dest` at `offset`, growing `dest`
    // as needed; `dest`'s position is not changed. `dest` may be this array.
    void readBytes(ByteArray& dest, std::uint32_t offset = 0, std::uint32_t length = 0);
    // Copies `size` bytes at the position into `out`.
    void readBytes(void* out, std::size_t size);

    void writeBoolean(bool value);
    // The low 8, 16 or 32 bits of the value.
    void writeByte(std::int32_t value);
    void writeShort(std::int32_t value);
    void writeInt(std::int32_t value);
    void writeUnsignedInt(std::uint32_t value);
    void writeFloat(double value);
    void writeDouble(double value);
    // A 16-bit length and the UTF-8 bytes; more than 65535 bytes is refused with RangeError.
    void writeUTF(std::string_view text);
    void writeUTFBytes(std::string_view text);
    void writeMultiByte(std::string_view text, std::string_view charSet);
    // Writes `length` bytes of `src` from `offset` (0: everything from the offset on). An offset
    // or length beyond `src`'s end is cut back to its end. `src` may be this array.
    void writeBytes(const ByteArray& src, std::uint32_t offset = 0, std::uint32_t length = 0);
    void writeBytes(const void* bytes, std::size_t size);

    // Compresses the whole array with "zlib" (zlib format) or "deflate" (raw DEFLATE); the
    // position ends at the new end. An empty array stays empty.
    void compress(std::string_view algorithm = "zlib");
    // Inflates the whole array; the position ends at 0. Data that is not a complete stream of the
    // algorithm, or that would inflate past `uncompressLimit()`, throws IOError ("Error #2058")
    // and leaves the array as it was.
    void uncompress(std::string_view algorithm = "zlib");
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
