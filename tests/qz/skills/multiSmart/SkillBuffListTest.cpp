// The buff list, the revival and the removal, filled as the round player fills them and played on
// the manual clocks: where the clips stand, what is shown at the end, one stop call each, the
// removal's wait on the loop clock and what stopping or dropping its round does to it.
#include "engine/display/Sprite.h"
#include "platform/Timers.h"
#include "qz/net/data/fight/fight.h"
#include "qz/skills/SkillFixture.h"
#include "qz/skills/base/MultiBuffCalls.h"
#include "qz/skills/base/SkillType.h"
#include "qz/skills/battle/BattleOneRound.h"
#include "qz/skills/battle/BattleResNeed.h"
#include "qz/skills/battle/BattleSkillFactory.h"
#include "qz/skills/multiSmart/SkillMultiBuff.h"
#include "qz/skills/multiSmart/SkillRelifeBuff.h"
#include "qz/skills/multiSmart/SkillRemoveBuff.h"
#include "tarvix/ConvertedMovieClip.h"

#include <memory>
#include <string>
#include <vector>

namespace ui_test {
namespace {

using qz::skills::base::SkillBase;
using qz::skills::battle::BattleOneRound;
using qz::skills::battle::BattleResNeed;
using qz::skills::battle::BattleSkillFactory;
using qz::skills::multiSmart::SkillMultiBuff;
using qz::skills::multiSmart::SkillRelifeBuff;
using qz::skills::multiSmart::SkillRemoveBuff;

// Two clocks matter here: `frames` steps the animations, while `run` moves only the loop clock. A
// test can therefore tell which of them a skill waits on.
class SkillBuffListTest : public SkillFixture {
protected:
    void SetUp() override
    {
        SkillFixture::SetUp();
        onBattleLayer();
        // The layer stands off the origin on purpose. With it at (0, 0), a position computed in
        // the wrong coordinate space would come out the same as the right one.
        layer->setX(-6);
        layer->setY(-8);
    }

