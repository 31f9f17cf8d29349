/*
 * Copies the format to the output in one pass, swapping each placeholder that names an existing
 * argument for its text. Whatever fails the test is copied one character at a time.
 */
#include "engine/utils/FormatString.h"

#include "base/Value.h"

#include <cstddef>

namespace engine::utils {

FormatArg::FormatArg(double value) : text_(base::Value(value).toString()) {}

std::string formatString(std::string_view format, std::span<const FormatArg> args)
{
    const std::size_t count = args.size();
    std::string out;
    out.reserve(format.size());
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        if (c == '{') {
            // A placeholder is "{", a decimal number written without leading zeros, "}".
            std::size_t j = i + 1;
            std::size_t index = 0;
            bool fits = true;
            while (j < format.size() && format[j] >= '0' && format[j] <= '9') {
                // Stopping here keeps a long run of digits from overflowing: with two arguments,
                // "{123}" reaches 12 and grows no further.
                if (index > count) fits = false; // already past every argument; stop growing
                if (fits) index = index * 10 + std::size_t(format[j] - '0');
                ++j;
            }
            const std::size_t digits = j - i - 1;
            // "{0}" and "{10}" pass, while "{}", "{01}" and an unclosed "{0" stay as text.
            const bool wellFormed =
                digits > 0 && j < format.size() && format[j] == '}' && (digits == 1 || format[i + 1] != '0');
            if (wellFormed && fits && index < count) {
                out += args[index].text();
                i = j + 1;
                continue;
            }
        }
        // Only the brace itself is copied, so in "{{0}" the second brace still starts a
        // placeholder.
        out += c;
        ++i;
    }
    return out;
}

} // namespace engine::utils
