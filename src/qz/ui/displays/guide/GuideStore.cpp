/*
 * Keeps the guide's flags in a map in memory and reaches the store in use through the services
 * registry, so callers go through current() and never name a concrete class.
 */
#include "qz/ui/displays/guide/GuideStore.h"

#include "qz/common/Services.h"

#include <map>
#include <utility>

namespace qz::ui::displays::guide {

namespace {

class KeptFlags final : public GuideStore {
public:
    std::optional<std::string> getValueForKey(std::string_view key) override
    {
        const auto found = values_.find(key);
        if (found == values_.end()) return std::nullopt;
        return found->second;
    }
    void setKeyValue(std::string_view key, const std::string& value) override
    {
        values_.insert_or_assign(std::string(key), value);
    }
    void sendToServer() override {}

private:
    // std::less<> lets find() take the string_view as it is; with the default comparator
    // getValueForKey() would have to build a std::string for each lookup.
    std::map<std::string, std::string, std::less<>> values_;
};

} // namespace

GuideStore& GuideStore::current()
{
    return common::Services::get<GuideStore>([] { return std::make_shared<KeptFlags>(); });
}

void GuideStore::install(std::shared_ptr<GuideStore> store)
{
    common::Services::install(std::move(store));
}

} // namespace qz::ui::displays::guide
