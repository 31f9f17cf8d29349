#pragma once
// The reading and writing surface that the byte array, the file stream and the socket share: typed
// numbers, texts and bytes at the stream's position, in its byte order (`endian`, big-endian
// unless set otherwise).
//
// A read that needs more bytes than are available throws EOFError ("Error #2030") and leaves the
// position where it was; `readUTF` also puts back its length when the text is cut short. Texts
// are UTF-8 std::string: reading bytes that are not valid UTF-8 gives U+FFFD in their place.
// Unknown character-set names are refused with ArgumentError before anything is read or written.
//
// Each stream supplies, to this template only (as a friend):
// - `checkReadable()` and `checkWritable()`: the stream's own refusal of a read or a write, made
//   once per call before anything moves;
// - `takeBytes(out, n)`: exactly n bytes from the position into `out` (which may lie in the
//   stream's own bytes), advancing; EOFError without moving when fewer are available;
// - `putBytes(bytes, n)`: n bytes at the position (which may come from the stream's own bytes),
//   advancing;
// - `readMark()` and `rewindTo(mark)`: the read position, and a return to it;
// - `afterRead()`: what a stream does once a read is done;
// - `littleEndian_`: the byte order, false (big-endian) at first;
// and a public `bytesAvailable()`.
//
// The methods are defined in base/DataStreamMethods.h, which each stream's source includes to
// instantiate them for itself.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace base {

class ByteArray;

template <class Stream>
class DataStream {
public:
    // "bigEndian" or "littleEndian"; anything else is refused with ArgumentError #2008.
    std::string_view endian() const;
    void setEndian(std::string_view endian);
    bool isLittleEndian() const { return self().littleEndian_; }

    bool readBoolean();
    std::int32_t readByte();
    std::uint32_t readUnsignedByte();
    std::int32_t readShort();
    std::uint32_t readUnsignedShort();
    std::int32_t readInt();
    std::uint32_t readUnsignedInt();
    double readFloat();
    double readDouble();
    // A 16-bit length in the stream's byte order, then that many bytes of UTF-8.
    std::string readUTF();
    // `length` bytes of UTF-8; a leading byte-order mark is skipped and the text ends at a NUL
    // byte, but the position moves past all `length` bytes.
    std::string readUTFBytes(std::uint32_t length);
    // `length` bytes in the named character set (see TextEncoding).
    std::string readMultiByte(std::uint32_t length, std::string_view charSet);
    // Copies `length` bytes (0: all that are available) into `dest` at `offset`, growing `dest`
    // as needed; `dest`'s position is not changed. An end past 2^32 - 1 is RangeError #2006.
    void readBytes(ByteArray& dest, std::uint32_t offset = 0, std::uint32_t length = 0);

    void writeBoolean(bool value);
    // The low 8, 16 or 32 bits of the value.
    void writeByte(std::int32_t value);
    void writeShort(std::int32_t value);
    void writeInt(std::int32_t value);
    void writeUnsignedInt(std::uint32_t value);
    void writeFloat(double value);
    void writeDouble(double value);
    // A 16-bit length and the UTF-8 bytes; more than 65535 bytes is refused with RangeError #2006.
    void writeUTF(std::string_view text);
    void writeUTFBytes(std::string_view text);
    void writeMultiByte(std::string_view text, std::string_view charSet);
    // Writes `length` bytes of `src` from `offset` (0: everything from the offset on). An offset
    // or length beyond `src`'s end is cut back to its end. `src` may be this stream.
    void writeBytes(const ByteArray& src, std::uint32_t offset = 0, std::uint32_t length = 0);
    void writeBytes(const void* bytes, std::size_t size);

protected:
    DataStream() = default;

private:
    Stream& self() { return static_cast<Stream&>(*this); }
    const Stream& self() const { return static_cast<const Stream&>(*this); }
    template <class U>
    U readNumber();
    template <class U>
    void writeNumber(U value);
    // `n` bytes at the position as they are.
    std::string takeText(std::uint32_t n);
};

} // namespace base
