#pragma once
// The byte substitution of the socket frames. Both directions substitute with the same pair of
// tables: the sender maps every payload byte through ENCODE_BOX, the receiver maps the bytes back
// through DECODE_BOX, its inverse. The client encodes the payload of its requests and decodes the
// whole body of each reply; the stand-in server does the same the other way round. A server
// speaking this protocol must use the same tables.
//
// ENCODE_BOX[b] = (167 b + 0x5C) mod 256; DECODE_BOX[c] = 23 (c - 0x5C) mod 256 (23 is the inverse
// of 167 modulo 256). The substitution works in place, whatever the read position.
#include <array>
#include <cstddef>
#include <cstdint>

namespace base {
class ByteArray;
}

namespace qz::net::client::packet {

class CodecUtil {
public:
    using Table = std::array<std::uint8_t, 256>;

    CodecUtil() = delete;

    static const Table ENCODE_BOX;
    static const Table DECODE_BOX;

    // Replaces every byte of `bytes` from index 0 to the end by table[byte]; a null or empty array
    // is left alone.
    static void process(base::ByteArray* bytes, const Table& table);
    static void process(std::uint8_t* bytes, std::size_t size, const Table& table);
    static void encodeBuffer(base::ByteArray* bytes) { process(bytes, ENCODE_BOX); }
    static void decodeBuffer(base::ByteArray* bytes) { process(bytes, DECODE_BOX); }
};

} // namespace qz::net::client::packet
