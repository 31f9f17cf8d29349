/*
 * Checks the string functions that take UTF-8 text but count and index in UTF-16 code units. The
 * samples mix ASCII, Chinese characters of one unit each and an emoji of two, so that byte,
 * character and unit positions all differ. Where a cut splits a pair, or the input is malformed,
 * the result must carry U+FFFD and still be valid UTF-8.
 */
#include "base/Utf16.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace utf16 = base::utf16;

namespace {
const std::string kFFFD = "\xEF\xBF\xBD";
const std::string kSmile = "\xF0\x9F\x98\x80"; // U+1F600, two UTF-16 units
} // namespace

TEST(Utf16, LengthCountsCodeUnits)
{
    const std::vector<std::pair<std::string, int>> cases = {
        {"", 0},
        {"abc", 3},
        {"忍者世界", 4},
        {kSmile, 2},
        {"a" + kSmile + "中", 4},
        {"\xFF", 1},         // an invalid byte reads as one U+FFFD
        {"\xED\xA0\x80", 3}, // an encoded surrogate is three invalid bytes
    };
    for (const auto& [s, n] : cases) EXPECT_EQ(utf16::length(s), n) << s;
}

TEST(Utf16, CharactersByCodeUnitIndex)
{
    // Units: the Chinese character is 0, the emoji 1 and 2, "b" 3. The length is 4, so index 4 is
    // the first one out of range.
    const std::string s = "中" + kSmile + "b";
    EXPECT_EQ(utf16::charCodeAt(s, 0), 0x4E2D);
    EXPECT_EQ(utf16::charCodeAt(s, 1), 0xD83D);
    EXPECT_EQ(utf16::charCodeAt(s, 2), 0xDE00);
    EXPECT_EQ(utf16::charCodeAt(s, 3), 'b');
    EXPECT_EQ(utf16::charCodeAt(s, 2.9), 0xDE00); // truncated
    EXPECT_EQ(utf16::charCodeAt(s, std::nan("")), 0x4E2D);
    EXPECT_TRUE(std::isnan(utf16::charCodeAt(s, 4)));
    EXPECT_TRUE(std::isnan(utf16::charCodeAt(s, -1)));

    EXPECT_EQ(utf16::charAt(s, 0), "中");
    EXPECT_EQ(utf16::charAt(s, 1), kFFFD); // half of a pair
    EXPECT_EQ(utf16::charAt(s, 3), "b");
    EXPECT_EQ(utf16::charAt(s, 4), "");
}

