// A wrapped single-target skill, once warm, plays its frames without allocating: the plate's
// frames, then the skill's with its damage number rising and fading. Only the frame that builds
// the skill's clip (the plate's last) and the one that ends it may allocate. The first play warms
// the engine's pools (the pooled stage events take their longest type names then). The program
// counts every allocation (this file holds the counter); under the address sanitizer the test
// checks the play alone.
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"
#include "qz/skills/SkillFixture.h"
#include "qz/skills/base/SkillDirection.h"
#include "qz/skills/battle/BattleSkillFactory.h"
#include "qz/skills/smartSkills/SkillSmartFront.h"
#include "qz/skills/smartSkills/SkillSmartGroup.h"
#include "tools/uiatlas/AtlasBuilder.h" // the fixture's atlases, linked with the program

#include <gtest/gtest.h>

#include <vector>

#if !defined(__SANITIZE_ADDRESS__)
#include "support/AllocationCounter.h"
#define QZ_COUNTS_ALLOCATIONS 1
#endif

namespace ui_test {
namespace {

using qz::skills::smartSkills::SkillSmartGroup;

class SmartSkillAllocation : public SkillFixture {
protected:
    std::shared_ptr<SkillSmartGroup> wrapper()
    {
        const auto group =
            std::dynamic_pointer_cast<SkillSmartGroup>(qz::skills::battle::BattleSkillFactory::createSkill(21010021));
        group->setContainer(layer);
        group->setDirection(qz::skills::base::SkillDirection::LEFT);
        group->setTargetRole(cells[0]);
        group->setTargetEnemy(cells[1]);
        group->setFaceRole(52000011);
        group->initVecEnemy(1);
        group->addEnemyFaceDamageAt(52000012, 1234, 0, 0);
        loadNeeds(*group);
        group->setStopFunc(recordStops());
        return group;
    }

    std::shared_ptr<engine::display::Sprite> cells[2];
};

TEST_F(SmartSkillAllocation, AWarmFrameOfAWrappedSkillAllocatesNothing)
{
    onBattleLayer();
    cells[0] = memberCell(60, 300);
    cells[1] = memberCell(360, 300);
    const auto warm = wrapper();
    warm->start();
    frames(40);
    ASSERT_EQ(stopped.size(), 1u);
    warm->dispose();

    const auto group = wrapper();
    group->start();
    std::vector<std::size_t> counts; // allocations of each frame
    bool numberSeen = false;
    while (stopped.size() < 2 && counts.size() < 60) {
#ifdef QZ_COUNTS_ALLOCATIONS
        const std::size_t before = gAllocations;
#endif
        frames(1);
#ifdef QZ_COUNTS_ALLOCATIONS
        counts.push_back(gAllocations - before);
#else
        counts.push_back(0);
#endif
        const auto& number = group->skill()->tfDamage();
        numberSeen = numberSeen || (number && number->parent());
    }
    ASSERT_EQ(stopped.size(), 2u);
    EXPECT_TRUE(numberSeen);
    ASSERT_EQ(counts.size(), 12u + 20u) << "the plate's 12 frames, then the skill's 20";
    for (std::size_t i = 0; i < counts.size(); ++i) {
        if (i == 11 || i + 1 == counts.size()) continue; // the skill's clip built; the skill ended
        EXPECT_EQ(counts[i], 0u) << "frame " << i + 1;
    }
    group->dispose();
}

} // namespace
} // namespace ui_test
