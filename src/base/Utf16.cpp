/*
 * Offers string operations counted in UTF-16 units over text held as UTF-8. decodeUtf8At and
 * appendUtf8 are the base: one reads a code point and moves the position on, the other writes one,
 * and both put U+FFFD in place of what is invalid. Slicing and searching generally convert to
 * units and work there, while length and charCodeAt walk the bytes directly. Positions arrive as
 * doubles, so NaN, fractions and infinities are dealt with before any of them becomes an index.
 */
#include "base/Utf16.h"

#include <algorithm>
#include <cmath>

namespace base::utf16 {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isSurrogate(char16_t u) { return u >= 0xD800 && u <= 0xDFFF; }
bool isHigh(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool isLow(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

// ToIntegerOrInfinity: NaN is 0, fractions are cut toward zero.
double toInteger(double v)
{
    if (std::isnan(v)) return 0;
    return std::trunc(v);
}

// NaN would pass through both comparisons unchanged, so callers run toInteger first.
double clampTo(double v, double lo, double hi) { return std::min(std::max(v, lo), hi); }

// Expects whole bounds from 0 to units.size(); an empty or reversed range gives an empty string. A
// cut through a surrogate pair leaves a lone half, which toUtf8 turns into U+FFFD.
std::string cut(const std::u16string& units, double from, double to)
{
    const auto a = static_cast<std::size_t>(from);
    const auto b = static_cast<std::size_t>(to);
    if (b <= a) return {};
    return toUtf8(std::u16string_view(units).substr(a, b - a));
}

bool isAscii(std::string_view s)
{
    return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

} // namespace

// Needs pos < s.size() and moves pos on by at least one byte, so loops over malformed input still
// end. E2 82 AC builds up 2, then 0x82, then 0x20AC, and pos moves by three.
char32_t decodeUtf8At(std::string_view s, std::size_t& pos)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char b0 = byte(pos);
    if (b0 < 0x80) {
        ++pos;
        return b0;
    }
    int need = 0;
    unsigned char lower = 0x80, upper = 0xBF;
    char32_t cp = 0;
    // C0 and C1 could only begin overlong forms, so they fall to the invalid case, as do stray
    // continuation bytes.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        need = 1;
        cp = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        need = 2;
        cp = b0 & 0x0F;
        // The narrower range for the first continuation byte rejects overlong forms: E0 80 80
        // would otherwise decode to 0.
        if (b0 == 0xE0) lower = 0xA0;
        if (b0 == 0xED) upper = 0x9F; // no encoded surrogates
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        need = 3;
        cp = b0 & 0x07;
        if (b0 == 0xF0) lower = 0x90;
        if (b0 == 0xF4) upper = 0x8F; // nothing above U+10FFFF
    } else {
        ++pos;
        return kReplacement;
    }
    ++pos;
    for (int k = 0; k < need; ++k) {
        if (pos >= s.size()) return kReplacement;
        const unsigned char b = byte(pos);
        if (b < lower || b > upper) return kReplacement; // this byte starts the next read
        lower = 0x80;
        upper = 0xBF;
        cp = (cp << 6) | (b & 0x3F);
        ++pos;
    }
    return cp;
}

void appendUtf8(std::string& out, char32_t cp)
{
    if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) cp = kReplacement;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::u16string fromUtf8(std::string_view utf8)
{
    std::u16string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t cp = decodeUtf8At(utf8, i);
        if (cp >= 0x10000) {
            // U+1F600 leaves v = 0xF600, which gives the units D83D and DE00.
            const char32_t v = cp - 0x10000;
            out += static_cast<char16_t>(0xD800 + (v >> 10));
            out += static_cast<char16_t>(0xDC00 + (v & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
    }
    return out;
}

std::string toUtf8(std::u16string_view units)
{
    std::string out;
    out.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char16_t u = units[i];
        if (isHigh(u) && i + 1 < units.size() && isLow(units[i + 1])) {
            appendUtf8(out, 0x10000 + ((char32_t(u) - 0xD800) << 10) + (char32_t(units[i + 1]) - 0xDC00));
            ++i;
        } else {
            appendUtf8(out, isSurrogate(u) ? kReplacement : char32_t(u));
        }
    }
    return out;
}

bool isValidUtf8(std::string_view bytes)
{
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t start = i;
        // A truncated four-byte sequence such as F0 90 80 also consumes three bytes and gives
        // U+FFFD, so the length alone does not prove a genuine one.
        const char32_t cp = decodeUtf8At(bytes, i);
        // A decoded U+FFFD is genuine only when the bytes were EF BF BD.
        if (cp == kReplacement && !(i - start == 3 && bytes.substr(start, 3) == "\xEF\xBF\xBD")) return false;
    }
    return true;
}

// Valid text is copied as it is. Otherwise a bad byte may grow into three: 61 FF 62 becomes 61 EF
// BF BD 62.
std::string repairUtf8(std::string_view bytes)
{
    if (isValidUtf8(bytes)) return std::string(bytes);
    std::string out;
    out.reserve(bytes.size() + 8);
    for (std::size_t i = 0; i < bytes.size();) appendUtf8(out, decodeUtf8At(bytes, i));
    return out;
}

std::int32_t length(std::string_view s)
{
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size();) n += decodeUtf8At(s, i) >= 0x10000 ? 2 : 1;
    return static_cast<std::int32_t>(n);
}

