#pragma once
// JSON text to Values and back, as the runtime's JSON.parse and JSON.stringify.
//
// Reading: numbers whose value is an integer that fits 32 bits read as ints ("7", "7.0", "7e0"),
// every other number (and -0) as a number; \u escapes decode to UTF-8, a lone surrogate (escaped, or
// an invalid UTF-8 sequence in the text) becomes U+FFFD; a repeated key keeps its first place and
// its last value. Objects and arrays may nest kMaxDepth deep. Any refusal throws SyntaxError with
// the byte position in its message.
//
// Writing: keys in insertion order, non-ASCII text as it is, control characters escaped; undefined
// and functions are left out of objects and written as null in arrays; NaN and the infinities are
// null; dates are their ISO text (null when invalid); byte arrays and native objects are "{}". The
// named entries of an array are not written. A cycle throws TypeError; nesting deeper than
// kMaxDepth, or a text longer than outputLimit() (a value that shares its parts many times over
// can stand for a text of any length), throws RangeError.
#include "base/Error.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace base {

class Value;

// JSON text that cannot be read.
class SyntaxError : public Error {
public:
    using Error::Error;
    const char* name() const override { return "SyntaxError"; }
};

class Json {
public:
    static constexpr int kMaxDepth = 512;
    static constexpr std::size_t kDefaultOutputLimit = std::size_t(64) << 20; // 64 MiB

    static Value parse(std::string_view text);
    // Reads a document from outside within `budget` bytes: a text longer than that, or one that
    // would build more (the bytes of its texts and keys plus a fixed charge for every value and
    // member), throws SyntaxError as malformed text does, before building more than the budget.
    static Value parse(std::string_view text, std::size_t budget);

    // The text of `value`; no text (nullopt) when the value itself is undefined or a function.
    // `spaces` indents each level by that many spaces (at most 10; 0 or less writes on one line).
    static std::optional<std::string> stringify(const Value& value, int spaces = 0);
    // Indents each level by `gap` (its first 10 characters, counted in UTF-16 code units).
    static std::optional<std::string> stringify(const Value& value, std::string_view gap);
    // A char is not a count of spaces: pass a string ("\t").
    static std::optional<std::string> stringify(const Value& value, char gap) = delete;

    // The first `maxBytes` bytes of what stringify(value, spaces) gives (all of it when shorter;
    // the cut may fall inside a character), written no further than that: for traces of values
    // from outside, whatever text they stand for. The output limit does not apply; a cycle or
    // nesting deeper than kMaxDepth within the part written throws as stringify does.
    static std::optional<std::string> stringifyPrefix(const Value& value, int spaces, std::size_t maxBytes);

    // The longest text stringify writes. A process-wide setting.
    static std::size_t outputLimit();
    static void setOutputLimit(std::size_t bytes);
};

} // namespace base
