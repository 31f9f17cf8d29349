/*
 * Checks the CRC-16 and the byte substitution, each on its own. The checksum is compared with a
 * known value and table entries, then fed in pieces and by ranges. The substitution is checked
 * first as a pair of tables and then as in-place work on an array. For both, the position of the
 * array must make no difference.
 */
#include "base/ByteArray.h"
#include "qz/net/client/packet/CheckSumUtil.h"
#include "qz/net/client/packet/CodecUtil.h"

#include <gtest/gtest.h>

#include <set>

using qz::net::client::packet::CheckSumUtil;
using qz::net::client::packet::CodecUtil;

TEST(CheckSum, PublishedCheckValueAndTable)
{
    base::ByteArray digits(std::string_view("123456789"));
    EXPECT_EQ(CheckSumUtil::getCheckSum(0, digits), 0x31C3);
    EXPECT_EQ(CheckSumUtil::getCheckSum(0x31C3, digits), 0) << "the value is XORed in";
    EXPECT_EQ(CheckSumUtil::crc16tab[0], 0x0000);
    EXPECT_EQ(CheckSumUtil::crc16tab[1], 0x1021);
    EXPECT_EQ(CheckSumUtil::crc16tab[0x80], 0x9188);
    EXPECT_EQ(CheckSumUtil::crc16tab[0xFF], 0x1EF0);

    // Fed in pieces, the sum is the same.
    CheckSumUtil sum;
    // The last two arguments are offset and count: bytes 0 to 3, then 4 to 8. The object keeps its
    // running sum between calls until reset clears it.
    sum.update(&digits, 0, 4);
    sum.update(&digits, 4, 5);
    EXPECT_EQ(sum.getValue(), 0x31C3);
    sum.reset();
    EXPECT_EQ(sum.getValue(), 0);
}

TEST(CheckSum, RangesStopAtTheEndOfTheArray)
{
    base::ByteArray digits(std::string_view("123456789"));
    digits.setPosition(7); // the position plays no part
    base::ByteArray tail(std::string_view("3456789"));
    const std::int32_t ofTail = CheckSumUtil::getCheckSum(0, tail);

    EXPECT_EQ(CheckSumUtil::getCheckSum(0, digits, 2), ofTail) << "a negative count runs to the end";
    EXPECT_EQ(CheckSumUtil::getCheckSum(0, digits, 2, 1000), ofTail) << "a count past the end stops there";
    // No bytes give a CRC of 0, and 0 XOR 7 leaves the 7 that was passed in.
    EXPECT_EQ(CheckSumUtil::getCheckSum(7, digits, 9), 7) << "an offset at the end adds nothing";
    EXPECT_EQ(CheckSumUtil::getCheckSum(7, digits, 50), 7);
    EXPECT_EQ(CheckSumUtil::getCheckSum(7, digits, 0, 0), 7);

    CheckSumUtil sum;
    sum.update(static_cast<const base::ByteArray*>(nullptr), 0, 10);
    EXPECT_EQ(sum.getValue(), 0);
}

TEST(Codec, TablesArePermutationsThatUndoEachOther)
{
    // 256 distinct outputs for 256 inputs make ENCODE_BOX a permutation, so checking DECODE_BOX
    // after it settles the other direction as well.
    std::set<int> seen;
    int fixed = 0;
    for (int b = 0; b < 256; ++b) {
        seen.insert(CodecUtil::ENCODE_BOX[b]);
        EXPECT_EQ(CodecUtil::DECODE_BOX[CodecUtil::ENCODE_BOX[b]], b);
        fixed += CodecUtil::ENCODE_BOX[b] == b;
    }
    EXPECT_EQ(seen.size(), 256u);
    EXPECT_LT(fixed, 4) << "the substitution must change the bytes, or a missing pass would go unseen";
}

TEST(Codec, ReplacesEveryByteInPlaceWhateverThePosition)
{
    // The length is given because the data starts with a zero byte, at which a string_view made
    // from the bare literal would end.
    base::ByteArray bytes(std::string_view("\x00\x01\xFF\x7F", 4));
    bytes.setPosition(3);
    CodecUtil::encodeBuffer(&bytes);
    ASSERT_EQ(bytes.length(), 4u);
    EXPECT_EQ(bytes[0], CodecUtil::ENCODE_BOX[0x00]);
    EXPECT_EQ(bytes[1], CodecUtil::ENCODE_BOX[0x01]);
    EXPECT_EQ(bytes[2], CodecUtil::ENCODE_BOX[0xFF]);
    EXPECT_EQ(bytes[3], CodecUtil::ENCODE_BOX[0x7F]);
    EXPECT_EQ(bytes.position(), 3u);
    CodecUtil::decodeBuffer(&bytes);
    EXPECT_EQ(bytes.view(), std::string_view("\x00\x01\xFF\x7F", 4));

    base::ByteArray empty;
    CodecUtil::encodeBuffer(&empty);
    CodecUtil::decodeBuffer(nullptr);
    EXPECT_EQ(empty.length(), 0u);
}
