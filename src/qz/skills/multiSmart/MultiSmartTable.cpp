/*
 * Hands the package's four skill classes to the directory as template arguments, so no skill
 * object is passed; a class missing from this list is not registered here.
 */
#include "qz/skills/multiSmart/MultiSmartTable.h"

#include "qz/skills/battle/SkillDirectory.h"
#include "qz/skills/multiSmart/SkillMultiBuff.h"
#include "qz/skills/multiSmart/SkillMultiSmart.h"
#include "qz/skills/multiSmart/SkillRelifeBuff.h"
#include "qz/skills/multiSmart/SkillRemoveBuff.h"

namespace qz::skills::multiSmart {

void MultiSmartTable::addTo(battle::SkillDirectory& directory)
{
    directory.addSkill<SkillMultiSmart>();
    directory.addSkill<SkillMultiBuff>();
    directory.addSkill<SkillRelifeBuff>();
    directory.addSkill<SkillRemoveBuff>();
}

} // namespace qz::skills::multiSmart
