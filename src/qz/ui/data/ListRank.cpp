/*
 * Finds the player's filter and sort setting for a list kind, changes it, and applies its grade
 * filter to rows.
 */
#include "qz/ui/data/ListRank.h"

#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/ui/data/ManagerSupport.h"

#include <array>

namespace qz::ui::data {

std::shared_ptr<UIListRankData> ListRank::of(std::size_t index)
{
    const auto& data = game::handlers::GameHandle::getInstance().data();
    // The bound is the configuration's own size, which need not equal the five keys of keyOf.
    if (!data || index >= data->listRankConfig.size()) return nullptr;
    return data->listRankConfig[index];
}

std::string_view ListRank::keyOf(std::size_t index)
{
    // Three settings share one key, so editing any equipment kind delivers the whole equipment bag
    // again.
    static constexpr std::array<std::string_view, 5> keys = {"RoleBagData", "EquipBagData", "EquipBagData",
                                                             "EquipBagData", "SkillBagData"};
    return index < keys.size() ? keys[index] : std::string_view();
}

void ListRank::edit(std::size_t index, const std::string& apts, bool upDown)
{
    const auto rank = of(index);
    if (!rank) return;
    rank->apts = apts;
    rank->up_down = upDown;
    const auto key = keyOf(index);
    // Delivered after both fields are written, so that a list rebuilding on delivery reads the new
    // setting.
    ManagerSupport::deliver(key, ManagerSupport::storedValue(key));
}

bool ListRank::keeps(const UIListRankData* rank, bool useRank, std::int32_t grade)
{
    if (!useRank || !rank || grade < 1 || grade > 4) return true;
    const auto at = static_cast<std::size_t>(grade - 1);
    // Position 0 holds grade 1: with "1011", grade 2 is dropped. A grade beyond the end of a short
    // text passes.
    return at >= rank->apts.size() || rank->apts[at] != '0';
}

} // namespace qz::ui::data
