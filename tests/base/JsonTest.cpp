/*
 * Checks Json in both directions: parse from text to base::Value, stringify back to text, and
 * stringifyPrefix for a bounded first part. The tables cover what is accepted and written, the
 * exact error messages, and three limits: nesting depth, the byte budget a caller may give parse,
 * and the output limit of stringify. That last limit is shared state, so the test that lowers it
 * goes through OutputLimit, which puts it back.
 */
#include "base/Json.h"

#include "base/Callback.h"
#include "base/Date.h"
#include "base/Numbers.h"
#include "base/Value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using base::Json;
using base::Value;

namespace {

std::string text(const Value& v, int spaces = 0)
{
    return Json::stringify(v, spaces).value_or("<none>");
}

class Thing : public base::Object {};

} // namespace

TEST(Json, ReadsNumbersAsIntWhenTheyFitAndNumberOtherwise)
{
    // The value decides the kind, not the spelling: 7.0 and 1e2 become Int, while whole numbers
    // outside -2147483648 to 2147483647 become Number. -0 is a Number as well, because an int has
    // no negative zero.
    struct Case {
        const char* in;
        Value::Kind kind;
        double value;
    } cases[] = {
        {"0", Value::Kind::Int, 0},
        {"-7", Value::Kind::Int, -7},
        {"2147483647", Value::Kind::Int, 2147483647},
        {"-2147483648", Value::Kind::Int, -2147483648.0},
        {"2147483648", Value::Kind::Number, 2147483648.0},
        {"-2147483649", Value::Kind::Number, -2147483649.0},
        {"99999999999", Value::Kind::Number, 99999999999.0},
        {"7.0", Value::Kind::Int, 7},
        {"1e2", Value::Kind::Int, 100},
        {"1.5", Value::Kind::Number, 1.5},
        {"-0", Value::Kind::Number, -0.0},
        {"-0.0", Value::Kind::Number, -0.0},
        {"1E-2", Value::Kind::Number, 0.01},
        {"1e400", Value::Kind::Number, HUGE_VAL},
        {"12345678901234567890", Value::Kind::Number, 12345678901234567890.0},
    };
    for (const auto& c : cases) {
        const Value v = Json::parse(c.in);
        EXPECT_EQ(v.kind(), c.kind) << c.in;
        EXPECT_EQ(v.toNumber(), c.value) << c.in;
        // == takes -0 and 0 as equal, so the sign is compared on its own.
        EXPECT_EQ(std::signbit(v.toNumber()), std::signbit(c.value)) << c.in;
    }
}

TEST(Json, ReadsStringsWithEscapesAndSurrogates)
{
    // Raw literals keep the backslashes for the parser to decode. The pair d83d de00 is 0x10000 +
    // 0x3D * 0x400 + 0x200 = U+1F600. An escaped surrogate without its partner becomes one U+FFFD.
    // An encoded surrogate gives one for each of its three bytes, whereas the truncated sequence
    // gives one for its two bytes together.
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {R"("a\"b\\c\/d")", "a\"b\\c/d"},
        {R"("\b\f\n\r\t")", "\b\f\n\r\t"},
        {R"("\u0041\u00e9\u4E2D")", "A\xC3\xA9\xE4\xB8\xAD"},
        {R"("\ud83d\ude00")", "\xF0\x9F\x98\x80"},         // a surrogate pair
        {R"("\ud83dx")", "\xEF\xBF\xBDx"},                 // lone high surrogate
        {R"("\ude00\ud83d")", "\xEF\xBF\xBD\xEF\xBF\xBD"}, // low then high, neither paired
        {R"("\ud83d\u0041")", "\xEF\xBF\xBD"
                              "A"},                                   // high followed by a non-surrogate
        {"\"\xE4\xB8\xAD\xE6\x96\x87\"", "\xE4\xB8\xAD\xE6\x96\x87"}, // UTF-8 passes through
        {"\"\xED\xA0\xBD\"", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"}, // encoded surrogate: invalid
        {"\"a\xFF"
         "b\"",
         "a\xEF\xBF\xBD"
         "b"},                            // invalid byte
        {"\"\xE4\xB8\"", "\xEF\xBF\xBD"}, // truncated sequence
        {"\"\x7F\"", "\x7F"},
    };
    for (const auto& c : cases) EXPECT_EQ(Json::parse(c.in).asString(), c.out) << c.in;
    // Kept out of the table because a const char* expectation would end at the NUL.
    EXPECT_EQ(Json::parse(R"("\u0000")").asString(), std::string(1, '\0'));
}

