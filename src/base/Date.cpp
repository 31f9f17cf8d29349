/*
 * Converts between millisecond time values and calendar fields, in UTC and in the system's time
 * zone, and formats them as text. What goes into time_ passes through timeClip, so it is either
 * NaN or a whole number of milliseconds in range; the getters and text functions test for NaN
 * first and then split the value with fieldsOf. Local reads add the offset from localOffsetAt and
 * split the sum as if it were UTC. Building from local fields goes the other way, through
 * makeTimeValue and localToUtc. The calendar itself is integer arithmetic on day counts; just the
 * zone offset comes from the C library.
 */
#include "base/Date.h"

#include "base/Error.h"
#include "base/Numbers.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ctime>

namespace base {

namespace {

constexpr double kMsPerDay = 86400000.0;
constexpr double kMaxTime = 8.64e15;

double timeClip(double t)
{
    if (!std::isfinite(t) || std::fabs(t) > kMaxTime) return NaN;
    return std::trunc(t) + 0.0; // + 0.0 turns -0 into +0
}

// Days since 1970-01-01 of a proleptic Gregorian date (month 1..12).
std::int64_t daysFromCivil(std::int64_t y, std::int64_t m, std::int64_t d)
{
    // Years run from March here, so that a leap day is the last day of its year. January and
    // February therefore belong to the year before.
    y -= m <= 2;
    // Integer division truncates toward zero, so negative years are shifted first to round down: y
    // = -1 gives era -1 and yoe 399, never a negative yoe.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    // Day of the year counted from 1 March. The 153/5 term gives the days before a month whose
    // lengths alternate from March on: April (1) gives 155 / 5 = 31, May (2) gives 308 / 5 = 61.
    const std::int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 400 years have 146097 days, and 719468 is this count's value for 1970-01-01, so that date
    // comes out as 0.
    return era * 146097 + doe - 719468;
}

struct Fields {
    std::int64_t year;
    int month; // 0..11
    int day;   // 1..31
    int weekDay;
    int hours, minutes, seconds, ms;
};

Fields fieldsOf(double t)
{
    // Floor, not truncation, puts an instant before 1970 into the day it lies in: t = -1 gives day
    // -1 and 86399999 ms within it, 23:59:59.999. The cast needs a finite t, which callers ensure
    // by testing isValid first.
    const auto days = static_cast<std::int64_t>(std::floor(t / kMsPerDay));
    auto inDay = static_cast<std::int64_t>(t - static_cast<double>(days) * kMsPerDay);
    Fields f{};
    std::int64_t z = days + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    // The corrections take out the leap days before dividing by 365. Day 1460 is the 29 February
    // that ends the fourth year: (1460 - 1) / 365 = 3, where a plain division would give 4.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // The inverse of the month formula in daysFromCivil: day 30 gives 152 / 153 = 0 (March), day
    // 31 gives 157 / 153 = 1 (April).
    const std::int64_t mp = (5 * doy + 2) / 153;
    const std::int64_t m = mp < 10 ? mp + 3 : mp - 9;
    f.year = yoe + era * 400 + (m <= 2);
    f.month = static_cast<int>(m - 1);
    f.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    // Day 0 was a Thursday, hence + 4. The second + 7 lifts the negative remainders of days before
    // 1970: day -5 gives -1, then 6, a Saturday.
    f.weekDay = static_cast<int>(((days + 4) % 7 + 7) % 7);
    f.ms = static_cast<int>(inDay % 1000);
    inDay /= 1000;
    f.seconds = static_cast<int>(inDay % 60);
    inDay /= 60;
    f.minutes = static_cast<int>(inDay % 60);
    f.hours = static_cast<int>(inDay / 60);
    return f;
}

// The local zone's offset from UTC, in ms, at the UTC instant `t`.
double localOffsetAt(double t)
{
    // A non-finite value cannot be cast to time_t. Offset 0, here and when the conversion below
    // fails, makes local time read as UTC.
    if (!std::isfinite(t)) return 0;
    const auto secs = static_cast<std::time_t>(std::floor(t / 1000.0));
    std::tm tm{};
    if (!localtime_r(&secs, &tm)) return 0;
    return static_cast<double>(tm.tm_gmtoff) * 1000.0;
}

// The instant of local time `local` (ms, read as if it were UTC), as ECMAScript turns local time
// into UTC: of the offsets in force a day before, at and a day after (which takes in one change of
// offset, whichever way and however large), those that give back `local` make the candidates, and
// the earliest wins (a repeated hour means its first pass). A time that no offset gives (skipped by
// a change forward) is read with the offset from before the change, so it moves forward by the
// change.
double localToUtc(double local)
{
    const double before = localOffsetAt(local - kMsPerDay);
    const double offsets[] = {before, localOffsetAt(local), localOffsetAt(local + kMsPerDay)};
    // NaN stands for no candidate yet: no comparison with it holds, so !(t >= best) takes the
    // first one that fits.
    double best = NaN;
    for (const double offset : offsets) {
        const double t = local - offset;
        if (localOffsetAt(t) == offset && !(t >= best)) best = t;
    }
    // Example with a change from +1 h to +2 h at 01:00 UTC: local 02:30 does not exist. Offset +1
    // leads to 01:30 UTC, where +2 is in force, and +2 leads to 00:30 UTC, where +1 is. Neither
    // fits, so +1 is used, and 01:30 UTC shows as 03:30.
    return std::isnan(best) ? local - before : best;
}

double makeTimeValue(double year, double month, double day, double hours, double minutes, double seconds,
                     double ms)
{
    for (double v : {year, month, day, hours, minutes, seconds, ms}) {
        if (!std::isfinite(v)) return NaN;
    }
    double y = std::trunc(year);
    if (y >= 0 && y <= 99) y += 1900;
    const double m = std::trunc(month);
    // Months outside 0..11 move the year, in both directions: month 14 is March of the next year,
    // month -1 is December of the year before.
    const double ym = y + std::floor(m / 12);
    if (std::fabs(ym) > 400000) return NaN; // far beyond the time range
    const double mn = m - std::floor(m / 12) * 12;
    // The day is added to the first of the month as a plain count, so it may run over either end:
    // day 0 of March is the last day of February.
    const double dayNumber = static_cast<double>(daysFromCivil(static_cast<std::int64_t>(ym),
                                                                static_cast<std::int64_t>(mn) + 1, 1)) +
                             std::trunc(day) - 1;
    const double time = std::trunc(hours) * 3600000.0 + std::trunc(minutes) * 60000.0 +
                        std::trunc(seconds) * 1000.0 + std::trunc(ms);
    return dayNumber * kMsPerDay + time;
}

// Indexed by Fields::weekDay and Fields::month, so the order must start at Sunday and January.
const char* const kDayNames[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
const char* const kMonthNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

} // namespace

Date::Date(double timeMs) : time_(timeClip(timeMs)) {}

Date Date::now()
{
    using namespace std::chrono;
    return Date(static_cast<double>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count()));
}

double Date::utc(double year, double month, double day, double hours, double minutes, double seconds, double ms)
{
    return timeClip(makeTimeValue(year, month, day, hours, minutes, seconds, ms));
}

Date Date::fromLocal(double year, double month, double day, double hours, double minutes, double seconds,
                     double ms)
{
    const double local = makeTimeValue(year, month, day, hours, minutes, seconds, ms);
    if (!std::isfinite(local)) return Date(NaN);
    // Clipping comes after the offset is applied, so the range limit holds for the UTC instant and
    // not for the local reading.
    return Date(localToUtc(local));
}

void Date::setTime(double timeMs) { time_ = timeClip(timeMs); }

// Defines a local getter and its UTC twin. Name completes the method names and field picks the
// member of Fields.
#define QZ_DATE_GETTERS(Name, field)                                                                  \
    double Date::get##Name() const                                                                    \
    {                                                                                                 \
        if (!isValid()) return NaN;                                                                   \
        return static_cast<double>(fieldsOf(time_ + localOffsetAt(time_)).field);                     \
    }                                                                                                 \
    double Date::getUTC##Name() const                                                                 \
    {                                                                                                 \
        if (!isValid()) return NaN;                                                                   \
        return static_cast<double>(fieldsOf(time_).field);                                            \
    }

QZ_DATE_GETTERS(FullYear, year)
QZ_DATE_GETTERS(Month, month)
QZ_DATE_GETTERS(Date, day)
QZ_DATE_GETTERS(Day, weekDay)
QZ_DATE_GETTERS(Hours, hours)
QZ_DATE_GETTERS(Minutes, minutes)
QZ_DATE_GETTERS(Seconds, seconds)
QZ_DATE_GETTERS(Milliseconds, ms)

#undef QZ_DATE_GETTERS

double Date::getTimezoneOffset() const
{
    if (!isValid()) return NaN;
    return -localOffsetAt(time_) / 60000.0;
}

std::string Date::toISOString() const
{
    if (!isValid()) throw RangeError("Invalid time value");
    const Fields f = fieldsOf(time_);
    char buf[128];
    if (f.year >= 0 && f.year <= 9999) {
        std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", static_cast<int>(f.year),
                      f.month + 1, f.day, f.hours, f.minutes, f.seconds, f.ms);
    } else {
        // The sign is printed apart from the magnitude, so that the zero padding gives six digits
        // for negative years too. The clipped range stays within six-digit years.
        std::snprintf(buf, sizeof buf, "%c%06lld-%02d-%02dT%02d:%02d:%02d.%03dZ", f.year < 0 ? '-' : '+',
                      static_cast<long long>(f.year < 0 ? -f.year : f.year), f.month + 1, f.day, f.hours,
                      f.minutes, f.seconds, f.ms);
    }
    return buf;
}

std::string Date::toString() const
{
    if (!isValid()) return "Invalid Date";
    const double offset = localOffsetAt(time_);
    const Fields f = fieldsOf(time_ + offset);
    const long long offsetMinutes = static_cast<long long>(offset / 60000.0);
    // Hours and minutes are split from the magnitude, with the sign written separately: -210
    // minutes gives "-0330".
    const long long absMinutes = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
    char buf[160];
    std::snprintf(buf, sizeof buf, "%s %s %d %02d:%02d:%02d GMT%c%02lld%02lld %lld", kDayNames[f.weekDay],
                  kMonthNames[f.month], f.day, f.hours, f.minutes, f.seconds, offsetMinutes < 0 ? '-' : '+',
                  absMinutes / 60, absMinutes % 60, static_cast<long long>(f.year));
    return buf;
}

} // namespace base
