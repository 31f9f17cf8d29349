#pragma once
// The client's settings: every address and key the client uses, and the device facts and answers
// of the platform's stand-ins, from one JSON file (`qzclient --settings FILE`; without it, the
// settings.json beside the program, which the build writes from the defaults here).
//
// The file is one JSON object; each member sets the key of that name, absent or null keys keep
// their default, and a member whose name is not a key is traced and ignored. The keys, their kinds
// and defaults are one table in ClientSettings.cpp (listed in src/qz/common/README.md). Addresses
// default to the stand-in server on loopback (DEFAULT_BASE); a device fact's default is the
// platform's own value. The values of secret keys are never traced and are empty by default.
//
// Each value lives once, in `values()`; the classes the original gave them to (Constants, AppConfig,
// PlatformConfig) read them here. A file is read once, at start-up, before anything reads them;
// tests set the members directly.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace base {
class Value;
}

namespace qz::common {

class ClientSettings {
public:
    ClientSettings() = delete;

    // Where the default addresses point: the stand-in server's base address.
    static constexpr std::string_view DEFAULT_BASE = "http://127.0.0.1:18005/";
    // A settings file larger than this is refused.
    static constexpr std::size_t MAX_FILE_BYTES = 1 << 20;

    enum class Kind { Text, Integer, Number, Flag };

    // One key of the table.
    struct Key {
        std::string_view name;
        Kind kind;
        bool secret;
        // The default as JSON text, "${BASE}" standing for the stand-in's base address; "null" for
        // the platform's own value.
        std::string_view defaultJson;
        // What the key sets and who reads it.
        std::string_view meaning;
    };

    // The values: a service (qz/common/Services.h), made with every key at its default on first use
    // and put back by Services::reset().
    struct Values {
        Values();

        // Entrance configuration mirrors, tried in order 1 to 5 (each ends in "/").
        std::string entranceUrl1;
        std::string entranceUrl2;
        std::string entranceUrl3;
        std::string entranceUrl4;
        std::string entranceUrl5;
        // The push web server's base address ("push/push.php" follows).
        std::string pushBase;
        // The built-in account-service base address (AppConfig::ApiURL until the entrance configuration
        // gives another) and that of the iOS test build's server (platform 9002).
        std::string builtInApiUrl;
        std::string iosTestApiUrl;
        // The built-in over-the-air install address, opened to leave for a new version when the
        // welcome configuration names none.
        std::string installUrl;
        // The static content bases: general, of the development servers (server index 1 and 2) and of
        // the socket platform (-1).
        std::string generalContentBase;
        std::string devContentBase;
        std::string socketContentBase;
        // The publisher's web server that answers the channel directory ("channle.php" follows).
        std::string channelDirectoryBase;
        // The web payment page and its completion address, and the product's messenger page.
        std::string zhiFuBaoUrl;
        std::string zhiFuBaoCompleteUrl;
        std::string weiXinUrl;
        // The product's messenger account id, shown on the system page.
        std::string weiXinId;
        // A channel SDK's application id and key.
        std::int32_t ppAppId = 0;
        std::string ppAppKey;
        // The KY channel: the game's id at the channel, the application's bundle identifier, the
        // payment signing key; the analytics service's application key.
        std::string channelGameId;
        std::string bundleId;
        std::string paySigningKey;
        std::string analyticsKey;
        // The web API's recharge signing key (32 hex digits), read only where a recharge order's
        // digest is made; never sent.
        std::string rechargeSigningKey;
        // A stand-in channel's token: when set, the KY channel's login view answers "loginCallBack"
        // with it a loop turn after it opens (the headless run and the stand-in's world sign in
        // so); empty on a device.
        std::string standinChannelToken;
    };
    static Values& values();

    // The table, in the order of the default file.
    static const Key* keys();
    static std::size_t keyCount();
    // The key of that name, or null.
    static const Key* find(std::string_view name);

    // Reads and applies a settings file. Throws, naming the file (and the key at fault): IOError
    // when it cannot be read, is not a regular file (a pipe or a device, refused without waiting on
    // it) or is larger than MAX_FILE_BYTES, SyntaxError when it is not JSON,
    // TypeError when it is not one object or a key has a value of the wrong kind. A refused file
    // changes nothing.
    static void applyFile(const std::string& path);
    // Applies a settings document; `file` names it in errors and traces, and relative paths in it
    // ("descriptorFile") are taken from the file's folder.
    static void apply(std::string_view json, const std::string& file = {});

    // The current value of a key (a device fact's as the platform answers it; undefined for an
    // unknown name).
    static base::Value value(std::string_view name);
    // The default settings file: every key with its default, addresses on `base` (ending in "/").
    static std::string defaultsJson(std::string_view base = DEFAULT_BASE);
};

} // namespace qz::common
