/*
 * Checks that base::Value and the free functions beside it convert, print, parse and compare as
 * ECMAScript does. Most tests are tables whose rows pair an input with its expected result, and
 * one loop feeds the rows to the function under test. Results where NaN or -0 matter go through
 * sameNumber, which == cannot replace. The random generator keeps its state between calls, so its
 * test seeds it before drawing.
 */
#include "base/Ecma.h"

#include "base/Callback.h"
#include "base/Date.h"
#include "base/Error.h"
#include "base/Numbers.h"
#include "base/Value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

using base::Value;

namespace {

// Same number, telling -0 from +0 and NaN equal to NaN.
bool sameNumber(double a, double b)
{
    // NaN is unequal even to itself, so it is settled first: two NaNs match, one NaN beside a
    // number does not. After that == takes 0 and -0 as equal, and the sign bit separates them.
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
    return a == b && std::signbit(a) == std::signbit(b);
}

} // namespace

TEST(Ecma, NumberToTextAsEcmaScriptPrintsIt)
{
    // The rows surround the points where the notation changes: 1e20 is written out and 1e21 gets
    // an exponent, 0.000001 is written out and 1e-7 is not. 9007199254740993 is 2^53 + 1, which a
    // double cannot hold, so the literal is already 9007199254740992 before the call.
    struct Case {
        double in;
        const char* out;
    } cases[] = {
        {0.1 + 0.2, "0.30000000000000004"},
        {1e21, "1e+21"},
        {1e20, "100000000000000000000"},
        {123456789012345680000.0, "123456789012345680000"},
        {123e-20, "1.23e-18"},
        {-0.0, "0"},
        {0.0, "0"},
        {1e-7, "1e-7"},
        {1e-6, "0.000001"},
        {1.5e-6, "0.0000015"},
        {100, "100"},
        {-100, "-100"},
        {1.5, "1.5"},
        {-1.5, "-1.5"},
        {0.5, "0.5"},
        {123.456, "123.456"},
        {base::NaN, "NaN"},
        {base::Infinity, "Infinity"},
        {-base::Infinity, "-Infinity"},
        {5e-324, "5e-324"},
        {1.7976931348623157e308, "1.7976931348623157e+308"},
        {2147483648.0, "2147483648"},
        {9007199254740993.0, "9007199254740992"},
        {1.2e22, "1.2e+22"},
        {-1e-7, "-1e-7"},
        {1 / 3.0, "0.3333333333333333"},
        {4.35, "4.35"},
        {0.000123, "0.000123"},
    };
    for (const auto& c : cases) EXPECT_EQ(base::numberToString(c.in), c.out) << c.out;
}

TEST(Ecma, StringToNumberTable)
{
    // The whole text has to be a number once white space is trimmed from both ends, and blank text
    // gives 0. A sign may precede a decimal or Infinity but not 0x. Some literals are split
    // because a \x escape would otherwise swallow the digit that follows it.
    struct Case {
        const char* in;
        double out;
    } cases[] = {
        {" 12 ", 12},
        {"", 0},
        {"   ", 0},
        {"\t\n\r\v\f 7", 7},
        {"\xC2\xA0"
         "5\xE3\x80\x80",
         5}, // no-break space, ideographic space
        {"\xEF\xBB\xBF"
         "8\xE2\x80\xA8",
         8}, // byte order mark, line separator
        {"0x1F", 31},
        {"0X1f", 31},
        {"0x", base::NaN},
        {"-0x10", base::NaN},
        {"0x1G", base::NaN},
        {"Infinity", base::Infinity},
        {"-Infinity", -base::Infinity},
        {"+Infinity", base::Infinity},
        {"infinity", base::NaN},
        {"Inf", base::NaN},
        {"1e3", 1000},
        {"1E-2", 0.01},
        {"-1.5", -1.5},
        {"+.5", 0.5},
        {"5.", 5},
        {".", base::NaN},
        {"1e", base::NaN},
        {"e1", base::NaN},
        {"12px", base::NaN},
        {"1 2", base::NaN},
        {"--1", base::NaN},
        {"0.1", 0.1},
        {"-0", -0.0},
        {"010", 10},
        {"1e400", base::Infinity},
        {"-1e400", -base::Infinity},
        {"1e-400", 0},
        {"0.00000000000000000000000000000000000000000000000000000000001e400", base::Infinity},
        {"123456789012345678901234567890", 1.2345678901234568e29},
        {"0b101", base::NaN},
        {"NaN", base::NaN},
        {"\xC2\xA1"
         "1",
         base::NaN}, // an ordinary character, not space
    };
    for (const auto& c : cases) EXPECT_PRED2(sameNumber, base::stringToNumber(c.in), c.out) << '"' << c.in << '"';
}

