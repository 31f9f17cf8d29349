#include "qz/ui/data/ListRank.h"

#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"

namespace qz::ui::data {

std::shared_ptr<UIListRankData> ListRank::of(std::size_t index)
{
    const auto& data = game::handlers::GameHandle::getInstance().data();
    if (!data || index >= data->listRankConfig.size()) return nullptr;
    return data->listRankConfig[index];
}

bool ListRank::keeps(const UIListRankData* rank, bool useRank, std::int32_t grade)
{
    if (!useRank || !rank || grade < 1 || grade > 4) return true;
    const auto at = static_cast<std::size_t>(grade - 1);
    return at >= rank->apts.size() || rank->apts[at] != '0';
}

} // namespace qz::ui::data
