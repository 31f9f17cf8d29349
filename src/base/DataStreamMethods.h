#pragma once
// The methods of DataStream (base/DataStream.h), for the sources of the streams, each of which
// includes this and instantiates them for itself:
//
//   template class base::DataStream<platform::FileStream>;
#include "base/ByteArray.h"
#include "base/ByteOrder.h"
#include "base/DataStream.h"
#include "base/Endian.h"
#include "base/Error.h"
#include "base/TextEncoding.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace base {

template <class Stream>
std::string_view DataStream<Stream>::endian() const
{
    return self().littleEndian_ ? Endian::littleEndian : Endian::bigEndian;
}

template <class Stream>
void DataStream<Stream>::setEndian(std::string_view endian)
{
    if (endian == Endian::bigEndian) {
        self().littleEndian_ = false;
    } else if (endian == Endian::littleEndian) {
        self().littleEndian_ = true;
    } else {
        throw ArgumentError("Error #2008: Parameter endian must be one of the accepted values.", 2008);
    }
}

// Reading -----------------------------------------------------------------------------------------

template <class Stream>
template <class U>
U DataStream<Stream>::readNumber()
{
    self().checkReadable();
    std::uint8_t b[sizeof(U)];
    self().takeBytes(b, sizeof b);
    self().afterRead();
    return byteorder::load<U>(b, self().littleEndian_);
}

template <class Stream>
bool DataStream<Stream>::readBoolean()
{
    return readNumber<std::uint8_t>() != 0;
}

template <class Stream>
std::int32_t DataStream<Stream>::readByte()
{
    return static_cast<std::int8_t>(readNumber<std::uint8_t>());
}

template <class Stream>
std::uint32_t DataStream<Stream>::readUnsignedByte()
{
    return readNumber<std::uint8_t>();
}

template <class Stream>
std::int32_t DataStream<Stream>::readShort()
{
    return static_cast<std::int16_t>(readNumber<std::uint16_t>());
}

template <class Stream>
std::uint32_t DataStream<Stream>::readUnsignedShort()
{
    return readNumber<std::uint16_t>();
}

template <class Stream>
std::int32_t DataStream<Stream>::readInt()
{
    return static_cast<std::int32_t>(readNumber<std::uint32_t>());
}

template <class Stream>
std::uint32_t DataStream<Stream>::readUnsignedInt()
{
    return readNumber<std::uint32_t>();
}

template <class Stream>
double DataStream<Stream>::readFloat()
{
    return std::bit_cast<float>(readNumber<std::uint32_t>());
}

template <class Stream>
double DataStream<Stream>::readDouble()
{
    return std::bit_cast<double>(readNumber<std::uint64_t>());
}

template <class Stream>
std::string DataStream<Stream>::takeText(std::uint32_t n)
{
    // Checked before the text is made, so that a bad length allocates nothing.
    if (n > self().bytesAvailable()) throw EOFError("Error #2030: End of file was encountered.", 2030);
    std::string bytes(n, '\0');
    self().takeBytes(bytes.data(), n);
    return bytes;
}

template <class Stream>
std::string DataStream<Stream>::readUTF()
{
    Stream& s = self();
    s.checkReadable();
    const auto mark = s.readMark();
    std::uint8_t b[2];
    s.takeBytes(b, 2);
    const std::uint32_t n = byteorder::load<std::uint16_t>(b, self().littleEndian_);
    if (n > s.bytesAvailable()) {
        s.rewindTo(mark);
        throw EOFError("Error #2030: End of file was encountered.", 2030);
    }
    std::string text = TextEncoding::decodeUtf8(takeText(n));
    s.afterRead();
    return text;
}

template <class Stream>
std::string DataStream<Stream>::readUTFBytes(std::uint32_t length)
{
    self().checkReadable();
    std::string text = TextEncoding::decodeUtf8(takeText(length));
    self().afterRead();
    return text;
}

template <class Stream>
std::string DataStream<Stream>::readMultiByte(std::uint32_t length, std::string_view charSet)
{
    const TextCodec& codec = TextEncoding::find(charSet);
    self().checkReadable();
    std::string text = codec.decode(takeText(length));
    self().afterRead();
    return text;
}

