/*
 * Keeps the shell's state in public fields and its outgoing reports in a list, so code can prepare
 * or inspect either without a real shell. Getters return the matching field and setters replace
 * it, with no checks and no effect on other fields. The four report functions take another path:
 * they only append to the list, so what is reported never comes back through a getter.
 */
#pragma once
// A ShellLink that answers from plain values: the default until the shell installs its own, and
// what tests of the packages below the shell set. The channel reports are kept in `reports`, in
// order; a test that wants them in a log of its own derives from it.
#include "base/Value.h"
#include "qz/common/ClientSettings.h"
#include "qz/common/ShellLink.h"

#include <vector>

namespace qz::common {

class ShellSettings : public ShellLink {
public:
    // One recorded call. The operation text is the name of the function called, which lets four
    // kinds of report share a list and keep their order relative to each other.
    struct Report {
        std::string operation; // "sendChannelInfo", "sendUserInfo", "setValidUser", "setPlatformData"
        base::Value data;
    };

    // Read from the client settings once, when the object is made; a later change of the built-in
    // address does not reach an existing object.
    std::string api = ClientSettings::values().builtInApiUrl;
    // Has no setter in this class, like `sns`, `flag`, `version` and `channelId`: assign the field
    // itself to change what the getter answers.
    bool unzip = false;
    std::optional<std::string> sns;
    std::int32_t flag = 1005;
    std::int32_t version = 24;
    // An empty optional means that no session is set, which stays distinct from a session whose
    // text is empty. The other optional fields work the same way.
    std::optional<std::string> session;
    std::optional<std::string> signature;
    std::optional<std::string> token;
    std::optional<std::string> user;
    bool popNotice = false;
    std::optional<std::string> orderSerial;
    std::int32_t serverId = 0;
    std::string channelId;
    // Grows with each report and is not emptied by this class; code that reuses one object must
    // clear it between runs to count from zero.
    std::vector<Report> reports;

    std::string apiUrl() const override { return api; }
    void setApiUrl(std::string url) override { api = std::move(url); }
    bool unZipMode() const override { return unzip; }
    std::optional<std::string> snsUrl() const override { return sns; }
    std::int32_t platformFlag() const override { return flag; }
    std::int32_t clientVersion() const override { return version; }
    std::optional<std::string> accountSession() const override { return session; }
    // Passing an empty optional clears the session; the signature and the token keep their values.
    void setAccountSession(std::optional<std::string> s) override { session = std::move(s); }
    std::optional<std::string> sig() const override { return signature; }
    void setSig(std::optional<std::string> s) override { signature = std::move(s); }
    std::optional<std::string> gameToken() const override { return token; }
    void setGameToken(std::optional<std::string> t) override { token = std::move(t); }
    std::optional<std::string> userName() const override { return user; }
    void setUserName(std::optional<std::string> name) override { user = std::move(name); }
    bool ispopNotice() const override { return popNotice; }
    void setIspopNotice(bool b) override { popNotice = b; }
    std::optional<std::string> cooOrderSerial() const override { return orderSerial; }
    void setCooOrderSerial(std::optional<std::string> s) override { orderSerial = std::move(s); }
    std::int32_t gameServerId() const override { return serverId; }
    void setGameServerId(std::int32_t id) override { serverId = id; }
    std::string cid() const override { return channelId; }

    // After sendChannelInfo and then setValidUser, reports[0] holds the channel info and
    // reports[1] the user update.
    void sendChannelInfo(const base::Value& info) override { reports.push_back({"sendChannelInfo", info}); }
    void sendUserInfo(const base::Value& info) override { reports.push_back({"sendUserInfo", info}); }
    // Records the update without applying it: `user` and `session` stay as they were.
    void setValidUser(const base::Value& update) override { reports.push_back({"setValidUser", update}); }
    void setPlatformData(const base::Value& reply) override { reports.push_back({"setPlatformData", reply}); }
};

} // namespace qz::common