TEST(Json, ReadsStructuresInOrder)
{
    // "2" stands before "1" and both after "act": keys that look like indexes keep the order of
    // the text, where an ECMAScript object would list them first in ascending order.
    const Value v = Json::parse(R"( {"mod": 2, "act": "x", "2": true, "1": null,
        "data": {"list": [1, [], {}, "s", -1.5], "b": false}, "mod": 3} )");
    EXPECT_EQ(v.keys(), (std::vector<std::string>{"mod", "act", "2", "1", "data"}));
    EXPECT_EQ(v["mod"], 3); // a repeated key keeps its first place and its last value
    EXPECT_TRUE(v["1"].isNull());
    EXPECT_EQ(v["data"]["list"].length(), 5u);
    EXPECT_TRUE(v["data"]["list"][1].isArray());
    EXPECT_TRUE(v["data"]["list"][2].isObject());
    EXPECT_EQ(v["data"]["list"][4], -1.5);
    EXPECT_TRUE(Json::parse(" \t\r\n[]\n").isArray());
    EXPECT_TRUE(Json::parse("null").isNull());
}

TEST(Json, RefusesBadTextWithThePosition)
{
    // Positions count bytes from 0 and point at what could not be read: for "[1,2,]" that is the
    // bracket at 5, not the comma at 4. Input that stops early mostly reports its length. A bad
    // escape points at its backslash, and a byte such as 0xEF or 0x01 is shown in hexadecimal.
    struct Case {
        const char* in;
        const char* message;
    } cases[] = {
        {"", "JSON: unexpected end of input at position 0"},
        {"  ", "JSON: unexpected end of input at position 2"},
        {"[1,2,]", "JSON: trailing comma at position 5"},
        {"{\"a\":1,}", "JSON: trailing comma at position 7"},
        {"[1 2]", "JSON: unexpected '2' at position 3"},
        {"{\"a\" 1}", "JSON: unexpected '1' at position 5"},
        {"{a:1}", "JSON: unexpected 'a' at position 1"},
        {"['a']", "JSON: unexpected ''' at position 1"},
        {R"("\x")", "JSON: bad escape '\\x' at position 1"},
        {R"("\u12G4")", "JSON: bad \\u escape at position 1"},
        {R"("\u12)", "JSON: bad \\u escape at position 1"},
        {"01", "JSON: leading zero in a number at position 1"},
        {"-01", "JSON: leading zero in a number at position 2"},
        {"1.", "JSON: unexpected end of input at position 2"},
        {".5", "JSON: unexpected '.' at position 0"},
        {"1e+", "JSON: unexpected end of input at position 3"},
        {"-", "JSON: unexpected end of input at position 1"},
        {"+1", "JSON: unexpected '+' at position 0"},
        {"NaN", "JSON: unexpected 'N' at position 0"},
        {"Infinity", "JSON: unexpected 'I' at position 0"},
        {"tru", "JSON: unexpected end of input at position 3"},
        {"nul1", "JSON: unexpected '1' at position 3"},
        {"{\"a\":1", "JSON: unexpected end of input at position 6"},
        {"[1, 2", "JSON: unexpected end of input at position 5"},
        {"\"abc", "JSON: unterminated string at position 4"},
        {"\"a\nb\"", "JSON: unescaped control character in a string at position 2"},
        {"1 2", "JSON: unexpected '2' after the JSON value at position 2"},
        {"{} x", "JSON: unexpected 'x' after the JSON value at position 3"},
        {"\xEF\xBB\xBF{}", "JSON: unexpected byte 0xEF at position 0"},
        {"[1,\x01]", "JSON: unexpected byte 0x01 at position 3"},
        {"// c\n1", "JSON: unexpected '/' at position 0"},
    };
    for (const auto& c : cases) {
        try {
            Json::parse(c.in);
            // Reached only when parse returned; the failure is recorded and the loop goes on with
            // the next row.
            ADD_FAILURE() << "accepted: " << c.in;
        } catch (const base::SyntaxError& e) {
            EXPECT_EQ(e.message(), c.message) << c.in;
            EXPECT_STREQ(e.name(), "SyntaxError");
        }
    }
}

