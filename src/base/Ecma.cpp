/*
 * Reads numbers from text and prints them by ECMAScript's rules, compares Values, and draws random
 * numbers. The three text readers share their steps: skip white space, find where the literal
 * ends, convert just that slice. They differ in what may follow it: stringToNumber rejects
 * trailing text, parseInt and parseFloat ignore it. looseEquals converts operands of different
 * types step by step and leaves equal types to strictEquals. The one piece of state is the
 * generator behind mathRandom, separate for each thread.
 */
#include "base/Ecma.h"

#include "base/Callback.h"
#include "base/Numbers.h"
#include "base/Value.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>

namespace base {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The value of `c` as a digit of any radix up to 36, or 99.
int digitValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'z') return c - 'a' + 10;
    if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
    // Larger than the highest radix, so one comparison with the radix both rejects a foreign
    // character and ends a run of digits.
    return 99;
}

// Steps by byte lengths, since a white space character may take up to three bytes. Returns
// s.size() when nothing else is left.
std::size_t skipWhiteSpace(std::string_view s, std::size_t i)
{
    while (i < s.size()) {
        const std::size_t n = whiteSpaceLength(s, i);
        if (n == 0) break;
        i += n;
    }
    return i;
}

// The end of the longest unsigned decimal literal at `i` (digits, optional fraction, optional
// exponent; at least one digit before or after the point), or `i` when there is none.
std::size_t scanUnsignedDecimal(std::string_view s, std::size_t i)
{
    const std::size_t n = s.size();
    std::size_t p = i;
    std::size_t intDigits = 0;
    std::size_t fracDigits = 0;
    while (p < n && isDigit(s[p])) {
        ++p;
        ++intDigits;
    }
    if (p < n && s[p] == '.') {
        std::size_t q = p + 1;
        while (q < n && isDigit(s[q])) {
            ++q;
            ++fracDigits;
        }
        // The point counts only with a digit on one side: "5." and ".5" are literals, "." alone is
        // none.
        if (intDigits || fracDigits) p = q;
    }
    if (!intDigits && !fracDigits) return i;
    if (p < n && (s[p] == 'e' || s[p] == 'E')) {
        std::size_t q = p + 1;
        if (q < n && (s[q] == '+' || s[q] == '-')) ++q;
        const std::size_t digits = q;
        while (q < n && isDigit(s[q])) ++q;
        // An exponent without digits is left outside the literal: "1e+" ends after the 1, so
        // parseFloat reads 1 and stringToNumber gives NaN for the rest.
        if (q > digits) p = q;
    }
    return p;
}

// The double nearest to an unsigned decimal literal that scanUnsignedDecimal accepted whole.
double decimalValue(std::string_view text)
{
    double v = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), v, std::chars_format::general);
    // When the value is out of range, from_chars leaves v unchanged and does not say which way it
    // went, so the code below works that out.
    if (r.ec == std::errc{}) return v;
    // Out of range: tell overflow from underflow by the decimal exponent of the first non-zero digit.
    long long pointPos = 0; // digits before the point, counted from the first non-zero digit
    bool seenNonZero = false;
    bool afterPoint = false;
    std::size_t i = 0;
    for (; i < text.size() && text[i] != 'e' && text[i] != 'E'; ++i) {
        const char c = text[i];
        if (c == '.') {
            afterPoint = true;
        } else if (!seenNonZero && c == '0') {
            // Zeros between the point and the first non-zero digit push the magnitude down:
            // "0.001" ends with pointPos -2.
            if (afterPoint) --pointPos;
        } else {
            seenNonZero = true;
            if (!afterPoint) ++pointPos;
        }
    }
    // Zero stays zero whatever its exponent.
    if (!seenNonZero) return 0;
    long long exp = 0;
    if (i < text.size()) {
        ++i;
        bool neg = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) neg = text[i++] == '-';
        for (; i < text.size(); ++i) {
            // Further digits are ignored once exp reaches a thousand million, so a very long
            // exponent cannot overflow the sum.
            if (exp < 1'000'000'000) exp = exp * 10 + (text[i] - '0');
        }
        if (neg) exp = -exp;
    }
    if (pointPos < -1'000'000'000) pointPos = -1'000'000'000;
    // The value is far outside the double range here, so the sign of the sum is enough: "1e400"
    // gives 1 + 400 and Infinity, "1e-400" gives 1 - 400 and 0.
    return pointPos + exp > 0 ? Infinity : 0.0;
}

// The value of a run of digits of `radix` (all valid). Exact while it fits 64 bits.
double radixValue(std::string_view digits, int radix)
{
    std::uint64_t acc = 0;
    std::size_t i = 0;
    for (; i < digits.size(); ++i) {
        const auto d = static_cast<std::uint64_t>(digitValue(digits[i]));
        // Tests whether acc * radix + d would still fit before computing it. The digit that does
        // not fit is not consumed; the loop below starts with it.
        if (acc > (std::numeric_limits<std::uint64_t>::max() - d) / static_cast<std::uint64_t>(radix)) break;
        acc = acc * static_cast<std::uint64_t>(radix) + d;
    }
    double v = static_cast<double>(acc);
    // From here on the value is carried in a double, so steps may round.
    for (; i < digits.size(); ++i) v = v * radix + digitValue(digits[i]);
    return v;
}

