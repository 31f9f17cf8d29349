#pragma once
// Where the local parameters keep the remembered password: the platform's protected credential
// storage, never localParams.json. The program installs the platform's store at start-up
// (installPlatformStore); until then, and in tests, the secret is kept in memory for the run only,
// so it is never written in the clear.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace qz::common {

class CredentialLink {
public:
    virtual ~CredentialLink() = default;

    virtual std::optional<std::string> getItem(std::string_view name) = 0;
    virtual void setItem(std::string_view name, std::string_view value) = 0;

    static CredentialLink& current();
    // Installs `link` in the services registry; null puts back an empty in-memory default.
    static void install(std::shared_ptr<CredentialLink> link);
    // Installs the link over the platform's protected credential file.
    static void installPlatformStore();
};

} // namespace qz::common
