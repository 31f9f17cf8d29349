#pragma once
// ECMAScript's conversions and equalities, on their own.
//
// Numbers print as ECMAScript prints them: the shortest digits that read back to the same double,
// plain up to 21 integer digits and down to 1e-7, with an exponent beyond ("1e+21", "1.23e-18").
// Text is UTF-8; the white space that strings may carry around a number is ECMAScript's (tab,
// vertical tab, form feed, space, no-break space, the Unicode space separators, the byte order mark
// and the line terminators).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace base {

class Value;

// ToNumber of a string: surrounding white space ignored, empty gives 0, "0x"/"0X" hexadecimal,
// "Infinity" with an optional sign, decimal with optional fraction and exponent; anything else NaN.
double stringToNumber(std::string_view text);

// Number::toString(10): "NaN", "Infinity", "-Infinity", "0" for both zeros, otherwise the shortest
// round-trip digits laid out by ECMAScript's exponent rules.
std::string numberToString(double value);

// The global parseInt: leading white space and a sign skipped, radix 0 means 10 (or 16 after a
// "0x" prefix), radix outside 2..36 gives NaN; the longest run of digits of the radix is read.
double parseInt(std::string_view text, std::int32_t radix = 0);

// The global parseFloat: leading white space skipped, the longest decimal prefix (with sign,
// fraction, exponent, or "Infinity") is read; NaN when there is none.
double parseFloat(std::string_view text);

// Math.random: a number in [0, 1), from a generator seeded once per thread from the system.
double mathRandom();
// Seeds this thread's generator of mathRandom, so that a run that must repeat itself (the crawl's
// walk) draws the same numbers each time.
void seedMathRandom(std::uint64_t seed);

// == and ===.
bool looseEquals(const Value& a, const Value& b);
bool strictEquals(const Value& a, const Value& b);

// The byte length of the white space or line terminator at `pos`, or 0 when there is none.
std::size_t whiteSpaceLength(std::string_view text, std::size_t pos);

} // namespace base
