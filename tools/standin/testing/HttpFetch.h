#pragma once
// A small blocking HTTP client for tests of the stand-in: one GET or form POST, with a time-out.
#include "tools/standin/RecordedRequest.h"

#include <chrono>
#include <optional>
#include <string>

namespace tools::standin::testing {

struct FetchResult {
    long status = 0;       // 0 when no status line arrived
    std::string body;      // what arrived, complete or not
    int transportError = 0; // 0, or the transfer library's error code
    std::string error;     // its text
    bool timedOut = false;
    bool cutShort = false; // the connection closed before the announced length
    bool refused = false;  // nothing listened
    std::chrono::milliseconds elapsed{0};

    bool ok() const { return transportError == 0; }
};

struct FetchRequest {
    std::string url;
    std::optional<std::string> formBody; // POSTed as application/x-www-form-urlencoded
    std::chrono::milliseconds timeout{5000};
};

FetchResult fetch(const FetchRequest& request);
FetchResult get(const std::string& url, std::chrono::milliseconds timeout = std::chrono::milliseconds(5000));
FetchResult postForm(const std::string& url, const Fields& fields,
                     std::chrono::milliseconds timeout = std::chrono::milliseconds(5000));

// Form encoding of name/value pairs, in order.
std::string formEncode(const Fields& fields);

} // namespace tools::standin::testing
