#pragma once
// "httpStatus": the status of an answered HTTP request, sent before "complete" or "ioError".
// Also carries the address that answered (after redirects) and the answer's headers.
#include "platform/Event.h"

#include <string>
#include <utility>
#include <vector>

namespace platform {

class HTTPStatusEvent : public Event {
public:
    static constexpr const char* HTTP_STATUS = "httpStatus";
    static constexpr const char* HTTP_RESPONSE_STATUS = "httpResponseStatus";

    using Headers = std::vector<std::pair<std::string, std::string>>;

    explicit HTTPStatusEvent(std::string type, bool bubbles = false, bool cancelable = false, int status = 0);

    int status() const { return status_; }
    const std::string& responseURL() const { return responseURL_; }
    void setResponseURL(std::string url) { responseURL_ = std::move(url); }
    const Headers& responseHeaders() const { return responseHeaders_; }
    void setResponseHeaders(Headers headers) { responseHeaders_ = std::move(headers); }

    std::unique_ptr<Event> clone() const override;
    std::string toString() const override;

private:
    int status_;
    std::string responseURL_;
    Headers responseHeaders_;
};

} // namespace platform