TEST(Ecma, ValueConversionsToNumberIntAndBool)
{
    // Conversion to int drops the fraction toward zero and wraps modulo 2^32. So "3000000000"
    // becomes 3000000000 - 4294967296 = -1294967296, and -5 read as unsigned becomes 4294967296 -
    // 5.
    EXPECT_EQ(Value(4294967301.0).toInt(), 5); // 2^32 + 5
    EXPECT_EQ(Value(-1.9).toInt(), -1);
    EXPECT_EQ(Value(base::NaN).toInt(), 0);
    EXPECT_EQ(Value("-1").toUint(), 4294967295u);
    EXPECT_EQ(Value(" 12 ").toInt(), 12);
    EXPECT_EQ(Value("0x1F").toInt(), 31);
    EXPECT_EQ(Value(-5).toUint(), 4294967291u);
    EXPECT_EQ(Value("3000000000").toInt(), -1294967296);

    // undefined gives NaN but null gives 0. An array counts as the number its joined text spells:
    // [] is "" and so 0, [5] is "5" and so 5, [1,2] is "1,2" and so NaN.
    EXPECT_PRED2(sameNumber, Value().toNumber(), base::NaN);
    EXPECT_PRED2(sameNumber, Value(nullptr).toNumber(), 0);
    EXPECT_PRED2(sameNumber, Value(true).toNumber(), 1);
    EXPECT_PRED2(sameNumber, Value::object().toNumber(), base::NaN);
    EXPECT_PRED2(sameNumber, Value::array().toNumber(), 0);
    EXPECT_PRED2(sameNumber, Value::array({5}).toNumber(), 5);
    EXPECT_PRED2(sameNumber, Value::array({1, 2}).toNumber(), base::NaN);
    EXPECT_PRED2(sameNumber, Value::date(1234).toNumber(), 1234);

    // Text is false only when empty, so "0", "false" and " " are true. Objects are true whatever
    // they hold, even a date without a valid time.
    struct Case {
        Value in;
        bool out;
    } bools[] = {
        {Value(), false},        {Value(nullptr), false},   {Value(0), false},
        {Value(-0.0), false},    {Value(base::NaN), false}, {Value(""), false},
        {Value(false), false},   {Value(1), true},          {Value("0"), true},
        {Value("false"), true},  {Value(" "), true},        {Value(-0.5), true},
        {Value::object(), true}, {Value::array(), true},    {Value::date(base::NaN), true},
    };
    for (const auto& c : bools) EXPECT_EQ(c.in.toBool(), c.out) << c.in;
}

TEST(Ecma, ValueToStringOfEveryKind)
{
    EXPECT_EQ(Value().toString(), "undefined");
    EXPECT_EQ(Value(nullptr).toString(), "null");
    EXPECT_EQ(Value(true).toString(), "true");
    // The smallest int is written as a subtraction because 2147483648 does not fit an int, so
    // -2147483648 would have a wider type.
    EXPECT_EQ(Value(-2147483647 - 1).toString(), "-2147483648");
    EXPECT_EQ(Value(0.1 + 0.2).toString(), "0.30000000000000004");
    EXPECT_EQ(Value::object({{"a", 1}}).toString(), "[object Object]");
    // Arrays join with ",": null and undefined elements are empty, nested arrays join too.
    EXPECT_EQ(Value::array({1, "a", Value(), nullptr, Value::array({2, 3}), 1.5}).toString(), "1,a,,,2,3,1.5");
    EXPECT_EQ(Value::array().toString(), "");
    EXPECT_EQ(Value(base::Callback<void()>([] {})).toString(), "function Function() {}");
}

