/*
 * Sets up a battle on the shared player by supplying what is particular to it: a relay that passes
 * each ended action on to the screen's callback, and the stun clip as a need that does not depend
 * on the report.
 */
#include "qz/skills/Battle.h"

#include "engine/display/DisplayObjectContainer.h"
#include "qz/net/data/fight/fight.h"
#include "qz/skills/battle/BattleRes.h"

#include <utility>

namespace qz::skills {

Battle::Battle(Rounds rounds, std::shared_ptr<engine::display::DisplayObjectContainer> container, Cells uiCells)
    : BattlePlayer(std::move(rounds), std::move(container), std::move(uiCells))
{
    // Bound here because the relay is a member of this class.
    build(SkillOverFunction(this, &Battle::handlerOneFightOver));
}

Battle::~Battle() = default;

void Battle::alwaysNeeded()
{
    _battleRes->addXuanyunResNeed();
}

void Battle::handlerOneFightOver(std::int32_t round, std::int32_t index, std::int32_t attactType,
                                 std::shared_ptr<qz::net::data::fight::FightReportDamage> info,
                                 const ::base::Value& telantEffects, const ::base::Value& removeEffects)
{
    if (!_skillOverFunc) return;
    // The call runs on a copy, so a screen that replaces or clears its callback from inside it
    // does not destroy the function being run.
    const SkillOverFunction callback = _skillOverFunc;
    callback(round, index, attactType, std::move(info), telantEffects, removeEffects);
}

} // namespace qz::skills
