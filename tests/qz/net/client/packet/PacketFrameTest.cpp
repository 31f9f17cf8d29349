/*
 * Checks whole frames byte by byte in both directions. A request is length, sequence, module, the
 * substituted action and data, and last the checksum; a reply is length, checksum, then module,
 * action and data, all substituted. The checksum is the CRC of those bytes before substitution,
 * XORed with the sequence in a request and with their count in a reply. The readers take the body
 * without its length and decode the data only if the checksum agrees.
 */
#include "base/ByteArray.h"
#include "base/Error.h"
#include "base/Json.h"
#include "base/Value.h"
#include "qz/net/client/packet/CheckSumUtil.h"
#include "qz/net/client/packet/CodecUtil.h"
#include "qz/net/client/packet/PacketCreator.h"
#include "qz/net/client/packet/PacketFrame.h"

#include <gtest/gtest.h>

#include <vector>

using qz::net::client::packet::CheckSumUtil;
using qz::net::client::packet::CodecUtil;
using qz::net::client::packet::PacketCreator;
using qz::net::client::packet::PacketFrame;

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes bytesOf(const base::ByteArray& a)
{
    return Bytes(a.data(), a.data() + a.size());
}

// The body of a frame: everything after its length.
base::ByteArray bodyOf(const Bytes& frame)
{
    // The frame must hold at least its four length bytes, since the size would wrap around below
    // that. The byte order is the one PacketFrameParser gives the bodies it hands out.
    base::ByteArray body(frame.data() + 4, frame.size() - 4);
    body.setEndian("littleEndian");
    return body;
}

std::string json(const base::Value& v)
{
    // Nested values are compared as JSON text, so a failed comparison shows their contents. A
    // value that cannot be written as JSON becomes "?".
    return base::Json::stringify(v).value_or("?");
}

} // namespace

// The byte vectors below are worked out by hand from the frame layout, the CRC and the tables
// (E(b) = 167 b + 0x5C mod 256).
TEST(PacketFrame, RequestOfTheAccountLoginWithoutObject)
{
    auto payload = PacketCreator::getEmptyPacket();
    // The action goes in first, little-endian, as 01 00. The null after it adds no bytes, so the
    // payload is these two alone.
    payload->writeShort(1); // action 1
    PacketCreator::writePayloadToPacket(base::Value(nullptr), *payload);
    base::ByteArray out;
    PacketFrame::writeRequest(out, 1, 2, *payload);
    // L = 8; sequence 1; module 2 (little-endian); E(01) E(00); CRC(01 00) = 0x3331 XOR 1.
    EXPECT_EQ(bytesOf(out), (Bytes{0x00, 0x00, 0x00, 0x08, 0x00, 0x01, 0x02, 0x00, 0x03, 0x5C, 0x33, 0x30}));
    EXPECT_EQ(bytesOf(*payload), (Bytes{0x03, 0x5C})) << "the caller's payload is substituted in place";
    EXPECT_EQ(out.endian(), "bigEndian") << "the writer leaves the byte order as it found it";
}

TEST(PacketFrame, RepliesWorkedOutByHand)
{
    // The length counts the checksum and the substituted bytes. In the second frame 0x0A is 2 for
    // the checksum, 2 for the module, 2 for the action and 4 for the string, and the CRC of the
    // last 8 is XORed with 8.
    struct Case {
        const char* what;
        Bytes frame;
        int module;
        int action;
        base::Value data;
    } cases[] = {
        // N = 6: checksum, module 2, action 1, no data. CRC(02 00 01 00) XOR 4 = 0xDE5D.
        {"no data", {0x00, 0x00, 0x00, 0x06, 0xDE, 0x5D, 0xAA, 0x5C, 0x03, 0x5C}, 2, 1, base::Value(nullptr)},
        // Module 3, action 7, the AMF3 string "ok" uncompressed (06 05 6F 6B).
        {"plain AMF3",
         {0x00, 0x00, 0x00, 0x0A, 0x0A, 0x8C, 0x51, 0x5C, 0xED, 0x5C, 0x46, 0x9F, 0xC5, 0x29},
         3, 7, base::Value("ok")},
    };
    for (auto& c : cases) {
        base::ByteArray body = bodyOf(c.frame);
        const PacketFrame::Reply reply = PacketFrame::readReply(body);
        EXPECT_TRUE(reply.check.ok()) << c.what;
        EXPECT_EQ(reply.module, c.module) << c.what;
        EXPECT_EQ(reply.action, c.action) << c.what;
        EXPECT_EQ(reply.data, c.data) << c.what;
        EXPECT_EQ(body.endian(), "littleEndian") << c.what;
    }
    // The writer makes the first one exactly.
    base::ByteArray out;
    PacketFrame::writeReply(out, 2, 1, base::Value(nullptr));
    EXPECT_EQ(bytesOf(out), cases[0].frame);
}

