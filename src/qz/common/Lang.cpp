#include "qz/common/Lang.h"

#include <string>

namespace qz::common {

std::string Lang::substituteArgs(std::optional<std::string_view> text, const std::vector<base::Value>& args)
{
    if (!text) return {};
    std::vector<base::Value> spread;
    const std::vector<base::Value>* list = &args;
    if (args.size() == 1 && args[0].isArray()) {
        spread = args[0].elements();
        list = &spread;
    }
    const std::string_view t = *text;
    std::string out;
    out.reserve(t.size());
    std::size_t i = 0;
    while (i < t.size()) {
        const std::size_t open = t.find('{', i);
        if (open == std::string_view::npos) break;
        out.append(t.substr(i, open - i));
        // "{" then a decimal index written without leading zeros, then "}".
        std::size_t j = open + 1;
        std::size_t index = 0;
        while (j < t.size() && j - open <= 9 && t[j] >= '0' && t[j] <= '9') index = index * 10 + std::size_t(t[j++] - '0');
        const std::size_t digits = j - open - 1;
        const bool placeholder = digits > 0 && j < t.size() && t[j] == '}' && (digits == 1 || t[open + 1] != '0');
        if (placeholder && index < list->size()) {
            out += (*list)[index].toString();
            i = j + 1;
        } else {
            out += '{';
            i = open + 1;
        }
    }
    out.append(t.substr(i));
    return out;
}

} // namespace qz::common