TEST(Utf16, CutsCountUnitsAndReplaceSplitPairs)
{
    // Units: "a" is 0, the emoji 1 and 2, the Chinese characters 3 and 4; the length is 5.
    const std::string s = "a" + kSmile + "中文";
    struct Case {
        std::string got, want;
    };
    // The three cuts differ in their arguments. substring treats a negative index as 0 and swaps
    // reversed ends; slice counts negatives from the end and gives "" for reversed ends; substr
    // takes a start and a length. So substr(s, -3, 1) starts at 5 - 3 = 2, the second half of the
    // emoji.
    const std::vector<Case> cases = {
        {utf16::substring(s, 0, 2), "a" + kFFFD},
        {utf16::substring(s, 2), kFFFD + "中文"},
        {utf16::substring(s, 1, 3), kSmile},
        {utf16::substring(s, 5, 1), kSmile + "中文"}, // swapped ends
        {utf16::substring(s, -3, 100), s},
        {utf16::substring(s, std::nan(""), 1), "a"},
        {utf16::substr(s, -2), "中文"},
        {utf16::substr(s, -2, 1), "中"},
        {utf16::substr(s, -3, 1), kFFFD},
        {utf16::substr(s, 1, 2), kSmile},
        {utf16::substr(s, 1, -1), ""},
        {utf16::slice(s, -2), "中文"},
        {utf16::slice(s, 1, -2), kSmile},
        {utf16::slice(s, 3, 1), ""},
        {utf16::substring("abcdef", 4, 2), "cd"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(cases[i].got, cases[i].want) << "case " << i;
}

TEST(Utf16, SearchesReturnCodeUnitIndexes)
{
    // The emoji takes units 0 and 1, so "ab" stands at 4 and 8, and the length is 10.
    const std::string s = kSmile + "忍者ab忍者ab";
    EXPECT_EQ(utf16::indexOf(s, "者"), 3);
    EXPECT_EQ(utf16::indexOf(s, "者", 4), 7);
    EXPECT_EQ(utf16::indexOf(s, "ab", -5), 4);
    EXPECT_EQ(utf16::indexOf(s, "x"), -1);
    EXPECT_EQ(utf16::indexOf(s, "", 3), 3);
    // An empty needle is found at the start position itself, limited to the length: 99 becomes 10.
    EXPECT_EQ(utf16::indexOf(s, "", 99), 10);
    EXPECT_EQ(utf16::lastIndexOf(s, "ab"), 8);
    // The position limits where a match may start: 8 is beyond 7, so the match at 4 is found.
    EXPECT_EQ(utf16::lastIndexOf(s, "ab", 7), 4);
    EXPECT_EQ(utf16::lastIndexOf(s, "ab", std::nan("")), 8);
    EXPECT_EQ(utf16::lastIndexOf(s, "ab", 3), -1);
    EXPECT_EQ(utf16::lastIndexOf(s, ""), 10);
    EXPECT_EQ(utf16::lastIndexOf(s, kSmile, 0), 0);
}

TEST(Utf16, ConversionsReplaceWhatCannotBeRepresented)
{
    EXPECT_EQ(utf16::fromUtf8("a" + kSmile + "中"), (std::u16string{u'a', 0xD83D, 0xDE00, u'中'}));
    EXPECT_EQ(utf16::toUtf8(std::u16string{u'a', 0xD83D, 0xDE00, u'中'}), "a" + kSmile + "中");

    const std::vector<std::pair<std::u16string, std::string>> lone = {
        {{0xD800, u'a'}, kFFFD + "a"},
        {{u'a', 0xDC00}, "a" + kFFFD},
        {{0xDC00, 0xD800}, kFFFD + kFFFD}, // wrong order is not a pair
        {{0xD83D, 0xD83D, 0xDE00}, kFFFD + kSmile},
    };
    for (const auto& [units, utf8] : lone) EXPECT_EQ(utf16::toUtf8(units), utf8);

    // A cut but well-begun sequence becomes one U+FFFD, while bytes that cannot begin or continue
    // a character are replaced one by one. Some literals are split because a following "a" or "b"
    // would be read as another hex digit of the escape.
    const std::vector<std::pair<std::string, std::string>> invalid = {
        {"\xC0\x80", kFFFD + kFFFD},               // overlong NUL
        {"\xE0\x80\x80", kFFFD + kFFFD + kFFFD},   // overlong
        {"\xF0\x9F\x98" "a", kFFFD + "a"},         // cut sequence
        {"\xF4\x90\x80\x80", kFFFD + kFFFD + kFFFD + kFFFD}, // above U+10FFFF
        {"\x80" "b", kFFFD + "b"},
        {"ok " + kFFFD, "ok " + kFFFD}, // a real U+FFFD is valid
    };
    for (const auto& [bytes, repaired] : invalid) {
        EXPECT_EQ(utf16::repairUtf8(bytes), repaired);
        EXPECT_EQ(utf16::toUtf8(utf16::fromUtf8(bytes)), repaired);
        // Text is valid exactly when repairing it changes nothing; looking for U+FFFD in the
        // result would wrongly reject the last case.
        EXPECT_EQ(utf16::isValidUtf8(bytes), bytes == repaired);
    }
}

TEST(Utf16, CaseMappingOfAsciiLeavesOtherTextAlone)
{
    EXPECT_EQ(utf16::toUpperCase("abc忍者Xyz"), "ABC忍者XYZ");
    EXPECT_EQ(utf16::toLowerCase("ABC忍者xYZ"), "abc忍者xyz");
}
