/*
 * Compares MD5 digests with fixed lowercase hex strings, feeding the same content as text, byte
 * vectors and byte arrays so that the entry points must agree. The last test pins the integer
 * helpers on their own: byte order in hex output and rotation at its edge counts.
 */
#include "base/ByteArray.h"
#include "crypto/IntUtil.h"
#include "crypto/MD5.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using crypto::IntUtil;
using crypto::MD5;

TEST(MD5, Rfc1321Suite)
{
    struct Case {
        const char* in;
        const char* digest;
    } cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& c : cases) EXPECT_EQ(MD5::hash(c.in), c.digest) << '"' << c.in << '"';
}

TEST(MD5, TextIsDigestedAsUtf8)
{
    EXPECT_EQ(MD5::hash("中文"), "a7bac2239fcdcb3a067903d8077c4a07");
    // The same two characters spelled out as six bytes, three for each, so this digest does not
    // depend on how the source file is encoded.
    const std::vector<std::uint8_t> bytes{0xe4, 0xb8, 0xad, 0xe6, 0x96, 0x87};
    EXPECT_EQ(MD5::hashBinary(bytes), "a7bac2239fcdcb3a067903d8077c4a07");
}

TEST(MD5, ByteArraysAreDigestedWholeWhereverTheirPosition)
{
    base::ByteArray empty;
    EXPECT_EQ(MD5::hashBinary(empty), MD5::hash(""));

    base::ByteArray bytes;
    bytes.writeUTFBytes("message digest");
    // Writing leaves the position at the end, so a digest that began there would cover no bytes.
    EXPECT_EQ(bytes.position(), bytes.length());
    EXPECT_EQ(MD5::hashBytes(bytes), "f96b697d7cb7938d525a2f31aaf161d0");
    // Reading from here would digest "sage digest" instead; the position must neither matter nor
    // be moved.
    bytes.setPosition(3);
    EXPECT_EQ(MD5::hashBinary(bytes), "f96b697d7cb7938d525a2f31aaf161d0");
    EXPECT_EQ(bytes.position(), 3u);
    EXPECT_EQ(bytes.length(), 14u);
}

// Lengths around the point where the padding and the bit count no longer fit the last block.
TEST(MD5, LengthsAcrossTheBlockBoundary)
{
    // Padding takes at least 9 bytes, one marker and eight for the bit count: 55 + 9 fills one
    // 64-byte block, while 56 needs a second. Likewise 119 + 9 = 128 fills two and 120 needs a
    // third.
    struct Case {
        std::size_t n;
        const char* digest;
    } cases[] = {
        {55, "ef1772b6dff9a122358552954ad0df65"},
        {56, "3b0c8ac703f828b04c6c197006d17218"},
        {63, "b06521f39153d618550606be297466d5"},
        {64, "014842d480b571495a4a0363793f7367"},
        {65, "c743a45e0d2e6a95cb859adae0248435"},
        {119, "8a7bd0732ed6a28ce75f6dabc90e1613"},
        {120, "5f61c0ccad4cac44c75ff505e1f1e537"},
        {1000000, "7707d6ae4e027c70eea2a935c2296f21"},
    };
    for (const auto& c : cases) {
        const std::string text(c.n, 'a');
        EXPECT_EQ(MD5::hash(text), c.digest) << c.n;
        const std::vector<std::uint8_t> bytes(text.begin(), text.end());
        EXPECT_EQ(MD5::hashBytes(bytes), c.digest) << c.n;
    }
}

TEST(IntUtil, HexAndRotation)
{
    // By default the lowest byte is printed first; passing true prints the highest first.
    EXPECT_EQ(IntUtil::toHex(1), "01000000");
    EXPECT_EQ(IntUtil::toHex(1, true), "00000001");
    EXPECT_EQ(IntUtil::toHex(0x12345678), "78563412");
    EXPECT_EQ(IntUtil::toHex(-2, true), "fffffffe");

    // The top bit wraps round to bit 0: 0x80000001 becomes 2 + 1 = 3.
    EXPECT_EQ(IntUtil::rol(static_cast<std::int32_t>(0x80000001u), 1), 3);
    EXPECT_EQ(IntUtil::rol(0x12345678, 32), 0x12345678); // the count is taken modulo 32
    EXPECT_EQ(IntUtil::rol(0x12345678, 36), 0x23456781);
    EXPECT_EQ(IntUtil::ror(3, 1), 0x80000001u);
    EXPECT_EQ(IntUtil::ror(-1, 0), 0xffffffffu);
}
