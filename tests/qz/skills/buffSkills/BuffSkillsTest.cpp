// The buff skills as the round player drives them, on the content build's clips and the manual
// clock: each row of the catalogue loads its own key, in its own case, and plays its clip once
// beside its member's cell, the same in both directions.
#include "qz/common/Constants.h"
#include "qz/skills/SkillFixture.h"
#include "qz/skills/base/SkillDirection.h"
#include "qz/skills/battle/BattleRes.h"
#include "qz/skills/battle/BattleSkillFactory.h"
#include "qz/skills/buffSkills/BuffSkillTable.h"
#include "tarvix/ConvertedMovieClip.h"
#include "tools/uiatlas/AtlasBuilder.h" // the fixture's atlases, linked with the program

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ui_test {
namespace {

using qz::common::Constants;
using qz::skills::base::SkillDirection;
using qz::skills::battle::BattleResNeed;
using qz::skills::battle::BattleSkillFactory;
using qz::skills::buffSkills::BuffSkillOfRow;
using qz::skills::buffSkills::buffSkillRows;

// Adds nothing to SkillFixture; it gives these tests a suite name of their own.
class BuffSkillsTest : public SkillFixture {};

TEST_F(BuffSkillsTest, EachRowPlaysItsOwnKeyOnceBesideItsCellBothWays)
{
    onBattleLayer();
    // The layer is moved off the origin, yet 12 and -8 appear in none of the positions expected
    // below. A clip placed in stage coordinates instead of the layer's would fail.
    layer->setX(12);
    layer->setY(-8);
    const auto cell = memberCell(60, 300);
    const double u = Constants::uiScale();
    const std::string ext = "." + Constants::imageExtension();

    // Fatal, because the lookups of rows 18 and 21 at the end would otherwise read past a shorter
    // table.
    ASSERT_EQ(buffSkillRows().size(), 22u);
    std::int32_t previous = 0;
    for (const auto& row : buffSkillRows()) {
        SCOPED_TRACE(std::string(row.className));
        // Each id must be greater than the one before, which also rules out duplicates; starting
        // from 0 makes the first id positive.
        EXPECT_GT(row.id, previous) << "in the catalogue's order";
        previous = row.id;
        EXPECT_EQ(BattleSkillFactory::getSkillType(row.id), 4);
        const auto cls = BattleSkillFactory::getSkillClass(row.id);
        EXPECT_EQ(cls.name(), row.className);
        for (const std::int32_t direction : {SkillDirection::LEFT, SkillDirection::RIGHT}) {
            const auto skill = std::dynamic_pointer_cast<BuffSkillOfRow>(BattleSkillFactory::createSkill(row.id));
            ASSERT_TRUE(skill) << "the built class, bare";
            // typeid on a reference to a polymorphic base gives the class of the object itself, so
            // this checks the class that was built and not the pointer's type.
            const qz::skills::base::SkillBase& made = *skill;
            EXPECT_EQ(base::classNameOf(typeid(made)), row.className);
            EXPECT_EQ(skill->skillType(), 4);
            const std::string key(row.buffResKey);
            // Vector equality compares order as well as content: the picture need comes first,
            // then the clip data. The key goes into both paths with its case unchanged.
            EXPECT_EQ(
                skill->resNeedVec(),
                (std::vector<BattleResNeed>{BattleResNeed(3, "resources/skills/buffskills/" + key + ext),
                                            BattleResNeed(2, "resources/skills/buffskills/" + key + "-clipData.xml")}));
            skill->setContainer(layer);
            skill->setDirection(direction);
            skill->setTargetRole(cell);
            // The needs are loaded before start(), so the clip can be checked straight after it,
            // with no frame in between.
            loadNeeds(*skill);
            skill->setStopFunc(recordStops());
            skill->start();
            const auto clip = skill->clip();
            ASSERT_TRUE(clip) << "its clip was loaded and built";
            EXPECT_EQ(clip->parent(), layer.get());
            // The clip sits 50 scaled units in from the cell's corner at (60, 300). With u at 2
            // that would be (160, 400), and it is the same for both directions.
            EXPECT_DOUBLE_EQ(clip->x(), 60 + 50 * u);
            EXPECT_DOUBLE_EQ(clip->y(), 300 + 50 * u);
            EXPECT_DOUBLE_EQ(clip->scaleX(), u) << "never mirrored";
            EXPECT_DOUBLE_EQ(clip->scaleY(), u);
            EXPECT_TRUE(cell->visible());
            // Eleven frames pass without an end and the twelfth reports it. The 24 frames that
            // follow are enough for two more plays, so a clip that looped or reported twice would
            // show up.
            frames(11);
            EXPECT_TRUE(stopped.empty());
            frames(1);
            EXPECT_EQ(stopped, std::vector<qz::skills::base::SkillBase*>{skill.get()}) << "once";
            frames(24);
            EXPECT_EQ(stopped.size(), 1u);
            EXPECT_FALSE(clip->parent());
            // The record is shared by every pass of both loops, so it is emptied before the next
            // skill plays.
            stopped.clear();
            skill->dispose();
        }
    }
    // Spot checks on two upper-case keys, counted from 0, so that a change of case in the table is
    // noticed here as well as in loading.
    EXPECT_EQ(buffSkillRows()[18].buffResKey, "DDYZ");
    EXPECT_EQ(buffSkillRows()[21].buffResKey, "JDPZ");
    EXPECT_EQ(tracesWith("no clip"), 0);
}

} // namespace
} // namespace ui_test
