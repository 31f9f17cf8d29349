/*
 * Builds and reads the frames of requests and replies. A writer takes the checksum of the plain
 * bytes and then substitutes them; a reader substitutes them back first and computes the checksum
 * to compare from the result. writeReply encodes its value and leaves the framing to
 * writeReplyBytes, so both produce one layout. The readers refuse a body below the minimum length
 * before touching its bytes, and decode the data only once the checksums agree.
 */
#include "qz/net/client/packet/PacketFrame.h"

#include "base/ByteArray.h"
#include "base/Error.h"
#include "qz/net/client/packet/CheckSumUtil.h"
#include "qz/net/client/packet/CodecUtil.h"
#include "qz/net/client/packet/PacketCreator.h"

#include <string>

namespace qz::net::client::packet {

namespace {

constexpr std::string_view kBig = "bigEndian";
constexpr std::string_view kLittle = "littleEndian";

// Puts a byte array's byte order back as it was when the scope ends.
class KeepEndian {
public:
    // Notes the byte order at construction, so it must be created before the first setEndian; the
    // destructor then restores that order on exceptions too.
    explicit KeepEndian(base::ByteArray& bytes) : bytes_(bytes), little_(bytes.isLittleEndian()) {}
    ~KeepEndian() { bytes_.setEndian(little_ ? kLittle : kBig); }
    KeepEndian(const KeepEndian&) = delete;
    KeepEndian& operator=(const KeepEndian&) = delete;

private:
    base::ByteArray& bytes_;
    bool little_;
};

std::uint16_t bigEndian16(const std::uint8_t* p)
{
    // The bytes widen to int before the shift, so no high bits are lost: 0x12, 0x34 gives 0x1234
    // here and 0x3412 in littleEndian16.
    return static_cast<std::uint16_t>((p[0] << 8) | p[1]);
}

std::uint16_t littleEndian16(const std::uint8_t* p)
{
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

[[noreturn]] void tooShort(const char* kind, std::uint32_t length, std::uint32_t header)
{
    throw base::Error(std::string("a ") + kind + " frame of " + std::to_string(length) +
                      " bytes is shorter than its header of " + std::to_string(header));
}

} // namespace

void PacketFrame::writeRequest(base::ByteArray& out, std::uint16_t sequence, std::int32_t module,
                               base::ByteArray& payload)
{
    KeepEndian keep(out);
    out.setEndian(kBig);
    out.writeInt(static_cast<std::int32_t>(payload.length() + 6));
    out.writeShort(sequence);
    out.setEndian(kLittle);
    out.writeShort(module);
    // Must come before encodeBuffer, which overwrites the payload in place: the checksum covers
    // the plain bytes.
    const std::int32_t checksum = CheckSumUtil::getCheckSum(sequence, payload);
    CodecUtil::encodeBuffer(&payload);
    out.writeBytes(payload.data(), payload.size());
    out.setEndian(kBig);
    out.writeShort(checksum);
}

void PacketFrame::writeReply(base::ByteArray& out, std::int32_t module, std::int32_t action, const base::Value& data)
{
    auto payload = PacketCreator::getEmptyPacket();
    PacketCreator::writePayloadToPacket(data, *payload);
    writeReplyBytes(out, module, action, *payload);
}

void PacketFrame::writeReplyBytes(base::ByteArray& out, std::int32_t module, std::int32_t action,
                                  const base::ByteArray& payload)
{
    // Header and payload are copied into a fresh packet, so the substitution leaves the caller's
    // payload unchanged, unlike in writeRequest.
    auto plain = PacketCreator::getEmptyPacket();
    plain->writeShort(module);
    plain->writeShort(action);
    plain->writeBytes(payload.data(), payload.size());
    // N counts the checksum too; the checksum mixes in N - 2, the length of the plain part.
    const std::int32_t checksum =
        CheckSumUtil::getCheckSum(static_cast<std::int32_t>(plain->length() & 0xFFFF), *plain);
    CodecUtil::encodeBuffer(plain.get());

    KeepEndian keep(out);
    out.setEndian(kBig);
    // With an empty payload the plain part is 4 bytes: the length written is 6 and the checksum
    // mixes in 4, the number readReply finds left after the checksum.
    out.writeInt(static_cast<std::int32_t>(plain->length() + 2));
    out.writeShort(checksum);
    out.writeBytes(plain->data(), plain->size());
}

PacketFrame::Request PacketFrame::readRequest(base::ByteArray& body, std::uint32_t maxLength)
{
    const std::uint32_t length = body.length();
    if (length < MIN_REQUEST_LENGTH) tooShort("request", length, MIN_REQUEST_LENGTH);
    std::uint8_t* bytes = body.data();
    Request request;
    request.sequence = bigEndian16(bytes);
    request.module = littleEndian16(bytes + 2);
    request.check.checksum = bigEndian16(bytes + length - 2);

    std::uint8_t* payload = bytes + 4;
    // Sequence, module and trailing checksum take 6 bytes: a body of 10 leaves 4, the action and 2
    // bytes of data. The length check above keeps the subtraction from wrapping.
    const std::uint32_t payloadLength = length - 6;
    CodecUtil::process(payload, payloadLength, CodecUtil::DECODE_BOX);
    CheckSumUtil sum;
    sum.update(payload, payloadLength);
    request.check.expected = static_cast<std::uint16_t>(sum.getValue() ^ request.sequence);
    if (!request.check.ok()) return request;

    request.action = littleEndian16(payload);
    // Skips sequence, module and action, 2 bytes each; the length passed next stops short of the
    // checksum.
    body.setPosition(6);
    request.data = PacketCreator::readPayloadFromPacket(body, static_cast<std::int32_t>(payloadLength - 2), maxLength);
    return request;
}

PacketFrame::Reply PacketFrame::readReply(base::ByteArray& body, std::uint32_t maxLength)
{
    const std::uint32_t length = body.length();
    if (length < MIN_REPLY_LENGTH) tooShort("reply", length, MIN_REPLY_LENGTH);
    KeepEndian keep(body);
    body.setPosition(0);
    body.setEndian(kBig);
    Reply reply;
    reply.check.checksum = static_cast<std::uint16_t>(body.readUnsignedShort());
    // Taken when only the checksum has been consumed, so it counts module, action and data.
    reply.sid = static_cast<std::uint16_t>(body.bytesAvailable() & 0xFFFF);

    // The checksum bytes pass through the table too, after they were read.
    CodecUtil::decodeBuffer(&body);
    reply.check.expected = static_cast<std::uint16_t>(CheckSumUtil::getCheckSum(reply.sid, body, 2));
    if (!reply.check.ok()) return reply;

    body.setEndian(kLittle);
    reply.module = static_cast<std::int32_t>(body.readUnsignedShort());
    reply.action = static_cast<std::int32_t>(body.readUnsignedShort());
    reply.data =
        PacketCreator::readPayloadFromPacket(body, static_cast<std::int32_t>(body.bytesAvailable()), maxLength);
    return reply;
}

} // namespace qz::net::client::packet
