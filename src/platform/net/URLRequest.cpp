/*
 * Checks and converts the parts of a request that a loader sends on. Method names and headers are
 * held against fixed lists and refused with an ArgumentError, and the data is turned into bytes
 * only when asked for. setMethod checks as the value is set, while headers are stored as given and
 * checked only when checkHeader is called.
 */
#include "platform/net/URLRequest.h"

#include "base/ByteArray.h"
#include "base/Error.h"
#include "platform/net/URLVariables.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace platform {

namespace {

std::string upper(std::string_view s)
{
    std::string out(s);
    // toupper is undefined for negative values, hence the cast for bytes above 127.
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

bool isTokenChar(unsigned char c)
{
    if (std::isalnum(c)) return true;
    switch (c) {
    case '!': case '#': case '$': case '%': case '&': case '\'': case '*': case '+': case '-': case '.':
    case '^': case '_': case '`': case '|': case '~': return true;
    default: return false;
    }
}

} // namespace

void URLRequest::setMethod(std::string_view method)
{
    static constexpr std::array<const char*, 6> kMethods{"GET", "POST", "HEAD", "PUT", "DELETE", "OPTIONS"};
    std::string m = upper(method);
    if (std::find(kMethods.begin(), kMethods.end(), m) == kMethods.end())
        throw base::ArgumentError("Error #2008: Parameter method must be one of the accepted values.", 2008);
    method_ = std::move(m);
}

std::optional<std::string> URLRequest::dataBytes() const
{
    // No value differs from an empty one: an empty byte array gives an empty string, which
    // URLLoader sends as an empty body with PUT.
    if (data_.isNullish()) return std::nullopt;
    if (auto vars = data_.asObject<URLVariables>()) return vars->toString();
    if (auto bytes = data_.asByteArray()) return std::string(bytes->view());
    return data_.toString();
}

void URLRequest::checkHeader(const URLRequestHeader& header)
{
    static constexpr std::array<const char*, 14> kReserved{
        "accept-charset", "accept-encoding", "connection", "content-length", "cookie", "date", "expect", "host",
        "keep-alive", "proxy-connection", "te", "trailer", "transfer-encoding", "upgrade"};
    const bool nameOk = !header.name.empty() &&
                        std::all_of(header.name.begin(), header.name.end(),
                                    [](char c) { return isTokenChar(static_cast<unsigned char>(c)); });
    // The length 3 is spelled out because a plain literal would end at its NUL.
    const bool valueOk = header.value.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos;
    std::string lower = header.name;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Names compare in lower case, so "Host" and "HOST" are both refused, as is any name starting
    // with "proxy-" or "sec-".
    const bool reserved = std::find(kReserved.begin(), kReserved.end(), lower) != kReserved.end() ||
                          lower.rfind("proxy-", 0) == 0 || lower.rfind("sec-", 0) == 0;
    if (!nameOk || !valueOk || reserved) {
        std::string shown;
        // Keeps the message on one line and short: "X", a line break and "Y" show as "X?Y", and a
        // name is cut at 64 characters.
        for (char c : header.name.substr(0, 64)) shown += (static_cast<unsigned char>(c) < 0x20) ? '?' : c;
        throw base::ArgumentError("Error #2096: The HTTP request header " + shown + " cannot be set.", 2096);
    }
}

} // namespace platform
