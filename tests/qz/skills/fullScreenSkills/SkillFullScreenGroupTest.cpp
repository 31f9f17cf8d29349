// The full-screen wrapper and its introduction, played as the round player plays them: which ids
// are wrapped, what the wrapper lists and passes on, where the introduction stands both ways, the
// members' heads on one point, and the stops.
#include "qz/skills/fullScreenSkills/SkillFullScreenGroup.h"
#include "base/Matrix.h"
#include "base/Point.h"
#include "base/Rectangle.h"
#include "engine/animation/Juggler.h"
#include "engine/display/Image.h"
#include "qz/common/Assets.h"
#include "qz/common/Constants.h"
#include "qz/skills/FullScreenFixture.h"
#include "qz/skills/base/SkillBaseFullScreenDan.h"
#include "qz/skills/base/SkillDirection.h"
#include "qz/skills/base/SkillType.h"
#include "qz/skills/battle/BattleResNeed.h"
#include "qz/skills/battle/BattleSkillFactory.h"
#include "qz/skills/fullScreenSkills/SkillFullScreenFront.h"
#include "tools/uiatlas/AtlasBuilder.h" // the skill fixture's atlases, linked with the program

#include <gtest/gtest.h>

namespace ui_test {
namespace {

using qz::common::Constants;
using qz::skills::base::SkillBase;
using qz::skills::base::SkillDirection;
using qz::skills::battle::BattleResNeed;
using qz::skills::battle::BattleSkillFactory;
using qz::skills::fullScreenSkills::SkillFullScreenFront;
using qz::skills::fullScreenSkills::SkillFullScreenGroup;

// Checks the wrapper that the factory puts around a full-screen skill: it plays an introduction
// first and starts the wrapped skill when that ends. Settings made on the wrapper go down to both
// children, and its list of needs joins theirs with the introduction's in front. Most playing
// tests configure a wrapper, start it and step frames by hand, while the tests of the
// introduction's placing build it alone. The round's callback is expected once, for the wrapper
// and not for its children. After a stop the shared layer must hold just the two members, since
// later passes count its children.
class SkillFullScreenGroupTest : public FullScreenFixture {
protected:
    // createSkill gives the wrapped form, while getSkillClass gives the class of the skill inside.
    // The cast yields null for an id whose skill is wrapped in another class.
    std::shared_ptr<SkillFullScreenGroup> wrapper(std::int32_t id)
    {
        return std::dynamic_pointer_cast<SkillFullScreenGroup>(BattleSkillFactory::createSkill(id));
    }
    // An introduction for `caster` with the caster's body atlas, which the wrapped skill lists.
    std::shared_ptr<SkillFullScreenFront> front(std::int32_t direction, std::int32_t caster)
    {
        auto intro = configured(base::make<SkillFullScreenFront>(), direction, {{kTarget, 10, 0}}, caster);
        res->addRes(BattleResNeed::TYPE_ATLAS, intro->getFaceBodyResUrl(caster));
        // Loading starts once the atlas is on the list, and the turns let it arrive before a
        // caller starts the introduction, which takes the body picture from it.
        res->startLoad();
        turns(10);
        return intro;
    }
    // Frames of the introduction until it has ended (40 at most).
    void throughIntroduction(const SkillFullScreenGroup& group)
    {
        // Reaching the cap is not reported here, so a caller has to check afterwards that the
        // introduction has ended or that the skill is running.
        for (int i = 0; i < 40 && group.front()->running(); ++i) frameAt(12);
    }
};

TEST_F(SkillFullScreenGroupTest, EveryFullScreenIdIsWrappedAndAnswersItsSkillsType)
{
    std::vector<std::int32_t> single;
    for (std::int32_t id = 21010001; id <= 21010014; ++id) single.push_back(id);
    single.push_back(21010035);
    single.push_back(21010036);
    // Sixteen single-target ids expect type 2 and ten group ids expect type 3, which makes 26
    // cases.
    std::vector<std::pair<std::int32_t, std::int32_t>> cases;
    for (const std::int32_t id : single) cases.emplace_back(id, 2);
    for (std::int32_t id = 21020001; id <= 21020010; ++id) cases.emplace_back(id, 3);
    for (const auto& [id, type] : cases) {
        SCOPED_TRACE(id);
        const auto group = wrapper(id);
        ASSERT_TRUE(group);
        EXPECT_EQ(group->skillId(), id);
        EXPECT_EQ(group->skillType(), type);
        ASSERT_TRUE(group->skill());
        EXPECT_TRUE(BattleSkillFactory::getSkillClass(id).isInstance(*group->skill()));
        EXPECT_EQ(group->noNeedToTurnDirection(), id == 21010003) << "only SkillJorVeth; a group skill answers false";
    }
    EXPECT_FALSE(wrapper(21010015)) << "a smart skill has the other wrapper";
}

TEST_F(SkillFullScreenGroupTest, NeedsTheIntroductionsTwoFirstThenTheSkills)
{
    for (const std::int32_t id : {21010001, 21020005}) {
        SCOPED_TRACE(id);
        const auto group = wrapper(id);
        // The caster and the target are set before the needs are asked for, and they go through
        // the wrapper so that the inner skill's list is built from the same settings.
        group->setFaceRole(kCaster);
        group->initVecEnemy(1);
        group->addEnemyFaceDamageAt(kTarget, 5, 0, 0);
        std::vector<BattleResNeed> expected{
            BattleResNeed(3, "resources/skills/fullscreen_common/Skill_fullscreen_common-atlas0.ctf"),
            BattleResNeed(2, "resources/skills/fullscreen_common/Skill_fullscreen_common-clipData.xml")};
        // The inner skill's own answer is the expected tail, so the comparison fixes the order as
        // well as the contents.
        for (const auto& need : group->skill()->resNeedVec()) expected.push_back(need);
        EXPECT_EQ(group->resNeedVec(), expected);
        // Two entries come from the introduction, so more than four means the skill added at least
        // three; an empty inner list could not pass.
        EXPECT_GT(expected.size(), 4u);
    }
}

TEST_F(SkillFullScreenGroupTest, SettingsArePassedOnAndSlotsPastSevenIgnored)
{
    const auto group = wrapper(21010002);
    const auto skill = group->skill();
    const auto intro = group->front();
    group->setDirection(SkillDirection::RIGHT);
    group->setFaceRole(kCaster);
    group->setContainer(layer);
    group->setTargetRole(members[0]);
    group->setTargetEnemy(members[1]);
    for (const SkillBase* child :
         {static_cast<const SkillBase*>(skill.get()), static_cast<const SkillBase*>(intro.get())}) {
        EXPECT_EQ(child->direction(), SkillDirection::RIGHT);
        EXPECT_EQ(child->faceRole(), kCaster);
        EXPECT_EQ(child->container(), layer);
        EXPECT_EQ(child->targetRole(), members[0]);
        EXPECT_EQ(child->targetEnemy(), members[1]);
    }
    // The cell already held passes nothing on.
    skill->setTargetRole(members[1]);
    group->setTargetRole(members[0]);
    // The skill's cell was changed behind the wrapper's back to make a repeat visible: had the
    // wrapper passed its unchanged cell on again, members[0] would be back here.
    EXPECT_EQ(skill->targetRole(), members[1]);
    // Two slots are made and only slot 1 is filled, so slot 0 keeps its 0. The calls for 8 and -1
    // must neither write nor lengthen the lists, which leaves {0, kTarget} and {0, 30}.
    group->initVecEnemy(2);
    group->addEnemyFaceDamageAt(kTarget, 30, 1, 2);
    group->addEnemyFaceDamageAt(kTarget, 99, 8, 1);
    group->addEnemyFaceDamageAt(kTarget, 99, -1, 1);
    for (const SkillBase* child :
         {static_cast<const SkillBase*>(group.get()), static_cast<const SkillBase*>(skill.get()),
          static_cast<const SkillBase*>(intro.get())}) {
        EXPECT_EQ(child->faceEnemys(), (std::vector<std::int32_t>{0, kTarget}));
    }
    EXPECT_EQ(skill->damageEnemys(), (std::vector<std::int32_t>{0, 30}));
}

TEST_F(SkillFullScreenGroupTest, IntroductionCentredAtTheLargerRatioAndMirroredForTheLeft)
{
    for (const auto& [w, h] : {std::pair{640, 960}, std::pair{750, 1334}}) {
        measure(w, h);
        for (const std::int32_t direction : {SkillDirection::LEFT, SkillDirection::RIGHT}) {
            SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + " direction " + std::to_string(direction));
            const auto intro = front(direction, kCaster);
            intro->start();
            const auto clip = intro->clip();
            ASSERT_TRUE(clip);
            const double r = Constants::RationScreenMax;
            const bool mirrored = direction == SkillDirection::LEFT;
            // A negative x scale mirrors the clip about its own origin. That origin stands at the
            // middle of the screen, so both directions share one position.
            EXPECT_DOUBLE_EQ(clip->scaleX(), mirrored ? -r : r);
            EXPECT_DOUBLE_EQ(clip->scaleY(), r);
            EXPECT_DOUBLE_EQ(clip->x(), w * 0.5);
            EXPECT_DOUBLE_EQ(clip->y(), h * 0.5);
            EXPECT_DOUBLE_EQ(clip->frameRate, 12) << "the clip's own rate";
            for (const char* name : {"hei2", "hei"}) {
                SCOPED_TRACE(name);
                const auto band = part(clip, name);
                ASSERT_TRUE(band);
                ASSERT_EQ(band->numChildren(), 1);
                const auto black = std::dynamic_pointer_cast<engine::display::Image>(band->getChildAt(0));
                ASSERT_TRUE(black);
                EXPECT_EQ(black->texture(), qz::common::Assets::BlackTexture());
                // Bounds in the band's own space leave out the clip's scaling, so this is the
                // plain size of the black picture.
                const base::Rectangle own = band->getBounds(band.get());
                EXPECT_DOUBLE_EQ(own.width, 48);
                EXPECT_DOUBLE_EQ(own.height, 32);
                const base::Rectangle onStage = band->getBounds(stage.get());
                // At ratio 1 the band is 48 * 14 = 672 wide, a little more than the 640 of the
                // design screen.
                EXPECT_NEAR(onStage.width, 48 * 14 * r, 1e-6) << "the clip widens it; it covers the stage";
                EXPECT_GE(onStage.width, w);
                // Bounds have a positive width either way, so the mirroring is read from the sign
                // of the matrix's horizontal term.
                EXPECT_EQ(band->getTransformationMatrix(stage.get()).a < 0, mirrored);
            }
            const auto body = part(clip, "sher01");
            ASSERT_TRUE(body);
            EXPECT_EQ(body->getTransformationMatrix(stage.get()).a < 0, mirrored);
            EXPECT_FALSE(intro->tfDamage()) << "no numbers";
            EXPECT_FALSE(intro->background()) << "no backdrop of its own";
            // The next pass starts another introduction on the same layer, so this one has to take
            // its clip away.
            intro->dispose();
            EXPECT_EQ(layer->numChildren(), 2);
        }
    }
}

TEST_F(SkillFullScreenGroupTest, EveryMembersHeadLandsOnOnePoint)
{
    std::vector<base::Point> heads;
    // Each face is paired with the point of its head inside its own picture; the two differ on
    // both axes, so an offset fixed for all faces would fail.
    const std::pair<std::int32_t, base::Point> casters[] = {{kCaster, {100, 60}}, {kTarget, {70, 95}}};
    for (const auto& [face, head] : casters) {
        SCOPED_TRACE(face);
        const auto intro = front(SkillDirection::RIGHT, face);
        intro->start();
        const auto body = part(intro->clip(), "sher01");
        ASSERT_TRUE(body);
        ASSERT_EQ(body->numChildren(), 1);
        const auto picture = body->getChildAt(0);
        // The picture is moved so that the head falls on (176, 109) of the body part. A head at
        // (100, 60) puts the picture at (76, 49), one at (70, 95) puts it at (106, 14).
        EXPECT_DOUBLE_EQ(picture->x(), 176 - head.x);
        EXPECT_DOUBLE_EQ(picture->y(), 109 - head.y);
        // The point is taken to stage coordinates before the dispose, while the picture still
        // hangs in the clip whose transformations count.
        heads.push_back(picture->localToGlobal(head));
        intro->dispose();
    }
    EXPECT_NEAR(heads[0].x, heads[1].x, 1e-9);
    EXPECT_NEAR(heads[0].y, heads[1].y, 1e-9);
}

TEST_F(SkillFullScreenGroupTest, PlaysTheIntroductionThenTheSkillAndEndsOnce)
{
    for (const std::int32_t id : {21010004, 21020001}) {
        SCOPED_TRACE(id);
        stopped.clear();
        const auto group = configured(wrapper(id), SkillDirection::LEFT, {{kTarget, 40, 0}});
        // Only the introduction is started by this call; the wrapper already counts as running
        // while the inner skill waits.
        group->start();
        EXPECT_TRUE(group->running());
        ASSERT_TRUE(group->front()->clip());
        EXPECT_TRUE(shown(group->front()->clip()));
        EXPECT_EQ(layer->numChildren(), 3) << "the introduction over the members, no backdrop";
        throughIntroduction(*group);
        EXPECT_FALSE(group->front()->running());
        EXPECT_FALSE(group->front()->clip()) << "the introduction's clip is gone";
        // No frame is stepped between the end of the introduction and this check, so the wrapper
        // must start the skill within the very step that ends the introduction.
        ASSERT_TRUE(group->skill()->running());
        ASSERT_TRUE(group->skill()->background());
        EXPECT_TRUE(shown(group->skill()->background())) << "the skill's black backdrop first";
        // The members hold indices 0 and 1, so 2 puts the backdrop right above them and beneath
        // whatever the skill adds later.
        EXPECT_EQ(layer->getChildIndex(group->skill()->background().get()), 2);
        for (int i = 0; i < 400 && group->running(); ++i) frameAt(12);
        EXPECT_FALSE(group->running());
        // The inner skill's end must reach the round as the wrapper's own; an entry for the skill
        // itself would break the comparison.
        EXPECT_EQ(stopped, std::vector<SkillBase*>{group.get()});
        // A further frame and a stop on an ended wrapper must both do nothing, or the round would
        // be told twice.
        frameAt(12);
        group->stop();
        EXPECT_EQ(stopped.size(), 1u);
        EXPECT_EQ(layer->numChildren(), 2) << "only the members are left";
    }
}

TEST_F(SkillFullScreenGroupTest, StoppedDuringTheIntroductionTheSkillNeverShows)
{
    for (const std::int32_t id : {21010001, 21020007}) {
        SCOPED_TRACE(id);
        stopped.clear();
        const auto group = configured(wrapper(id), SkillDirection::RIGHT, {{kTarget, 40, 0}});
        group->start();
        frameAt(12);
        frameAt(12);
        // The clip is held here because the introduction may let go of it on the stop, and its
        // parent is asked for afterwards.
        const auto clip = group->front()->clip();
        ASSERT_TRUE(clip);
        group->stop();
        EXPECT_FALSE(clip->parent()) << "the introduction's clip is removed";
        // A clip left in the juggler would go on being advanced though it is off the stage.
        EXPECT_FALSE(juggler->contains(clip.get()));
        EXPECT_EQ(stopped, std::vector<SkillBase*>{group.get()});
        // Time runs on for 30 frames, or 2.5 seconds, so that a skill started late by the stopped
        // introduction would show up on the layer.
        for (int i = 0; i < 30; ++i) {
            frameAt(12);
            EXPECT_EQ(layer->numChildren(), 2) << "neither the backdrop nor a clip of the skill";
        }
        EXPECT_FALSE(group->skill()->running());
        EXPECT_EQ(stopped.size(), 1u);
    }
}

TEST_F(SkillFullScreenGroupTest, StoppedByTheRoundWithoutItsCallbackEndsSilently)
{
    const auto group = configured(wrapper(21020002), SkillDirection::LEFT, {{kTarget, 40, 0}});
    group->start();
    throughIntroduction(*group);
    ASSERT_TRUE(group->skill()->running());
    // One frame of the skill is played so that the stop meets it under way. Unlike the stop during
    // the introduction, this one has to reach the second child.
    frameAt(12);
    // With the callback emptied, the stop must still clear the stage and end the skill, and must
    // cope with having nothing to call.
    group->setStopFunc({});
    group->stop();
    EXPECT_FALSE(group->skill()->running());
    EXPECT_TRUE(stopped.empty());
    EXPECT_EQ(layer->numChildren(), 2);
}

} // namespace
} // namespace ui_test