template <class Stream>
void DataStream<Stream>::readBytes(ByteArray& dest, std::uint32_t offset, std::uint32_t length)
{
    Stream& s = self();
    s.checkReadable();
    const std::uint64_t available = s.bytesAvailable();
    if (length == 0)
        length = std::uint32_t(std::min<std::uint64_t>(available, std::numeric_limits<std::uint32_t>::max()));
    if (length > available) throw EOFError("Error #2030: End of file was encountered.", 2030);
    if (std::uint64_t(offset) + length > std::numeric_limits<std::uint32_t>::max())
        throw RangeError("Error #2006: The supplied index is out of bounds.", 2006);
    if (length == 0) return;
    const std::uint32_t end = offset + length;
    const std::uint32_t oldLength = dest.length();
    // Grown (within the byte array's maximum) without touching its position; `dest` may be this
    // stream, whose bytes then stay where they were below the old end.
    if (end > oldLength) dest.resizeChecked(end);
    try {
        s.takeBytes(dest.data() + offset, length);
    } catch (...) {
        if (end > oldLength) dest.resizeChecked(oldLength);
        throw;
    }
    s.afterRead();
}

// Writing -----------------------------------------------------------------------------------------

template <class Stream>
template <class U>
void DataStream<Stream>::writeNumber(U value)
{
    self().checkWritable();
    std::uint8_t b[sizeof(U)];
    byteorder::store(b, value, self().littleEndian_);
    self().putBytes(b, sizeof b);
}

template <class Stream>
void DataStream<Stream>::writeBoolean(bool value)
{
    writeNumber<std::uint8_t>(value ? 1 : 0);
}

template <class Stream>
void DataStream<Stream>::writeByte(std::int32_t value)
{
    writeNumber(static_cast<std::uint8_t>(value));
}

template <class Stream>
void DataStream<Stream>::writeShort(std::int32_t value)
{
    writeNumber(static_cast<std::uint16_t>(value));
}

template <class Stream>
void DataStream<Stream>::writeInt(std::int32_t value)
{
    writeNumber(static_cast<std::uint32_t>(value));
}

template <class Stream>
void DataStream<Stream>::writeUnsignedInt(std::uint32_t value)
{
    writeNumber(value);
}

template <class Stream>
void DataStream<Stream>::writeFloat(double value)
{
    writeNumber(std::bit_cast<std::uint32_t>(static_cast<float>(value)));
}

template <class Stream>
void DataStream<Stream>::writeDouble(double value)
{
    writeNumber(std::bit_cast<std::uint64_t>(value));
}

template <class Stream>
void DataStream<Stream>::writeUTF(std::string_view text)
{
    self().checkWritable();
    if (text.size() > 0xFFFF) throw RangeError("Error #2006: The supplied index is out of bounds.", 2006);
    std::string bytes(2 + text.size(), '\0');
    byteorder::store(reinterpret_cast<std::uint8_t*>(bytes.data()), static_cast<std::uint16_t>(text.size()),
                     self().littleEndian_);
    std::copy(text.begin(), text.end(), bytes.begin() + 2);
    self().putBytes(bytes.data(), bytes.size());
}

template <class Stream>
void DataStream<Stream>::writeUTFBytes(std::string_view text)
{
    writeBytes(text.data(), text.size());
}

template <class Stream>
void DataStream<Stream>::writeMultiByte(std::string_view text, std::string_view charSet)
{
    const std::string bytes = TextEncoding::encode(charSet, text);
    writeBytes(bytes.data(), bytes.size());
}

template <class Stream>
void DataStream<Stream>::writeBytes(const ByteArray& src, std::uint32_t offset, std::uint32_t length)
{
    const std::uint32_t total = src.length();
    offset = std::min(offset, total);
    if (length == 0 || length > total - offset) length = total - offset;
    writeBytes(src.data() + offset, length);
}

template <class Stream>
void DataStream<Stream>::writeBytes(const void* bytes, std::size_t size)
{
    self().checkWritable();
    self().putBytes(bytes, size);
}

} // namespace base
