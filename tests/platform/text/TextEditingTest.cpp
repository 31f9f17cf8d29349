// The rules typing follows in every text input: allowed characters, the character limit in
// UTF-16 code units, line breaks, editing keys and the input method's composition.
#include "platform/text/InputRestriction.h"
#include "platform/text/TextEditing.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using platform::InputRestriction;
using platform::TextEditing;

TEST(InputRestriction, AcceptsWhatTheTextLists)
{
    struct Case {
        std::optional<std::string> restrict;
        std::u32string accepted;
        std::u32string refused;
    };
    const Case cases[] = {
        {std::nullopt, U"aZ9 你\n", U""},
        {"", U"", U"a1 "},
        {"0-9", U"059", U"a/:"},
        {"A-Z^Q", U"APZ", U"Qa"},
        {"^0-9", U"a 你", U"05"},
        {"^a-z^m", U"mA", U"ab"},         // a second caret accepts again, later wins
        {"a\\-z", U"a-z", U"b"},          // an escaped dash is itself
        {"\\^\\\\", U"^\\", U"a"},
        {"-a", U"-a", U"b"},               // a dash at the start is itself
        {"a-", U"a-", U"b"},
        {"z-a", U"", U"az"},               // backwards: nothing
        {"\u4e00-\u9fa5", U"你好", U"a"},   // the common Chinese characters
        {"\\", U"\\", U"a"},               // a lone backslash at the end is itself
    };
    for (const Case& c : cases) {
        const InputRestriction r = InputRestriction::parse(c.restrict);
        for (char32_t ch : c.accepted)
            EXPECT_TRUE(r.accepts(ch)) << c.restrict.value_or("(null)") << " should accept U+" << std::hex << unsigned(ch);
        for (char32_t ch : c.refused)
            EXPECT_FALSE(r.accepts(ch)) << c.restrict.value_or("(null)") << " should refuse U+" << std::hex << unsigned(ch);
    }
}

TEST(TextEditing, TypedTextReplacesTheSelectionAndKeepsOnlyWhatTheRulesAllow)
{
    TextEditing e;
    e.setText(u"hello");
    e.selectRange(1, 4);
    EXPECT_TRUE(e.insert("EY"));
    EXPECT_EQ(e.text(), u"hEYo");
    EXPECT_EQ(e.selectionActive(), 3);
    EXPECT_EQ(e.selectionAnchor(), 3);

    e.setRestriction(InputRestriction::parse("0-9"));
    EXPECT_FALSE(e.insert("abc")) << "nothing allowed: no change";
    EXPECT_TRUE(e.insert("a1b2"));
    EXPECT_EQ(e.text(), u"hEY12o");
}

TEST(TextEditing, TheLimitCountsCodeUnitsAndNeverSplitsAPair)
{
    TextEditing e;
    e.setMaxChars(4);
    EXPECT_TRUE(e.insert("忍者世界卡牌"));
    EXPECT_EQ(e.text(), u"忍者世界");
    EXPECT_FALSE(e.insert("x")) << "full";

    // A selection frees its room first.
    e.selectRange(0, 2);
    EXPECT_TRUE(e.insert("abc"));
    EXPECT_EQ(e.text(), u"ab世界");

    // One unit left and a character of two: nothing is typed, not half of it.
    TextEditing f;
    f.setMaxChars(3);
    f.insert("ab");
    EXPECT_FALSE(f.insert("\U0001F600"));
    EXPECT_EQ(f.text(), u"ab");
    f.setMaxChars(4);
    EXPECT_TRUE(f.insert("\U0001F600z"));
    EXPECT_EQ(f.text(), u"ab\U0001F600");
}

TEST(TextEditing, LineBreaksOnlyInAMultiLineInput)
{
    TextEditing single;
    EXPECT_TRUE(single.insert("a\r\nb\rc\nd"));
    EXPECT_EQ(single.text(), u"abcd");
    EXPECT_FALSE(single.key(TextEditing::kEnter));

    TextEditing multi;
    multi.setMultiline(true);
    multi.setRestriction(InputRestriction::parse("a-z")); // a break is never a restricted character
    EXPECT_TRUE(multi.insert("a\r\nb\rc"));
    EXPECT_EQ(multi.text(), u"a\nb\nc");
    EXPECT_TRUE(multi.key(TextEditing::kEnter));
    EXPECT_EQ(multi.text(), u"a\nb\nc\n");
    multi.setMaxChars(6);
    EXPECT_FALSE(multi.key(TextEditing::kEnter)) << "the limit holds for enter too";
}

TEST(TextEditing, EditingKeysStepOverWholeCharacters)
{
    TextEditing e;
    e.setText(u"a\U0001F600b");
    EXPECT_FALSE(e.key(TextEditing::kLeft));
    EXPECT_EQ(e.selectionActive(), 3);
    EXPECT_TRUE(e.key(TextEditing::kBackspace));
    EXPECT_EQ(e.text(), u"ab");
    EXPECT_EQ(e.selectionActive(), 1);
    e.key(TextEditing::kHome);
    EXPECT_FALSE(e.key(TextEditing::kBackspace)) << "nothing before the start";
    EXPECT_TRUE(e.key(TextEditing::kDelete));
    EXPECT_EQ(e.text(), u"b");
    e.key(TextEditing::kEnd);
    EXPECT_FALSE(e.key(TextEditing::kDelete)) << "nothing after the end";

    // selectRange never lands between the halves of a pair.
    e.setText(u"\U0001F600");
    e.selectRange(1, 1);
    EXPECT_EQ(e.selectionActive(), 0);
    e.selectRange(-5, 99);
    EXPECT_EQ(e.selectionAnchor(), 0);
    EXPECT_EQ(e.selectionActive(), 2);
}

TEST(TextEditing, ACompositionShowsAtTheCaretUntilCommitted)
{
    TextEditing e;
    e.setText(u"ab");
    e.selectRange(1, 1);
    e.setComposition("ni");
    EXPECT_EQ(e.shownText(), u"anib");
    EXPECT_EQ(e.text(), u"ab");
    EXPECT_FALSE(e.key(TextEditing::kBackspace)) << "the input method owns the keys while composing";
    EXPECT_EQ(e.text(), u"ab");
    EXPECT_TRUE(e.insert("你"));
    EXPECT_EQ(e.text(), u"a你b");
    EXPECT_TRUE(e.composition().empty());
    EXPECT_EQ(e.shownText(), u"a你b");
}
