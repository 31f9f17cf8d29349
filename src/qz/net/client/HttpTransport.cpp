/*
 * Lists each loader in requests_ before its load starts and drops it when its end callback runs or
 * load() throws.
 */
#include "qz/net/client/HttpTransport.h"

#include <algorithm>

namespace qz::net::client {

HttpTransport::~HttpTransport() = default;

void HttpTransport::post(std::string url, const std::string& json, Completion onComplete, Failure onError)
{
    auto request = base::make<URLLoaderApi>();
    requests_.push_back(request);
    try {
        request->load(std::move(url), {{"data", json}}, std::move(onComplete), std::move(onError), true,
                      URLLoaderApi::End(this, &HttpTransport::ended));
    } catch (...) {
        ended(*request);
        throw;
    }
}

// Finding nothing is fine: a load that ended and then threw would come here twice, the second time
// with its loader already gone.
void HttpTransport::ended(URLLoaderApi& request)
{
    auto at = std::find_if(requests_.begin(), requests_.end(), [&](const auto& r) { return r.get() == &request; });
    if (at != requests_.end()) requests_.erase(at);
}

} // namespace qz::net::client
