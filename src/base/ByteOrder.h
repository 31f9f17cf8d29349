/*
 * Assembles numbers with shifts, so results depend on neither the host's byte order nor the
 * pointer's alignment; floating-point values pass through the unsigned integer of their width,
 * bits unchanged.
 */
#pragma once
// Loading and storing fixed-size numbers in either byte order, shared by the byte array and the
// file stream.
#include <bit>
#include <cstdint>
#include <cstring>

namespace base::byteorder {

template <class U>
U load(const std::uint8_t* p, bool littleEndian)
{
    U v = 0;
    if (littleEndian) {
        // Starts at the last byte, which ends up highest: bytes 34 12 give 0x12, then 0x1234.
        for (int i = int(sizeof(U)) - 1; i >= 0; --i) v = U(v << 8) | p[i];
    } else {
        for (unsigned i = 0; i < sizeof(U); ++i) v = U(v << 8) | p[i];
    }
    return v;
}

template <class U>
void store(std::uint8_t* p, U v, bool littleEndian)
{
    for (unsigned i = 0; i < sizeof(U); ++i) {
        // For four bytes the shifts run 0, 8, 16, 24 in little-endian and 24, 16, 8, 0 in
        // big-endian.
        const unsigned shift = littleEndian ? 8 * i : 8 * (unsigned(sizeof(U)) - 1 - i);
        p[i] = static_cast<std::uint8_t>(v >> shift);
    }
}

inline float loadFloat(const std::uint8_t* p, bool le) { return std::bit_cast<float>(load<std::uint32_t>(p, le)); }
inline double loadDouble(const std::uint8_t* p, bool le) { return std::bit_cast<double>(load<std::uint64_t>(p, le)); }
inline void storeFloat(std::uint8_t* p, float v, bool le) { store(p, std::bit_cast<std::uint32_t>(v), le); }
inline void storeDouble(std::uint8_t* p, double v, bool le) { store(p, std::bit_cast<std::uint64_t>(v), le); }

} // namespace base::byteorder
