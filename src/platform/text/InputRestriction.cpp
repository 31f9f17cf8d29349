/*
 * Turns a restriction text into an ordered list of ranges, then tests a character by walking the
 * whole list and keeping the last match. Parsing first decodes and resolves backslashes, then
 * reads switches and ranges, so an escaped sign is not mistaken for syntax.
 */
#include "platform/text/InputRestriction.h"

#include "base/Utf16.h"

namespace platform {

InputRestriction InputRestriction::parse(const std::optional<std::string>& text)
{
    InputRestriction r;
    if (!text)
        return r;
    r.restricted_ = true;

    // Characters first, each marked when it came through a backslash.
    struct Char {
        char32_t c;
        bool escaped;
    };
    std::vector<Char> chars;
    const std::string& s = *text;
    std::size_t pos = 0;
    while (pos < s.size() && chars.size() < kMaxEntries) {
        char32_t c = base::utf16::decodeUtf8At(s, pos);
        bool escaped = false;
        // A backslash at the very end has nothing to escape and stays as an ordinary character.
        if (c == U'\\' && pos < s.size()) {
            c = base::utf16::decodeUtf8At(s, pos);
            escaped = true;
        }
        chars.push_back({c, escaped});
    }

    bool accepting = true;
    std::size_t i = 0;
    if (!chars.empty() && chars[0].c == U'^' && !chars[0].escaped) {
        r.startAccepting_ = true;
        accepting = false;
        i = 1;
    }
    for (; i < chars.size(); ++i) {
        const Char& ch = chars[i];
        if (ch.c == U'^' && !ch.escaped) {
            accepting = !accepting;
            continue;
        }
        char32_t first = ch.c, last = ch.c;
        // In "A-Z-9" the range uses up A to Z; the second "-" then starts an entry of its own, as
        // no "-" follows it.
        const bool rangeFollows = i + 2 < chars.size() && chars[i + 1].c == U'-' && !chars[i + 1].escaped &&
                                  !(chars[i + 2].c == U'^' && !chars[i + 2].escaped);
        if (rangeFollows) {
            last = chars[i + 2].c;
            i += 2;
        }
        r.entries_.push_back({first, last, accepting});
    }
    return r;
}

bool InputRestriction::accepts(char32_t c) const
{
    if (!restricted_)
        return true;
    bool ok = startAccepting_;
    // "A-Z^Q" gives A to Z accepted, then Q refused: Q matches both and the later refusal stands.
    for (const Entry& e : entries_) {
        if (c >= e.first && c <= e.last)
            ok = e.accept;
    }
    return ok;
}

} // namespace platform