TEST(Json, RefusesNestingDeeperThanTheLimitWithoutOverflowingTheStack)
{
    const int limit = Json::kMaxDepth;
    const std::string ok = std::string(limit, '[') + std::string(limit, ']');
    EXPECT_NO_THROW(Json::parse(ok));
    const std::string deep = std::string(limit + 1, '[') + std::string(limit + 1, ']');
    EXPECT_THROW(Json::parse(deep), base::SyntaxError);
    // Far deeper input is refused just as cleanly.
    std::string nested;
    // Each level adds the five bytes {"a":, so the brace that opens level 513 stands at 512 * 5 =
    // 2560, the position in the message. Reading stops there, far short of the million bytes.
    for (int i = 0; i < 200000; ++i) nested += "{\"a\":";
    try {
        Json::parse(nested);
        ADD_FAILURE();
    } catch (const base::SyntaxError& e) {
        EXPECT_EQ(e.message(), "JSON: nesting deeper than 512 levels at position 2560");
    }
    // What was read at the limit writes back.
    EXPECT_EQ(Json::stringify(Json::parse(ok)), ok);
}

TEST(Json, ADocumentFromOutsideIsReadWithinItsBudget)
{
    // Two hundred thousand empty objects from 600 KB of text, a few kilobytes of long text, a
    // text far longer than any document: each held to a budget of 1 MB.
    std::string objects = "[";
    // This comes to 600001 bytes, below the budget, so it is what the values take up that is
    // refused, not the length of the text. The two texts below are refused for their length.
    for (int i = 0; i < 200000; ++i) objects += i ? ",{}" : "{}";
    objects += "]";
    const std::string longText = "\"" + std::string(2000000, 'x') + "\"";
    const std::string spaces = std::string(1000001, ' ') + "1";
    struct Case {
        const std::string* text;
        const char* says;
    } cases[] = {
        {&objects, "JSON: the text would build more than the limit of 1000000 bytes at position "},
        {&longText, "JSON: a text of 2000002 bytes is longer than the limit of 1000000 bytes"},
        {&spaces, "JSON: a text of 1000002 bytes is longer than the limit of 1000000 bytes"},
    };
    for (const auto& c : cases) {
        try {
            Json::parse(*c.text, 1000000);
            ADD_FAILURE() << c.says;
        } catch (const base::SyntaxError& e) {
            // rfind with position 0 tests for a beginning; the first message goes on with a
            // position that is left open here.
            EXPECT_EQ(e.message().rfind(c.says, 0), 0u) << e.message();
        }
        EXPECT_NO_THROW(Json::parse(*c.text)) << "no budget, no limit";
    }
    // Within the budget, the same value as without one.
    const std::string reply = R"([{"mod": 3, "act": 1, "data": {"name": "鸣人", "list": [1, 2.5, null, true]}}])";
    EXPECT_EQ(text(Json::parse(reply, 4096)), text(Json::parse(reply)));
    // The text has only 80 bytes, so a budget of 200 covers its length but not the values built
    // from it.
    EXPECT_THROW(Json::parse(reply, 200), base::SyntaxError) << "eleven values and their texts";
}

TEST(Json, WritesCompactText)
{
    // undefined and functions have no JSON form: as members they are dropped with their key, in an
    // array they become null so that later elements keep their index. NaN and infinities are
    // written as null, and -0 as 0.
    const Value v = Value::object({
        {"mod", 2},
        {"act", "x"},
        {"10", 1},
        {"1", 2},
        {"skip", Value()},
        {"fn", base::Callback<void()>([] {})},
        {"list", Value::array({1, Value(), base::Callback<void()>([] {}), nullptr, 0.5, -0.0})},
        {"nan", base::NaN},
        {"inf", -base::Infinity},
        {"big", 1e21},
        {"empty", Value::object()},
        {"none", Value::array()},
    });
    EXPECT_EQ(text(v), R"({"mod":2,"act":"x","10":1,"1":2,"list":[1,null,null,null,0.5,0],"nan":null,)"
                       R"("inf":null,"big":1e+21,"empty":{},"none":[]})");
    EXPECT_EQ(text(Value::object({{"u", Value()}})), "{}");
    EXPECT_EQ(text(Value("s")), "\"s\"");
    EXPECT_EQ(text(Value(0.1 + 0.2)), "0.30000000000000004");
    // At the top there is no member to drop and no place to fill with null, so the result is an
    // empty optional.
    EXPECT_FALSE(Json::stringify(Value()).has_value());
    EXPECT_FALSE(Json::stringify(Value(base::Callback<void()>([] {}))).has_value());
}

