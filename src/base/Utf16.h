#pragma once
// Text helpers that count the way the runtime's strings do.
//
// Our text is UTF-8 `std::string`; the runtime's strings were sequences of UTF-16 code units, and
// lengths, indexes and cuts counted those units. These functions give the runtime's string
// operations over UTF-8 text: a character outside the basic plane counts as two units, and a cut
// through such a pair leaves a lone half, which becomes U+FFFD in the UTF-8 result (as decoding
// the cut text would).
//
// Bytes that are not valid UTF-8 read as U+FFFD, one for each maximal invalid subsequence (an
// encoded surrogate such as ED A0 80 is invalid and gives three). Index arguments follow the
// runtime's number rules: NaN counts as 0, fractions are truncated, infinities are clamped.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace base::utf16 {

inline constexpr double kToEnd = std::numeric_limits<double>::infinity();

// Conversions. Invalid UTF-8 and lone surrogates both become U+FFFD.
std::u16string fromUtf8(std::string_view utf8);
std::string toUtf8(std::u16string_view units);

// `bytes` as valid UTF-8, with U+FFFD in place of every invalid subsequence. Valid input is
// returned unchanged.
std::string repairUtf8(std::string_view bytes);
bool isValidUtf8(std::string_view bytes);

// The number of UTF-16 code units of the text.
std::int32_t length(std::string_view s);

// The unit at `index` as text ("" out of range; a lone surrogate half gives U+FFFD).
std::string charAt(std::string_view s, double index);
// The unit at `index` (0 to 65535), or NaN out of range.
double charCodeAt(std::string_view s, double index);

// substring: both ends clamped to [0, length], swapped when start > end.
std::string substring(std::string_view s, double start, double end = kToEnd);
// substr: a negative start counts from the end; `count` units at most.
std::string substr(std::string_view s, double start, double count = kToEnd);
// slice: negative ends count from the end; empty when start >= end.
std::string slice(std::string_view s, double start, double end = kToEnd);

// Unit index of the first occurrence at or after `from`, or -1.
std::int32_t indexOf(std::string_view s, std::string_view search, double from = 0);
// Unit index of the last occurrence starting at or before `from`, or -1 (NaN searches all).
std::int32_t lastIndexOf(std::string_view s, std::string_view search, double from = kToEnd);

// Case mapping of the ASCII letters; everything else is kept as it is.
std::string toUpperCase(std::string_view s);
std::string toLowerCase(std::string_view s);

// Reads one code point of UTF-8 at `pos` and advances `pos` past it. An invalid subsequence gives
// U+FFFD and advances past that subsequence only. `pos` must be < s.size().
char32_t decodeUtf8At(std::string_view s, std::size_t& pos);
// Appends `cp` as UTF-8; surrogates and values above U+10FFFF append U+FFFD.
void appendUtf8(std::string& out, char32_t cp);

} // namespace base::utf16
