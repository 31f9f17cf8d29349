#pragma once
// The process-wide values that the start-up code, the login and the network client share: the
// account session, its signature and the game token, the account service's base address, the
// signed-in user, the chosen game server, the pending order number, the login reply's notice flag,
// whether content may come from the application directory, and the application's version number.
//
// Plain members of `values()`: the shell reads and writes them directly, the game below it through
// common::ShellLink (the shell's ShellConfigLink is over these members). They live for the run and
// nothing resets them on logout. The session, the signature and the token are secrets: never trace
// them.
#include "qz/common/ClientSettings.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace base {
class Value;
}

namespace qz {

class AppConfig {
public:
    AppConfig() = delete;

    static constexpr bool IS_BENDI = false;
    static constexpr std::int32_t PlatformID = 1;
    static constexpr const char* language = "CN";

    static constexpr bool IS_IOS = false;

    // The built-in account-service base address: the settings' "builtInApiUrl".
    static const std::string& builtInApiURL() { return common::ClientSettings::values().builtInApiUrl; }

    // The live values: a service (qz/common/Services.h), made with these first values on first use.
    struct Values {
        // The account session, sent with every game request once held. Written by the account
        // service's reply handling.
        std::optional<std::string> _session;
        std::optional<std::string> _code;
        // The game token of the login reply, sent in every game request address.
        std::optional<std::string> _token;
        std::int32_t _version = 24;
        // The game server the login request named.
        std::int32_t _server_id = 0;
        std::int32_t _cid = 0;
        bool _isbreak = false;
        // The order number of the payment in progress, set by the channel adapters.
        std::optional<std::string> _cooOrderSerial;
        // The account service's signature, from the "sig" of a login reply.
        std::optional<std::string> _sig;
        // The login reply asked for the announcement pop-up ("popNotice" not 0).
        bool _ispopNotice = false;

        // The account-service base address: the built-in one until the update page takes the entrance
        // configuration's. The values are made on first use, after the settings are read.
        std::string ApiURL = builtInApiURL();
        std::optional<std::string> UserName;
        // Content may be used in place from the application directory (a build setting).
        bool unZipMode = false;
    };
    static Values& values();

    // The application's version from the native application's descriptor: for `kind` 2 a number,
    // each dotted part zero-padded to three digits and joined (1.2.3 gives 1002003, 2.0 gives
    // 2000; traced); for any other kind the version text itself.
    static base::Value getVersion(std::int32_t kind);
    // The same, from the text of a descriptor: the version is what stands between the first
    // "<versionNumber>" and the first "</versionNumber>" after it (empty when either is missing).
    static base::Value getVersion(std::string_view descriptor, std::int32_t kind);
};

} // namespace qz