TEST(Ecma, ArrayThatContainsItselfJoinsTheCycleAsEmpty)
{
    // Copies of an array Value share the array, so the push makes it its own third element. The
    // join meets it again while still busy with it and writes nothing there, which leaves the last
    // comma.
    Value a = Value::array({1, 2});
    a.push(a);
    EXPECT_EQ(a.toString(), "1,2,");
    a.set(std::size_t(2), Value()); // break the cycle so the array can be freed

    // Nesting too deep to join is refused instead of running off the stack.
    Value inner = Value::array({1});
    // outer keeps hold of the first array while inner moves on to the newest, so the 600 pushes
    // build a chain of 601 nested arrays reachable from outer.
    const Value outer = inner;
    for (int i = 0; i < 600; ++i) {
        Value next = Value::array({1});
        inner.push(next);
        inner = next;
    }
    EXPECT_THROW(outer.toString(), base::RangeError);
    EXPECT_THROW(outer.toString(), base::RangeError); // and the join state was left clean
    EXPECT_EQ(Value::array({1, Value::array({2})}).toString(), "1,2");
}

TEST(Ecma, ParseIntTable)
{
    // Radix 0 leaves the choice to the text: 16 after 0x, otherwise 10, so "08" is 8. Reading
    // stops at the first character that is no digit in the radix: "102" in base 2 reads "10" and
    // gives 2. No digits at all, or a radix outside 2 to 36, gives NaN. The twenty f digits are
    // 2^80 - 1, which rounds to 2^80 as a double.
    struct Case {
        const char* in;
        int radix;
        double out;
    } cases[] = {
        {"08", 0, 8},
        {"0x1f", 0, 31},
        {"0X1F", 16, 31},
        {"0x1f", 10, 0},
        {"0x1f", 8, 0},
        {"12px", 0, 12},
        {"  -42abc", 0, -42},
        {"+7", 0, 7},
        {"-0", 0, -0.0},
        {"ff", 16, 255},
        {"z", 36, 35},
        {"101", 2, 5},
        {"102", 2, 2},
        {"12", 1, base::NaN},
        {"12", 37, base::NaN},
        {"", 0, base::NaN},
        {"px", 0, base::NaN},
        {"-", 0, base::NaN},
        {"0x", 0, base::NaN},
        {"3.9", 0, 3},
        {"1e3", 0, 1},
        {"Infinity", 0, base::NaN},
        {"\xC2\xA0"
         "15",
         0, 15},
        {"123456789012345678901234567890", 0, 1.2345678901234568e29},
        {"ffffffffffffffffffff", 16, 1.2089258196146292e24},
    };
    for (const auto& c : cases) {
        EXPECT_PRED2(sameNumber, base::parseInt(c.in, c.radix), c.out) << '"' << c.in << "\" radix " << c.radix;
    }
}

TEST(Ecma, ParseFloatTable)
{
    // The longest leading part that forms a number counts and the rest is ignored, where
    // stringToNumber refuses the whole text. An exponent without digits is left out, so "1e+" is
    // 1; "0x10" stops after the 0; empty text is NaN, not 0.
    struct Case {
        const char* in;
        double out;
    } cases[] = {
        {"3.5e2x", 350},
        {"  .5", 0.5},
        {"-.5e-1", -0.05},
        {"1e", 1},
        {"1e+", 1},
        {"1.2.3", 1.2},
        {"0x10", 0},
        {"Infinityx", base::Infinity},
        {"-Infinity", -base::Infinity},
        {"infinity", base::NaN},
        {".", base::NaN},
        {"", base::NaN},
        {"abc", base::NaN},
        {"-0", -0.0},
        {"\n\t42 apples", 42},
        {"1e1000", base::Infinity},
    };
    for (const auto& c : cases) EXPECT_PRED2(sameNumber, base::parseFloat(c.in), c.out) << '"' << c.in << '"';
}

