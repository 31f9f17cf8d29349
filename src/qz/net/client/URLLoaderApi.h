#pragma once
// One game request over HTTP: completes the request address, posts the form, decodes the JSON
// reply, traces its messages and calls back.
//
// The address gets "&ts=" and the current time in milliseconds since the epoch, "&_session=" and
// the account session when one is held (percent-encoded), and a closing "&". The body is the form
// encoding of the parameters. Callbacks: `onComplete(reply)` with the decoded reply once the answer
// is complete, or `onError(event)` when the request fails (an I/O error, a final status that is not
// a success, an address the loader refuses, or an answer that is not JSON, which is traced); then
// the end callback, once, whichever way the request ended. The traces carry at most
// Debug::kMaxDataText bytes of each message, and building them never fails the request.
//
// Serves one request and is not reused. It does not keep itself alive: its HttpTransport holds it
// while it is under way. Destroying it closes the transfer, and nothing is called afterwards.
#include "base/Callback.h"
#include "base/Object.h"
#include "base/Value.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {
class Event;
class URLLoader;
class URLVariables;
} // namespace platform

namespace qz::net::client {

class URLLoaderApi : public base::Object {
public:
    using Params = std::vector<std::pair<std::string, std::string>>;
    using Completion = base::Callback<void(const base::Value& reply)>;
    using Failure = base::Callback<void(platform::Event& event)>;
    using End = base::Callback<void(URLLoaderApi& request)>;

    URLLoaderApi();
    ~URLLoaderApi() override;

    // The longest reply read, and the most its JSON may build (base::Json::parse's budget): far
    // beyond any reply of the game, far below the transfers' body limit. A longer one is not JSON.
    static constexpr std::size_t kMaxReplyBytes = std::size_t(16) << 20;

    // The JSON value of `text`; an empty object when it is not JSON (traced).
    static base::Value json_decode(std::string_view text);
    // The form variables of [name, value] pairs, in order.
    static std::shared_ptr<platform::URLVariables> getHashedData(const Params& params);

    // Sends the POST: see above. `onEnd` runs after the callback, once the request has ended.
    void load(std::string url, const Params& params, Completion onComplete, Failure onError, bool addTs = true,
              End onEnd = nullptr);

    // The reply of the text of a complete answer, as it is handed to `onComplete`: decoded, with
    // each message traced as "onPacket_" + mod + "_" + act + ": " + its data as JSON (cut). None
    // when the text is not JSON (traced).
    static std::optional<base::Value> decodeReply(std::string_view text);

    // The body as sent, the address as loaded and the last HTTP status seen.
    const std::string& data() const { return data_; }
    const std::string& url() const { return url_; }
    int status() const { return status_; }

private:
    void fireComplete(platform::Event& event);
    void loadError(platform::Event& event);
    void setStatus(platform::Event& event);
    void end();

    std::string data_;
    std::string url_;
    int status_ = 0;
    std::shared_ptr<platform::URLLoader> req_;
    Completion onComplete_;
    Failure onError_;
    End onEnd_;
};

} // namespace qz::net::client
