/*
 * Registers the follow-up skills with the directory by their class types; a further follow-up
 * class needs its own line in addTo.
 */
#include "qz/skills/smartSkills/FollowUpTable.h"

#include "qz/skills/battle/SkillDirectory.h"
#include "qz/skills/smartSkills/SkillFollowUp.h"
#include "qz/skills/smartSkills/SkillRebound.h"

namespace qz::skills::smartSkills {

void FollowUpTable::addTo(battle::SkillDirectory& directory)
{
    directory.addSkill<SkillCounter>();
    directory.addSkill<SkillJueSha>();
    directory.addSkill<SkillDoubleAtk>();
    directory.addSkill<SkillRebound>();
}

} // namespace qz::skills::smartSkills
