/*
 * Page registrations are held per code in a sorted map, while a separate vector keeps the codes in
 * the order they first appeared, which the map's key order would lose. Registering updates both; a
 * lookup reads the map alone.
 */
#include "qz/ui/data/UiTypeRegistry.h"

#include "base/Error.h"

#include <algorithm>
#include <utility>

namespace qz::ui::data {

void UiTypeRegistry::registerUiType(std::string_view code, ScreenClass cla, const UiTypeOptions& options)
{
    if (!cla) throw base::ArgumentError("registerUiType: page code \"" + std::string(code) + "\" needs a page class");
    auto list = lists_.find(code);
    if (list == lists_.end()) {
        list = lists_.emplace(std::string(code), std::vector<UiTypeData>{}).first;
        codes_.emplace_back(code);
    } else if (std::any_of(list->second.begin(), list->second.end(),
                           [&cla](const UiTypeData& held) { return held.cla == cla; })) {
        // The first registration of a class wins: its options stay, and size_ does not move.
        return;
    }
    list->second.push_back(UiTypeData{std::move(cla), options.index, options.type, options.isCache, options.level,
                                      std::string(options.name)});
    ++size_;
}

const std::vector<UiTypeData>* UiTypeRegistry::find(std::string_view code) const
{
    const auto list = lists_.find(code);
    return list == lists_.end() ? nullptr : &list->second;
}

} // namespace qz::ui::data