// Needs i <= s.size(), because the subtraction is unsigned.
bool startsWith(std::string_view s, std::size_t i, std::string_view prefix)
{
    return s.size() - i >= prefix.size() && s.compare(i, prefix.size(), prefix) == 0;
}

// The types as the equalities see them. Int and Number fold into one, so that an integer equals a
// double of the same value, and kinds not named in typeOf count as references.
enum class Type { Undefined, Null, Bool, Number, String, Reference };

Type typeOf(const Value& v)
{
    switch (v.kind()) {
    case Value::Kind::Undefined: return Type::Undefined;
    case Value::Kind::Null: return Type::Null;
    case Value::Kind::Bool: return Type::Bool;
    case Value::Kind::Int:
    case Value::Kind::Number: return Type::Number;
    case Value::Kind::String: return Type::String;
    default: return Type::Reference;
    }
}

} // namespace

std::size_t whiteSpaceLength(std::string_view s, std::size_t i)
{
    if (i >= s.size()) return 0;
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 == 0x09 || b0 == 0x0A || b0 == 0x0B || b0 == 0x0C || b0 == 0x0D || b0 == 0x20) return 1;
    if (b0 < 0xC2) return 0;
    const auto at = [&](std::size_t k) -> unsigned {
        // Reads as 0 past the end, which matches no continuation byte, so a sequence cut off by
        // the end is not white space.
        return i + k < s.size() ? static_cast<unsigned char>(s[i + k]) : 0u;
    };
    const unsigned b1 = at(1);
    if (b0 == 0xC2) return b1 == 0xA0 ? 2 : 0; // U+00A0
    const unsigned b2 = at(2);
    if (b0 == 0xE1) return (b1 == 0x9A && b2 == 0x80) ? 3 : 0; // U+1680
    if (b0 == 0xE2) {
        // U+2000 to U+200A, U+2028, U+2029 and U+202F.
        if (b1 == 0x80 && ((b2 >= 0x80 && b2 <= 0x8A) || b2 == 0xA8 || b2 == 0xA9 || b2 == 0xAF)) return 3;
        if (b1 == 0x81 && b2 == 0x9F) return 3; // U+205F
        return 0;
    }
    if (b0 == 0xE3) return (b1 == 0x80 && b2 == 0x80) ? 3 : 0; // U+3000
    if (b0 == 0xEF) return (b1 == 0xBB && b2 == 0xBF) ? 3 : 0; // U+FEFF
    return 0;
}

double stringToNumber(std::string_view s)
{
    std::size_t i = skipWhiteSpace(s, 0);
    if (i == s.size()) return 0;
    double v;
    std::size_t end;
    // Tested before the sign, so a signed hexadecimal is refused: "-0x10" reads 0 and then stops
    // at the x, which gives NaN.
    if (startsWith(s, i, "0x") || startsWith(s, i, "0X")) {
        end = i + 2;
        while (end < s.size() && digitValue(s[end]) < 16) ++end;
        if (end == i + 2) return NaN;
        v = radixValue(s.substr(i + 2, end - i - 2), 16);
    } else {
        bool negative = false;
        if (s[i] == '+' || s[i] == '-') negative = s[i++] == '-';
        if (startsWith(s, i, "Infinity")) {
            end = i + 8;
            v = Infinity;
        } else {
            end = scanUnsignedDecimal(s, i);
            if (end == i) return NaN;
            v = decimalValue(s.substr(i, end - i));
        }
        if (negative) v = -v;
    }
    // Anything but white space after the literal voids the whole text: "12px" is NaN.
    return skipWhiteSpace(s, end) == s.size() ? v : NaN;
}

std::string numberToString(double v)
{
    if (std::isnan(v)) return "NaN";
    // Also catches -0, which compares equal to 0 and so prints without a sign.
    if (v == 0) return "0";
    if (std::isinf(v)) return v < 0 ? "-Infinity" : "Infinity";
    std::string out;
    if (v < 0) {
        out += '-';
        v = -v;
    }
    // Shortest round-trip digits in the form d[.ddd]e±x.
    char buf[40];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    const std::string_view sci(buf, static_cast<std::size_t>(r.ptr - buf));
    const std::size_t e = sci.find('e');
    std::string digits(1, sci[0]);
    if (e > 1) digits.append(sci.substr(2, e - 2));
    int exponent = 0;
    // from_chars accepts a minus but no plus, so the plus is stepped over. For 1234.5 the text is
    // "1.2345e+03": digits "12345", exponent 3, n = 4.
    std::from_chars(sci.data() + e + (sci[e + 1] == '+' ? 2 : 1), sci.data() + sci.size(), exponent);

    const int k = static_cast<int>(digits.size());
    const int n = exponent + 1; // the decimal point sits after n digits
    // An integer, filled up with zeros: 1200 has digits "12" and n = 4. At 1e21 n is 22 and the
    // exponent form takes over.
    if (k <= n && n <= 21) {
        out += digits;
        out.append(static_cast<std::size_t>(n - k), '0');
    } else if (0 < n && n <= 21) {
        out.append(digits, 0, static_cast<std::size_t>(n));
        out += '.';
        out.append(digits, static_cast<std::size_t>(n));
    } else if (-6 < n && n <= 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-n), '0');
        out += digits;
    } else {
        out += digits[0];
        if (k > 1) {
            out += '.';
            out.append(digits, 1);
        }
        out += 'e';
        out += n - 1 < 0 ? '-' : '+';
        // Written without the zero padding that to_chars uses: "1e-7", not "1e-07".
        out += std::to_string(std::abs(n - 1));
    }
    return out;
}

