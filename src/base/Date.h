#pragma once
// A point in time as the runtime's Date holds it: milliseconds since 1970-01-01T00:00:00Z, NaN for
// an invalid date, limited to ±8.64e15 (100 000 000 days) as ECMAScript's time values are.
//
// Field getters come in local-time and UTC forms and return numbers (NaN on an invalid date); months
// count from 0 and the week day from Sunday = 0. Local time is the system time zone (TZ), with the
// offset in force at that instant. A Value holds a date by shared_ptr, so dates are shared by
// reference as in the runtime.
#include <string>

namespace base {

class Date {
public:
    // The time value, clipped: non-finite or out of range gives an invalid date; the fraction of a
    // millisecond is dropped.
    explicit Date(double timeMs);
    // The current time.
    static Date now();
    // The time value of UTC fields, as Date.UTC: month from 0; fields out of range carry over
    // (month 12 is January of the next year); years 0 to 99 mean 1900 to 1999.
    static double utc(double year, double month, double day = 1, double hours = 0, double minutes = 0,
                      double seconds = 0, double ms = 0);
    // A date from local-time fields, as `new Date(year, month, ...)`.
    static Date fromLocal(double year, double month, double day = 1, double hours = 0, double minutes = 0,
                          double seconds = 0, double ms = 0);

    double getTime() const { return time_; }
    void setTime(double timeMs);
    bool isValid() const { return time_ == time_; }

    double getFullYear() const;
    double getMonth() const;
    double getDate() const;
    double getDay() const;
    double getHours() const;
    double getMinutes() const;
    double getSeconds() const;
    double getMilliseconds() const;
    double getUTCFullYear() const;
    double getUTCMonth() const;
    double getUTCDate() const;
    double getUTCDay() const;
    double getUTCHours() const;
    double getUTCMinutes() const;
    double getUTCSeconds() const;
    double getUTCMilliseconds() const;
    // Minutes from local time to UTC (-480 in UTC+8).
    double getTimezoneOffset() const;

    // "2014-03-05T01:07:03.045Z"; years outside 0..9999 as "+012345" or "-000001". Throws RangeError
    // on an invalid date.
    std::string toISOString() const;
    // The runtime's text of a date in local time: "Wed Mar 5 09:07:03 GMT+0800 2014"; "Invalid Date".
    std::string toString() const;

private:
    double time_;
};

} // namespace base
