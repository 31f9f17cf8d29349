#include "base/ByteArray.h"

#include "base/DataStreamMethods.h"
#include "base/Error.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace base {

namespace {

std::atomic<std::size_t> sMaxLength{ByteArray::kDefaultMaxLength};
std::atomic<std::size_t> sUncompressLimit{ByteArray::kDefaultUncompressLimit};

[[noreturn]] void throwEOF()
{
    throw EOFError("Error #2030: End of file was encountered.", 2030);
}

[[noreturn]] void throwOutOfMemory()
{
    throw Error("Error #1000: The system is out of memory.", 1000);
}

[[noreturn]] void throwOutOfBounds()
{
    throw RangeError("Error #2006: The supplied index is out of bounds.", 2006);
}

[[noreturn]] void throwDecompress()
{
    throw IOError("Error #2058: There was an error decompressing the data.", 2058);
}

// zlib's window bits for an algorithm name: 15 for the zlib format, -15 for raw DEFLATE.
int windowBitsFor(std::string_view algorithm)
{
    if (algorithm == "zlib") return MAX_WBITS;
    if (algorithm == "deflate") return -MAX_WBITS;
    throw ArgumentError("Error #2008: Parameter algorithm must be one of the accepted values.", 2008);
}

std::size_t limitOfLength()
{
    return std::min<std::size_t>(sMaxLength.load(), std::numeric_limits<std::uint32_t>::max());
}

} // namespace

ByteArray::ByteArray(const void* bytes, std::size_t size)
{
    if (size > limitOfLength()) throwOutOfMemory();
    const auto* p = static_cast<const std::uint8_t*>(bytes);
    bytes_.assign(p, p + size);
}

std::size_t ByteArray::maxLength()
{
    return sMaxLength.load();
}
void ByteArray::setMaxLength(std::size_t bytes)
{
    sMaxLength.store(bytes);
}
std::size_t ByteArray::uncompressLimit()
{
    return sUncompressLimit.load();
}
void ByteArray::setUncompressLimit(std::size_t bytes)
{
    sUncompressLimit.store(bytes);
}

void ByteArray::resizeChecked(std::size_t newSize)
{
    if (newSize > limitOfLength()) throwOutOfMemory();
    try {
        bytes_.resize(newSize);
    } catch (const std::bad_alloc&) {
        throwOutOfMemory();
    }
}

void ByteArray::setLength(std::uint32_t length)
{
    resizeChecked(length);
    if (position_ > length) position_ = length;
}

void ByteArray::clear()
{
    bytes_.clear();
    bytes_.shrink_to_fit();
    position_ = 0;
}

std::uint8_t& ByteArray::operator[](std::size_t index)
{
    if (index >= bytes_.size()) throwOutOfBounds();
    return bytes_[index];
}

std::uint8_t ByteArray::operator[](std::size_t index) const
{
    if (index >= bytes_.size()) throwOutOfBounds();
    return bytes_[index];
}

const std::uint8_t* ByteArray::take(std::size_t n)
{
    if (n > bytesAvailable()) throwEOF();
    const std::uint8_t* p = bytes_.data() + position_;
    position_ += static_cast<std::uint32_t>(n);
    return p;
}

std::uint8_t* ByteArray::put(std::size_t n)
{
    const std::size_t end = std::size_t(position_) + n;
    if (end > bytes_.size()) resizeChecked(end);
    std::uint8_t* p = bytes_.data() + position_;
    position_ = static_cast<std::uint32_t>(end);
    return p;
}

// Reading and writing ---------------------------------------------------------------------------

void ByteArray::takeBytes(void* out, std::size_t n)
{
    const auto* p = take(n);
    if (n) std::memmove(out, p, n); // `out` may lie in these bytes
}

void ByteArray::readBytes(void* out, std::size_t size)
{
    takeBytes(out, size);
}

void ByteArray::putBytes(const void* bytes, std::size_t n)
{
    if (n == 0) return;
    const auto* p = static_cast<const std::uint8_t*>(bytes);
    const std::less<const std::uint8_t*> before;
    if (!before(p, bytes_.data()) && before(p, bytes_.data() + bytes_.size())) {
        // Bytes of this array: growing may move them.
        const std::vector<std::uint8_t> copy(p, p + n);
        std::memcpy(put(n), copy.data(), n);
    } else {
        std::memcpy(put(n), p, n);
    }
}

template class DataStream<ByteArray>;

// Compression -----------------------------------------------------------------------------------

namespace {

// A deflate stream kept for each framing on each thread and reset before each use: setting one up
// costs some 300 KB of tables, and the client compresses every request it sends. A reset stream
// gives the same bytes as a new one.
class DeflateStream {
public:
    explicit DeflateStream(int windowBits)
    {
        if (deflateInit2(&zs_, Z_DEFAULT_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK)
            throwOutOfMemory();
    }
    ~DeflateStream() { deflateEnd(&zs_); }
    DeflateStream(const DeflateStream&) = delete;
    DeflateStream& operator=(const DeflateStream&) = delete;

    static z_stream& forWindow(int windowBits)
    {
        thread_local std::optional<DeflateStream> zlib, raw;
        std::optional<DeflateStream>& stream = windowBits > 0 ? zlib : raw;
        if (!stream) stream.emplace(windowBits);
        if (deflateReset(&stream->zs_) != Z_OK) throwOutOfMemory();
        return stream->zs_;
    }

private:
    z_stream zs_{};
};

} // namespace

void ByteArray::compress(std::string_view algorithm)
{
    const int windowBits = windowBitsFor(algorithm);
    if (bytes_.empty()) return;

    z_stream& zs = DeflateStream::forWindow(windowBits);
    const std::size_t bound = deflateBound(&zs, static_cast<uLong>(bytes_.size()));
    if (bound > limitOfLength()) throwOutOfMemory();
    std::vector<std::uint8_t> out;
    try {
        out.resize(bound);
    } catch (const std::bad_alloc&) {
        throwOutOfMemory();
    }
    zs.next_in = bytes_.data();
    zs.avail_in = static_cast<uInt>(bytes_.size());
    zs.next_out = out.data();
    zs.avail_out = static_cast<uInt>(out.size());
    const int rc = ::deflate(&zs, Z_FINISH);
    const std::size_t produced = zs.total_out;
    if (rc != Z_STREAM_END) throwOutOfMemory(); // the bound guarantees room; nothing else fails
    out.resize(produced);
    bytes_ = std::move(out);
    position_ = length();
}

namespace {

enum class Inflated { Done, NotAStream, TooLarge };

// A zlib inflation stream over `in`, ended when it goes.
struct InflateStream {
    z_stream zs{};

