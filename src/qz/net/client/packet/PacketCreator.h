#pragma once
// The payload helpers of the socket frames: a message object travels as its AMF3 encoding,
// compressed with zlib, without a length of its own (the frame's length says where it ends).
//
// Reading takes `count` bytes from the packet, inflates them (bytes that do not inflate are taken
// as they are, uncompressed AMF3) and decodes the one value they hold. What a payload unpacks to is
// held in proportion to the largest frame that may carry it (`maxFrameLength`): at most
// UNPACK_RATIO times as many bytes inflated, DECODE_RATIO times as many decoded (the object
// codec's byte budget), and one value made for every FRAME_BYTES_PER_VALUE bytes, so that a few
// kilobytes cannot stand for gigabytes or millions of objects. Inflating is the costly part: at
// one frame's worth (4 MiB at the cap) a frame is read within about 25 ms of the loop, where four
// frames' worth took some 90 ms. What cannot be read throws base::Error: too few bytes (EOFError),
// bad AMF3, data that would inflate past its budget (RangeError) or decode past it (#2173).
#include "qz/net/client/packet/PacketFrameParser.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace base {
class ByteArray;
class Value;
} // namespace base

namespace qz::net::client::packet {

class PacketCreator {
public:
    PacketCreator() = delete;

    // A new empty little-endian buffer.
    static std::shared_ptr<base::ByteArray> createBuffer();
    static std::shared_ptr<base::ByteArray> getEmptyPacket() { return createBuffer(); }

    // Appends `object` compressed at the packet's position; null (or undefined) appends nothing.
    static void writePayloadToPacket(const base::Value& object, base::ByteArray& packet);
    // The same, preceded by the compressed length as 16 bits in the packet's byte order (a 16-bit 0
    // alone for null). A compressed object longer than 65535 bytes is refused with RangeError,
    // since its length would not fit.
    static void writeObjectToPacket(const base::Value& object, base::ByteArray& packet);

    // The budget of a payload, per byte of `maxFrameLength`: bytes inflated, bytes decoded, and
    // bytes of the frame for each value made.
    static constexpr std::size_t UNPACK_RATIO = 1;
    static constexpr std::size_t DECODE_RATIO = 4;
    static constexpr std::size_t FRAME_BYTES_PER_VALUE = 32;

    // The value held by the next `count` bytes of `packet`, within the budget of a frame of
    // `maxFrameLength` bytes; null when count < 1.
    static base::Value readPayloadFromPacket(base::ByteArray& packet, std::int32_t count,
                                             std::uint32_t maxFrameLength = PacketFrameParser::DEFAULT_MAX_LENGTH);
    // A signed 16-bit count in the packet's byte order, then readPayloadFromPacket.
    static base::Value readObjectFromPacket(base::ByteArray& packet);
};

} // namespace qz::net::client::packet
