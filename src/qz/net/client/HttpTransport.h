#pragma once
// The HTTP road of one processor's requests: posts each request with its own URLLoaderApi and
// holds that loader until its request ends, so a request nobody else keeps still finishes and calls
// back. Destroying the transport closes what is under way without calling back.
#include "base/Object.h"
#include "qz/net/client/URLLoaderApi.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace qz::net::client {

class HttpTransport : public base::Object {
public:
    using Completion = URLLoaderApi::Completion;
    using Failure = URLLoaderApi::Failure;

    HttpTransport() = default;
    ~HttpTransport() override;
    HttpTransport(const HttpTransport&) = delete;
    HttpTransport& operator=(const HttpTransport&) = delete;

    // Posts the form field `data` = `json` to `url` (which URLLoaderApi completes).
    void post(std::string url, const std::string& json, Completion onComplete, Failure onError);

    // The requests under way.
    std::size_t inFlight() const { return requests_.size(); }

private:
    void ended(URLLoaderApi& request);

    std::vector<std::shared_ptr<URLLoaderApi>> requests_;
};

} // namespace qz::net::client