TEST(Json, EscapesControlCharactersAndLeavesNonAsciiAlone)
{
    // The length 14 covers the characters up to 0x7F, and the NUL is appended apart. The slash,
    // 0x7F and U+2028 are expected back unescaped.
    const std::string s = std::string("q\"b\\s/\b\f\n\r\t\x01\x1f\x7f", 14) + std::string(1, '\0') +
                          "\xE4\xB8\xAD\xE2\x80\xA8\xF0\x9F\x98\x80";
    EXPECT_EQ(text(Value(s)), "\"q\\\"b\\\\s/\\b\\f\\n\\r\\t\\u0001\\u001f\x7f\\u0000"
                              "\xE4\xB8\xAD\xE2\x80\xA8\xF0\x9F\x98\x80\"");
    EXPECT_EQ(Json::parse(text(Value(s))).asString(), s);
}

TEST(Json, IndentsAsEcmaScriptLaysItOut)
{
    // "e" holds an object whose one member is undefined, so nothing is left to write and it
    // becomes {} on one line, like the containers that were empty from the start.
    const Value v = Value::object({
        {"a", 1},
        {"b", Value::array({1, Value::object({{"c", "d"}}), Value::array(), Value::object()})},
        {"e", Value::object({{"u", Value()}})},
    });
    EXPECT_EQ(text(v, 2), "{\n"
                          "  \"a\": 1,\n"
                          "  \"b\": [\n"
                          "    1,\n"
                          "    {\n"
                          "      \"c\": \"d\"\n"
                          "    },\n"
                          "    [],\n"
                          "    {}\n"
                          "  ],\n"
                          "  \"e\": {}\n"
                          "}");
    EXPECT_EQ(Json::stringify(Value::array({1, 2}), "\t"), "[\n\t1,\n\t2\n]");
    // Spaces are capped at 10, a gap string at its first 10 characters; below 1 means none.
    EXPECT_EQ(text(Value::array({1}), 20), "[\n          1\n]");
    EXPECT_EQ(Json::stringify(Value::array({1}), "abcdefghijkl"), "[\nabcdefghij1\n]");
    EXPECT_EQ(text(Value::array({1, 2}), -3), "[1,2]");
    EXPECT_EQ(Json::stringify(Value::array({1}), ""), "[1]");
    // Characters count as UTF-16 code units: nine then a character of two units is cut to U+FFFD.
    EXPECT_EQ(Json::stringify(Value::array({1}), "123456789\xF0\x9F\x98\x80"), "[\n123456789\xEF\xBF\xBD"
                                                                               "1\n]");
    // Three bytes but one character, so well within the ten.
    EXPECT_EQ(Json::stringify(Value::array({1}), "\xE4\xB8\xAD"), "[\n\xE4\xB8\xAD"
                                                                  "1\n]");
}

TEST(Json, RefusesCyclesWithTypeError)
{
    // The cycle runs through two containers: o holds list, and list holds o. Values share the
    // object they name, which is why set on a const Value still changes it.
    const Value o = Value::object({{"a", 1}});
    const Value list = Value::array({o});
    o.set("self", list);
    EXPECT_THROW(Json::stringify(o), base::TypeError);
    // The same object twice, side by side, is not a cycle.
    o.remove("self");
    EXPECT_EQ(text(Value::array({o, o})), R"([{"a":1},{"a":1}])");
}

TEST(Json, RefusesNestingDeeperThanTheLimitWhenWriting)
{
    // With the first array this makes kMaxDepth + 1 levels. Writing past the limit is a
    // RangeError, while reading past it is a SyntaxError.
    Value inner = Value::array();
    const Value outer = inner;
    for (int i = 0; i < Json::kMaxDepth; ++i) {
        Value next = Value::array();
        inner.push(next);
        inner = next;
    }
    EXPECT_THROW(Json::stringify(outer), base::RangeError);
}

TEST(Json, WritesDatesAsIsoTextAndOpaqueObjectsAsEmpty)
{
    // The time is in milliseconds and is written in UTC. A date without a valid time becomes null.
    const Value v = Value::array({Value::date(1394010423045.0), Value::date(base::NaN), Value(base::make<Thing>())});
    EXPECT_EQ(text(v), R"(["2014-03-05T09:07:03.045Z",null,{}])");
}

