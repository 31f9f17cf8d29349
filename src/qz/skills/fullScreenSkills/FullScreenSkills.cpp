/*
 * Fills a skill directory with what full-screen play needs: the wrapper group first, then the two
 * families of skills, each added by its own function.
 */
#include "qz/skills/fullScreenSkills/FullScreenSkills.h"

#include "qz/skills/battle/SkillDirectory.h"
#include "qz/skills/fullScreenSkills/SkillFullScreenGroup.h"
#include "qz/skills/fullScreenSkills/dan/DanSkills.h"
#include "qz/skills/fullScreenSkills/qun/QunSkills.h"

namespace qz::skills::fullScreenSkills {

void addFullScreenSkills(qz::skills::battle::SkillDirectory& directory)
{
    directory.addGroup<SkillFullScreenGroup>();
    dan::addFullScreenDanSkills(directory);
    qun::addFullScreenQunSkills(directory);
}

} // namespace qz::skills::fullScreenSkills
