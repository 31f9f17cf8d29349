#pragma once
// Bit rotation and byte-wise hexadecimal text for 32-bit words, as the digest code uses them.
#include <cstdint>
#include <string>

namespace crypto {

class IntUtil {
public:
    IntUtil() = delete;

    static constexpr const char* hexChars = "0123456789abcdef";

    // x rotated left by n bits (n taken modulo 32).
    static std::int32_t rol(std::int32_t x, std::int32_t n);
    // x rotated right by n bits (n taken modulo 32).
    static std::uint32_t ror(std::int32_t x, std::int32_t n);
    // The four bytes of n as eight lower-case hex digits, each byte high nibble first; least
    // significant byte first unless bigEndian.
    static std::string toHex(std::int32_t n, bool bigEndian = false);
};

} // namespace crypto
