#pragma once
// Loads an address over HTTP(S) and hands over what arrived as text, bytes or form variables.
//
// Events, all delivered from the loop: "httpStatus" when the answer's status arrives, "progress"
// as the body arrives, then "complete" (with `data` set) or "ioError". A final status that is not a
// success (outside 200 to 299: a redirect that was not followed, 4xx, 5xx) gives "httpStatus" and
// then "ioError", and its body is not data; so do a refused or broken connection, a time-out (see
// HttpTransfers for the settings) and a body too large to keep. An address that is not http or
// https gives "securityError". `close` stops the transfer: no event of it arrives afterwards.
// Calling `load` while loading closes the running transfer first.
//
// While a transfer runs, the loop holds the loader (when it is held by a shared_ptr), so a loader
// that nobody keeps still finishes its request. Error texts and the trace name the address
// without its query, which may carry a session.
#include "base/Value.h"
#include "platform/EventDispatcher.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

template <class L>
class HttpForwarder;

class URLRequest;

class URLLoader : public EventDispatcher {
public:
    URLLoader();
    ~URLLoader() override;

    // "text" (default), "binary" or "variables"; others are refused with ArgumentError #2008.
    const std::string& dataFormat() const { return dataFormat_; }
    void setDataFormat(std::string_view format);

    // What the last complete load received: text, a byte array or a URLVariables handle.
    // Undefined until then.
    const base::Value& data() const { return data_; }
    double bytesLoaded() const { return bytesLoaded_; }
    double bytesTotal() const { return bytesTotal_; }
    bool loading() const { return ticket_ != 0; }

    // Throws ArgumentError for a request header that may not be set; everything else is reported
    // by events.
    void load(const URLRequest& request);
    void close();

private:
    using Transfer = HttpForwarder<URLLoader>;
    friend class HttpForwarder<URLLoader>;

    void onStatus(int status, const std::string& responseUrl, const std::vector<std::pair<std::string, std::string>>& headers);
    void onProgress(double loaded, double total);
    void onDone(int failure, const std::string& detail, int status, std::string& body);

    std::string dataFormat_ = "text";
    base::Value data_;
    double bytesLoaded_ = 0;
    double bytesTotal_ = 0;
    std::uint64_t ticket_ = 0;
    std::shared_ptr<Transfer> transfer_;
    std::string shownUrl_; // the address without query, for errors and the trace
};

} // namespace platform
