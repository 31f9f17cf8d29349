// A group skill playing inside its full-screen wrapper, as the round player plays it: once its
// loop runs and the numbers have counted up, a frame advances the clips (the loop wrapping round,
// the hit clips, the opening clip held on its last frame) without allocating. Counted where the
// program counts allocations (SmartSkillAllocationTest.cpp holds the counter); under the address
// sanitizer the test checks the play alone.
#include "qz/skills/FullScreenFixture.h"
#include "tools/uiatlas/AtlasBuilder.h" // the skill fixture's atlases, linked with the program

#include "qz/skills/base/SkillDirection.h"
#include "qz/skills/battle/BattleSkillFactory.h"
#include "qz/skills/fullScreenSkills/SkillFullScreenGroup.h"
#include "qz/skills/fullScreenSkills/qun/QunSkills.h"

#include <gtest/gtest.h>

#if !defined(__SANITIZE_ADDRESS__)
#include "support/AllocationCount.h"
#define QZ_COUNTS_ALLOCATIONS 1
#endif

namespace ui_test {
namespace {

using qz::skills::fullScreenSkills::SkillFullScreenGroup;
using qz::skills::fullScreenSkills::qun::FullScreenQunOfRow;

using GroupSkillAllocation = FullScreenFixture;

TEST_F(GroupSkillAllocation, AWarmFrameOfAPlayingGroupSkillAllocatesNothing)
{
    // SkillHalVetchGouYu: 30 loop frames, over three targets (a block among them); its clips'
    // frame labels ("halvetchgouyu_cycle_1") are longer than a short string.
    const auto group = configured(
        std::dynamic_pointer_cast<SkillFullScreenGroup>(qz::skills::battle::BattleSkillFactory::createSkill(21020010)),
        qz::skills::base::SkillDirection::RIGHT, {{kTarget, 300, 0}, {kCaster, 200, 2}, {kTarget, 100, 0}});
    ASSERT_TRUE(group);
    const auto skill = std::dynamic_pointer_cast<FullScreenQunOfRow>(group->skill());
    ASSERT_TRUE(skill);
    group->start();
    for (int i = 0; i < 200 && skill->cycleFrameNum() < 12; ++i) frameAt(12);
    ASSERT_EQ(skill->cycleFrameNum(), 12) << "the loop runs, the numbers counted up";
#ifdef QZ_COUNTS_ALLOCATIONS
    const std::size_t before = gAllocations;
#endif
    for (int i = 0; i < 16; ++i) frameAt(12); // the 8-frame loop wraps round twice
#ifdef QZ_COUNTS_ALLOCATIONS
    EXPECT_EQ(gAllocations - before, 0u);
#endif
    EXPECT_EQ(skill->cycleFrameNum(), 28);
    EXPECT_TRUE(group->running());
    group->dispose();
}

} // namespace
} // namespace ui_test
