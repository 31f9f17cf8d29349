#pragma once
// What to load: the address, the method, the data sent and extra request headers.
//
// `data` is a form (URLVariables, native handle), a byte array, or anything else taken as text;
// undefined or null sends nothing. With GET (and HEAD) the data is appended to the address as a
// query; with the other methods it is the body, of `contentType` (form encoding unless set).
// A plain value: a loader copies what it needs when `load` is called, so changing the request
// afterwards changes nothing under way.
#include "base/Value.h"

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

struct URLRequestHeader {
    std::string name;
    std::string value;
};

class URLRequest {
public:
    URLRequest() = default;
    explicit URLRequest(std::string url) : url_(std::move(url)) {}

    const std::string& url() const { return url_; }
    void setUrl(std::string url) { url_ = std::move(url); }
    const std::string& method() const { return method_; }
    // GET, POST, HEAD, PUT, DELETE or OPTIONS in any case (stored in upper case); anything else is
    // refused with ArgumentError #2008.
    void setMethod(std::string_view method);
    const base::Value& data() const { return data_; }
    void setData(base::Value data) { data_ = std::move(data); }
    const std::optional<std::string>& contentType() const { return contentType_; }
    void setContentType(std::optional<std::string> type) { contentType_ = std::move(type); }
    const std::vector<URLRequestHeader>& requestHeaders() const { return headers_; }
    void setRequestHeaders(std::vector<URLRequestHeader> headers) { headers_ = std::move(headers); }

    // Milliseconds without a byte of the answer after which the load fails (an I/O error); 0, the
    // default, leaves it to the transfers' stall time-out. Negative or not finite counts as 0.
    double idleTimeout() const { return idleTimeout_; }
    void setIdleTimeout(double ms) { idleTimeout_ = ms > 0 && ms < 1e12 ? ms : 0; }
    // Milliseconds from the start after which the load fails however the answer comes (an I/O
    // error); 0, the default, leaves it to the transfers' deadline, which this may lengthen or
    // shorten. Negative or not finite counts as 0.
    double deadline() const { return deadline_; }
    void setDeadline(double ms) { deadline_ = ms > 0 && ms < 1e12 ? ms : 0; }
    // The most bytes of the body read: a body that goes past it fails the load (an I/O error) as
    // soon as it does, so no more than that is kept. None: the transfers' own limit, which this
    // cannot raise.
    const std::optional<std::size_t>& maxBodyBytes() const { return maxBodyBytes_; }
    void setMaxBodyBytes(std::optional<std::size_t> bytes) { maxBodyBytes_ = bytes; }

    // The data as it is sent: the form's text, the byte array's bytes, or the value as text.
    // Nothing for undefined and null.
    std::optional<std::string> dataBytes() const;

    // Throws ArgumentError for a header that may not be set: a name that is not an HTTP token, a
    // value holding a line break or NUL, or one of the headers the transfer sets itself (Host,
    // Content-Length, Connection, Transfer-Encoding, ...).
    static void checkHeader(const URLRequestHeader& header);

private:
    std::string url_;
    std::string method_ = "GET";
    base::Value data_;
    std::optional<std::string> contentType_;
    std::vector<URLRequestHeader> headers_;
    double idleTimeout_ = 0;
    double deadline_ = 0;
    std::optional<std::size_t> maxBodyBytes_;
};

} // namespace platform
