#pragma once
// The MD5 message digest (RFC 1321), returned as 32 lower-case hexadecimal digits. Stateless: every
// operation digests one whole message.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace base {
class ByteArray;
}

namespace crypto {

class MD5 {
public:
    MD5() = delete;

    // The digest of the UTF-8 bytes of a text.
    static std::string hash(std::string_view text);
    // The digest of a run of bytes.
    static std::string hashBinary(std::span<const std::uint8_t> bytes);
    static std::string hashBytes(std::span<const std::uint8_t> bytes) { return hashBinary(bytes); }
    // The digest of every byte of the array, whatever its position; the array is not changed.
    static std::string hashBinary(const base::ByteArray& bytes);
    static std::string hashBytes(const base::ByteArray& bytes) { return hashBinary(bytes); }
};

} // namespace crypto
