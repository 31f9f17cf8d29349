#pragma once
// What the common services read of the application shell: the account service's base address
// (ending in "/"), whether content may also come from the application directory (unzip mode), the
// account web site's base address from the entrance configuration (none until it has arrived) and
// the channel flag of the build (-1 marks the platform that uses the socket transport).
//
// The shell installs its own link at start-up; until then, and in tests, a ShellSettings holding
// plain values answers.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace qz::common {

class ShellLink {
public:
    virtual ~ShellLink() = default;

    virtual std::string apiUrl() const = 0;
    virtual bool unZipMode() const = 0;
    virtual std::optional<std::string> snsUrl() const = 0;
    virtual std::int32_t platformFlag() const = 0;

    // The installed link.
    static ShellLink& current();
    // Installs `link`; null puts back a fresh ShellSettings.
    static void install(std::shared_ptr<ShellLink> link);
};

} // namespace qz::common