double parseInt(std::string_view s, std::int32_t radix)
{
    std::size_t i = skipWhiteSpace(s, 0);
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    bool stripPrefix = true;
    if (radix != 0) {
        if (radix < 2 || radix > 36) return NaN;
        if (radix != 16) stripPrefix = false;
    } else {
        radix = 10;
    }
    // A prefix counts only for radix 0 or 16: "0x1f" gives 31, but with radix 10 it stops at the x
    // and gives 0. A bare "0x" has no digits after it and gives NaN.
    if (stripPrefix && (startsWith(s, i, "0x") || startsWith(s, i, "0X"))) {
        i += 2;
        radix = 16;
    }
    std::size_t end = i;
    while (end < s.size() && digitValue(s[end]) < radix) ++end;
    if (end == i) return NaN;
    const std::string_view digits = s.substr(i, end - i);
    // Decimal runs go through from_chars for correct rounding at lengths where radixValue would
    // add up rounding errors.
    const double v = radix == 10 ? decimalValue(digits) : radixValue(digits, radix);
    return negative ? -v : v;
}

namespace {

std::mt19937_64& randomGenerator()
{
    // Created at a thread's first use, even when that use is seedMathRandom, which then replaces
    // the state.
    thread_local std::mt19937_64 generator{std::random_device{}()};
    return generator;
}

} // namespace

double mathRandom()
{
    return double(randomGenerator()() >> 11) * 0x1.0p-53; // 53 random bits: never 1
}

void seedMathRandom(std::uint64_t seed)
{
    randomGenerator().seed(seed);
}

double parseFloat(std::string_view s)
{
    std::size_t i = skipWhiteSpace(s, 0);
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    double v;
    if (startsWith(s, i, "Infinity")) {
        v = Infinity;
    } else {
        const std::size_t end = scanUnsignedDecimal(s, i);
        if (end == i) return NaN;
        v = decimalValue(s.substr(i, end - i));
    }
    return negative ? -v : v;
}

bool strictEquals(const Value& a, const Value& b)
{
    const Type ta = typeOf(a);
    if (ta != typeOf(b)) return false;
    switch (ta) {
    case Type::Undefined:
    case Type::Null: return true;
    case Type::Bool: return a.toBool() == b.toBool();
    case Type::Number:
        if (a.isInt() && b.isInt()) return a.toInt() == b.toInt();
        // Compared as doubles, so NaN is unequal to itself and -0 equals 0.
        return a.toNumber() == b.toNumber();
    case Type::String: return a.asString() == b.asString();
    case Type::Reference:
        if (a.kind() != b.kind()) return false;
        if (a.identity() == b.identity()) return true;
        // Two functions are the same when they call the same member of the same object.
        if (a.isFunction()) return a.functionTarget()->sameAs(*b.functionTarget());
        return false;
    }
    return false;
}

bool looseEquals(const Value& a, const Value& b)
{
    const Type ta = typeOf(a);
    const Type tb = typeOf(b);
    if (ta == tb) return strictEquals(a, b);
    const bool nullishA = ta == Type::Undefined || ta == Type::Null;
    const bool nullishB = tb == Type::Undefined || tb == Type::Null;
    // Null and undefined equal each other and nothing else. This must come before the bool step,
    // which would turn null == false into a comparison with 0.
    if (nullishA || nullishB) return nullishA && nullishB;
    if (ta == Type::Number && tb == Type::String) return a.toNumber() == b.toNumber();
    if (ta == Type::String && tb == Type::Number) return a.toNumber() == b.toNumber();
    // A bool becomes 0 or 1 and the comparison starts again: true == "1" becomes 1 == "1". The
    // recursion ends because each step leaves a number or a string in place of the converted side.
    if (ta == Type::Bool) return looseEquals(Value(a.toNumber()), b);
    if (tb == Type::Bool) return looseEquals(a, Value(b.toNumber()));
    // A reference against a string or number: compare with the reference's primitive, its text.
    if (ta == Type::Reference) return looseEquals(Value(a.toString()), b);
    if (tb == Type::Reference) return looseEquals(a, Value(b.toString()));
    return false;
}

} // namespace base
