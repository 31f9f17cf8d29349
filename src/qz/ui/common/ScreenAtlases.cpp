#include "qz/ui/common/ScreenAtlases.h"

#include "qz/common/Services.h"

namespace qz::ui::common {

ScreenAtlases& ScreenAtlases::inst()
{
    return qz::common::Services::get<ScreenAtlases>();
}

ScreenAtlases::AtlasPtr ScreenAtlases::of(std::string_view screenClass)
{
    return inst().get(screenClass);
}

ScreenAtlases::AtlasPtr ScreenAtlases::get(std::string_view screenClass) const
{
    const auto found = atlases_.find(screenClass);
    return found == atlases_.end() ? nullptr : found->second;
}

void ScreenAtlases::set(std::string_view screenClass, AtlasPtr atlas)
{
    if (!atlas) {
        if (const auto found = atlases_.find(screenClass); found != atlases_.end()) atlases_.erase(found);
        return;
    }
    atlases_.insert_or_assign(std::string(screenClass), std::move(atlas));
}

void ScreenAtlases::forget(std::string_view screenClass, const AtlasPtr& atlas)
{
    if (get(screenClass) == atlas) set(screenClass, nullptr);
}

} // namespace qz::ui::common
