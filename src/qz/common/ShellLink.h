#pragma once
// What the common services and the network client read of the application shell: the account
// service's base address (ending in "/"), whether content may also come from the application
// directory (unzip mode), the account web site's base address from the entrance configuration (none
// until it has arrived), the channel flag of the build (PLATFORM_SV, -1, marks the platform that
// uses the socket transport), the client version that game requests carry, the account session and
// the game token. The one thing written back is the game server that a login names, which the shell
// keeps on one channel (PLATFORM_XDWAN).
//
// The shell installs its own link at start-up; until then, and in tests, a ShellSettings holding
// plain values answers. The session and the token are secrets: never trace or show them.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace qz::common {

class ShellLink {
public:
    // The channel flags the network client tells apart.
    static constexpr std::int32_t PLATFORM_SV = -1;
    static constexpr std::int32_t PLATFORM_XDWAN = 5;

    virtual ~ShellLink() = default;

    virtual std::string apiUrl() const = 0;
    virtual bool unZipMode() const = 0;
    virtual std::optional<std::string> snsUrl() const = 0;
    virtual std::int32_t platformFlag() const = 0;
    // The client version sent as "&version=" with game requests; 0 leaves it out.
    virtual std::int32_t clientVersion() const = 0;
    // The account service's session; none until the account service has given one.
    virtual std::optional<std::string> accountSession() const = 0;
    // The game server's token; none until a login reply has given one.
    virtual std::optional<std::string> gameToken() const = 0;
    // Keeps the id of the game server a login request names.
    virtual void setGameServerId(std::int32_t id) = 0;

    // The installed link.
    static ShellLink& current();
    // Installs `link` in the services registry; null puts back a fresh ShellSettings.
    static void install(std::shared_ptr<ShellLink> link);
};

} // namespace qz::common
