#include "ziparchive/ZipCRC32.h"

#include "base/ByteArray.h"

#include <zlib.h>

namespace ziparchive {

namespace {

// Whole buffers go through zlib's CRC-32, which computes the same function several bytes at a
// time; it is fed in pieces so that no length is cut by its 32-bit count.
std::uint32_t crcOf(const std::uint8_t* p, std::size_t n)
{
    uLong crc = ::crc32(0L, Z_NULL, 0);
    while (n > 0) {
        const auto chunk = static_cast<uInt>(std::min<std::size_t>(n, 1u << 30));
        crc = ::crc32(crc, p, chunk);
        p += chunk;
        n -= chunk;
    }
    return static_cast<std::uint32_t>(crc);
}

const std::array<std::uint32_t, 256>& table()
{
    static const std::array<std::uint32_t, 256> t = ZipCRC32::createTable();
    return t;
}

} // namespace

std::array<std::uint32_t, 256> ZipCRC32::createTable()
{
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? (c >> 1) ^ 0xEDB88320u : c >> 1;
        t[i] = c;
    }
    return t;
}

std::uint32_t ZipCRC32::getCRC32(std::uint32_t r, std::uint32_t b)
{
    return table()[(r ^ b) & 0xFF] ^ (r >> 8);
}

std::uint32_t ZipCRC32::getByteArrayValue(const base::ByteArray& bytes)
{
    return crcOf(bytes.data(), bytes.size());
}

std::uint32_t ZipCRC32::getStringValue(std::string_view text)
{
    return crcOf(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

} // namespace ziparchive
