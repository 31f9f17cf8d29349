#pragma once
// The CRC-32 of the zip format (the reflected polynomial 0xEDB88320): one step at a time, as the
// traditional encryption's key schedule uses it, and over whole buffers.
#include <array>
#include <cstdint>
#include <string_view>

namespace base {
class ByteArray;
}

namespace ziparchive {

class ZipCRC32 {
public:
    ZipCRC32() = delete;

    static constexpr std::uint32_t CRYPTHEADLEN = 12;
    static constexpr std::uint32_t S_KEY1 = 0x12345678;
    static constexpr std::uint32_t S_KEY2 = 0x23456789;
    static constexpr std::uint32_t S_KEY3 = 0x34567890;

    // The CRC-32 of the UTF-8 bytes of a text.
    static std::uint32_t getStringValue(std::string_view text);
    // The 256 entries of the byte-at-a-time table.
    static std::array<std::uint32_t, 256> createTable();
    // The CRC-32 of every byte of the array, whatever its position; 0 for an empty array.
    static std::uint32_t getByteArrayValue(const base::ByteArray& bytes);
    // One CRC step of the byte `b` on the register `r` (no inversion).
    static std::uint32_t getCRC32(std::uint32_t r, std::uint32_t b);
};

} // namespace ziparchive
