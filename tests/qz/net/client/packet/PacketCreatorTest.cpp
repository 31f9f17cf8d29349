/*
 * Checks how a value becomes payload bytes and comes back. writePayloadToPacket adds data without
 * a length, so readPayloadFromPacket has to be told how many bytes to take; writeObjectToPacket
 * and readObjectFromPacket use a 16-bit length in front instead. The payload reader accepts
 * compressed data as well as plain AMF3, and limits what a small payload may grow into. Unreadable
 * input is reported by exceptions.
 */
#include "qz/net/client/packet/PacketCreator.h"
#include "base/ByteArray.h"
#include "base/Error.h"
#include "base/Json.h"
#include "base/Value.h"
#include "support/HostilePeer.h"

#include <gtest/gtest.h>

#include <random>

using qz::net::client::packet::PacketCreator;

namespace {

// Mixes several kinds of value and nests them, so that one round trip passes through many AMF3
// types. The largest AMF3 integer is 268435455, and 1 << 29 is 536870912.
base::Value sampleRecord()
{
    return base::Value::object({
        {"result", 1},
        {"name", "鸣人"},
        {"exp", 12.5},
        {"big", 1 << 29}, // past the 29-bit integers: travels as a double
        {"items", base::Value::array({1, "two", nullptr, base::Value::object({{"id", 7}})})},
    });
}

std::string json(const base::Value& v)
{
    return base::Json::stringify(v).value_or("?");
}

} // namespace

TEST(PacketCreator, PayloadRoundTripsBetweenOtherFields)
{
    auto packet = PacketCreator::getEmptyPacket();
    EXPECT_EQ(packet->endian(), "littleEndian");
    packet->writeShort(9); // an action in front, as a request carries it
    PacketCreator::writePayloadToPacket(sampleRecord(), *packet);
    const std::uint32_t payloadEnd = packet->length();
    packet->writeShort(0x7777); // something after it

    packet->setPosition(0);
    EXPECT_EQ(packet->readShort(), 9);
    // The count leaves out the two bytes of the action. A reader that ran past it would eat into
    // 0x7777, and one that stopped early would leave the position short of payloadEnd.
    const base::Value back = PacketCreator::readPayloadFromPacket(*packet, std::int32_t(payloadEnd - 2));
    EXPECT_EQ(json(back), json(sampleRecord()));
    EXPECT_EQ(packet->position(), payloadEnd) << "reads exactly the bytes it was given";
    EXPECT_EQ(packet->readShort(), 0x7777);
}

TEST(PacketCreator, NullWritesNothingAndNothingReadsAsNull)
{
    auto packet = PacketCreator::createBuffer();
    // An undefined value writes nothing either, so it comes back as null. A count of 0 or below
    // reads as null instead of throwing.
    PacketCreator::writePayloadToPacket(base::Value(nullptr), *packet);
    PacketCreator::writePayloadToPacket(base::Value(), *packet);
    EXPECT_EQ(packet->length(), 0u);
    EXPECT_TRUE(PacketCreator::readPayloadFromPacket(*packet, 0).isNull());
    EXPECT_TRUE(PacketCreator::readPayloadFromPacket(*packet, -5).isNull());
}

TEST(PacketCreator, BytesThatDoNotInflateAreReadAsPlainAmf3)
{
    // 06 marks a string, and 05 is the length 2 shifted left by one, with the lowest bit set
    // because the text follows inline.
    base::ByteArray packet(std::string_view("\x06\x05ok", 4)); // the AMF3 string "ok"
    const base::Value v = PacketCreator::readPayloadFromPacket(packet, 4);
    EXPECT_EQ(v, base::Value("ok"));
}

TEST(PacketCreator, UnreadableInputThrowsAndAllocatesNothingLarge)
{
    base::ByteArray shortPacket(std::string_view("\x06\x05", 2));
    // The failure has to come before anything is consumed: 1000 bytes are asked for, 2 are there,
    // and the position stays at 0.
    EXPECT_THROW(PacketCreator::readPayloadFromPacket(shortPacket, 1000), base::EOFError);
    EXPECT_EQ(shortPacket.position(), 0u);

    base::ByteArray badMarker(std::string_view("\x7F\x01\x02", 3));
    EXPECT_THROW(PacketCreator::readPayloadFromPacket(badMarker, 3), base::Error);

    // A string that claims far more bytes than there are.
    base::ByteArray lying(std::string_view("\x06\xFF\xFF\xFF\x7F", 5));
    // The four length bytes decode to 0x1FFFFF7F. Without the lowest bit, which marks inline text,
    // that claims 268435391 bytes where none follow.
    EXPECT_THROW(PacketCreator::readPayloadFromPacket(lying, 5), base::Error);
}