    InflateStream(const std::vector<std::uint8_t>& in, int windowBits)
    {
        if (inflateInit2(&zs, windowBits) != Z_OK) throwOutOfMemory();
        // zlib takes const input through a non-const pointer.
        zs.next_in = const_cast<std::uint8_t*>(in.data());
        zs.avail_in = static_cast<uInt>(in.size());
    }
    ~InflateStream() { inflateEnd(&zs); }
    InflateStream(const InflateStream&) = delete;
    InflateStream& operator=(const InflateStream&) = delete;
};

// Inflates `in` into `out`, which is left alone unless the whole stream fits within `limit`.
// `knownSize`, when given, is what the stream inflates to (from inflatedSize): the output is made
// that large at once instead of growing.
Inflated inflateBytes(const std::vector<std::uint8_t>& in, int windowBits, std::size_t limit,
                      std::vector<std::uint8_t>& result, std::optional<std::size_t> knownSize = std::nullopt)
{
    InflateStream stream(in, windowBits);
    z_stream& zs = stream.zs;
    std::vector<std::uint8_t> out;
    std::size_t have = 0;
    // One byte more than a known size, so that the end of the stream is met before the room ends.
    const std::size_t capacity =
        knownSize ? *knownSize + 1 : std::min(limit, std::max<std::size_t>(in.size() * 4, 4096));
    for (;;) {
        if (have == out.size()) {
            if (out.size() >= limit) return Inflated::TooLarge;
            const std::size_t next = out.empty() ? capacity : std::min(limit, out.size() * 2);
            try {
                out.resize(next);
            } catch (const std::bad_alloc&) {
                throwOutOfMemory();
            }
        }
        zs.next_out = out.data() + have;
        zs.avail_out = static_cast<uInt>(std::min<std::size_t>(out.size() - have, std::numeric_limits<uInt>::max()));
        const uInt before = zs.avail_out;
        const int rc = ::inflate(&zs, Z_NO_FLUSH);
        have += before - zs.avail_out;
        if (rc == Z_STREAM_END) break;
        if (rc == Z_OK) continue;
        if (rc == Z_BUF_ERROR && zs.avail_out == 0) continue; // needs more room
        return Inflated::NotAStream; // corrupt (Z_DATA_ERROR, Z_NEED_DICT) or truncated (Z_BUF_ERROR)
    }
    out.resize(have);
    result = std::move(out);
    return Inflated::Done;
}

// What `in` inflates to, measured through a small buffer used over and over, so that a stream
// that would pass `limit` is found out without the memory it stands for ever being touched: none
// unless it is a whole stream within `limit`.
Inflated inflatedSize(const std::vector<std::uint8_t>& in, int windowBits, std::size_t limit, std::size_t& size)
{
    InflateStream stream(in, windowBits);
    z_stream& zs = stream.zs;
    std::array<std::uint8_t, 32768> scratch;
    std::size_t have = 0;
    for (;;) {
        zs.next_out = scratch.data();
        zs.avail_out = static_cast<uInt>(scratch.size());
        const int rc = ::inflate(&zs, Z_NO_FLUSH);
        have += scratch.size() - zs.avail_out;
        if (have > limit) return Inflated::TooLarge;
        if (rc == Z_STREAM_END) break;
        if (rc == Z_OK) continue;
        if (rc == Z_BUF_ERROR && zs.avail_out == 0) continue;
        return Inflated::NotAStream;
    }
    size = have;
    return Inflated::Done;
}

} // namespace

void ByteArray::uncompress(std::string_view algorithm)
{
    const int windowBits = windowBitsFor(algorithm);
    if (bytes_.empty()) {
        position_ = 0;
        return;
    }
    if (inflateBytes(bytes_, windowBits, std::min(uncompressLimit(), limitOfLength()), bytes_) != Inflated::Done)
        throwDecompress(); // not a whole stream, or it would inflate past the limit
    position_ = 0;
}

bool ByteArray::uncompressWithin(std::size_t limit, std::string_view algorithm)
{
    const int windowBits = windowBitsFor(algorithm);
    if (bytes_.empty()) {
        position_ = 0;
        return true;
    }
    const std::size_t cap = std::min({limit, uncompressLimit(), limitOfLength()});
    // Measured first: a stream past the budget costs its inflation alone, and one within it is
    // inflated into memory made once at its size.
    std::size_t size = 0;
    Inflated measured = inflatedSize(bytes_, windowBits, cap, size);
    if (measured == Inflated::Done) measured = inflateBytes(bytes_, windowBits, cap, bytes_, size);
    switch (measured) {
    case Inflated::Done: position_ = 0; return true;
    case Inflated::NotAStream: return false;
    case Inflated::TooLarge: break;
    }
    throw RangeError("the data would inflate to more than " + std::to_string(cap) + " bytes");
}

} // namespace base
