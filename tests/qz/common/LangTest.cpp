/*
 * Checks that substitute fills {0}, {1} and so on in a single pass and leaves placeholders without
 * an argument as text.
 */
#include "qz/common/Lang.h"

#include <gtest/gtest.h>

using base::Value;
using qz::common::Lang;

TEST(Lang, SubstituteFillsNumberedPlaceholders)
{
    EXPECT_EQ(Lang::substitute(Lang::TITLEINFOUI3_TITLE, 12), "12万");
    EXPECT_EQ(Lang::substitute("{1} then {0}", "a", "b"), "b then a");
    EXPECT_EQ(Lang::substitute("{0}+{0}", 7), "7+7");
    EXPECT_EQ(Lang::substitute("{0} and {1}", 5), "5 and {1}");
    EXPECT_EQ(Lang::substitute("none", 1, 2), "none");
    EXPECT_EQ(Lang::substitute(std::nullopt, 1), "");
    // A lone array is spread, so its elements become the numbered arguments.
    EXPECT_EQ(Lang::substitute("{0}", Value::array({"x"})), "x");
    EXPECT_EQ(Lang::substitute(Lang::PAY_DESC2, Value::array({300, 5})), "再充300元宝可享受VIP5特权");
    // Arguments print as the runtime prints them.
    EXPECT_EQ(Lang::substitute("{0}|{1}|{2}|{3}", 1.5, true, Value(), nullptr), "1.5|true|undefined|null");
}

TEST(Lang, WhatAnArgumentBringsInIsNotReadAgain)
{
    // One pass over the text: a player's name holding "{1}" stays as typed.
    EXPECT_EQ(Lang::substitute(Lang::FAMILYDATAMANAGER_DES2, "{1}忍", 3), "{1}忍 使用了3个闯关令");
    EXPECT_EQ(Lang::substitute("{0}{1}", "{1}", "x"), "{1}x");
}

TEST(Lang, OnlyPlainDecimalIndexesArePlaceholders)
{
    std::vector<Value> eleven;
    for (int i = 0; i < 11; ++i) eleven.emplace_back(i * 10);
    // Both digits form one index: {10} takes the eleventh argument, 100.
    EXPECT_EQ(Lang::substituteArgs("{10}:{1}", eleven), "100:10");
    EXPECT_EQ(Lang::substitute("{01}{ 0}{0 }{-1}{}{", "a"), "{01}{ 0}{0 }{-1}{}{");
    // An index too large for an integer stays as text and must not wrap round to a valid one.
    EXPECT_EQ(Lang::substitute("{99999999999999999999}", "a"), "{99999999999999999999}");
    // Only the inner {0} is a placeholder; the outer braces remain.
    EXPECT_EQ(Lang::substitute("{{0}}", "a"), "{a}");
}

TEST(Lang, HelpEntriesAreEmpty)
{
    EXPECT_TRUE(Lang::getHelpItemDatas().empty());
    EXPECT_STREQ(Lang::PAY_NEED, "");
}
