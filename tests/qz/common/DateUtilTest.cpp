/*
 * Checks date text built from patterns, printf-like number filling, the replaceable clock and the
 * one-instance rule. Date expectations are UTC+8 readings of instants given in UTC, so they depend
 * on the zone set for the suite. The clock and the instance are shared state, which
 * Services::reset returns to its starting point between uses.
 */
#include "qz/common/DateUtil.h"

#include "base/Date.h"
#include "base/Error.h"
#include "base/Numbers.h"
#include "base/Value.h"
#include "qz/common/Services.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

using base::Value;
using qz::common::DateUtil;

namespace {

// Dates are read in the process's time zone; these tests run in UTC+8.
class DateUtilTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        setenv("TZ", "Asia/Shanghai", 1);
        // Makes the C library read TZ again, so the zone set above takes effect.
        tzset();
    }

    // 5 March 2014, 09:07:03.045 local time (a Wednesday), given as its UTC instant.
    static base::Date wednesday() { return base::Date(base::Date::utc(2014, 2, 5, 1, 7, 3, 45)); }
};

} // namespace

TEST_F(DateUtilTest, PatternTable)
{
    // Minutes are N because M is the month. Repeated letters pad with zeros and single ones do
    // not: 45 milliseconds read as 045 for ZZZ and 45 for Z.
    struct Case {
        const char* pattern;
        const char* text;
    } cases[] = {
        {"YYYY-MM-DD HH:NN:SS.ZZZ WWW", "2014-03-05 09:07:03.045 星期三"},
        {"YY/M/D H:N:S", "2014/3/5 9:7:3"},
        {"Z", "45"},
        {"MM-MM", "03-MM"}, // only the first occurrence is replaced
        {"WWW WWW", "星期三 WWW"},
        {"今天是WWW", "今天是星期三"},
        {"no fields here", "no fields here"},
    };
    for (const auto& c : cases) EXPECT_EQ(DateUtil::formatDateTime(wednesday(), c.pattern), c.text) << c.pattern;
}

TEST_F(DateUtilTest, ReadsTheLocalTimeZone)
{
    // 23:30 UTC on 31 December is already the next year in UTC+8.
    const base::Date d(base::Date::utc(2013, 11, 31, 23, 30));
    EXPECT_EQ(DateUtil::formatDateTime(d, "YYYY-MM-DD HH:NN WWW"), "2014-01-01 07:30 星期三");
    EXPECT_EQ(DateUtil::formatDateTime(Value::date(d.getTime()), "YYYY"), "2014");
}

TEST_F(DateUtilTest, TheClockIsTheSystemsUntilAnotherReadingIsInstalled)
{
    const double before = base::Date::now().getTime();
    // Not an equality, since the system clock may move on between the two readings.
    EXPECT_GE(DateUtil::now().getTime(), before);
    // 23:30 UTC on 4 July is the fifth in UTC+8: the day a sign-in stores.
    DateUtil::setClock([] { return base::Date::utc(2014, 6, 4, 23, 30); });
    EXPECT_EQ(DateUtil::formatDateTime(DateUtil::now(), "YYYY.M.D"), "2014.7.5");
    // Resetting the services also drops the installed clock.
    qz::common::Services::reset();
    EXPECT_GE(DateUtil::now().getTime(), before);
    // A clock stuck at 0 would fail the last check, so passing it shows that nullptr brought the
    // system clock back.
    DateUtil::setClock([] { return 0.0; });
    DateUtil::setClock(nullptr);
    EXPECT_GE(DateUtil::now().getTime(), before);
}

TEST_F(DateUtilTest, NullDateIsRefused)
{
    EXPECT_THROW(DateUtil::formatDateTime(Value(nullptr), "YYYY"), base::TypeError);
    // Text is refused as well; it is not parsed as a date.
    EXPECT_THROW(DateUtil::formatDateTime(Value("2014"), "YYYY"), base::TypeError);
}

TEST(DateUtil, FormatOneTable)
{
    // Zeros go in front of the printed value until it has the asked number of characters. 1.5 has
    // three, so width 4 gives "01.5"; -5 has two, so width 3 gives "0-5". A longer value is not
    // cut.
    struct Case {
        const char* text;
        double value;
        const char* out;
    } cases[] = {
        {"%.3d", 7, "007"},
        {"%2d", 123, "123"},
        {"%d", 5, "5"},
        {"v%.3d.txt", 12, "v012.txt"},
        {"%.4d", 1.5, "01.5"}, // a fraction keeps its decimals
        {"%.3d", -5, "0-5"},
        {"%.3f", 7, "%.3f"}, // only "d" is filled
        {"100%", 7, "100%"}, // no type at all
        {"no directive", 7, "no directive"},
        {"%.3d and %.3d", 1, "001 and %.3d"},
    };
    for (const auto& c : cases) EXPECT_EQ(DateUtil::formatOne(c.text, c.value), c.out) << c.text;
}

TEST(DateUtil, FormatStopsAtTheFirstFalsyArgument)
{
    EXPECT_EQ(DateUtil::format("%.3d%.3d", {Value(1), Value(0)}), "001%.3d");
    // The number 0 is falsy and ends the filling, but the text "0" is not empty, so it fills the
    // second directive as 000.
    EXPECT_EQ(DateUtil::format("%.3d%.3d", {Value("1"), Value("0")}), "001000");
    EXPECT_EQ(DateUtil::format("%.3d%.3d", {Value(1)}), "001%.3d");
    EXPECT_EQ(DateUtil::format("%.3d", {}), "%.3d");
    EXPECT_EQ(DateUtil::format("%.3d", {Value(nullptr)}), "%.3d");
    EXPECT_EQ(DateUtil::format("%.3d", {Value(base::NaN)}), "%.3d");
    EXPECT_EQ(DateUtil::format("%.3d", {Value("")}), "%.3d");
    EXPECT_EQ(DateUtil::format("%.3d", {Value(false)}), "%.3d");
    EXPECT_EQ(DateUtil::format("plain", {Value(1), Value(2)}), "plain");
    // The dotted version parts of the shell, each padded to three digits.
    EXPECT_EQ(DateUtil::format("%.3d%.3d%.3d", {Value("1"), Value("2"), Value("15")}), "001002015");
}

TEST(DateUtil, SmallHelpers)
{
    EXPECT_EQ(DateUtil::getZero(0), "");
    EXPECT_EQ(DateUtil::getZero(3), "000");
    // An absurd length must raise an error instead of trying to build billions of zeros.
    EXPECT_THROW(DateUtil::getZero(4000000000u), base::RangeError);
    EXPECT_EQ(DateUtil::getWeekName(0), "星期天");
    EXPECT_EQ(DateUtil::getWeekName(6), "星期六");
    // Valid days are 0 for Sunday to 6 for Saturday; one past the end gives empty text.
    EXPECT_EQ(DateUtil::getWeekName(7), "");
}

TEST(DateUtil, OneInstance)
{
    qz::common::Services::reset();
    DateUtil& first = DateUtil::instance();
    EXPECT_EQ(&DateUtil::instance(), &first);
    try {
        // The constructor itself throws once an instance exists, which is why instance() is called
        // first.
        DateUtil second;
        FAIL() << "a second DateUtil was made";
    } catch (const base::Error& e) {
        EXPECT_EQ(e.message(), "单例错误！(DateUtil)");
    }
    qz::common::Services::reset();
}
