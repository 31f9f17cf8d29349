#pragma once
// The entrance configuration's results: where the version file, the update files, the account
// service, the notice and the account web site are, and the whole document, once a mirror has
// answered; none until then. The fetch that fills them tries the five mirrors of the client's
// settings (common::ClientSettings::values().entranceUrl1 to entranceUrl5) in order.
//
// `snsUrl` reaches the game below the shell as common::ShellLink::snsUrl().
#include "base/Value.h"

#include <optional>
#include <string>

namespace qz::welcome {

class RequestConfig {
public:
    // The results: a service (qz/common/Services.h), none on first use.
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
        base::Value responseData;
    };
    static Values& values();
};

} // namespace qz::welcome
