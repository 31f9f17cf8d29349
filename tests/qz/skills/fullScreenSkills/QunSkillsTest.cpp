// The full-screen group skills as one table: each class made by the catalogue for its id and
// played on its three clips of the content build, frame by frame: the loop and the hit clips
// starting on the opening clip's frame, the loop's rate and length, where the hit clips stand, and
// the opening clip's scale and layout.
#include "qz/skills/fullScreenSkills/qun/QunSkills.h"
#include "base/Value.h"
#include "engine/animation/Juggler.h"
#include "qz/common/Constants.h"
#include "qz/skills/FullScreenFixture.h"
#include "qz/skills/base/SkillDirection.h"
#include "qz/skills/battle/BattleSkillFactory.h"

#include <gtest/gtest.h>

namespace ui_test {
namespace {

using qz::common::Constants;
using qz::skills::base::SkillBase;
using qz::skills::base::SkillDirection;
using qz::skills::battle::BattleSkillFactory;
using qz::skills::fullScreenSkills::qun::FullScreenQunOfRow;
using qz::skills::fullScreenSkills::qun::FullScreenQunRow;

// Plays each group skill the factory builds for an id and compares it with that skill's own row of
// the table. A skill is made, configured by the fixture and started; from then on the tests move
// time by hand, one clip frame per step. The opening clip runs alone up to the row's start frame,
// then the loop and the hit clips join the stage, and the skill counts loop frames until it stops
// itself. The fixture's layer and its list of stopped skills are shared by all passes of a test,
// so a pass has to clear the list and leave only the two members on the layer.
class QunSkillsTest : public FullScreenFixture {
protected:
    // The cast yields null when the factory's class for the id is not one of the row-driven group
    // skills.
    std::shared_ptr<FullScreenQunOfRow> make(std::int32_t id)
    {
        return std::dynamic_pointer_cast<FullScreenQunOfRow>(BattleSkillFactory::getSkillClass(id).newInstance());
    }
};

TEST_F(QunSkillsTest, TheTenRowsLoopFromTheirFrameForTheirCount)
{
    const auto& rows = qz::skills::fullScreenSkills::qun::fullScreenQunRows();
    ASSERT_EQ(rows.size(), 10u);
    const double W = 640, H = 960, u = Constants::uiScale();
    for (const FullScreenQunRow& row : rows) {
        SCOPED_TRACE(row.className);
        EXPECT_EQ(BattleSkillFactory::getSkillType(row.id), 3);
        EXPECT_EQ(BattleSkillFactory::getSkillClass(row.id).name(), row.className);
        // One target checks a column with no offset, three check the spacing on both sides of the
        // middle.
        for (const std::size_t targets : {1u, 3u}) {
            SCOPED_TRACE(std::to_string(targets) + " targets");
            // The list outlives a pass, and the check after the loop expects exactly one entry.
            stopped.clear();
            std::vector<std::array<std::int32_t, 3>> slots(targets, {kTarget, 90, 0});
            const auto skill = configured(make(row.id), SkillDirection::LEFT, slots);
            ASSERT_TRUE(skill);
            EXPECT_EQ(skill->cycleStartFrame(), row.cycleStartFrame);
            EXPECT_EQ(skill->cycleFrameTotalNum(), row.cycleFrameTotalNum);
            skill->start();
            ASSERT_TRUE(shown(skill->background())) << "the black backdrop";
            const auto opening = skill->mcEffect();
            const auto loop = skill->mcCycle();
            ASSERT_TRUE(opening);
            ASSERT_TRUE(loop);
            // This also guards the stepping below: a clip that ended before the start frame would
            // never bring the loop in, and the while would not finish.
            ASSERT_GT(int(opening->totalFrames()), row.cycleStartFrame) << "the opening clip reaches the frame";
            // The rate is not among the row values compared here, so the two faster classes are
            // named. The steps further down take the rate from the clip itself, which keeps one
            // step equal to one frame at 18 as well as at 12.
            EXPECT_DOUBLE_EQ(loop->frameRate,
                             row.className == "SkillWenLoth" || row.className == "SkillKelVesh" ? 18 : 12);
            ASSERT_EQ(skill->vecMcHit().size(), targets);
            // The opening clip alone until its frame; then the loop and every hit clip.
            while (!loop->parent()) {
                // Fails as soon as the start frame is reached with the loop still off the stage,
                // so a late start ends the test.
                ASSERT_LT(opening->globalFrame(), row.cycleStartFrame);
                for (const auto& hit : skill->vecMcHit()) EXPECT_FALSE(hit->parent());
                frameAt(opening->frameRate);
            }
            EXPECT_EQ(opening->globalFrame(), row.cycleStartFrame);
            for (std::size_t i = 0; i < targets; ++i) {
                const auto& hit = skill->vecMcHit()[i];
                EXPECT_TRUE(shown(hit));
                EXPECT_DOUBLE_EQ(hit->x(), W * 0.5 - u * row.hitFixX + 25 * u);
                // Centred as a column 105 apart, shifted by hitFixY.
                const double centre = H * 0.5 - u * row.hitFixY;
                // With three targets the factor runs -1, 0, 1, giving -105, 0 and 105 units from
                // the centre; with one target it is 0. Adding 50 units turns the clip's y into the
                // middle of its place in the column.
                EXPECT_NEAR(hit->y() + 50 * u, centre + (double(i) - (targets - 1) / 2.0) * 105 * u, 1e-9);
            }
            // The loop's frames: the skill stops on the first past its count.
            int loopFrames = 0;
            // The cap of 400 turns a skill that never stops into a failed count.
            while (skill->running() && loopFrames < 400) {
                frameAt(loop->frameRate);
                ++loopFrames;
            }
            EXPECT_EQ(loopFrames, row.cycleFrameTotalNum + 1);
            EXPECT_EQ(skill->cycleFrameNum(), row.cycleFrameTotalNum + 1);
            // Comparing the whole list also catches a stop that is reported twice.
            EXPECT_EQ(stopped, std::vector<SkillBase*>{skill.get()});
            EXPECT_EQ(layer->numChildren(), 2) << "only the members are left";
        }
    }
}

TEST_F(QunSkillsTest, OpeningScalesAndLayouts)
{
    // Bodies of 200 x 420.
    struct Case {
        std::int32_t id;
        std::vector<std::tuple<std::string, double, double>> entries; // name, x, y
    };
    // Half the body size is 100 x 210, so the last entry centres the body on the origin. Measured
    // from that centred place, the first is moved by 175.5 and 217.5, the second by 75.5 and 7.5.
    const std::vector<Case> cases{
        {21020001, {{"sher01", 75.5, 7.5}}},
        {21020008, {{"sher01", -24.5, -202.5}}},
        {21020010, {{"sher01", -100, -210}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const auto skill = configured(make(c.id), SkillDirection::LEFT, {{kTarget, 5, 0}});
        // The layout is asked for before the start, so it must not depend on the opening clip
        // existing.
        const base::Value layout = skill->effectScaleObjAry();
        ASSERT_EQ(layout.length(), c.entries.size());
        for (std::size_t i = 0; i < c.entries.size(); ++i) {
            const auto& [name, x, y] = c.entries[i];
            EXPECT_EQ(layout.at(i).get("name").toString(), name);
            EXPECT_DOUBLE_EQ(layout.at(i).get("value").get("x").toNumber(), x);
            EXPECT_DOUBLE_EQ(layout.at(i).get("value").get("y").toNumber(), y);
        }
    }
    // On the design ratio the ground of SkillZhongJiYiShu is left as it is, and SkillKalTrix's
    // scale is the default one.
    for (const auto& [w, h] : {std::pair{640, 960}, std::pair{750, 1334}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        // Measuring comes first because the ratios read next, and the skills configured after
        // them, depend on the screen size.
        measure(w, h);
        const double rmax = Constants::RationScreenMax, u = Constants::uiScale();
        const auto zhongJi = configured(make(21020007), SkillDirection::LEFT, {{kTarget, 5, 0}});
        const base::Value layout = zhongJi->effectScaleObjAry();
        ASSERT_EQ(layout.length(), 2u);
        EXPECT_EQ(layout.at(0).get("name").toString(), "sher01");
        const base::Value di = layout.at(1);
        EXPECT_EQ(di.get("name").toString(), "di");
        // The clip as a whole is scaled by u, so a factor of rmax / u inside it brings the ground
        // to rmax on the screen.
        EXPECT_DOUBLE_EQ(di.get("value").get("scaleX").toNumber(), rmax / u);
        EXPECT_DOUBLE_EQ(di.get("value").get("scaleY").toNumber(), rmax / u);
        // Half of 640 x 960, times the difference of the ratios, keeps the enlarged ground
        // centred. With a difference of 0.2 the shift would be -64 and -96; with equal ratios it
        // is 0.
        EXPECT_DOUBLE_EQ(di.get("value").get("x").toNumber(), (rmax - u) * -320);
        EXPECT_DOUBLE_EQ(di.get("value").get("y").toNumber(), (rmax - u) * -480);
        if (w == 640) {
            EXPECT_DOUBLE_EQ(di.get("value").get("scaleX").toNumber(), 1);
            EXPECT_DOUBLE_EQ(di.get("value").get("x").toNumber(), 0);
        }
        EXPECT_DOUBLE_EQ(zhongJi->scaleMCEffect(), u);
        for (const std::int32_t id : {21020002, 21020001}) {
            const auto skill = configured(make(id), SkillDirection::LEFT, {{kTarget, 5, 0}});
            skill->start();
            ASSERT_TRUE(skill->mcEffect());
            // The two ids differ only where u and rmax do, so a 640 x 960 screen alone could not
            // tell their scales apart.
            const double scale = id == 21020002 ? u : rmax;
            EXPECT_DOUBLE_EQ(skill->mcEffect()->scaleX(), scale) << id;
            EXPECT_DOUBLE_EQ(skill->mcEffect()->scaleY(), scale) << id;
            if (w == 640) {
                EXPECT_DOUBLE_EQ(skill->mcEffect()->scaleX(), rmax) << "as with the default scale";
            }
            skill->dispose();
        }
    }
}

} // namespace
} // namespace ui_test
