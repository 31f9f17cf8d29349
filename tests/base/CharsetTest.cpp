#include "base/Charset.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using base::Charset;
using Bytes = std::vector<std::uint8_t>;

TEST(Charset, EncodingTable)
{
    struct Case {
        std::string text;
        std::string charset;
        Bytes bytes;
    } cases[] = {
        {"中文", "gb2312", {0xd6, 0xd0, 0xce, 0xc4}},
        {"中文", "GB2312", {0xd6, 0xd0, 0xce, 0xc4}},
        {"中文", "shift_jis", {0x92, 0x86, 0x95, 0xb6}},
        {"中文", "utf-8", {0xe4, 0xb8, 0xad, 0xe6, 0x96, 0x87}},
        {"a家族b", "gb2312", {'a', 0xbc, 0xd2, 0xd7, 0xe5, 'b'}},
        {"あｱ①", "Shift_JIS", {0x82, 0xa0, 0xb1, 0x87, 0x40}}, // kana, half-width kana, CP932 extension
        {"", "gb2312", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Charset::encode(c.text, c.charset), c.bytes) << c.text << " in " << c.charset;
        EXPECT_EQ(Charset::decode(c.bytes, c.charset), c.text) << c.text << " in " << c.charset;
    }
}

TEST(Charset, UnknownNamesMeanUtf8)
{
    EXPECT_EQ(Charset::fromName("UTF-8"), Charset::Kind::Utf8);
    EXPECT_EQ(Charset::fromName("iso-8859-1"), Charset::Kind::Utf8);
    EXPECT_EQ(Charset::fromName(""), Charset::Kind::Utf8);
    EXPECT_EQ(Charset::encode("é", "no-such-set"), (Bytes{0xc3, 0xa9}));
}

TEST(Charset, CharactersTheSetLacksBecomeQuestionMarks)
{
    EXPECT_EQ(Charset::encode("é", "shift_jis"), (Bytes{'?'}));
    EXPECT_EQ(Charset::encode("a\xf0\x9f\x98\x80" "b", "gb2312"), (Bytes{'a', '?', 'b'}));
    // A malformed byte in the text is one "?" too, and the rest still converts.
    EXPECT_EQ(Charset::encode("\xff中", "gb2312"), (Bytes{'?', 0xd6, 0xd0}));
}

TEST(Charset, BytesThatDoNotDecodeGiveReplacementCharacters)
{
    const std::string fffd = "\xef\xbf\xbd";
    struct Case {
        Bytes bytes;
        std::string charset;
        std::string text;
    } cases[] = {
        {{0xd6}, "gb2312", fffd},                       // cut off at the end
        {{'a', 0xff, 'b'}, "gb2312", "a" + fffd + "b"},
        {{0x82}, "shift_jis", fffd},
        {{0xc0, 0xaf}, "utf-8", fffd + fffd},           // overlong "/"
        {{0xed, 0xa0, 0x80}, "utf-8", fffd + fffd + fffd}, // an encoded surrogate
        {{0xe4, 0xb8}, "utf-8", fffd + fffd},
        {{'x', 0, 'y'}, "utf-8", std::string("x\0y", 3)},
    };
    for (const auto& c : cases) EXPECT_EQ(Charset::decode(c.bytes, c.charset), c.text) << c.charset;
}

TEST(Charset, LongTextsConvertWhole)
{
    std::string text;
    for (int k = 0; k < 5000; ++k) text += k % 7 ? "中" : "x";
    for (const char* set : {"gb2312", "shift_jis"}) {
        const Bytes bytes = Charset::encode(text, set);
        EXPECT_EQ(bytes.size(), 5000u * 2 - 715u) << set;
        EXPECT_EQ(Charset::decode(bytes, set), text) << set;
    }
}
