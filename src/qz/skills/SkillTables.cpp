#include "qz/skills/SkillTables.h"

#include "qz/skills/battle/SkillDirectory.h"
#include "qz/skills/buffSkills/BuffSkillTable.h"
#include "qz/skills/fullScreenSkills/FullScreenSkills.h"
#include "qz/skills/multiSmart/MultiSmartTable.h"
#include "qz/skills/smartSkills/FollowUpTable.h"
#include "qz/skills/smartSkills/SmartSkillTable.h"

namespace qz::skills {

void SkillTables::addTo(battle::SkillDirectory& directory)
{
    // One line per animation package, each calling that package's table, as the packages land.
    smartSkills::addSmartSkills(directory);
    buffSkills::addBuffSkills(directory);
    multiSmart::MultiSmartTable::addTo(directory);
    smartSkills::FollowUpTable::addTo(directory);
    fullScreenSkills::addFullScreenSkills(directory);
}

} // namespace qz::skills
