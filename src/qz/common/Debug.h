#pragma once
// The client's one trace call. Every line goes to the runtime's trace output (base::trace) after
// the values of secrets are blotted out: tokens, sessions (the account service's "openid" too),
// passwords, card numbers, signatures ("sig") and signing keys, whether written as query fields
// ("token=..."), JSON members ("password":"..."), header lines ("Authorization: Bearer ...") or
// name-colon pairs, in any case, with spaces or tabs around the "=" or ":", and with the name, the
// quotes or the separator written as JSON escapes ("\u0074oken") or percent-encoded (a form body
// holding JSON). The names that count as secret are listed once, in Debug.cpp.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace base {
class Value;
}

namespace qz::common {

class Debug {
public:
    Debug() = delete;

    static constexpr std::int32_t HIGH_LEVEL = 3;
    static constexpr std::int32_t MIDDLE_LEVEL = 2;
    static constexpr std::int32_t NORMAL_LEVEL = 1;
    static constexpr std::int32_t LOW_LEVEL = 0;

    // Writes `message` (redacted) to the trace output. The level is accepted and not used: every
    // message is written.
    static void qzTrace(std::string_view message, std::int32_t level = NORMAL_LEVEL);

    // `text` with the value of every secret-named field replaced by "***".
    static std::string redact(std::string_view text);

    // Traces of data received or sent (replies, packets, requests, answers) carry at most this many
    // bytes of it, cut before the line is built, so that what a peer sends cannot make a trace
    // of any size.
    static constexpr std::size_t kMaxDataText = 4096;
    // `text` cut to kMaxDataText bytes (not inside a character), followed by " ..." when it was
    // longer.
    static std::string cut(std::string_view text);
    // The JSON text of `value` with two-space indentation (`spaces` 0: no white space), cut as above
    // and written no further, whatever the value shares or holds; "undefined" for undefined and
    // functions; the reason in parentheses when it cannot be written. Never throws.
    static std::string dataText(const base::Value& value, int spaces = 2);
    // A field of a message (its module, its action): a string cut as above, a number, flag, null or
    // undefined as its text, anything else as dataText. Never throws.
    static std::string fieldText(const base::Value& value);
};

} // namespace qz::common