TEST(PacketCreator, APayloadUnpacksWithinTheBudgetOfItsFrame)
{
    using hostile::emptyObjects;
    using hostile::zlibBomb;
    // The frame limit also sets how many values may be made. The array counts as one itself, so
    // 999 objects make 1000 values and pass, while 1000 objects make 1001 and fail.
    constexpr std::uint32_t kFrame = PacketCreator::FRAME_BYTES_PER_VALUE * 1000; // a thousand values
    struct Case {
        const char* name;
        std::string payload;
        // The budget follows from this limit, not from the size of the payload. At 4 MiB the data
        // may inflate to 4194304 bytes and decode to 16777216, four times as much.
        std::uint32_t maxFrame;
        const char* says; // nullptr: read, giving `length` elements
        std::size_t length = 0;
    } cases[] = {
        {"a bomb of 256 MiB in a frame of 4 MiB", zlibBomb(std::size_t(256) << 20),
         qz::net::client::packet::PacketFrameParser::DEFAULT_MAX_LENGTH,
         "the data would inflate to more than 4194304 bytes"},
        {"a million empty objects", emptyObjects(1'000'000),
         qz::net::client::packet::PacketFrameParser::DEFAULT_MAX_LENGTH,
         "Error #2173: Unable to read object in stream: the data would decode to more than the limit of 16777216 "
         "bytes."}, // the array's elements are charged before they are read
        {"what fits the frame", emptyObjects(999), kFrame, nullptr, 999},
        {"one value more", emptyObjects(1000), kFrame, "the data would make more than 1000 values"},
        {"zeros that fit the frame", zlibBomb(kFrame), kFrame, nullptr}, // undefined, then unread zeros
        {"zeros past the frame", zlibBomb(kFrame + 1), kFrame, "would inflate to more than"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        base::ByteArray packet(c.payload);
        try {
            const base::Value v =
                PacketCreator::readPayloadFromPacket(packet, std::int32_t(c.payload.size()), c.maxFrame);
            EXPECT_EQ(c.says, nullptr);
            EXPECT_EQ(v.length(), c.length);
        } catch (const base::Error& e) {
            // Has to come before the search below, which must not be given a null pointer. A read
            // that should have succeeded ends the test here with the exception's message.
            ASSERT_NE(c.says, nullptr) << e.message();
            EXPECT_NE(e.message().find(c.says), std::string::npos) << e.message();
        }
    }
}

TEST(PacketCreator, LengthPrefixedObjects)
{
    auto packet = PacketCreator::createBuffer();
    PacketCreator::writeObjectToPacket(base::Value(nullptr), *packet);
    PacketCreator::writeObjectToPacket(sampleRecord(), *packet);
    // Null becomes a zero length and nothing more, so the second object starts at offset 2.
    EXPECT_EQ((*packet)[0], 0);
    EXPECT_EQ((*packet)[1], 0);

    packet->setPosition(0);
    EXPECT_TRUE(PacketCreator::readObjectFromPacket(*packet).isNull());
    EXPECT_EQ(json(PacketCreator::readObjectFromPacket(*packet)), json(sampleRecord()));
    EXPECT_EQ(packet->bytesAvailable(), 0u);

    // A compressed object past 65535 bytes would wrap its 16-bit length and corrupt the packet.
    std::mt19937 random(7);
    // Each character is one of 90, about 6.5 bits, so 100000 of them cannot be expected to shrink
    // below some 81000 bytes. Repetitive text would compress under the limit and miss the case.
    // The fixed seed gives the same text on every run.
    std::string noise(100'000, ' ');
    for (char& c : noise) c = char('!' + random() % 90);
    auto big = PacketCreator::createBuffer();
    EXPECT_THROW(PacketCreator::writeObjectToPacket(base::Value(noise), *big), base::RangeError);
}
