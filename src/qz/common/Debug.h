#pragma once
// The client's one trace call. Every line goes to the runtime's trace output (base::trace) after
// the values of secrets are blotted out: tokens, sessions, passwords, card numbers and signing
// keys, whether written as query fields ("token=..."), JSON members ("password":"..."), header
// lines ("Authorization: Bearer ...") or name-colon pairs. The names that count as secret are
// listed once, in Debug.cpp.
#include <cstdint>
#include <string>
#include <string_view>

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
};

} // namespace qz::common