// The result is NaN for a negative index and for one past the end; an infinite index never equals
// a unit count and ends the same way.
double charCodeAt(std::string_view s, double index)
{
    const double k = toInteger(index);
    if (k < 0) return std::nan("");
    // Walk without converting the whole text.
    double unit = 0;
    for (std::size_t i = 0; i < s.size();) {
        const char32_t cp = decodeUtf8At(s, i);
        if (cp >= 0x10000) {
            const char32_t v = cp - 0x10000;
            if (unit == k) return 0xD800 + (v >> 10);
            if (unit + 1 == k) return 0xDC00 + (v & 0x3FF);
            unit += 2;
        } else {
            if (unit == k) return cp;
            unit += 1;
        }
    }
    return std::nan("");
}

std::string charAt(std::string_view s, double index)
{
    const double code = charCodeAt(s, index);
    if (std::isnan(code)) return {};
    std::string out;
    appendUtf8(out, static_cast<char32_t>(code)); // a lone half becomes U+FFFD
    return out;
}

std::string substring(std::string_view s, double start, double end)
{
    // In ASCII text byte and unit positions agree, so the bytes are cut without conversion.
    if (isAscii(s)) {
        const double len = double(s.size());
        double a = clampTo(toInteger(start), 0, len), b = clampTo(toInteger(end), 0, len);
        // Bounds in the wrong order are swapped: "abcdef" with 4 and 1 gives "bcd".
        if (a > b) std::swap(a, b);
        return std::string(s.substr(std::size_t(a), std::size_t(b - a)));
    }
    const std::u16string units = fromUtf8(s);
    const double len = double(units.size());
    double a = clampTo(toInteger(start), 0, len), b = clampTo(toInteger(end), 0, len);
    if (a > b) std::swap(a, b);
    return cut(units, a, b);
}

std::string substr(std::string_view s, double start, double count)
{
    const std::u16string units = fromUtf8(s);
    const double len = double(units.size());
    double a = toInteger(start);
    // A negative start counts from the end: for "abcdef", start -2 and count 5 give a = 4, n = 2
    // and "ef".
    if (a < 0) a = std::max(len + a, 0.0);
    a = std::min(a, len);
    const double n = clampTo(toInteger(count), 0, len - a);
    return cut(units, a, a + n);
}

std::string slice(std::string_view s, double start, double end)
{
    const std::u16string units = fromUtf8(s);
    const double len = double(units.size());
    double a = toInteger(start), b = toInteger(end);
    // Negative bounds count from the end, and nothing is swapped: "abcdef" with -3 and -1 gives
    // "de", with 4 and 1 an empty string.
    a = a < 0 ? std::max(len + a, 0.0) : std::min(a, len);
    b = b < 0 ? std::max(len + b, 0.0) : std::min(b, len);
    return cut(units, a, b);
}

std::int32_t indexOf(std::string_view s, std::string_view search, double from)
{
    const std::u16string units = fromUtf8(s);
    const std::u16string needle = fromUtf8(search);
    // A start past the end is clamped to the end, where only an empty search string is found.
    const double pos = clampTo(toInteger(from), 0, double(units.size()));
    const std::size_t found = units.find(needle, static_cast<std::size_t>(pos));
    return found == std::u16string::npos ? -1 : static_cast<std::int32_t>(found);
}

std::int32_t lastIndexOf(std::string_view s, std::string_view search, double from)
{
    const std::u16string units = fromUtf8(s);
    const std::u16string needle = fromUtf8(search);
    // NaN means searching back from the end; toInteger alone would turn it into 0 and look only at
    // the start.
    const double pos = std::isnan(from) ? double(units.size()) : clampTo(toInteger(from), 0, double(units.size()));
    const std::size_t found = units.rfind(needle, static_cast<std::size_t>(pos));
    return found == std::u16string::npos ? -1 : static_cast<std::int32_t>(found);
}

// Bytes of multi-byte characters are 0x80 or above and never match, so they stay whole and the
// length does not change.
std::string toUpperCase(std::string_view s)
{
    std::string out(s);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

std::string toLowerCase(std::string_view s)
{
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

} // namespace base::utf16