    std::shared_ptr<engine::display::Sprite> member(double x, double y) const { return memberTile(*layer, x, y); }
    // Goes through the factory by id and casts to `T`, so an id mapped to another class is noticed
    // here. Only the container and the stop function are set; target, entries and resources stay
    // with the test, because the three skills need different ones.
    template <class T>
    std::shared_ptr<T> made(std::int32_t id)
    {
        auto skill = std::dynamic_pointer_cast<T>(BattleSkillFactory::createSkill(id));
        EXPECT_TRUE(skill) << id;
        skill->setContainer(layer);
        skill->setStopFunc(recordStops());
        return skill;
    }
    // The loop clock moved on `ms` in steps of 10 ms.
    void run(int ms)
    {
        // A timer fires in the 10 ms slice in which it falls due, not after one big jump. A value
        // that is no multiple of ten is rounded up: `run(15)` moves the clock 20 ms.
        for (int t = 0; t < ms; t += 10) {
            clock->advance(10);
            loop->runOnce(0);
        }
    }
};

TEST_F(SkillBuffListTest, TheBuffListShowsTypeTwoEntriesOnlyAndEveryCellAtTheEnd)
{
    // The round player's filling: an action's buff list of two boosts and a stun.
    const auto skill = made<SkillMultiBuff>(SkillMultiBuff::SKILL_ID);
    EXPECT_EQ(skill->skillType(), 6);
    EXPECT_EQ(skill->resNeedVec(),
              (std::vector<BattleResNeed>{BattleResNeed(3, "resources/skills/buffskills/guwu.ctf"),
                                          BattleResNeed(2, "resources/skills/buffskills/guwu-clipData.xml")}));
    const auto acting = member(40, 100);
    skill->setTargetRole(acting);
    // The third entry stands where the acting member does, but it gets a tile of its own, so the
    // layer ends up with four members in all.
    const struct {
        std::int32_t pos, buffType;
        double x, y;
    } buffs[] = {{2, 2, 40, 300}, {4, 1, 40, 500}, {0, 2, 40, 100}};
    std::vector<std::shared_ptr<engine::display::Sprite>> cells;
    // The filling goes through the interface. The cast is to a reference, so a skill that does not
    // implement it throws here instead of giving a null pointer.
    auto& calls = dynamic_cast<qz::skills::base::MultiBuffCalls&>(*skill);
    for (const auto& b : buffs) {
        cells.push_back(member(b.x, b.y));
        // The stun's tile exists on the layer, but the skill never hears of it. Position and cell
        // must be skipped together, since the skill receives them as two separate calls that
        // belong to one entry.
        if (b.buffType != 2) continue;
        calls.addBuff(b.pos);
        calls.addCell(cells.back());
    }
    cells[0]->setVisible(false); // hidden by somebody else: shown at the end all the same
    loadNeeds(*skill);
    skill->start();
    EXPECT_TRUE(acting->visible());
    const auto clips = skill->effectList();
    ASSERT_EQ(clips.size(), 2u) << "the stun gets no clip";
    const double u = qz::common::Constants::uiScale();
    for (std::size_t i = 0; i < 2; ++i) {
        // Clip 1 belongs to `cells[2]`, because the entry at index 1 was skipped while filling.
        const auto& cell = cells[i == 0 ? 0 : 2];
        EXPECT_EQ(clips[i]->parent(), layer.get());
        // The cell's x less 6 is its place outside the layer, and adding 6 brings it back into the
        // layer's own coordinates.
        EXPECT_DOUBLE_EQ(clips[i]->x(), cell->x() - 6 + 6 + 50 * u) << "right of the cell, in the container";
        EXPECT_DOUBLE_EQ(clips[i]->y(), cell->y() + 50 * u) << "below it";
        EXPECT_DOUBLE_EQ(clips[i]->scaleX(), u);
        EXPECT_EQ(clips[i]->globalFrame(), 1);
    }
    // Started on frame 1, the clips reach frame 12 after 11 steps without a report; the twelfth
    // step completes them.
    frames(11);
    EXPECT_TRUE(stopped.empty());
    frames(1);
    EXPECT_EQ(stopped, std::vector<SkillBase*>{skill.get()}) << "the first complete ends it";
    for (const auto& cell : cells) EXPECT_TRUE(cell->visible());
    // The acting member and the three cells remain, so both clips have left the layer.
    EXPECT_EQ(layer->numChildren(), 4);
    // Both clips started together, so a second completion would also have been due. The count
    // staying at 1 shows that it reports nothing.
    frames(12);
    EXPECT_EQ(stopped.size(), 1u);
}

TEST_F(SkillBuffListTest, ABuffListWithoutBoostsEndsOnTheNextFrame)
{
    const auto skill = made<SkillMultiBuff>(SkillMultiBuff::SKILL_ID);
    skill->setTargetRole(member(40, 100));
    loadNeeds(*skill);
    skill->start();
    // With nothing to play, `start` must still return with the skill running. The stop call comes
    // on the next frame, so the caller is not called back from inside its own `start`.
    EXPECT_TRUE(skill->running());
    EXPECT_TRUE(stopped.empty());
    frames(1);
    EXPECT_EQ(stopped, std::vector<SkillBase*>{skill.get()});
    EXPECT_EQ(tracesWith("no boosted member"), 1);
}

TEST_F(SkillBuffListTest, TheRevivalStandsLeftOfAndAboveItsCell)
{
    const auto skill = made<SkillRelifeBuff>(SkillRelifeBuff::SKILL_ID);
    EXPECT_EQ(skill->skillType(), 7);
    EXPECT_EQ(skill->resNeedVec(),
              (std::vector<BattleResNeed>{BattleResNeed(3, "resources/skills/buffskills/niepan.ctf"),
                                          BattleResNeed(2, "resources/skills/buffskills/niepan-clipData.xml")}));
    const auto cell = member(300, 400);
    cell->setVisible(false); // a defeated member's card: the fight page shows it, not the animation
    skill->setTargetRole(cell);
    loadNeeds(*skill);
    skill->start();
    const auto clip = skill->clip();
    ASSERT_TRUE(clip);
    const double u = qz::common::Constants::uiScale();
    // Here 50 u is subtracted on both axes, where the buff list adds it. The values are in the
    // layer's coordinates, so the layer's own offset does not appear.
    EXPECT_DOUBLE_EQ(clip->x(), 300 - 50 * u);
    EXPECT_DOUBLE_EQ(clip->y(), 400 - 50 * u);
    EXPECT_DOUBLE_EQ(clip->scaleY(), u);
    // The part has to exist and stay empty: this skill is given no face to put in it.
    const auto blank = std::dynamic_pointer_cast<engine::display::Sprite>(clip->getChildByName("rw001"));
    ASSERT_TRUE(blank);
    EXPECT_EQ(blank->numChildren(), 0);
    frames(12);
    EXPECT_EQ(stopped, std::vector<SkillBase*>{skill.get()});
    // Unlike the buff list, which shows its cells at the end, this skill leaves visibility as it
    // found it.
    EXPECT_FALSE(cell->visible());
    EXPECT_EQ(layer->numChildren(), 1);
}

TEST_F(SkillBuffListTest, TheRemovalShowsNothingAndReportsAfter200Ms)
{
    const auto skill = made<SkillRemoveBuff>(SkillRemoveBuff::SKILL_ID);
    EXPECT_EQ(skill->skillType(), 8);
    EXPECT_TRUE(skill->resNeedVec().empty());
    skill->start();
    EXPECT_TRUE(skill->running()) << "it runs while it waits";
    EXPECT_EQ(layer->numChildren(), 0);
    // Thirty animation frames pass while the loop clock stands still. If the wait hung on frames,
    // it would end here.
    frames(30);
    // 190 ms is one slice short of the wait, and the next 10 ms complete the 200.
    run(190);
    EXPECT_TRUE(stopped.empty());
    run(10);
    EXPECT_EQ(stopped, std::vector<SkillBase*>{skill.get()});
    EXPECT_FALSE(skill->running());
    run(500);
    EXPECT_EQ(stopped.size(), 1u);

    // Stopped or disposed while it waits: the wait goes with it.
    for (const bool dispose : {false, true}) {
        const auto again = made<SkillRemoveBuff>(SkillRemoveBuff::SKILL_ID);
        again->start();
        // The stop function is taken away for the stop itself, then put back, so whatever is
        // recorded afterwards could only come from a timer that survived. The count of 1 is left
        // from the first part of the test.
        again->setStopFunc({});
        dispose ? again->dispose() : again->stop();
        EXPECT_FALSE(again->waiting());
        again->setStopFunc(recordStops());
        run(300);
        EXPECT_EQ(stopped.size(), 1u) << dispose;
    }
}

TEST_F(SkillBuffListTest, ARoundStoppedOrGoneWhileTheRemovalWaitsHearsNothingLater)
{
    std::vector<std::string> heard;
    // Builds a round whose queue holds the removal alone and logs both of its callbacks as text in
    // one list, so their order can be checked too. The callbacks capture `heard` by reference,
    // which is why it is declared before any round.
    const auto roundWith = [&](const std::shared_ptr<SkillBase>& removal) {
        auto round = base::make<BattleOneRound>(
            0, base::make<qz::net::data::fight::FightReportRound>(),
            BattleOneRound::OverFunction(layer, [&](std::int32_t) { heard.push_back("over"); }), layer,
            BattleOneRound::Cells{2}, nullptr);
        round->setFuncOneFightOver(BattleOneRound::OneFightOverFunction(
            layer,
            [&](std::int32_t, std::int32_t, std::int32_t kind, std::shared_ptr<qz::net::data::fight::FightReportDamage>,
                const base::Value&, const base::Value&) { heard.push_back("notice " + std::to_string(kind)); }));
        removal->setAttactType(SkillBase::REMOVE);
        round->queue(removal);
        return round;
    };
    {
        const auto removal = made<SkillRemoveBuff>(SkillRemoveBuff::SKILL_ID);
        const auto round = roundWith(removal);
        round->start();
        // Half of the 200 ms wait. The 300 ms run after the stop goes well past the moment the
        // wait would have ended.
        run(100);
        round->stop();
        EXPECT_FALSE(removal->running()) << "the round's stop reaches it";
        run(300);
        EXPECT_TRUE(heard.empty());
    }
    {
        auto removal = made<SkillRemoveBuff>(SkillRemoveBuff::SKILL_ID);
        auto round = roundWith(removal);
        round->start();
        run(100);
        round->dispose();
        // Both of the test's own references are dropped, so it no longer keeps the round or the
        // removal alive while the clock runs on.
        round.reset();
        removal.reset();
        run(300); // under ASan a late call into the round would be a use after free
        EXPECT_TRUE(heard.empty());
    }
    // The same round left undisturbed, as a control: it hears the notice first and the end second.
    // Without this, the two silent cases could pass merely because the callbacks were never wired
    // up.
    const auto removal = made<SkillRemoveBuff>(SkillRemoveBuff::SKILL_ID);
    const auto round = roundWith(removal);
    round->start();
    run(200);
    EXPECT_EQ(heard, (std::vector<std::string>{"notice 5", "over"}));
}

} // namespace
} // namespace ui_test
