/*
 * Checks that form text becomes an ordered list of pairs and is written back so that decoding it
 * again gives the same pairs. Repeated names stay separate until set merges them, and a refused
 * decode leaves the earlier pairs alone.
 */
#include "platform/net/URLVariables.h"

#include "base/Error.h"

#include <gtest/gtest.h>

using platform::URLVariables;
using Pairs = std::vector<URLVariables::Pair>;

TEST(URLVariables, DecodesFormText)
{
    struct Case {
        const char* text;
        Pairs expected;
    };
    // Empty segments are dropped, only the first equals sign splits, and a broken escape stays as
    // written. Bytes that are not UTF-8 become U+FFFD, so %FF%C3 gives two.
    const Case cases[] = {
        {"", {}},
        {"a=1&b=2", {{"a", "1"}, {"b", "2"}}},
        {"a=1&&b=2&", {{"a", "1"}, {"b", "2"}}},
        {"a=&=v", {{"a", ""}, {"", "v"}}},
        {"k=a+b%20c", {{"k", "a b c"}}},
        {"k=50%&j=%zz%4", {{"k", "50%"}, {"j", "%zz%4"}}},
        {"k=%E4%B8%AD%e6%96%87", {{"k", "中文"}}},
        {"k=%FF%C3", {{"k", "\xEF\xBF\xBD\xEF\xBF\xBD"}}},
        {"k=a=b", {{"k", "a=b"}}},
        {"k=1&k=2", {{"k", "1"}, {"k", "2"}}},
    };
    for (const Case& c : cases) {
        URLVariables v(c.text);
        EXPECT_EQ(v.pairs(), c.expected) << c.text;
    }
}

TEST(URLVariables, ASegmentWithoutEqualsIsRefusedAndChangesNothing)
{
    URLVariables v("a=1");
    try {
        v.decode("b=2&broken&c=3");
        FAIL() << "not refused";
    } catch (const base::Error& e) {
        EXPECT_EQ(e.errorID(), 2101);
    }
    EXPECT_EQ(v.pairs(), (Pairs{{"a", "1"}}));
}

TEST(URLVariables, WritesTheFormEncodingAndSetReplaces)
{
    URLVariables v;
    v.add("k", "1");
    v.add("x", "y");
    v.add("k", "2");
    // Takes the place of the first k and drops the second, so k stays ahead of x.
    v.set("k", "a b&c=d/é~*'()!");
    EXPECT_EQ(v.toString(), "k=a%20b%26c%3Dd%2F%C3%A9~*'()!&x=y");
    EXPECT_EQ(v.getAll("k"), (std::vector<std::string>{"a b&c=d/é~*'()!"}));
    v.remove("k");
    EXPECT_FALSE(v.has("k"));
    EXPECT_EQ(URLVariables(v.toString()).pairs(), v.pairs());
}
