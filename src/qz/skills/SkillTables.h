#pragma once
// The tables of the skill animation packages: each registers its built classes in the skill
// directory, over the placeholders the directory starts with. Called once, when the directory is
// first used.
namespace qz::skills::battle {
class SkillDirectory;
}

namespace qz::skills {

class SkillTables {
public:
    SkillTables() = delete;
    static void addTo(battle::SkillDirectory& directory);
};

} // namespace qz::skills
