/*
 * Shortens an address for messages and the trace: query, fragment and user part are cut, and
 * control characters become "?".
 */
#include "platform/net/NetText.h"

namespace platform::net_text {

std::string shownUrl(std::string_view url)
{
    std::string_view u = url.substr(0, url.find_first_of("?#"));
    std::string out;
    const std::size_t scheme = u.find("://");
    std::size_t hostStart = 0;
    if (scheme != std::string_view::npos) {
        hostStart = scheme + 3;
        const std::size_t pathStart = u.find('/', hostStart);
        const std::size_t at = u.substr(0, pathStart).rfind('@');
        out.append(u.substr(0, hostStart));
        if (at != std::string_view::npos && at >= hostStart) hostStart = at + 1;
    }
    out.append(u.substr(hostStart));
    if (out.size() > 300) out = out.substr(0, 300) + "...";
    for (char& c : out) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    }
    return out;
}

} // namespace platform::net_text
