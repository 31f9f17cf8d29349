/*
 * Pins down how base::ByteArray stores, reads, resizes and compresses bytes, by comparing its
 * contents, position and errors with fixed expectations. Reads and writes both move one shared
 * position, so a test that reads back what it wrote rewinds first. Most failure tests check two
 * things: the kind of error, and that the bytes or the position are as they were before the call.
 * The length and inflate limits belong to the whole process, so the tests that lower them hold a
 * LimitGuard, while the compression tests share the small helpers that make input text and copy
 * out bytes.
 */
#include "base/ByteArray.h"

#include "base/Error.h"
#include "base/TextEncoding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using base::ByteArray;

namespace {

std::vector<std::uint8_t> bytesOf(const ByteArray& ba)
{
    // The two pointers select the vector's range constructor, so this is a copy of the whole
    // content, whatever the position is. A result kept from before a call can therefore be
    // compared with the array after it.
    return {ba.data(), ba.data() + ba.size()};
}

// Restores a process-wide limit when the test ends, whatever happens.
struct LimitGuard {
    // Both limits are read when the guard is constructed, so it has to be declared before the test
    // changes either of them; declared later, it would save and put back the lowered value.
    std::size_t maxLength = ByteArray::maxLength();
    std::size_t uncompress = ByteArray::uncompressLimit();
    ~LimitGuard()
    {
        ByteArray::setMaxLength(maxLength);
        ByteArray::setUncompressLimit(uncompress);
    }
};

// Gives the same text for the same length, which the tests comparing two compressions depend on.
// The eleven letters repeat, so it compresses well, but each stretch of 97 characters is shifted
// by 0, 1 or 2: index 97 picks 'e' (97 % 11 = 9) and adds 1, giving 'f'.
std::string pattern(std::size_t n)
{
    std::string s;
    for (std::size_t i = 0; i < n; ++i) s += static_cast<char>("quillframe-"[i % 11] + (i / 97) % 3);
    return s;
}

} // namespace

