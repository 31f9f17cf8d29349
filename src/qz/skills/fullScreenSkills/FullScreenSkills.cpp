#include "qz/skills/fullScreenSkills/FullScreenSkills.h"

#include "qz/skills/battle/SkillDirectory.h"
#include "qz/skills/fullScreenSkills/SkillFullScreenGroup.h"
#include "qz/skills/fullScreenSkills/dan/DanSkills.h"

namespace qz::skills::fullScreenSkills {

void addFullScreenSkills(qz::skills::battle::SkillDirectory& directory)
{
    directory.addGroup<SkillFullScreenGroup>();
    dan::addFullScreenDanSkills(directory);
}

} // namespace qz::skills::fullScreenSkills
