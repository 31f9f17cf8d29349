/*
 * Narrows the fight page's card to the guild replay by adjusting arguments and then handing the
 * work to the base class.
 */
#include "qz/ui/displays/family/familyFight/FFFightRoleCell.h"

namespace qz::ui::displays::family::familyFight {

FFFightRoleCell::FFFightRoleCell(AtlasPtr atlas, bool tomove, bool leftMove) : FightRoleCell(std::move(atlas), tomove)
{
    leftMoves_ = leftMove;
}

void FFFightRoleCell::setData(std::shared_ptr<FightRoleData> value)
{
    // Tested before the base call, which moves `value` away; setting the same data again adds no
    // second mark.
    const bool fresh = value && value != data();
    FightRoleCell::setData(std::move(value));
    if (fresh && data()->role1 && data()->role1->hp <= 0) showFail(1);
}

void FFFightRoleCell::addDamage(std::int32_t team, std::int32_t damage, std::int32_t)
{
    FightRoleCell::addDamage(team, damage, 0);
}

void FFFightRoleCell::remvoeDis()
{
    removeParts(true);
}

} // namespace qz::ui::displays::family::familyFight
