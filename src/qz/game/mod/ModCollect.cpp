/*
 * Writes the three collection replies to the trace and ends there: nothing is stored or delivered,
 * so no screen learns of them through this listener.
 */
#include "qz/game/mod/ModCollect.h"

#include "qz/net/data/player/CollectRecords.h"

namespace qz::game::mod {

void ModCollect::onRoleCollections(const std::shared_ptr<net::data::player::CollectData>& collect)
{
    // A missing record is traced as "null".
    trace("ModCollect.onRoleCollections ", collect);
}

void ModCollect::onSkillCollections(const std::shared_ptr<net::data::player::CollectData>& collect)
{
    trace("ModCollect.onSkillCollections ", collect);
}

void ModCollect::onEquipCollections(const std::shared_ptr<net::data::player::CollectData>& collect)
{
    trace("ModCollect.onEquipCollections ", collect);
}

} // namespace qz::game::mod
