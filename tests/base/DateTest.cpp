/*
 * Checks Date against ECMAScript rules: UTC fields, normalisation of out-of-range parts, the
 * limits of time values, and local time under several zones. Months count from 0 and weekdays from
 * Sunday as 0, so March is 2 and Wednesday is 3. Tests of local time first create a TimeZone
 * guard, which changes the environment of the whole process, so they must not run in parallel
 * threads of one process.
 */
#include "base/Date.h"

#include "base/Error.h"
#include "base/Numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

using base::Date;

namespace {

// Sets the process time zone for one test and puts the old one back.
class TimeZone {
public:
    explicit TimeZone(const char* tz)
    {
        // The old value is copied into a string because the pointer from getenv may stop being
        // valid once setenv changes the variable.
        if (const char* old = std::getenv("TZ")) old_ = old;
        setenv("TZ", tz, 1);
        // Makes the C library take up the new TZ value for later local time conversions.
        tzset();
    }
    ~TimeZone()
    {
        // An unset TZ and an empty one mean different things to the C library, so a variable that
        // was absent is removed again instead of being set to an empty string.
        if (old_) {
            setenv("TZ", old_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    std::optional<std::string> old_;
};

constexpr double kWed5Mar2014 = 1393981623045.0; // 2014-03-05T01:07:03.045Z

} // namespace

TEST(Date, UtcFieldsOfKnownInstants)
{
    const Date d(kWed5Mar2014);
    EXPECT_EQ(d.getUTCFullYear(), 2014);
    EXPECT_EQ(d.getUTCMonth(), 2);
    EXPECT_EQ(d.getUTCDate(), 5);
    EXPECT_EQ(d.getUTCDay(), 3);
    EXPECT_EQ(d.getUTCHours(), 1);
    EXPECT_EQ(d.getUTCMinutes(), 7);
    EXPECT_EQ(d.getUTCSeconds(), 3);
    EXPECT_EQ(d.getUTCMilliseconds(), 45);

    // Just before the epoch, and a leap day.
    const Date before(-1);
    // Fields of negative times must round down: -1 ms is millisecond 999 of the previous second,
    // not a negative part of the epoch's first second.
    EXPECT_EQ(before.toISOString(), "1969-12-31T23:59:59.999Z");
    EXPECT_EQ(before.getUTCDay(), 3);
    EXPECT_EQ(Date(Date::utc(2000, 1, 29)).toISOString(), "2000-02-29T00:00:00.000Z");
}

TEST(Date, UtcFieldsCarryOverAndTwoDigitYearsMeanThe1900s)
{
    EXPECT_EQ(Date::utc(2014, 2, 5, 1, 7, 3, 45), kWed5Mar2014);
    EXPECT_EQ(Date::utc(2014, 12, 1), Date::utc(2015, 0, 1));
    EXPECT_EQ(Date::utc(2014, -1, 1), Date::utc(2013, 11, 1));
    // 2014 is not a leap year, so 29 February rolls over to 1 March.
    EXPECT_EQ(Date::utc(2014, 1, 29), Date::utc(2014, 2, 1));
    EXPECT_EQ(Date::utc(2014, 0, 1, 25), Date::utc(2014, 0, 2, 1));
    // The year 99 is read as 1999. The year -1 used further down is outside the two-digit range
    // and is taken literally.
    EXPECT_EQ(Date::utc(99, 0), Date::utc(1999, 0));
    EXPECT_EQ(Date::utc(1970, 0), 0.0);
    EXPECT_TRUE(std::isnan(Date::utc(base::NaN, 0)));
}

TEST(Date, TimeValuesAreClippedToTheEcmaScriptRange)
{
    // The limit is 100 million days of 86,400,000 ms on either side of the epoch, and the limit
    // itself is still valid.
    EXPECT_TRUE(Date(8.64e15).isValid());
    EXPECT_EQ(Date(8.64e15).toISOString(), "+275760-09-13T00:00:00.000Z");
    EXPECT_EQ(Date(-8.64e15).toISOString(), "-271821-04-20T00:00:00.000Z");
    EXPECT_EQ(Date(Date::utc(-1, 0)).toISOString(), "-000001-01-01T00:00:00.000Z");
    EXPECT_EQ(Date(Date::utc(10000, 0)).toISOString(), "+010000-01-01T00:00:00.000Z");
    EXPECT_EQ(Date(1.9).getTime(), 1);
    // Truncating -0.5 gives negative zero, which must be turned into plain zero.
    EXPECT_FALSE(std::signbit(Date(-0.5).getTime()));

    // At this size a double still holds whole milliseconds exactly, so adding 1 really does step
    // past the limit.
    for (double bad : {8.64e15 + 1, -8.64e15 - 1, base::NaN, base::Infinity}) {
        const Date d(bad);
        EXPECT_FALSE(d.isValid()) << bad;
        EXPECT_TRUE(std::isnan(d.getFullYear()));
        EXPECT_TRUE(std::isnan(d.getUTCHours()));
        EXPECT_EQ(d.toString(), "Invalid Date");
        EXPECT_THROW(d.toISOString(), base::RangeError);
    }
}

TEST(Date, LocalFieldsFollowTheTimeZone)
{
    // POSIX zone strings give the offset west of UTC, so the minus sign means east.
    TimeZone zone("CST-8"); // UTC+8 all year
    const Date d(kWed5Mar2014);
    EXPECT_EQ(d.getFullYear(), 2014);
    EXPECT_EQ(d.getMonth(), 2);
    EXPECT_EQ(d.getDate(), 5);
    EXPECT_EQ(d.getDay(), 3);
    EXPECT_EQ(d.getHours(), 9);
    EXPECT_EQ(d.getMinutes(), 7);
    EXPECT_EQ(d.getSeconds(), 3);
    EXPECT_EQ(d.getMilliseconds(), 45);
    // The offset is UTC minus local time in minutes, so eight hours ahead gives -480.
    EXPECT_EQ(d.getTimezoneOffset(), -480);
    EXPECT_EQ(d.toString(), "Wed Mar 5 09:07:03 GMT+0800 2014");
    EXPECT_EQ(Date::fromLocal(2014, 2, 5, 9, 7, 3, 45).getTime(), kWed5Mar2014);

    // Late in the local day the UTC date is still the day before.
    const Date lateUtc(Date::utc(2014, 0, 31, 20));
    EXPECT_EQ(lateUtc.getDate(), 1);
    EXPECT_EQ(lateUtc.getMonth(), 1);
    EXPECT_EQ(lateUtc.getUTCDate(), 31);
}

TEST(Date, LocalOffsetIsTheOneInForceAtThatInstant)
{
    // Daylight time runs from the second Sunday in March to the first Sunday in November. Noon is
    // therefore 17:00 UTC in January and 16:00 UTC in July.
    TimeZone zone("EST5EDT,M3.2.0,M11.1.0");
    const Date winter(Date::utc(2014, 0, 15, 17));
    const Date summer(Date::utc(2014, 6, 1, 16));
    EXPECT_EQ(winter.getTimezoneOffset(), 300);
    EXPECT_EQ(summer.getTimezoneOffset(), 240);
    EXPECT_EQ(winter.getHours(), 12);
    EXPECT_EQ(summer.getHours(), 12);
    EXPECT_EQ(Date::fromLocal(2014, 6, 1, 12).getTime(), summer.getTime());
    EXPECT_EQ(Date::fromLocal(2014, 0, 15, 12).getTime(), winter.getTime());
    EXPECT_EQ(summer.toString(), "Tue Jul 1 12:00:00 GMT-0400 2014");
}

TEST(Date, LocalTimesAcrossAClockChangeFollowEcmaScript)
{
    // A time in a skipped hour moves forward by the change; a repeated one means its first pass.
    struct Case {
        const char* zone;
        // The month counts from 0 as in Date, which is why the trace message adds 1.
        int month, day, hours, minutes;
        double utcMs;
    } cases[] = {
        // West of UTC, a change of one hour.
        {"EST5EDT,M3.2.0,M11.1.0", 2, 9, 2, 30, 1394350200000.0},  // skipped: 03:30 EDT
        {"EST5EDT,M3.2.0,M11.1.0", 2, 9, 1, 59, 1394348340000.0},  // just before the change
        {"EST5EDT,M3.2.0,M11.1.0", 2, 9, 3, 0, 1394348400000.0},   // just after it
        {"EST5EDT,M3.2.0,M11.1.0", 10, 2, 1, 30, 1414906200000.0}, // repeated: 01:30 EDT
        {"EST5EDT,M3.2.0,M11.1.0", 10, 2, 0, 59, 1414904340000.0},
        {"EST5EDT,M3.2.0,M11.1.0", 10, 2, 2, 0, 1414911600000.0},
        // East of UTC.
        {"CET-1CEST,M3.5.0,M10.5.0/3", 2, 30, 2, 30, 1396143000000.0},  // skipped: 03:30 CEST
        {"CET-1CEST,M3.5.0,M10.5.0/3", 9, 26, 2, 30, 1414283400000.0},  // repeated: 02:30 CEST
        // A half-hour offset with a change of one hour, and a change of half an hour.
        {"NST3:30NDT,M3.2.0,M11.1.0", 2, 9, 2, 30, 1394344800000.0},
        {"NST3:30NDT,M3.2.0,M11.1.0", 10, 2, 1, 30, 1414900800000.0},
        {"<+1030>-10:30<+11>-11,M10.1.0,M4.1.0", 9, 5, 2, 15, 1412437500000.0}, // skipped: 02:45
        {"<+1030>-10:30<+11>-11,M10.1.0,M4.1.0", 3, 6, 1, 45, 1396709100000.0}, // repeated: +11
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + std::to_string(c.month + 1) + "/" + std::to_string(c.day) + " " +
                     std::to_string(c.hours) + ":" + std::to_string(c.minutes));
        // Lives for one pass of the loop, so the previous zone is back before the next case sets
        // its own.
        TimeZone zone(c.zone);
        // A skipped or repeated time is read with the offset in force before the change. In New
        // York, 02:30 on 9 March at UTC-5 is 07:30 UTC, which shows as 03:30 daylight time; 01:30
        // on 2 November at UTC-4 is 05:30 UTC, the first pass. With a half-hour change, the
        // skipped 02:15 moves only to 02:45.
        const Date d = Date::fromLocal(2014, c.month, c.day, c.hours, c.minutes);
        // Compared as integers so that a mismatch prints whole milliseconds.
        EXPECT_EQ(static_cast<long long>(d.getTime()), static_cast<long long>(c.utcMs)) << d.toString();
    }
}