TEST(Ecma, LooseAndStrictEqualityTable)
{
    // obj and arr are named so that a row can put the same object on both sides. Objects are equal
    // by identity: arr does not equal another array holding 1.
    const Value obj = Value::object();
    const Value arr = Value::array({1});
    struct Case {
        Value a;
        Value b;
        bool loose;
        bool strict;
    } cases[] = {
        {Value(nullptr), Value(), true, false},
        {Value(), Value(), true, true},
        {Value(nullptr), Value(nullptr), true, true},
        {Value("1"), Value(1), true, false},
        {Value(1), Value(1.0), true, true}, // int and number compare by value
        {Value(base::NaN), Value(base::NaN), false, false},
        {Value(0), Value(-0.0), true, true},
        {Value(true), Value(1), true, false},
        {Value(true), Value("1"), true, false},
        {Value(false), Value(""), true, false},
        {Value(false), Value("0"), true, false},
        {Value(nullptr), Value(0), false, false},
        {Value(), Value(0), false, false},
        {Value(nullptr), Value(false), false, false},
        {Value(""), Value(0), true, false},
        {Value(" \t"), Value(0), true, false},
        {Value("a"), Value("a"), true, true},
        {Value("a"), Value("b"), false, false},
        {obj, obj, true, true},
        {obj, Value::object(), false, false},
        {obj, Value("[object Object]"), true, false},
        {arr, Value(1), true, false},
        {arr, Value("1"), true, false},
        {arr, Value(true), true, false},
        {Value::array(), Value(false), true, false},
        {Value::array({1, 2}), Value("1,2"), true, false},
        {arr, Value::array({1}), false, false},
        {Value(2147483647), Value(2147483647.0), true, true},
        {Value("0x10"), Value(16), true, false},
    };
    // Loose equality has to hold with the operands either way round, and the == of Value has to
    // agree with strictEquals. In the row of arr and true, true becomes 1 and the array becomes
    // "1", then 1.
    for (const auto& c : cases) {
        EXPECT_EQ(base::looseEquals(c.a, c.b), c.loose) << c.a << " == " << c.b;
        EXPECT_EQ(base::looseEquals(c.b, c.a), c.loose) << c.b << " == " << c.a;
        EXPECT_EQ(base::strictEquals(c.a, c.b), c.strict) << c.a << " === " << c.b;
        EXPECT_EQ(c.a == c.b, c.strict) << c.a << " === " << c.b;
    }
}

TEST(Ecma, DateEqualsItsTextLoosely)
{
    const Value d = Value::date(0);
    EXPECT_TRUE(base::looseEquals(d, Value(d.toString())));
    EXPECT_FALSE(base::looseEquals(d, Value(0))); // a date's primitive is its text, not its time
    // Both dates hold time 0, yet they are separate objects and so unequal.
    EXPECT_FALSE(d == Value::date(0));
}

TEST(Ecma, MathRandomRepeatsItsNumbersAfterTheSameSeed)
{
    auto draw = [] {
        std::vector<double> numbers;
        for (int i = 0; i < 8; ++i) numbers.push_back(base::mathRandom());
        return numbers;
    };
    base::seedMathRandom(42);
    const std::vector<double> first = draw();
    // Seeding again has to restart the whole sequence of eight numbers, not just change the next
    // one.
    base::seedMathRandom(42);
    EXPECT_EQ(draw(), first);
    base::seedMathRandom(43);
    EXPECT_NE(draw(), first);
    for (const double n : first) {
        EXPECT_GE(n, 0.0);
        EXPECT_LT(n, 1.0);
    }
}
