/*
 * Runs Base64, URL escaping, hex and small text helpers against tables of known input and output.
 * Strings are passed as UTF-8, but Base64 and hex work on characters: a code unit contributes its
 * low byte, and decoding turns a byte back into the character with that code. The static calls
 * need no preparation, while the instance readers walk a text given by setBase64Str and signal its
 * end with EndOfInput. latin1Run supplies the inputs that must cover many byte values.
 */
#include "qz/common/Base64.h"

#include <gtest/gtest.h>

#include <string>

using qz::common::Base64;

namespace {

// The text whose characters have the codes first, first + 1, ..., first + count - 1 (all below 256).
std::string latin1Run(int first, int count)
{
    // The codes must stay below 256, since the two-byte form below is built for that range.
    std::string s;
    for (int c = first; c < first + count; ++c) {
        if (c < 0x80) {
            s += char(c);
        } else {
            // Two-byte UTF-8 for codes from 0x80. For 0xE9, the top bits give 0xC0 | 3 = 0xC3 and
            // the low six give 0x80 | 0x29 = 0xA9, so the result is c3 a9. A bare byte e9 would
            // not be valid UTF-8.
            s += char(0xC0 | (c >> 6));
            s += char(0x80 | (c & 0x3F));
        }
    }
    return s;
}

} // namespace

// Covers the padding for one, two and three bytes and the reduction of wide characters. For
// U+1F600 the units d83d and de00 leave the bytes 3d 00, which encode to "PQA=".
TEST(Base64, EncodeTable)
{
    struct Case {
        std::string in;
        std::string out;
    } cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foobar", "Zm9vYmFy"},
        {"\xc3\xa9", "6Q=="},           // U+00E9 is the byte e9
        {"\xe4\xb8\xad", "LQ=="},       // U+4E2D keeps its low byte, like "-"
        {"\xf0\x9f\x98\x80", "PQA="},   // U+1F600 is two code units, d83d de00
    };
    for (const auto& c : cases) EXPECT_EQ(Base64::Encode(c.in), c.out) << c.in;
}

TEST(Base64, LinesBreakAfter76Characters)
{
    const std::string line = "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8gISIjJCUmJygpKissLS4vMDEyMzQ1Njc4";
    // 57 bytes are 19 groups of three and make exactly 76 characters. The line feed follows a full
    // line even when nothing comes after it.
    EXPECT_EQ(Base64::Encode(latin1Run(0, 57)), line + "\n");
    const std::string longer = Base64::Encode(latin1Run(0, 58));
    // The 58th byte is 57, or 0x39, and stands alone on the second line as "OQ==".
    EXPECT_EQ(longer, line + "\nOQ==");
    EXPECT_EQ(Base64::Decode(longer), latin1Run(0, 58));
}

TEST(Base64, DecodeSkipsWhatIsNotInTheAlphabet)
{
    // Spaces, line feeds and "=" are passed over wherever they stand, so padding in the middle
    // does not end the text.
    EXPECT_EQ(Base64::Decode("Zm 9v\nYm=Fy"), "foobar");
    EXPECT_EQ(Base64::Decode("=Zg"), "f");
    EXPECT_EQ(Base64::Decode("Zm9vY"), "foo"); // one character left over yields nothing
    // Missing padding is accepted: three characters carry 18 bits, which give two bytes, and the
    // last two bits are dropped.
    EXPECT_EQ(Base64::Decode("Zm8"), "fo");
    EXPECT_EQ(Base64::Decode("\xe4\xb8\xad!?"), "");
    EXPECT_EQ(Base64::Decode(""), "");
}

TEST(Base64, EveryByteRoundTrips)
{
    // 256 bytes are 85 groups of three and one single byte, hence 86 groups of four characters.
    // Those 344 characters fill four lines of 76, so there are four line feeds.
    const std::string all = latin1Run(0, 256);
    const std::string encoded = Base64::Encode(all);
    EXPECT_EQ(encoded.size(), 344u + 4u); // 86 groups of four, four line feeds
    EXPECT_EQ(Base64::Decode(encoded), all);
}

TEST(Base64, InstanceReadsOneByteAtATime)
{
    Base64 b;
    // Reading before any text is set gives the end mark, not an error.
    EXPECT_EQ(b.readBase64(), Base64::EndOfInput);
    b.setBase64Str("A\xe4\xb8\xad");
    EXPECT_EQ(b.readBase64(), 65);
    EXPECT_EQ(b.readBase64(), 0x2D);
    EXPECT_EQ(b.readBase64(), Base64::EndOfInput);
    // Setting a new text starts again from its beginning, although the previous one was read to
    // its end.
    b.setBase64Str("\n=B");
    // Unlike readBase64, this skips characters outside the alphabet and returns the six-bit value,
    // so "B" gives 1 and not its code 66.
    EXPECT_EQ(b.readReverseBase64(), 1);
    EXPECT_EQ(b.readReverseBase64(), Base64::EndOfInput);
}

