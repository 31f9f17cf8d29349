/*
 * Checks conversion between UTF-8 text and legacy charsets, through ByteArray by charset name and
 * through Charset directly by kind. The helpers written and read each run one direction on a fresh
 * array, so no position carries over between cases. Text that cannot be encoded becomes question
 * marks, while bytes that cannot be decoded become U+FFFD.
 */
#include "base/ByteArray.h"
#include "base/Charset.h"
#include "base/TextEncoding.h"

#include <gtest/gtest.h>

#include <string>

using base::ByteArray;
using base::Charset;

namespace {

std::string written(const std::string& text, const char* charSet)
{
    ByteArray b;
    b.writeMultiByte(text, charSet);
    return std::string(b.view());
}

std::string read(const std::string& bytes, const char* charSet)
{
    ByteArray b(bytes);
    std::string text = b.readMultiByte(b.length(), charSet);
    // The whole requested length must be consumed even when the returned text is shorter, as when
    // a NUL ends it early; otherwise the next field would be read from the wrong position.
    EXPECT_EQ(b.bytesAvailable(), 0u);
    return text;
}

} // namespace

TEST(Charset, ByteArraysReadAndWriteTheTable)
{
    struct Case {
        std::string text;
        const char* charSet;
        std::string bytes;
    } cases[] = {
        {"中文", "gb2312", "\xd6\xd0\xce\xc4"},
        {"中文", "GB2312", "\xd6\xd0\xce\xc4"},
        {"中文", "shift_jis", "\x92\x86\x95\xb6"},
        {"中文", "utf-8", "\xe4\xb8\xad\xe6\x96\x87"},
        {"a家族b", "gb2312", "a\xbc\xd2\xd7\xe5" "b"},
        {"あｱ①", "Shift_JIS", "\x82\xa0\xb1\x87\x40"}, // kana, half-width kana, a CP932 extension
        {"", "gb2312", ""},
    };
    // Every row must hold in both directions, so only text that survives the round trip belongs in
    // this table.
    for (const auto& c : cases) {
        EXPECT_EQ(written(c.text, c.charSet), c.bytes) << c.text << " in " << c.charSet;
        EXPECT_EQ(read(c.bytes, c.charSet), c.text) << c.text << " in " << c.charSet;
    }
}

TEST(Charset, CharactersTheSetLacksBecomeQuestionMarks)
{
    EXPECT_EQ(written("é", "shift_jis"), "?");
    // The emoji is four UTF-8 bytes but one character, so it gives one question mark, not four.
    EXPECT_EQ(written("a\xf0\x9f\x98\x80" "b", "gb2312"), "a?b");
    // A malformed byte in the text is one "?" too, and the rest still converts.
    EXPECT_EQ(written("\xff中", "gb2312"), "?\xd6\xd0");
    // A name's length in GB2312 bytes, as the naming rules count it.
    EXPECT_EQ(written("忍者ninja", "gb2312").size(), 9u);
}

TEST(Charset, BytesThatDoNotDecodeGiveReplacementCharacters)
{
    // U+FFFD encoded as UTF-8.
    const std::string fffd = "\xef\xbf\xbd";
    struct Case {
        std::string bytes;
        const char* charSet;
        std::string text;
    } cases[] = {
        {"\xd6", "gb2312", fffd},                 // cut off at the end
        {"a\xff" "b", "gb2312", "a" + fffd + "b"},
        {"\x82", "shift_jis", fffd},
        {std::string("\xd6\xd0\0\xce\xc4", 5), "gb2312", "中"}, // the text ends at a NUL byte
    };
    for (const auto& c : cases) EXPECT_EQ(read(c.bytes, c.charSet), c.text) << c.charSet;
}

TEST(Charset, LongTextsConvertWhole)
{
    std::string text;
    // Every seventh character, starting with the first, is a one-byte x. That makes 715 of the
    // 5000, mixing widths so that two-byte characters fall at both odd and even offsets.
    for (int k = 0; k < 5000; ++k) text += k % 7 ? "中" : "x";
    for (const auto kind : {Charset::Kind::Gbk, Charset::Kind::Cp932}) {
        const std::string bytes = Charset::encode(text, kind);
        // 4285 characters of two bytes and 715 of one give 9285 bytes, which is 10000 less 715.
        EXPECT_EQ(bytes.size(), 5000u * 2 - 715u);
        EXPECT_EQ(Charset::decode(bytes, kind), text);
    }
}
