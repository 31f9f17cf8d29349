#pragma once
// The 16-bit checksum of the socket frames: CRC-16 with the polynomial 0x1021, most significant bit
// first, starting from 0, without reflection or final XOR ("123456789" gives 0x31C3). One table
// look-up per byte.
//
// A CheckSumUtil lives for one checksum: reset, update over one or more byte ranges, getValue.
#include <array>
#include <cstddef>
#include <cstdint>

namespace base {
class ByteArray;
}

namespace qz::net::client::packet {

class CheckSumUtil {
public:
    // Entry i is the CRC of the single byte i.
    static const std::array<std::uint16_t, 256> crc16tab;

    CheckSumUtil() { reset(); }

    void reset() { crc_ = 0; }
    // Adds `count` bytes of `bytes` from `offset`, stopping at the end of the array; a null array
    // adds nothing. The read position plays no part.
    void update(const base::ByteArray* bytes, std::uint32_t offset, std::uint32_t count);
    void update(const std::uint8_t* bytes, std::size_t size);
    std::int32_t getValue() const { return crc_; }

    // The CRC of `count` bytes of `bytes` from `offset` (a negative count: to the end), XOR value.
    static std::int32_t getCheckSum(std::int32_t value, const base::ByteArray& bytes, std::uint32_t offset = 0,
                                    std::int32_t count = -1);

private:
    std::int32_t crc_ = 0;
};

} // namespace qz::net::client::packet
