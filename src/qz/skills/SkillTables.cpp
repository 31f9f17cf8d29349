#include "qz/skills/SkillTables.h"

#include "qz/skills/battle/SkillDirectory.h"

namespace qz::skills {

void SkillTables::addTo(battle::SkillDirectory& directory)
{
    // One line per animation package, each calling that package's table, as the packages land.
    (void)directory;
}

} // namespace qz::skills
