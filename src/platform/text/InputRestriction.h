#pragma once
// The characters a text input accepts from the player, written as the runtime's `restrict` text.
//
// The text lists characters and ranges ("A-Z0-9"); "^" switches between listing characters that
// are accepted and characters that are refused ("A-Z^Q": capitals but Q); a text that starts with
// "^" accepts everything not listed after it. A backslash takes the next character literally
// ("\\-", "\\^", "\\\\"). Later entries win over earlier ones. No restriction (nullopt) accepts
// every character; the empty text accepts none. A "-" at either end of the text, or next to "^",
// stands for itself.
//
// Only what the player types is checked; code that sets the text is never restricted.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class InputRestriction {
public:
    // Longer texts are cut to this many characters: a restriction is a short list.
    static constexpr std::size_t kMaxEntries = 4096;

    InputRestriction() = default; // accepts everything
    // Never fails: bad UTF-8 reads as U+FFFD, a range written backwards ("z-a") covers nothing.
    static InputRestriction parse(const std::optional<std::string>& text);

    bool accepts(char32_t c) const;
    bool acceptsAll() const { return !restricted_; }

private:
    struct Entry {
        char32_t first;
        char32_t last;
        bool accept;
    };

    bool restricted_ = false;
    bool startAccepting_ = false;
    std::vector<Entry> entries_;
};

} // namespace platform
