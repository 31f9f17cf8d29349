/*
 * Turns message objects into compressed AMF3 inside a packet and back. Both writers share one
 * compression helper, and the length-prefixed reader takes its count from the packet and leaves
 * the rest to the payload reader. A null object is written as no payload, which a count of 0 reads
 * back as null.
 */
#include "qz/net/client/packet/PacketCreator.h"

#include "base/Amf3.h"
#include "base/ByteArray.h"
#include "base/Error.h"
#include "base/Value.h"

#include <algorithm>

namespace qz::net::client::packet {

namespace {

base::ByteArray compressed(const base::Value& object)
{
    base::ByteArray bytes;
    bytes.writeObject(object);
    bytes.compress();
    return bytes;
}

} // namespace

std::shared_ptr<base::ByteArray> PacketCreator::createBuffer()
{
    auto buffer = base::make<base::ByteArray>();
    // The 16-bit lengths follow this order: 300 (0x012C) goes out as 2C 01.
    buffer->setEndian("littleEndian");
    return buffer;
}

void PacketCreator::writePayloadToPacket(const base::Value& object, base::ByteArray& packet)
{
    if (object.isNullish()) return;
    const base::ByteArray bytes = compressed(object);
    packet.writeBytes(bytes.data(), bytes.size());
}

void PacketCreator::writeObjectToPacket(const base::Value& object, base::ByteArray& packet)
{
    if (object.isNullish()) {
        packet.writeShort(0);
        return;
    }
    const base::ByteArray bytes = compressed(object);
    // Tested before anything is written, so a refused object leaves the packet as it was.
    if (bytes.length() > 0xFFFF)
        throw base::RangeError("a compressed object of " + std::to_string(bytes.length()) +
                               " bytes does not fit a 16-bit length");
    packet.writeShort(static_cast<std::int32_t>(bytes.length()));
    packet.writeBytes(bytes.data(), bytes.size());
}

base::Value PacketCreator::readPayloadFromPacket(base::ByteArray& packet, std::int32_t count,
                                                 std::uint32_t maxFrameLength)
{
    if (count < 1) return base::Value(nullptr);
    const auto n = static_cast<std::uint32_t>(count);
    // Thrown before the read, so the packet's position has not moved.
    if (packet.bytesAvailable() < n) throw base::EOFError();
    base::ByteArray bytes;
    packet.readBytes(bytes, 0, n);
    // Bytes that are not a zlib stream are uncompressed AMF3, read as they are.
    bytes.uncompressWithin(std::size_t(maxFrameLength) * UNPACK_RATIO);
    std::size_t position = 0;
    // With a 4 MiB frame limit the budget is 16 MiB decoded and 131072 values. The floor of 1 lets
    // a limit below 32 bytes, where the division gives 0, still yield a single value.
    return base::Amf3::read({bytes.data(), bytes.size()}, position,
                            {.bytes = std::size_t(maxFrameLength) * DECODE_RATIO,
                             .values = std::max<std::size_t>(maxFrameLength / FRAME_BYTES_PER_VALUE, 1)});
}

base::Value PacketCreator::readObjectFromPacket(base::ByteArray& packet)
{
    // The count is read while the argument is evaluated, so the payload reader starts just behind
    // it.
    return readPayloadFromPacket(packet, packet.readShort());
}

} // namespace qz::net::client::packet
