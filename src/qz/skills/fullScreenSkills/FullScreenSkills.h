#pragma once
// The full-screen skills' table: the wrapper SkillFullScreenGroup that the catalogue makes for
// every id of types 2 and 3, and the classes of both families (dan/, qun/).
namespace qz::skills::battle {
class SkillDirectory;
}

namespace qz::skills::fullScreenSkills {

void addFullScreenSkills(qz::skills::battle::SkillDirectory& directory);

} // namespace qz::skills::fullScreenSkills
