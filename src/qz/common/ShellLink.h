#pragma once
// The application shell's live values, as the game below the shell reads and writes them: the
// account service's base address, the account session and signature, the game token, the user
// name, whether content may also come from the application directory (unzip mode), the channel
// flag and the client version of the build, the account web site's base (from the entrance
// configuration), the login reply's notice flag, the order number of a payment under way, the
// game server a login names and the distribution channel id; and the channel reports, which go to
// the channel adapter (PlatformConfig::platform(), nothing where the channel has none).
//
// The shell installs its link (qz::ShellConfigLink) at start-up, over the members of AppConfig,
// PlatformConfig, RequestConfig and Game, so that a value written here is the one the transport,
// the update flow and the adapters read. Until then, and in tests of the packages below the shell,
// a ShellSettings holding plain values answers. The member table, with where each value lives
// and who writes it, is in src/qz/README.md ("The shell's live values").
//
// The session, the signature and the token are secrets: never trace or show them.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace base {
class Value;
}

namespace qz::common {

class ShellLink {
public:
    // The channel flags the game below the shell tells apart.
    static constexpr std::int32_t PLATFORM_SV = -1;
    static constexpr std::int32_t PLATFORM_MI = 3;
    static constexpr std::int32_t PLATFORM_360 = 4;
    static constexpr std::int32_t PLATFORM_XDWAN = 5;
    static constexpr std::int32_t PLATFORM_360_2 = 504;
    static constexpr std::int32_t PLATFORM_TEST = 999;

    virtual ~ShellLink() = default;

    // The account service's base address (ending in "/").
    virtual std::string apiUrl() const = 0;
    virtual void setApiUrl(std::string url) = 0;
    // Content may be used in place from the application directory (a build setting).
    virtual bool unZipMode() const = 0;
    // The account web site's base address from the entrance configuration; none until it arrived.
    virtual std::optional<std::string> snsUrl() const = 0;
    virtual std::int32_t platformFlag() const = 0;
    // The client version sent as "&version=" with game requests; 0 leaves it out.
    virtual std::int32_t clientVersion() const = 0;

    // The account service's session (its "openid"); none until the account service has given one.
    virtual std::optional<std::string> accountSession() const = 0;
    virtual void setAccountSession(std::optional<std::string> session) = 0;
    // The account service's signature (the "sig" of a login reply).
    virtual std::optional<std::string> sig() const = 0;
    virtual void setSig(std::optional<std::string> sig) = 0;
    // The game server's token; none until a login reply has given one.
    virtual std::optional<std::string> gameToken() const = 0;
    virtual void setGameToken(std::optional<std::string> token) = 0;
    // The signed-in account's name.
    virtual std::optional<std::string> userName() const = 0;
    virtual void setUserName(std::optional<std::string> name) = 0;
    // The login reply asked for the announcement pop-up.
    virtual bool ispopNotice() const = 0;
    virtual void setIspopNotice(bool popNotice) = 0;
    // The order number of the payment under way.
    virtual std::optional<std::string> cooOrderSerial() const = 0;
    virtual void setCooOrderSerial(std::optional<std::string> serial) = 0;
    // The game server a login request names.
    virtual std::int32_t gameServerId() const = 0;
    virtual void setGameServerId(std::int32_t id) = 0;
    // The distribution channel id of the package ("cid"); empty until the game root is made.
    virtual std::string cid() const = 0;

    // Reports to the distribution channel: the player ({name, level, channel, type}) on entering the
    // game and on a level-up, the player-state update of a level change, the account service's
    // login reply.
    virtual void sendChannelInfo(const base::Value& info) = 0;
    virtual void sendUserInfo(const base::Value& info) = 0;
    virtual void setValidUser(const base::Value& update) = 0;
    virtual void setPlatformData(const base::Value& reply) = 0;

    // The installed link.
    static ShellLink& current();
    // Installs `link` in the services registry; null puts back a fresh ShellSettings.
    static void install(std::shared_ptr<ShellLink> link);
};

} // namespace qz::common
