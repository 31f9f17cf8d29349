#pragma once
// What the substitute line-up's screens share: a part taken off its parent and disposed, the
// text of a record's field ("" for none), and an item's picture.
#include "base/Value.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine::display {
class Sprite;
}

namespace qz::ui::displays::subTeam::parts {

// The item's picture at uiScale: the icon atlas's frame "head_5", then "icon_item" and the item's
// small picture (loading in `poolId`) centred in it on a 105-unit square.
std::shared_ptr<engine::display::Sprite> itemIcon(std::int32_t itemId, std::int32_t poolId);

template <class T>
void drop(std::shared_ptr<T>& part)
{
    if (!part) return;
    part->removeFromParent(true);
    part = nullptr;
}

inline std::string textOf(const base::Value& value)
{
    return value.isNullish() ? std::string() : value.toString();
}

} // namespace qz::ui::displays::subTeam::parts
