#pragma once
// Text helpers shared by the URL loaders and the socket. Internal to platform/net.
#include <string>
#include <string_view>

namespace platform::net_text {

// The address as it may be shown in an error or the trace: no user name or password, no query
// and no fragment (they may carry a session or a token). Control characters become "?".
std::string shownUrl(std::string_view url);

} // namespace platform::net_text