TEST(ByteArray, NumbersHaveTheRuntimesLayoutInBothByteOrders)
{
    struct Case {
        const char* name;
        std::function<void(ByteArray&)> write;
        // The expected bytes in big-endian order; the little-endian expectation is worked out from
        // them below.
        std::vector<std::uint8_t> big;
        std::function<void(ByteArray&)> readAndCheck;
    };
    // Several values are chosen to lose something on the way in. writeByte(0x1FF) keeps the low
    // eight bits, 0xFF, which read back signed as -1; writeShort(0x12345) keeps 0x2345; 0.1 is
    // rounded to single precision, so it reads back as double(0.1f) and not as 0.1. In the UTF
    // case the length field counts bytes, not characters: three for the first character and one
    // for 'a' make 4.
    const std::vector<Case> cases = {
        {"boolean",
         [](ByteArray& b) { b.writeBoolean(true); },
         {0x01},
         [](ByteArray& b) { EXPECT_TRUE(b.readBoolean()); }},
        {"byte", [](ByteArray& b) { b.writeByte(0x1FF); }, {0xFF}, [](ByteArray& b) { EXPECT_EQ(b.readByte(), -1); }},
        {"unsignedByte",
         [](ByteArray& b) { b.writeByte(-2); },
         {0xFE},
         [](ByteArray& b) { EXPECT_EQ(b.readUnsignedByte(), 254u); }},
        {"short",
         [](ByteArray& b) { b.writeShort(-2); },
         {0xFF, 0xFE},
         [](ByteArray& b) { EXPECT_EQ(b.readShort(), -2); }},
        {"unsignedShort",
         [](ByteArray& b) { b.writeShort(0x12345); },
         {0x23, 0x45},
         [](ByteArray& b) { EXPECT_EQ(b.readUnsignedShort(), 0x2345u); }},
        {"int",
         [](ByteArray& b) { b.writeInt(0x01020304); },
         {0x01, 0x02, 0x03, 0x04},
         [](ByteArray& b) { EXPECT_EQ(b.readInt(), 0x01020304); }},
        {"negative int",
         [](ByteArray& b) { b.writeInt(-2); },
         {0xFF, 0xFF, 0xFF, 0xFE},
         [](ByteArray& b) { EXPECT_EQ(b.readInt(), -2); }},
        {"unsignedInt",
         [](ByteArray& b) { b.writeUnsignedInt(0xFFFFFFFEu); },
         {0xFF, 0xFF, 0xFF, 0xFE},
         [](ByteArray& b) { EXPECT_EQ(b.readUnsignedInt(), 0xFFFFFFFEu); }},
        {"float",
         [](ByteArray& b) { b.writeFloat(1.5); },
         {0x3F, 0xC0, 0x00, 0x00},
         [](ByteArray& b) { EXPECT_EQ(b.readFloat(), 1.5); }},
        {"float rounds",
         [](ByteArray& b) { b.writeFloat(0.1); },
         {0x3D, 0xCC, 0xCC, 0xCD},
         [](ByteArray& b) { EXPECT_EQ(b.readFloat(), double(0.1f)); }},
        {"double",
         [](ByteArray& b) { b.writeDouble(-2.0); },
         {0xC0, 0, 0, 0, 0, 0, 0, 0},
         [](ByteArray& b) { EXPECT_EQ(b.readDouble(), -2.0); }},
        {"double NaN",
         [](ByteArray& b) { b.writeDouble(std::nan("")); },
         {0x7F, 0xF8, 0, 0, 0, 0, 0, 0},
         [](ByteArray& b) { EXPECT_TRUE(std::isnan(b.readDouble())); }},
        {"UTF",
         [](ByteArray& b) { b.writeUTF("中a"); },
         {0x00, 0x04, 0xE4, 0xB8, 0xAD, 'a'},
         [](ByteArray& b) { EXPECT_EQ(b.readUTF(), "中a"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ByteArray big;
        c.write(big);
        EXPECT_EQ(bytesOf(big), c.big);
        // A write leaves the position behind its last byte, so without the rewind that follows the
        // read would meet the end of the data.
        EXPECT_EQ(big.position(), c.big.size());
        big.setPosition(0);
        c.readAndCheck(big);
        // Nothing left over shows that the read took exactly as many bytes as the write produced.
        EXPECT_EQ(big.bytesAvailable(), 0u);

        ByteArray little;
        little.setEndian("littleEndian");
        c.write(little);
        // Little-endian numbers are the same bytes reversed; the UTF text itself is not.
        std::vector<std::uint8_t> expected = c.big;
        // For the int case 01 02 03 04 becomes 04 03 02 01, while for UTF only the length field
        // turns, 00 04 into 04 00.
        if (std::string(c.name) == "UTF")
            std::swap(expected[0], expected[1]);
        else
            std::reverse(expected.begin(), expected.end());
        EXPECT_EQ(bytesOf(little), expected);
        little.setPosition(0);
        c.readAndCheck(little);
    }
}

TEST(ByteArray, EndianIsBigByDefaultAndRefusesOtherNames)
{
    ByteArray b;
    EXPECT_EQ(b.endian(), "bigEndian");
    b.setEndian("littleEndian");
    // The array is already little-endian here, so the check after the refusal can tell an
    // unchanged order from a fall back to the default. The name differs from the accepted one only
    // in its first letter: case counts.
    try {
        b.setEndian("LittleEndian");
        FAIL() << "accepted a wrong name";
    } catch (const base::ArgumentError& e) {
        EXPECT_EQ(e.errorID(), 2008);
    }
    EXPECT_EQ(b.endian(), "littleEndian");
}

TEST(ByteArray, ReadsPastTheEndThrowAndKeepThePosition)
{
    struct Reader {
        const char* name;
        std::uint32_t need; // bytes the read takes; each starts one byte short of that
        std::function<void(ByteArray&)> read;
    };
    const std::vector<Reader> readers = {
        {"boolean", 1, [](ByteArray& b) { b.readBoolean(); }},
        {"byte", 1, [](ByteArray& b) { b.readByte(); }},
        {"unsignedByte", 1, [](ByteArray& b) { b.readUnsignedByte(); }},
        {"short", 2, [](ByteArray& b) { b.readShort(); }},
        {"unsignedShort", 2, [](ByteArray& b) { b.readUnsignedShort(); }},
        {"int", 4, [](ByteArray& b) { b.readInt(); }},
        {"unsignedInt", 4, [](ByteArray& b) { b.readUnsignedInt(); }},
        {"float", 4, [](ByteArray& b) { b.readFloat(); }},
        {"double", 8, [](ByteArray& b) { b.readDouble(); }},
        {"UTFBytes", 5, [](ByteArray& b) { b.readUTFBytes(5); }},
        {"multiByte", 5, [](ByteArray& b) { b.readMultiByte(5, "utf-8"); }},
        {"bytes", 5,
         [](ByteArray& b) {
             ByteArray d;
             b.readBytes(d, 0, 5);
         }},
        // The length field reads, the text does not: the position goes back before the field.
        {"UTF", 8, [](ByteArray& b) { b.readUTF(); }},
    };
    for (const auto& r : readers) {
        SCOPED_TRACE(r.name);
        // The explicit length is needed because the first byte is NUL and would end a plain C
        // string. The literal is split because a hex escape runs on through following hex digits
        // and would swallow the "abcdef".
        ByteArray b(std::string_view("\x00\x06"
                                     "abcdef",
                                     8));
        // Leaves need - 1 bytes: a 4-byte read starts at 5 with three left, a 1-byte read at 8
        // with none. The UTF read starts at 1, where its length field is 06 61, or 1633, and only
        // five bytes follow it.
        b.setPosition(8 - (r.need - 1));
        const auto before = b.position();
        try {
            r.read(b);
            FAIL() << "no error";
        } catch (const base::EOFError& e) {
            EXPECT_EQ(e.errorID(), 2030);
            EXPECT_STREQ(e.what(), "Error #2030: End of file was encountered.");
        }
        EXPECT_EQ(b.position(), before);
        EXPECT_EQ(b.length(), 8u);
    }
    // The length field promises seven bytes and six follow, so the field itself is readable and
    // only the text falls short.
    ByteArray shortText(std::string_view("\x00\x07"
                                         "abcdef",
                                         8));
    EXPECT_THROW(shortText.readUTF(), base::EOFError);
    EXPECT_EQ(shortText.position(), 0u);
    ByteArray dest("xy");
    // The failed readUTF left the position at 0, so eight bytes are available and nine are one too
    // many.
    EXPECT_THROW(shortText.readBytes(dest, 0, 9), base::EOFError);
    EXPECT_EQ(dest.view(), "xy"); // nothing copied
}

TEST(ByteArray, LengthGrowsWithZerosAndTruncates)
{
    ByteArray b;
    b.writeUTFBytes("abcdef");
    b.setLength(2); // truncation moves the position back to the end
    EXPECT_EQ(b.position(), 2u);
    b.setLength(5); // the regrown bytes are zero, not the old "cde"
    EXPECT_EQ(bytesOf(b), (std::vector<std::uint8_t>{'a', 'b', 0, 0, 0}));
    EXPECT_EQ(b.position(), 2u);

    // Writing past the end fills the gap with zeros.
    b.setPosition(7);
    b.writeByte('z');
    EXPECT_EQ(bytesOf(b), (std::vector<std::uint8_t>{'a', 'b', 0, 0, 0, 0, 0, 'z'}));
    // Reading from a position past the end is an end of file, not a crash.
    b.setPosition(100);
    // The length is 8 and the position 100; a plain unsigned difference would wrap to a huge count
    // instead of 0.
    EXPECT_EQ(b.bytesAvailable(), 0u);
    EXPECT_THROW(b.readByte(), base::EOFError);

    // The position still stands at 100 here, so this also shows that clearing takes it back to the
    // start.
    b.clear();
    EXPECT_EQ(b.length(), 0u);
    EXPECT_EQ(b.position(), 0u);
}

TEST(ByteArray, ReadBytesAndWriteBytesFollowTheRuntime)
{
    ByteArray src("0123456789");
    src.setPosition(6);
    ByteArray dest("ab");
    dest.setPosition(1);
    src.readBytes(dest, 4); // length 0: everything available, "6789", at offset 4
    // The destination had two bytes and the copy starts at offset 4, so offsets 2 and 3 are filled
    // with zeros and the length becomes 8.
    EXPECT_EQ(dest.view(), std::string_view("ab\0\0"
                                            "6789",
                                            8));
    EXPECT_EQ(dest.position(), 1u); // untouched
    EXPECT_EQ(src.position(), 10u);

    // Reading into itself, overlapping.
    ByteArray self("abcdef");
    self.setPosition(2);
    // Source bytes 2 to 5 go to offsets 4 to 7, so "ef" is both read and overwritten, and the
    // array has to grow during the call. A simple forward copy would read back its own output and
    // end in "cdcd".
    self.readBytes(self, 4, 4);
    EXPECT_EQ(self.view(), "abcdcdef");

    // writeBytes cuts an offset or length that reaches past the source's end.
    ByteArray w;
    // The source's position is 10 by now and plays no part; only the offset counts. Offset 8 with
    // length 100 is cut to "89", offset 50 gives nothing, and offset 3 with length 2 gives "34".
    w.writeBytes(src, 8, 100);
    w.writeBytes(src, 50);
    w.writeBytes(src, 3, 2);
    EXPECT_EQ(w.view(), "8934");
    w.writeBytes(w); // all of itself, appended
    EXPECT_EQ(w.view(), "89348934");
}

TEST(ByteArray, TextReadingRepairsAndStops)
{
    struct Case {
        std::string bytes;
        std::string text;
    };
    // The number of replacement characters matters as well as their presence. Each of the three
    // bytes of an encoded surrogate is replaced separately, while the two bytes of a character cut
    // short form one valid beginning and give a single replacement.
    const std::vector<Case> cases = {
        {"\xE4\xB8\xAD\xE6\x96\x87", "中文"},
        {"\xEF\xBB\xBF"
         "abc",
         "abc"},                          // byte-order mark skipped
        {std::string("ab\0cd", 5), "ab"}, // text ends at NUL
        {"a\xFF"
         "b",
         "a\xEF\xBF\xBD"
         "b"},                                                    // invalid byte
        {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"}, // an encoded surrogate
        {"\xE4\xB8", "\xEF\xBF\xBD"},                             // cut inside a character
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ByteArray b(c.bytes);
        EXPECT_EQ(b.readUTFBytes(b.length()), c.text);
        // The position advances by the bytes asked for, not by the text returned: the NUL case
        // yields two characters but moves on by five, and a skipped byte-order mark counts too.
        EXPECT_EQ(b.position(), c.bytes.size()); // past all of them, even after a NUL
        b.setPosition(0);
        EXPECT_EQ(b.readMultiByte(b.length(), "UTF-8"), c.text);
    }
}

TEST(ByteArray, WriteUTFRefusesTextLongerThanItsLengthField)
{
    ByteArray b;
    // 65535 is the largest value of the 16-bit length field, and with the field's own two bytes
    // the array is 65537 long. The refused text one byte longer must not leave even its length
    // field behind.
    b.writeUTF(std::string(65535, 'x'));
    EXPECT_EQ(b.length(), 65537u);
    try {
        b.writeUTF(std::string(65536, 'x'));
        FAIL();
    } catch (const base::RangeError& e) {
        EXPECT_EQ(e.errorID(), 2006);
    }
    EXPECT_EQ(b.length(), 65537u);
}

TEST(ByteArray, MultiByteDispatchesThroughTheCharacterSetTable)
{
    ByteArray b("abc");
    try {
        b.readMultiByte(3, "no-such-set");
        FAIL();
    } catch (const base::ArgumentError& e) {
        EXPECT_NE(std::string(e.what()).find("no-such-set"), std::string::npos);
    }
    EXPECT_EQ(b.position(), 0u); // refused before reading
    EXPECT_THROW(b.writeMultiByte("x", "no-such-set"), base::ArgumentError);
    EXPECT_EQ(b.length(), 3u);

    // A set added later is found by name, in any case.
    base::TextEncoding::add("x-upper", {[](std::string_view bytes) { return "<" + std::string(bytes) + ">"; },
                                        [](std::string_view utf8) { return std::string(utf8) + "!"; }});
    // This read moves the position from 0 to 3, so the write below appends "de!" after "abc"
    // instead of overwriting it.
    EXPECT_EQ(b.readMultiByte(3, "X-Upper"), "<abc>");
    b.writeMultiByte("de", "x-upper");
    EXPECT_EQ(b.view(), "abcde!");
}

TEST(ByteArray, CompressRoundTripsWithBothAlgorithms)
{
    for (const char* algorithm : {"zlib", "deflate"}) {
        SCOPED_TRACE(algorithm);
        const std::string text = pattern(5000) + "中文";
        ByteArray b(text);
        // Compression takes the whole array and not just what follows the position: the full text
        // comes back although the position was 3.
        b.setPosition(3);
        b.compress(algorithm);
        EXPECT_LT(b.length(), text.size());
        EXPECT_EQ(b.position(), b.length());
        if (std::string(algorithm) == "zlib") {
            EXPECT_EQ(b[0], 0x78); // zlib header
        }
        b.uncompress(algorithm);
        EXPECT_EQ(b.view(), text);
        EXPECT_EQ(b.position(), 0u);
    }
    ByteArray zlibByDefault("abc");
    zlibByDefault.compress();
    // The copy has its own bytes: inflating it leaves the original compressed, which is why the
    // original can still be inflated afterwards.
    ByteArray copy = zlibByDefault;
    copy.uncompress("zlib");
    EXPECT_EQ(copy.view(), "abc");
    zlibByDefault.uncompress();
    EXPECT_EQ(zlibByDefault.view(), "abc");

    // An empty array stays empty both ways. No zlib header is written for it, and inflating
    // nothing is not an error, unlike inflating a truncated stream.
    ByteArray empty;
    empty.compress();
    EXPECT_EQ(empty.length(), 0u);
    empty.uncompress();
    EXPECT_EQ(empty.length(), 0u);

    EXPECT_THROW(zlibByDefault.compress("lzma"), base::ArgumentError);
}

// The deflate stream is kept between calls: what one compression saw leaves no mark on the next.
TEST(ByteArray, CompressionsInTurnGiveTheSameBytesAsAlone)
{
    for (const char* algorithm : {"zlib", "deflate"}) {
        SCOPED_TRACE(algorithm);
        ByteArray first(pattern(3000));
        first.compress(algorithm);
        // Differs from the first text in both content and length, so any window or state carried
        // over would show in the third compression, which must match the first byte for byte.
        ByteArray other(std::string(7000, 'q') + pattern(200));
        other.compress(algorithm);
        ByteArray again(pattern(3000));
        again.compress(algorithm);
        EXPECT_EQ(bytesOf(again), bytesOf(first));
        other.uncompress(algorithm);
        EXPECT_EQ(other.view(), std::string(7000, 'q') + pattern(200));
    }
}

TEST(ByteArray, BadCompressedDataIsRefusedAndLeavesTheArrayUnchanged)
{
    ByteArray good(pattern(3000));
    good.compress("zlib");
    const std::vector<std::uint8_t> zlibBytes = bytesOf(good);

    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* algorithm;
    };
    std::vector<Case> cases;
    auto flipped = zlibBytes;
    // A byte in the middle is damaged, leaving the header at the front and the checksum at the end
    // intact.
    flipped[flipped.size() / 2] ^= 0x55;
    cases.push_back({"corrupt body", flipped, "zlib"});
    auto badSum = zlibBytes;
    // The last byte belongs to the checksum that closes a zlib stream. The body still inflates
    // completely, so the array may only be replaced once the sum has been checked.
    badSum.back() ^= 1;
    cases.push_back({"wrong checksum", badSum, "zlib"});
    // Ten bytes take away the four of the checksum and the last six before it.
    cases.push_back({"truncated", {zlibBytes.begin(), zlibBytes.end() - 10}, "zlib"});
    // Read as raw deflate, 0x78 announces a stored block, so the bytes after it are taken for that
    // block's length and its complement.
    cases.push_back({"zlib read as raw deflate", zlibBytes, "deflate"});
    // The first two bytes form 0x6865, or 26725, which leaves 3 when divided by 31; a zlib header
    // must divide evenly.
    cases.push_back({"not compressed", {'h', 'e', 'l', 'l', 'o'}, "zlib"});
    // The low three bits of 0xFF mark a last block of the reserved type 3, which no deflate stream
    // may contain.
    cases.push_back({"raw garbage", {0xFF, 0xFF, 0xFF}, "deflate"});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ByteArray b(c.bytes.data(), c.bytes.size());
        // A successful inflate would set the position to 0, so starting at 2 makes a position
        // touched by the failure visible.
        b.setPosition(2);
        try {
            b.uncompress(c.algorithm);
            FAIL() << "accepted";
        } catch (const base::IOError& e) {
            EXPECT_EQ(e.errorID(), 2058);
            EXPECT_STREQ(e.what(), "Error #2058: There was an error decompressing the data.");
        }
        EXPECT_EQ(bytesOf(b), c.bytes);
        EXPECT_EQ(b.position(), 2u);
    }
}

TEST(ByteArray, InflatedSizeIsBounded)
{
    LimitGuard guard;
    ByteArray::setUncompressLimit(100000);
    // The limit is inclusive: exactly 100000 bytes inflate, and the array below with one more is
    // refused.
    ByteArray atLimit(std::string(100000, '\0'));
    atLimit.compress();
    atLimit.uncompress();
    EXPECT_EQ(atLimit.length(), 100000u);

    ByteArray bomb(std::string(100001, '\0'));
    bomb.compress("deflate");
    const auto compressed = bytesOf(bomb);
    // The input is tiny, so the refusal can only come from counting the output.
    EXPECT_LT(compressed.size(), 1000u);
    EXPECT_THROW(bomb.uncompress("deflate"), base::IOError);
    EXPECT_EQ(bytesOf(bomb), compressed);
}

TEST(ByteArray, InflatingWithinABudgetTellsANonStreamFromOneTooLarge)
{
    LimitGuard guard;
    ByteArray zeros(std::string(100000, '\0'));
    zeros.compress();
    const auto compressed = bytesOf(zeros);

    ByteArray fits(compressed.data(), compressed.size());
    // There are three outcomes: true when the data was inflated, a RangeError when it would exceed
    // the budget, and false when the bytes are no zlib stream. Plain uncompress reports the last
    // two alike, as an IOError.
    EXPECT_TRUE(fits.uncompressWithin(100000));
    EXPECT_EQ(fits.length(), 100000u);
    EXPECT_EQ(fits.position(), 0u);

    ByteArray bomb(compressed.data(), compressed.size());
    try {
        bomb.uncompressWithin(99999);
        ADD_FAILURE() << "inflated past its budget";
    } catch (const base::RangeError& e) {
        EXPECT_EQ(e.message(), "the data would inflate to more than 99999 bytes");
    }
    EXPECT_EQ(bytesOf(bomb), compressed);

    // The process-wide limit still holds under a larger budget.
    ByteArray::setUncompressLimit(5000);
    // The smaller of the two bounds applies: the budget is 2^30 bytes, but the 100000 zeros
    // already exceed the limit of 5000.
    EXPECT_THROW(bomb.uncompressWithin(1u << 30), base::RangeError);
    EXPECT_EQ(bytesOf(bomb), compressed);

    ByteArray plain(std::string("not a zlib stream"));
    plain.setPosition(3);
    // The low four bits of 'n' (0x6E) are 14, where a zlib header needs 8 for deflate, so the
    // first byte already rules the stream out.
    EXPECT_FALSE(plain.uncompressWithin(1000));
    EXPECT_EQ(plain.view(), "not a zlib stream");
}

TEST(ByteArray, GrowthIsBoundedByTheMaximumLength)
{
    LimitGuard guard;
    ByteArray::setMaxLength(16);
    ByteArray b("0123456789");
    // Each way of growing aims at 17 bytes, one past the maximum: the length set directly, 10 + 7
    // written, one byte at position 16, and four bytes read in at offset 13.
    for (auto grow : std::vector<std::function<void()>>{
             [&] { b.setLength(17); },
             [&] {
                 b.setPosition(10);
                 b.writeBytes(std::string(7, 'x').data(), 7);
             },
             [&] {
                 b.setPosition(16);
                 b.writeByte(1);
             },
             [&] {
                 ByteArray src("abcd");
                 src.readBytes(b, 13, 4);
             },
         }) {
        try {
            grow();
            FAIL() << "grew past the maximum";
        } catch (const base::Error& e) {
            EXPECT_EQ(e.errorID(), 1000);
        }
        // A refused growth writes no part of its data, so each attempt starts from the same ten
        // bytes.
        EXPECT_EQ(b.view(), "0123456789");
    }
    b.setLength(16); // up to the maximum is fine
    EXPECT_EQ(b.length(), 16u);
}

TEST(ByteArray, IndexingIsChecked)
{
    ByteArray b("ab");
    b[1] = 'c';
    EXPECT_EQ(b.view(), "ac");
    // Index 2 equals the length and is the first one out of range; indexing never grows the array
    // as writing at a position does. The const overload makes the same check.
    EXPECT_THROW(b[2], base::RangeError);
    const ByteArray& cb = b;
    EXPECT_EQ(cb[0], 'a');
    EXPECT_THROW(cb[2], base::RangeError);
}
