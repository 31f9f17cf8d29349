/*
 * Cuts off one pair at a time at the next "&" and decodes name and value only after the split, so
 * an escaped "%26" or "%3D" stays inside its name or value; repeated names are all kept.
 */
#include "tools/standin/FormFields.h"

#include <httplib.h>

namespace tools::standin {

Fields FormFields::decode(std::string_view text)
{
    Fields out;
    while (!text.empty()) {
        auto amp = text.find('&');
        auto pair = text.substr(0, amp);
        text = amp == std::string_view::npos ? std::string_view{} : text.substr(amp + 1);
        if (pair.empty()) continue;
        auto eq = pair.find('=');
        std::string name(pair.substr(0, eq));
        std::string value(eq == std::string_view::npos ? std::string_view{} : pair.substr(eq + 1));
        out.emplace_back(httplib::detail::decode_url(name, true), httplib::detail::decode_url(value, true));
    }
    return out;
}

} // namespace tools::standin