TEST(Json, RoundTripsAReply)
{
    // The text is already in the form stringify produces, with no spaces, 1e-7 for the small rate
    // and the same escapes, so it can be compared byte for byte. Indenting it and reading that
    // back must not change it either.
    const std::string reply =
        R"([{"mod":3,"act":"list","data":{"result":1,"items":[{"id":101,"name":"苦无","count":12,)"
        R"("rate":0.25,"tags":["a","b"],"extra":null},{"id":-5,"name":"\"q\"\n","count":0,"rate":1e-7,)"
        R"("tags":[],"extra":{"deep":[[[true,false]]]}}],"total":2147483648}}])";
    const Value v = Json::parse(reply);
    EXPECT_EQ(v[0]["data"]["items"][0]["name"], "苦无");
    EXPECT_EQ(Json::stringify(v), reply);
    EXPECT_EQ(Json::stringify(Json::parse(*Json::stringify(v, 4))), reply);
}

namespace {

// A value that shares its parts: `levels` levels of arrays holding the level below twice, which
// stands for a text of about 2^levels elements.
Value doubling(int levels)
{
    // Each level adds one array, so 200 levels cost 201 arrays in memory and stay under kMaxDepth,
    // while the text doubles with each level.
    Value v = Value::array({1});
    for (int k = 0; k < levels; ++k) v = Value::array({v, v});
    return v;
}

// Sets the output limit for one test and puts the old one back.
class OutputLimit {
public:
    // Members are initialised before the body runs, so old_ holds the previous limit when the new
    // one is set.
    explicit OutputLimit(std::size_t bytes) : old_(Json::outputLimit()) { Json::setOutputLimit(bytes); }
    // Runs also when a test leaves early through an exception or a fatal failure, so later tests
    // see the old limit.
    ~OutputLimit() { Json::setOutputLimit(old_); }

private:
    std::size_t old_;
};

} // namespace

TEST(Json, TextLongerThanTheOutputLimitIsRefused)
{
    // About 2^200 elements: refused once the text passes the limit, not written for ever.
    try {
        (void)Json::stringify(doubling(200), 2);
        FAIL() << "no error";
    } catch (const base::RangeError& e) {
        EXPECT_NE(e.message().find("longer than the limit of " + std::to_string(Json::outputLimit())),
                  std::string::npos)
            << e.message();
    }
    OutputLimit limit(10);
    EXPECT_EQ(text(Value::array({1, 2, 3, 4})), "[1,2,3,4]"); // 9 bytes
    EXPECT_EQ(text(Value("12345678")), "\"12345678\"");       // 10 bytes, at the limit
    // Nine characters and two quotes are 11 bytes, one over. The array below also comes to 11:
    // five digits, four commas, two brackets.
    EXPECT_THROW((void)Json::stringify(Value("123456789")), base::RangeError);
    EXPECT_THROW((void)Json::stringify(Value::array({1, 2, 3, 4, 5})), base::RangeError);
    EXPECT_EQ(text(Value::array({1}), 2), "[\n  1\n]");
}

TEST(Json, APrefixIsWrittenNoFurtherThanAsked)
{
    // max counts bytes, quotes and indentation included: {"name":" takes nine, which leaves three
    // x of the twelve. The cut falls wherever the count runs out, so a prefix need not be valid
    // JSON. The last row can finish only because writing stops at the limit.
    struct Case {
        const char* name;
        Value value;
        int spaces;
        std::size_t max;
        const char* expected;
    } cases[] = {
        {"short text whole", Value::object({{"a", 1}}), 0, 100, R"({"a":1})"},
        {"cut inside a text", Value::object({{"name", std::string(1000, 'x')}}), 0, 12, R"({"name":"xxx)"},
        {"cut inside indentation", Value::array({1, 2}), 2, 6, "[\n  1,"},
        {"exactly the text", Value::array({1, 2}), 0, 5, "[1,2]"},
        {"a shared value of 2^300 elements", doubling(300), 0, 16, "[[[[[[[[[[[[[[[["},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Json::stringifyPrefix(c.value, c.spaces, c.max), std::optional<std::string>(c.expected));
    }
    // A value without a text gives no prefix at all, not an empty one.
    EXPECT_EQ(Json::stringifyPrefix(Value(), 0, 10), std::nullopt);
    // A cycle within the part written is still refused.
    const Value loop = Value::object();
    loop.set("self", loop);
    EXPECT_THROW((void)Json::stringifyPrefix(loop, 0, 1000), base::TypeError);
    // Ends the cycle, so that the object can be freed.
    loop.remove("self");
}
