/*
 * Formats a text with arguments turned into strings; an absent text gives an empty string.
 */
#include "qz/common/Lang.h"

#include "engine/utils/FormatString.h"

#include <string>

namespace qz::common {

std::string Lang::substituteArgs(std::optional<std::string_view> text, const std::vector<base::Value>& args)
{
    if (!text) return {};
    std::vector<base::Value> spread;
    const std::vector<base::Value>* list = &args;
    // A lone array is spread, so [[3, 5]] formats like [3, 5]; an array among several arguments
    // stays one text.
    if (args.size() == 1 && args[0].isArray()) {
        spread = args[0].elements();
        list = &spread;
    }
    std::vector<engine::utils::FormatArg> texts;
    texts.reserve(list->size());
    for (const base::Value& arg : *list) texts.emplace_back(arg.toString());
    return engine::utils::formatString(*text, std::span<const engine::utils::FormatArg>(texts));
}

} // namespace qz::common
