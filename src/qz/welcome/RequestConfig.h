#pragma once
// The entrance configuration: a small JSON document per platform id ("1005.html", JSON despite its
// name) that says where the version file, the update files, the account service, the notice and
// the account web site are. `getRequestConfig` fetches it from the five mirrors of the client's
// settings (common::ClientSettings::values().entranceUrl1 to entranceUrl5), in that order, and
// calls back once: true when a mirror gave a document, false when every mirror failed.
//
//   RequestConfig::instance().getRequestConfig("1005", base::Callback<void(bool)>(this, &Page::onEntrance));
//   // later, on true: RequestConfig::values().versionUrl, staticUrl, channelUrl
//
// One attempt at a time, on the one loader:
// - an attempt lasts at most REQUEST_TIMEOUT (30000 ms on the loop's clock), measured from its own
//   start. Past that (seen at a progress event, or by a one-shot timer when none comes) the loader
//   is closed and the same mirror is loaded again; from the third such stall of the run on
//   (`_retryTimes` is never reset) the next mirror is tried instead. The transfers' own connect and
//   stall time-outs stay underneath and end an attempt as I/O errors;
// - an I/O or security error, a load that throws and a reply that is not one JSON object each end
//   the attempt, and the next mirror is tried;
// - after the fifth mirror, `callback(false)`.
//
// The results stay for the run in `values()`. A key missing from the document gives the text
// "undefined" (every value is read as text); `channelUrl` is the built-in account-service base
// instead when PlatformConfig's `_useBuiltInApiUrl` is set. `snsUrl` reaches the game below the
// shell as common::ShellLink::snsUrl().
//
// A service (qz/common/Services.h): `instance()` makes it on first use, with the mirrors of the
// settings as they are then; any other construction throws.
#include "base/Callback.h"
#include "base/Object.h"
#include "base/Value.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Event;
class URLLoader;
class URLRequest;
} // namespace platform

namespace qz::welcome {

class RequestConfig : public base::Object {
public:
    // The mirrors' base addresses (each ends in "/"; the platform id and ".html" follow).
    static const std::string& ENTRANCE_URL1();
    static const std::string& ENTRANCE_URL2();
    static const std::string& ENTRANCE_URL3();
    static const std::string& ENTRANCE_URL4();
    static const std::string& ENTRANCE_URL5();
    // The longest an attempt may last, in milliseconds.
    static constexpr std::int32_t REQUEST_TIMEOUT = 30000;
    // The bound of the stall reloads: the third stall of a run moves on to the next mirror.
    static constexpr std::int32_t MAX_RETRIES = 3;

    // The results: a service, none on first use.
    struct Values {
        // The version file's address ("version", or "version2" for applications before x.3).
        std::optional<std::string> versionUrl;
        // The update files' base address ("static").
        std::optional<std::string> staticUrl;
        // The account service's base address ("channel"), which the update page makes
        // AppConfig's ApiURL.
        std::optional<std::string> channelUrl;
        std::optional<std::string> noticeUrl;
        // The account web site's base address ("snsYDDomain").
        std::optional<std::string> snsUrl;
        // The whole document.
        base::Value responseData;
    };
    static Values& values();

    // The longest entrance configuration read, and the most its JSON may build: a few addresses
    // never come near it.
    static constexpr std::size_t kMaxEntranceBytes = std::size_t(1) << 20;

    // What a reply gives: its results, or none when it is not the JSON text of one object (or is
    // longer than kMaxEntranceBytes).
    // `isNewVersion` picks "version" over "version2"; `builtInApiUrl`, when given, stands for
    // "channel".
    static std::optional<Values> readEntrance(std::string_view text, bool isNewVersion,
                                              const std::optional<std::string>& builtInApiUrl);

    // The one instance.
    static RequestConfig& instance();

    RequestConfig();
    ~RequestConfig() override;

    // Starts the fetch for the platform id `platformFlag` ("1005"); `callback(success)` is called
    // once, from the loop.
    void getRequestConfig(std::string platformFlag, base::Callback<void(bool)> callback);

    // Whether the application's version reads "version" (its second number 3 or more).
    bool isNewVersion() const { return _isNewVersion; }

private:
    void checkVersionNumber();
    void startRequest();
    // Reloads the mirror of a stalled attempt, or moves on from the third stall of the run.
    void retry();
    void requestNext();
    // Loads the current mirror's address; false (traced) when that throws.
    bool load();
    std::string currentAddress() const;
    void armStallTimer();
    void stopStallTimer();
    void finish(bool success);

    void onProgress(platform::Event& event);
    void onLoadComplete(platform::Event& event);
    void onIOError(platform::Event& event);
    void onSecurityError(platform::Event& event);
    void onStallTimer();

    std::vector<std::string> _entranceUrl;
    std::string _platformFalg;
    std::int32_t _requestTimes = 0;
    std::int32_t _startRequestTime = 0;
    std::int32_t _now = 0;
    bool _isNewVersion = false;
    std::int32_t _retryTimes = 0;
    std::shared_ptr<platform::URLLoader> _loader;
    std::unique_ptr<platform::URLRequest> _req;
    base::Callback<void(bool)> _callback;

    std::uint32_t stallTimer_ = 0;
    bool finished_ = false;
};

} // namespace qz::welcome
