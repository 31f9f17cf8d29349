/*
 * Binds the shared round player to guild fights: construction makes the rounds and gives them
 * handlerOneFightOver, which forwards each ended action to the callback set by the page.
 */
#include "qz/ui/displays/family/familyFight/FFBattle.h"

#include "engine/display/DisplayObjectContainer.h"
#include "qz/ui/displays/family/familyFight/FFFightReport.h"

#include <utility>

namespace qz::ui::displays::family::familyFight {

FFBattle::FFBattle(Rounds rounds, std::shared_ptr<engine::display::DisplayObjectContainer> container, Cells uiCells)
    : BattlePlayer(std::move(rounds), std::move(container), std::move(uiCells))
{
    build(SkillOverFunction(this, &FFBattle::handlerOneFightOver));
}

FFBattle::~FFBattle() = default;

void FFBattle::handlerOneFightOver(std::int32_t round, std::int32_t index)
{
    if (!_skillOverFunc) return;
    // Called through a copy, so the callback may replace or clear _skillOverFunc while it runs.
    const SkillOverFunction callback = _skillOverFunc;
    callback(round, index);
}

} // namespace qz::ui::displays::family::familyFight