TEST(PacketFrame, BothDirectionsRoundTrip)
{
    const base::Value data = base::Value::object({{"uid", 10001}, {"name", "佐助"}, {"list", base::Value::array({1.5, true})}});

    base::ByteArray replyFrame;
    PacketFrame::writeReply(replyFrame, 40, 65535, data);
    base::ByteArray replyBody = bodyOf(bytesOf(replyFrame));
    const auto reply = PacketFrame::readReply(replyBody);
    ASSERT_TRUE(reply.check.ok());
    EXPECT_EQ(reply.module, 40);
    EXPECT_EQ(reply.action, 65535) << "ids are unsigned 16-bit";
    // The frame has no field for sid. It equals the number of bytes after the checksum, so a body
    // of 6 gives 4, the same count that is XORed into the CRC.
    EXPECT_EQ(reply.sid, std::uint16_t(replyBody.length() - 2));
    EXPECT_EQ(json(reply.data), json(data));

    for (const base::Value& request : {data, base::Value(nullptr)}) {
        // Each request needs a fresh payload, because writeRequest substitutes the bytes in place
        // and a second use would substitute them twice.
        auto payload = PacketCreator::getEmptyPacket();
        payload->writeShort(23);
        PacketCreator::writePayloadToPacket(request, *payload);
        base::ByteArray frame;
        PacketFrame::writeRequest(frame, 0xFFFF, 13, *payload);
        base::ByteArray body = bodyOf(bytesOf(frame));
        const auto back = PacketFrame::readRequest(body);
        ASSERT_TRUE(back.check.ok());
        EXPECT_EQ(back.sequence, 0xFFFF);
        EXPECT_EQ(back.module, 13);
        EXPECT_EQ(back.action, 23);
        EXPECT_EQ(json(back.data), json(request));
    }
}

TEST(PacketFrame, AWrongChecksumIsReportedAndNothingIsDecoded)
{
    base::ByteArray frame;
    PacketFrame::writeReply(frame, 3, 1, base::Value::object({{"a", 1}}));
    Bytes bytes = bytesOf(frame);
    bytes[4] ^= 0x01; // the checksum field
    base::ByteArray body = bodyOf(bytes);
    auto reply = PacketFrame::readReply(body);
    EXPECT_FALSE(reply.check.ok());
    // Byte 4 is the high byte of the big-endian checksum, so flipping its lowest bit shifts the
    // value by 0x0100.
    EXPECT_EQ(reply.check.checksum ^ 0x0100, reply.check.expected);
    EXPECT_EQ(reply.module, 0);
    // Undefined marks data that was not decoded, as distinct from the null of a reply that carries
    // none.
    EXPECT_TRUE(reply.data.isUndefined());

    // A damaged payload byte is caught the same way.
    bytes = bytesOf(frame);
    bytes.back() ^= 0x40;
    body = bodyOf(bytes);
    EXPECT_FALSE(PacketFrame::readReply(body).check.ok());

    auto payload = PacketCreator::getEmptyPacket();
    payload->writeShort(1);
    base::ByteArray request;
    PacketFrame::writeRequest(request, 5, 2, *payload);
    bytes = bytesOf(request);
    // The payload is bytes 8 and 9. Sequence and module lie before it in bytes 4 to 7 and are not
    // substituted, so they can still be reported when the check fails.
    bytes[9] ^= 0x10; // a payload byte
    body = bodyOf(bytes);
    const auto back = PacketFrame::readRequest(body);
    EXPECT_FALSE(back.check.ok());
    EXPECT_EQ(back.sequence, 5);
    EXPECT_EQ(back.module, 2);
}

TEST(PacketFrame, BodiesShorterThanTheirHeaderAreRefused)
{
    // Both lists end one byte below the minimum. A reply needs 6 bytes, two each for checksum,
    // module and action; a request needs 8, as it also has a sequence.
    for (std::uint32_t n : {0u, 1u, 5u}) {
        base::ByteArray body;
        body.setLength(n);
        EXPECT_THROW(PacketFrame::readReply(body), base::Error) << n;
    }
    for (std::uint32_t n : {0u, 6u, 7u}) {
        base::ByteArray body;
        body.setLength(n);
        EXPECT_THROW(PacketFrame::readRequest(body), base::Error) << n;
    }
}

TEST(PacketFrame, APayloadThatIsNotAValueThrowsAfterTheCheck)
{
    // Module 3, action 1, then a byte that is no AMF3 marker: the checksum passes, decoding throws.
    const Bytes plain{0x03, 0x00, 0x01, 0x00, 0x7F};
    base::ByteArray plainArray(plain.data(), plain.size());
    // The frame is put together by hand because writeReply starts from a value and would write a
    // valid one. The checksum is taken over the 5 plain bytes with 5 XORed in, before
    // substitution, and the length is 5 + 2 = 7.
    const auto checksum = std::uint16_t(CheckSumUtil::getCheckSum(std::int32_t(plain.size()), plainArray));
    Bytes frame{0x00, 0x00, 0x00, std::uint8_t(plain.size() + 2), std::uint8_t(checksum >> 8), std::uint8_t(checksum)};
    for (std::uint8_t b : plain) frame.push_back(CodecUtil::ENCODE_BOX[b]);
    base::ByteArray body = bodyOf(frame);
    // A wrong checksum is reported in check, but data that cannot be decoded throws, so a caller
    // has to handle both.
    EXPECT_THROW(PacketFrame::readReply(body), base::Error);
}
