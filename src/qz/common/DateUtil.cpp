/*
 * Formats dates by replacing letter groups in a pattern, and fills "%d" directives with
 * zero-padded numbers. Both routes meet in formatOne(), which does the padding and gets its zeros
 * from getZero(). The single service instance holds just the optional clock that now() reads; the
 * formatting itself keeps no state.
 */
#include "qz/common/DateUtil.h"

#include "base/Date.h"
#include "base/Ecma.h"
#include "base/Error.h"
#include "base/Value.h"
#include "qz/common/Services.h"

#include <utility>

namespace qz::common {

namespace {

// The longest run of zeros getZero hands out; more would only exhaust memory.
constexpr std::uint32_t kMaxZeros = 1u << 20;

// Replaces the first occurrence of `find`; false when there is none.
bool replaceFirst(std::string& text, std::string_view find, std::string_view with)
{
    const std::size_t at = text.find(find);
    if (at == std::string::npos) return false;
    text.replace(at, find.size(), with);
    return true;
}

} // namespace

DateUtil::DateUtil()
{
    // The first instance passes because none is registered while it is being constructed.
    if (Services::find<DateUtil>()) throw base::Error("单例错误！(DateUtil)");
}

DateUtil::~DateUtil() = default;

DateUtil& DateUtil::instance()
{
    return Services::get<DateUtil>();
}

base::Date DateUtil::now()
{
    const auto& clock = instance().clock_;
    return clock ? base::Date(clock()) : base::Date::now();
}

void DateUtil::setClock(std::function<double()> reading)
{
    instance().clock_ = std::move(reading);
}

std::string DateUtil::formatDateTime(const base::Value& date, std::string_view format)
{
    const auto d = date.asDate();
    if (!d) throw base::TypeError("Error #1009: Cannot access a property or method of a null object reference.", 1009);
    return formatDateTime(*d, format);
}

// Works through the fields in table order on one copy of the pattern. For 5 March 2024,
// "YYYY-MM-DD" gives "2024-03-05" and "M/D" gives "3/5".
std::string DateUtil::formatDateTime(const base::Date& date, std::string_view format)
{
    struct Field {
        const char* longForm;
        const char* directive;
        const char* shortForm;
        double value;
    };
    // getMonth() counts from 0, hence the added 1.
    const Field fields[] = {
        {"YYYY", "%.4d", "YY", date.getFullYear()},   {"MM", "%.2d", "M", date.getMonth() + 1},
        {"DD", "%.2d", "D", date.getDate()},          {"HH", "%.2d", "H", date.getHours()},
        {"NN", "%.2d", "N", date.getMinutes()},       {"SS", "%.2d", "S", date.getSeconds()},
        {"ZZZ", "%.3d", "Z", date.getMilliseconds()},
    };
    std::string text(format);
    for (const Field& f : fields) {
        // A long form that was found ends the work on that field, so in March "MM M" becomes "03
        // M".
        if (replaceFirst(text, f.longForm, formatOne(f.directive, f.value))) continue;
        // The year keeps two digits at least in its short form too; the others are plain.
        const std::string shortText =
            f.shortForm == std::string_view("YY") ? formatOne("%.2d", f.value) : base::numberToString(f.value);
        replaceFirst(text, f.shortForm, shortText);
    }
    const double day = date.getDay();
    // An invalid date has a NaN day, which fails the comparison; "WWW" then becomes empty text and
    // NaN is never cast to an integer.
    replaceFirst(text, "WWW", day >= 0 ? getWeekName(std::uint32_t(day)) : std::string());
    return text;
}

std::string DateUtil::format(std::string_view text, const std::vector<base::Value>& args)
{
    std::string out(text);
    for (const base::Value& arg : args) {
        if (out.find('%') == std::string::npos || !arg.toBool()) break;
        // Each pass fills the first directive left, so the result feeds the next pass: "%d of %d"
        // with 3 and 10 becomes "3 of %d", then "3 of 10".
        out = formatOne(out, arg.toNumber());
    }
    return out;
}

// Parses one directive by hand. For "%.4d" and 37 the width is 4 and the digits are "37", so two
// zeros go in front: "0037". A number longer than the width is kept whole.
std::string DateUtil::formatOne(std::string_view text, double value)
{
    const std::size_t percent = text.find('%');
    if (percent == std::string_view::npos) return std::string(text);
    std::size_t k = percent + 1;
    if (k < text.size() && text[k] == '.') ++k;
    // A double, so that a very long run of digits in the directive cannot overflow an integer.
    double width = 0;
    for (; k < text.size() && text[k] >= '0' && text[k] <= '9'; ++k) width = width * 10 + (text[k] - '0');
    if (k >= text.size() || text[k] != 'd') return std::string(text);
    const std::string digits = base::numberToString(value);
    std::string out(text.substr(0, percent));
    if (double(digits.size()) < width) {
        const double missing = width - double(digits.size());
        // Limited before the cast, which keeps it in range; the one zero too many makes getZero()
        // throw instead of returning shortened padding.
        out += getZero(missing > double(kMaxZeros) ? kMaxZeros + 1 : std::uint32_t(missing));
    }
    out += digits;
    out += text.substr(k + 1);
    return out;
}

std::string DateUtil::getZero(std::uint32_t count)
{
    if (count > kMaxZeros) throw base::RangeError("DateUtil.getZero: " + std::to_string(count) + " zeros is too many.");
    return std::string(count, '0');
}

std::string DateUtil::getWeekName(std::uint32_t day)
{
    static const char* const names[] = {"星期天", "星期一", "星期二", "星期三", "星期四", "星期五", "星期六"};
    return day < 7 ? names[day] : "";
}

} // namespace qz::common
