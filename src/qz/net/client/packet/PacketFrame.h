#pragma once
// The frames of the socket transport, one message each, in both directions. Every frame starts
// with a 32-bit big-endian length: the number of bytes that follow it.
//
// Client to server (a request), after the length L:
//   sequence number (16 bits, big-endian), module id (16 bits, little-endian),
//   payload of L - 6 bytes, substituted through CodecUtil::ENCODE_BOX: the action id (16 bits,
//   little-endian) then the request object (PacketCreator; nothing for null),
//   checksum (16 bits, big-endian): the CRC of the plain payload XOR the sequence number.
// Server to client (a reply or a push), after the length N:
//   checksum (16 bits, big-endian),
//   module id and action id (16 bits each, little-endian), then the data (PacketCreator; nothing
//   for null), all substituted,
//   where the checksum is the CRC of the plain bytes from the module id on XOR the low 16 bits of
//   N - 2.
//
// The writers append a whole frame, length included, at `out`'s position. The readers take one
// frame body (the bytes after the length, as PacketFrameParser hands them out), substitute it back
// in place, check it and decode it; a checksum that does not match is reported in the result, and
// anything else that cannot be read (a body shorter than its header, bad AMF3) throws base::Error.
#include "base/Value.h"
#include "qz/net/client/packet/PacketFrameParser.h"

#include <cstdint>

namespace base {
class ByteArray;
}

namespace qz::net::client::packet {

class PacketFrame {
public:
    PacketFrame() = delete;

    // The length field in front of every frame.
    static constexpr std::uint32_t PREFIX_LENGTH = 4;
    // The fewest bytes after the length: sequence, module, action and checksum of a request;
    // checksum, module and action of a reply.
    static constexpr std::uint32_t MIN_REQUEST_LENGTH = 8;
    static constexpr std::uint32_t MIN_REPLY_LENGTH = 6;

    struct Check {
        std::uint16_t checksum = 0; // as the frame carries it
        std::uint16_t expected = 0; // as computed from its bytes
        bool ok() const { return checksum == expected; }
    };

    struct Request {
        Check check;
        std::uint16_t sequence = 0;
        std::int32_t module = 0;
        std::int32_t action = 0; // when the check passed, as is the data
        base::Value data;        // null when the payload holds only the action
    };

    struct Reply {
        Check check;
        std::uint16_t sid = 0;   // the low 16 bits of N - 2, mixed into the checksum
        std::int32_t module = 0; // when the check passed, as are the action and the data
        std::int32_t action = 0;
        base::Value data; // null when the frame ends after the action
    };

    // A request of `module` with `payload` (the action and the object, plain). The payload is
    // substituted in place: the caller's buffer is changed.
    static void writeRequest(base::ByteArray& out, std::uint16_t sequence, std::int32_t module,
                             base::ByteArray& payload);
    // A reply (or push) of `module` and `action` carrying `data`.
    static void writeReply(base::ByteArray& out, std::int32_t module, std::int32_t action, const base::Value& data);
    // A reply whose data travels as `payload` says, before substitution (compressed AMF3, or
    // whatever a peer under test sends).
    static void writeReplyBytes(base::ByteArray& out, std::int32_t module, std::int32_t action,
                                const base::ByteArray& payload);

    // The body of a request (L bytes). The module and the checksum are read first; the payload is
    // decoded only when the checksum matches, within the budget of a frame of `maxLength` bytes
    // (PacketCreator).
    static Request readRequest(base::ByteArray& body, std::uint32_t maxLength = PacketFrameParser::DEFAULT_MAX_LENGTH);
    // The body of a reply (N bytes), read from position 0; it is substituted back in place and
    // left positioned after what was read. Its data is decoded within the budget of a frame of
    // `maxLength` bytes.
    static Reply readReply(base::ByteArray& body, std::uint32_t maxLength = PacketFrameParser::DEFAULT_MAX_LENGTH);
};

} // namespace qz::net::client::packet
