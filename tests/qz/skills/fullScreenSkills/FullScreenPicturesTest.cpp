// Pictures of the full-screen skills on their clips of the content build: the introduction for the
// left side mid-clip, a single-target skill (SkillZelMoth) on a frame of its count both ways, and a
// group skill (SkillVelTorin) over three targets.
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "qz/skills/SkillFixture.h"
#include "qz/skills/base/SkillBase.h"
#include "qz/skills/base/SkillDirection.h"
#include "qz/skills/battle/BattleRes.h"
#include "qz/skills/battle/BattleResNeed.h"
#include "qz/skills/battle/BattleSkillFactory.h"
#include "qz/skills/fullScreenSkills/SkillFullScreenFront.h"
#include "qz/ui/PictureFixture.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace ui_test {
namespace {

using qz::skills::base::SkillBase;
using qz::skills::base::SkillDirection;
using qz::skills::battle::BattleRes;
using qz::skills::battle::BattleResNeed;
using qz::skills::battle::BattleSkillFactory;

const std::string kGolden = "tests/qz/skills/fullScreenSkills/golden";

class FullScreenPicturesTest : public UiPictureTest {
protected:
    static double u() { return qz::common::Constants::uiScale(); }

    // `skill` over two members' tiles with its targets {face, damage, outcome}, its needs (and
    // `extra`) loaded, started and stepped `frames` frames of 12 a second.
    void play(const std::shared_ptr<SkillBase>& skill, std::int32_t direction,
              const std::vector<std::array<std::int32_t, 3>>& targets, int frames,
              const std::vector<std::string>& extraAtlases = {})
    {
        qz::common::Constants::RatioDPI = 1;
        putBattleContent(tmp / "storage");
        layer = base::make<engine::display::Sprite>();
        stage->addChild(layer);
        for (const double x : {60.0, 480.0}) {
            auto cell = base::make<engine::display::Quad>(100 * u(), 100 * u(), 0x9AA3B0);
            cell->setX(x * u());
            cell->setY(420 * u());
            layer->addChild(cell);
        }
        skill->setContainer(layer);
        skill->setDirection(direction);
        skill->setFaceRole(52000011);
        skill->initVecEnemy(std::int32_t(targets.size()));
        for (std::size_t i = 0; i < targets.size(); ++i) {
            skill->addEnemyFaceDamageAt(targets[i][0], targets[i][1], std::int32_t(i), targets[i][2]);
        }
        res = base::make<BattleRes>();
        for (const auto& need : skill->resNeedVec()) res->addRes(need.type, need.resUrl);
        for (const auto& atlas : extraAtlases) res->addRes(BattleResNeed::TYPE_ATLAS, atlas);
        res->addTotalDamageTextResNeed();
        res->startLoad();
        for (int i = 0; i < 200; ++i) loop->runOnce(0);
        skill->setBattleRes(res);
        skill->start();
        for (int i = 0; i < frames; ++i) juggler->advanceTime(1.0 / 12);
        kept = skill;
    }

    std::shared_ptr<engine::display::Sprite> layer;
    std::shared_ptr<BattleRes> res;
    std::shared_ptr<SkillBase> kept;

    void end() override
    {
        if (kept) kept->dispose();
        kept.reset();
        if (res) res->clear();
        res.reset();
        layer.reset();
        UiPictureTest::end();
    }
};

TEST_F(FullScreenPicturesTest, TheIntroductionForTheLeftSide)
{
    onEachScreenAt(kGolden, "introduction", [&](const Screen&) {
        putBattleContent(tmp / "storage"); // the table Face, which names the body's atlas
        const auto intro = base::make<qz::skills::fullScreenSkills::SkillFullScreenFront>();
        play(intro, SkillDirection::LEFT, {{52000012, 1, 0}}, 5, {intro->getFaceBodyResUrl(52000011)});
    });
}

TEST_F(FullScreenPicturesTest, ASingleTargetSkillOnItsCountBothWays)
{
    for (const std::int32_t direction : {SkillDirection::LEFT, SkillDirection::RIGHT}) {
        SCOPED_TRACE("direction " + std::to_string(direction));
        onEachScreenAt(kGolden, direction == SkillDirection::LEFT ? "single_left" : "single_right", [&](const Screen&) {
            // SkillZelMoth counts over frames 21 to 23: frame 22 reads two thirds.
            play(BattleSkillFactory::getSkillClass(21010004).newInstance(), direction, {{52000012, 9000, 1}}, 21);
        });
    }
}

TEST_F(FullScreenPicturesTest, AGroupSkillOverThreeTargets)
{
    onEachScreenAt(kGolden, "group_three", [&](const Screen&) {
        // SkillVelTorin loops from frame 25 of its opening: four loop frames in, the numbers counting.
        play(BattleSkillFactory::getSkillClass(21020004).newInstance(), SkillDirection::LEFT,
             {{52000012, 1500, 0}, {52000011, 900, 1}, {52000012, 300, 2}}, 28);
    });
}

} // namespace
} // namespace ui_test
