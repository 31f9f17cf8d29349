/*
 * Offers one interface for stored secrets with two implementations, a map in memory and the
 * platform's credential store. Callers go through current(), so installing another link redirects
 * later calls; items already held by the previous link are not carried over.
 */
#include "qz/common/CredentialLink.h"

#include "platform/native/CredentialStore.h"
#include "qz/common/Services.h"

#include <map>

namespace qz::common {

namespace {
class InMemory final : public CredentialLink {
public:
    std::optional<std::string> getItem(std::string_view name) override
    {
        // Looked up with find() rather than operator[], so asking for an unknown name gives none
        // and adds no empty entry.
        auto it = items_.find(std::string(name));
        if (it == items_.end()) return std::nullopt;
        return it->second;
    }
    void setItem(std::string_view name, std::string_view value) override { items_[std::string(name)] = value; }

private:
    std::map<std::string, std::string> items_;
};

class PlatformStore final : public CredentialLink {
public:
    std::optional<std::string> getItem(std::string_view name) override
    {
        return platform::CredentialStore::getItem(name);
    }
    void setItem(std::string_view name, std::string_view value) override
    {
        platform::CredentialStore::setItem(name, value);
    }
};
} // namespace

CredentialLink& CredentialLink::current()
{
    // The factory supplies the in-memory link when none is registered.
    return Services::get<CredentialLink>([] { return std::make_shared<InMemory>(); });
}

void CredentialLink::install(std::shared_ptr<CredentialLink> link)
{
    Services::install(std::move(link));
}

void CredentialLink::installPlatformStore()
{
    install(std::make_shared<PlatformStore>());
}

} // namespace qz::common
