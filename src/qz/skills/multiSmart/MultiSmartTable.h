#pragma once
// The package's classes registered in the skill directory (over the placeholders of their
// names): SkillMultiSmart, SkillMultiBuff, SkillRelifeBuff, SkillRemoveBuff.
namespace qz::skills::battle {
class SkillDirectory;
}

namespace qz::skills::multiSmart {

class MultiSmartTable {
public:
    MultiSmartTable() = delete;
    static void addTo(battle::SkillDirectory& directory);
};

} // namespace qz::skills::multiSmart