// Each row must hold in both directions. Codes up to 0xFF become %XX, so U+00E9 is %E9 and not its
// two UTF-8 bytes, and larger units become %uXXXX, with a surrogate pair written as two escapes.
TEST(Base64, UrlEncodingTable)
{
    struct Case {
        std::string text;
        std::string encoded;
    } cases[] = {
        {"a b+c", "a+b%2Bc"},
        {"@*_-./", "@*_-./"},
        {"~!&=?", "%7E%21%26%3D%3F"},
        {"\xc3\xa9", "%E9"},
        {"\xe4\xb8\xad\xe6\x96\x87", "%u4E2D%u6587"},
        {"\xf0\x9f\x98\x80", "%uD83D%uDE00"},
        {"100%", "100%25"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Base64::UrlEncode(c.text), c.encoded) << c.text;
        EXPECT_EQ(Base64::UrlDecode(c.encoded), c.text) << c.encoded;
    }
}

TEST(Base64, UrlDecodeLeavesBadEscapesAlone)
{
    // An escape with wrong or too few digits is copied through unchanged.
    EXPECT_EQ(Base64::UrlDecode("%zz%4"), "%zz%4");
    EXPECT_EQ(Base64::UrlDecode("%u12"), "%u12");
    EXPECT_EQ(Base64::UrlDecode("%u00e9%41"), "\xc3\xa9" "A");
    EXPECT_EQ(Base64::UrlDecode("%uD83D"), "\xef\xbf\xbd"); // a lone surrogate becomes U+FFFD
    // A plain plus becomes a space but an escaped one stays a plus, so the two replacements must
    // not be run over each other's results.
    EXPECT_EQ(Base64::UrlDecode("a+%2B+b"), "a + b");
}

TEST(Base64, HexTable)
{
    Base64 b;
    EXPECT_EQ(b.toHex(0), "0");
    EXPECT_EQ(b.toHex(-1), "ffffffff");
    EXPECT_EQ(b.toHex(255), "ff");
    // The number is reduced to 32 bits first: 2^32 + 16 leaves 16, which is "10" in hex. The same
    // rule turns -1 into ffffffff.
    EXPECT_EQ(b.toHex(4294967296.0 + 16), "10");

    // Two digits per character with a leading zero, unlike toHex. Without it, decodeHex could not
    // split the text into pairs.
    EXPECT_EQ(b.encodeHex("\n"), "0a");
    EXPECT_EQ(b.encodeHex("AZ\xe4\xb8\xad"), "415a2d");
    EXPECT_EQ(b.encodeHex(""), "");

    EXPECT_EQ(b.decodeHex("415a"), "AZ");
    EXPECT_EQ(b.decodeHex("414"), "A");          // the odd digit is ignored
    EXPECT_EQ(b.decodeHex("e9FF"), latin1Run(0xE9, 1) + latin1Run(0xFF, 1));
    EXPECT_EQ(b.decodeHex("zz41"), "A");         // no hex digit at all: no character
    EXPECT_EQ(b.decodeHex("4z"), "\x04");        // the leading digits count
    EXPECT_EQ(b.decodeHex(b.encodeHex(latin1Run(0, 256))), latin1Run(0, 256));
}

TEST(Base64, SmallHelpers)
{
    Base64 b;
    EXPECT_EQ(b.pad("7", 3, "0"), "007");
    // A text already longer than the width is returned whole, not cut.
    EXPECT_EQ(b.pad("123", 2, "0"), "123");
    EXPECT_EQ(b.pad("\xe4\xb8\xad", 2, "0"), "0\xe4\xb8\xad"); // counts characters, not bytes
    EXPECT_EQ(b.ntos(65), "A");
    EXPECT_EQ(b.ntos(0xE9), "\xc3\xa9");
    // Codes above 255 give an empty text.
    EXPECT_EQ(b.ntos(256), "");

    EXPECT_EQ(Base64::StringReplaceAll("a.b.c", ".", "--"), "a--b--c");
    EXPECT_EQ(Base64::StringReplaceAll("\xe4\xb8\xad" "a\xe4\xb8\xad", "\xe4\xb8\xad", "x"), "xax");
    // An empty search text matches between the characters but not at either end.
    EXPECT_EQ(Base64::StringReplaceAll("abc", "", "-"), "a-b-c");
    // Matches are taken from the left and do not overlap: the first two letters become "b" and the
    // third is left over.
    EXPECT_EQ(Base64::StringReplaceAll("aaa", "aa", "b"), "ba");
}
