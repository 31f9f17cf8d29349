#pragma once
// The follow-up classes registered in the skill directory (over the placeholders of their names):
// SkillCounter, SkillJueSha, SkillDoubleAtk and SkillRebound.
namespace qz::skills::battle {
class SkillDirectory;
}

namespace qz::skills::smartSkills {

class FollowUpTable {
public:
    FollowUpTable() = delete;
    static void addTo(battle::SkillDirectory& directory);
};

} // namespace qz::skills::smartSkills
