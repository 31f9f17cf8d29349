#pragma once
// Dates as text by a pattern of letter groups, and "%d" directives filled with zero-padded numbers.
//
// Patterns of formatDateTime, tried in this order; the long form first, the short one only when
// the long one is absent, and only the first occurrence replaced:
//   YYYY year, 4 digits at least | YY year, 2 digits at least
//   MM month 1-12, 2 digits      | M
//   DD day of the month          | D
//   HH hours 0-23                | H
//   NN minutes                   | N
//   SS seconds                   | S
//   ZZZ milliseconds, 3 digits   | Z
//   WWW the week-day name
// Fields are read in the process's local time zone.
//
// `now()` is the one clock every local date of the game is read from: the system's time, unless a
// test installs its own reading (`setClock`), which a reset of the services forgets.
//
// All operations are static. The one instance is a service (qz/common/Services.h) reached through
// instance(); constructing another while it exists throws base::Error("单例错误！(DateUtil)").
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace base {
class Date;
class Value;
} // namespace base

namespace qz::common {

class DateUtil {
public:
    DateUtil();
    ~DateUtil();
    DateUtil(const DateUtil&) = delete;
    DateUtil& operator=(const DateUtil&) = delete;

    static DateUtil& instance();

    // The current time on the game's clock.
    static base::Date now();
    // Installs `reading` (milliseconds since 1970-01-01T00:00:00Z) as the clock; empty puts the
    // system's time back.
    static void setClock(std::function<double()> reading);

    // `date` must hold a date: anything else (null included) throws base::TypeError.
    static std::string formatDateTime(const base::Value& date, std::string_view format);
    static std::string formatDateTime(const base::Date& date, std::string_view format);
    // `text` with its "%" directives filled by the arguments in order. It stops at the first
    // argument that is missing or falsy (null, false, 0, NaN, ""), leaving that directive and the
    // later ones as they are.
    static std::string format(std::string_view text, const std::vector<base::Value>& args);
    // `text` with its first "%" directive filled by `value`: "%d", "%5d" and "%.5d" pad the number
    // with zeros to at least that many characters. Any other directive leaves the text unchanged.
    static std::string formatOne(std::string_view text, double value);
    static std::string getZero(std::uint32_t count);
    // "星期天" for 0 (Sunday) to "星期六" for 6; "" for 7 and beyond.
    static std::string getWeekName(std::uint32_t day);

private:
    std::function<double()> clock_;
};

} // namespace qz::common
