/*
 * Computes the frame checksum with a table built at compile time. The raw-byte update folds each
 * byte into the running crc_, the ByteArray one clamps its range first, and getCheckSum drives
 * both on a fresh instance.
 */
#include "qz/net/client/packet/CheckSumUtil.h"

#include "base/ByteArray.h"

#include <algorithm>

namespace qz::net::client::packet {

namespace {

constexpr std::array<std::uint16_t, 256> makeTable()
{
    std::array<std::uint16_t, 256> table{};
    for (unsigned i = 0; i < 256; ++i) {
        unsigned crc = i << 8;
        // Bits pushed past bit 15 never reach the 0x8000 test again, so one mask after eight steps
        // is enough.
        for (int bit = 0; bit < 8; ++bit) crc = (crc & 0x8000) ? (crc << 1) ^ 0x1021 : crc << 1;
        table[i] = static_cast<std::uint16_t>(crc & 0xFFFF);
    }
    return table;
}

constexpr std::array<std::uint16_t, 256> kTable = makeTable();
static_assert(kTable[1] == 0x1021 && kTable[2] == 0x2042 && kTable[3] == 0x3063 && kTable[255] == 0x1EF0);

} // namespace

const std::array<std::uint16_t, 256> CheckSumUtil::crc16tab = kTable;

void CheckSumUtil::update(const std::uint8_t* bytes, std::size_t size)
{
    std::uint32_t crc = static_cast<std::uint32_t>(crc_);
    // Byte 0x01 from 0 gives 0x1021; a following 0x00 picks entry 0x10 (0x1231), and 0x2100 ^
    // 0x1231 = 0x3331.
    for (std::size_t i = 0; i < size; ++i) crc = ((crc << 8) ^ kTable[(bytes[i] ^ (crc >> 8)) & 0xFF]) & 0xFFFF;
    crc_ = static_cast<std::int32_t>(crc);
}

void CheckSumUtil::update(const base::ByteArray* bytes, std::uint32_t offset, std::uint32_t count)
{
    if (!bytes || offset >= bytes->length()) return;
    // The check above keeps this subtraction from wrapping: length 10, offset 8, count 5 adds 2
    // bytes.
    update(bytes->data() + offset, std::min<std::size_t>(count, bytes->length() - offset));
}

std::int32_t CheckSumUtil::getCheckSum(std::int32_t value, const base::ByteArray& bytes, std::uint32_t offset,
                                       std::int32_t count)
{
    CheckSumUtil sum;
    sum.update(&bytes, offset, count < 0 ? bytes.length() : static_cast<std::uint32_t>(count));
    return sum.getValue() ^ value;
}

} // namespace qz::net::client::packet
