#pragma once
// The shell's common::ShellLink. Every value is the shell's own member, read and written in place:
// AppConfig (session, signature, token, user name, account-service address, unzip mode, notice
// flag, order number, game server), PlatformConfig (channel flag, client version),
// welcome::RequestConfig (the account web site) and Game (the channel id). The channel reports go
// to the channel adapter, PlatformConfig::platform(), and to nothing where the channel has none.
#include "qz/common/ShellLink.h"

namespace qz {

class ShellConfigLink final : public common::ShellLink {
public:
    // Made and installed by the shell at start-up, once the settings are read.
    static void install();

    std::string apiUrl() const override;
    void setApiUrl(std::string url) override;
    bool unZipMode() const override;
    std::optional<std::string> snsUrl() const override;
    std::int32_t platformFlag() const override;
    std::int32_t clientVersion() const override;
    std::optional<std::string> accountSession() const override;
    void setAccountSession(std::optional<std::string> session) override;
    std::optional<std::string> sig() const override;
    void setSig(std::optional<std::string> sig) override;
    std::optional<std::string> gameToken() const override;
    void setGameToken(std::optional<std::string> token) override;
    std::optional<std::string> userName() const override;
    void setUserName(std::optional<std::string> name) override;
    bool ispopNotice() const override;
    void setIspopNotice(bool popNotice) override;
    std::optional<std::string> cooOrderSerial() const override;
    void setCooOrderSerial(std::optional<std::string> serial) override;
    std::int32_t gameServerId() const override;
    void setGameServerId(std::int32_t id) override;
    std::string cid() const override;

    void sendChannelInfo(const base::Value& info) override;
    void sendUserInfo(const base::Value& info) override;
    void setValidUser(const base::Value& update) override;
    void setPlatformData(const base::Value& reply) override;
};

} // namespace qz
