/*
 * Rotates and prints words through unsigned copies, because right shifts of a negative signed
 * value would bring in copies of the sign bit.
 */
#include "crypto/IntUtil.h"

namespace crypto {

std::int32_t IntUtil::rol(std::int32_t x, std::int32_t n)
{
    const auto u = static_cast<std::uint32_t>(x);
    const unsigned s = static_cast<unsigned>(n) & 31u;
    // A shift by 32 is undefined, so a count of 0 returns the word unchanged.
    return static_cast<std::int32_t>(s == 0 ? u : (u << s) | (u >> (32u - s)));
}

std::uint32_t IntUtil::ror(std::int32_t x, std::int32_t n)
{
    const auto u = static_cast<std::uint32_t>(x);
    const unsigned s = static_cast<unsigned>(n) & 31u;
    return s == 0 ? u : (u >> s) | (u << (32u - s));
}

std::string IntUtil::toHex(std::int32_t n, bool bigEndian)
{
    const auto u = static_cast<std::uint32_t>(n);
    std::string s;
    s.reserve(8);
    for (int i = 0; i < 4; ++i) {
        // For n = 1 the result is "01000000", or "00000001" with bigEndian.
        const int shift = bigEndian ? (3 - i) * 8 : i * 8;
        const unsigned byte = (u >> shift) & 0xFFu;
        s += hexChars[byte >> 4];
        s += hexChars[byte & 0xF];
    }
    return s;
}

} // namespace crypto
