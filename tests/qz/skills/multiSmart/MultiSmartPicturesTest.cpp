// Pictures of the round player's own animations: the multi-target attack on three targets (a
// critical hit, a block and a dodge) at frame 12 of its hit clips, both ways; a counter-attack with
// its word clip at frame 12 of its attack clip; the buff list over two members mid-clip.
#include "engine/display/Sprite.h"
#include "qz/skills/SkillFixture.h"
#include "qz/skills/base/SkillDirection.h"
#include "qz/skills/battle/BattleRes.h"
#include "qz/skills/multiSmart/SkillMultiBuff.h"
#include "qz/skills/multiSmart/SkillMultiSmart.h"
#include "qz/skills/smartSkills/SkillFollowUp.h"
#include "qz/ui/PictureFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace ui_test {
namespace {

using qz::skills::base::SkillBase;
using qz::skills::base::SkillDirection;
using qz::skills::battle::BattleRes;
using qz::skills::multiSmart::SkillMultiBuff;
using qz::skills::multiSmart::SkillMultiSmart;
using qz::skills::smartSkills::SkillCounter;

const std::string kGolden = "tests/qz/skills/multiSmart/golden";

class MultiSmartPicturesTest : public UiPictureTest {
protected:
    std::shared_ptr<engine::display::Sprite> member(double x, double y) const
    {
        return memberTile(*layer, x, y, 100 * u(), 0x9AA3B0);
    }
    static double u() { return qz::common::Constants::uiScale(); }

    void onLayer()
    {
        qz::common::Constants::RatioDPI = 1;
        putBattleContent(tmp / "storage");
        layer = base::make<engine::display::Sprite>();
        stage->addChild(layer);
    }
    // Loads the skill's needs, starts it and steps `frames` frames of `rate`.
    void play(const std::shared_ptr<SkillBase>& skill, int frames, double rate)
    {
        res = base::make<BattleRes>();
        for (const auto& need : skill->resNeedVec()) res->addRes(need.type, need.resUrl);
        res->startLoad();
        for (int i = 0; i < 200; ++i) loop->runOnce(0);
        skill->setBattleRes(res);
        skill->start();
        for (int i = 0; i < frames; ++i) juggler->advanceTime(1.0 / rate);
        kept = skill;
    }

    void threeTargets(std::int32_t direction)
    {
        onLayer();
        const bool left = direction == SkillDirection::LEFT;
        // The target column where the clips' "rw002" stands: 140 + 233 u from the acting cell, or
        // mirrored from the cell the clips start at.
        const auto acting = member((left ? 0 : 530) * u(), 380 * u());
        std::vector<std::shared_ptr<engine::display::Sprite>> cells;
        for (int i = 0; i < 3; ++i) cells.push_back(member((left ? 373 : 250) * u(), (60 + 260 * i) * u()));
        auto skill = base::make<SkillMultiSmart>();
        skill->setContainer(layer);
        skill->setDirection(direction);
        skill->setTargetRole(acting);
        if (!left) skill->setTargetEnemy(member(343 * u(), 380 * u())); // where the mirrored clips start
        skill->setFaceRole(52000011);
        skill->initVecEnemy(3);
        const std::int32_t faces[] = {52000012, 42000014, 52000012};
        for (std::int32_t i = 0; i < 3; ++i) {
            skill->addEnemyFaceDamageAt(faces[i], 1500 * (i + 1), i * 2, i + 1);
            skill->addCell(cells[std::size_t(i)]);
        }
        skill->setTargetPos(2);
        play(skill, 11, 18); // frame 12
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

TEST_F(MultiSmartPicturesTest, ThreeTargetsLeftAtFrameTwelve)
{
    onEachScreenAt(kGolden, "multi_left", [&](const Screen&) { threeTargets(SkillDirection::LEFT); });
}

TEST_F(MultiSmartPicturesTest, ThreeTargetsRightAtFrameTwelve)
{
    onEachScreenAt(kGolden, "multi_right", [&](const Screen&) { threeTargets(SkillDirection::RIGHT); });
}

TEST_F(MultiSmartPicturesTest, TheBuffListOverTwoMembers)
{
    onEachScreenAt(kGolden, "buff_list", [&](const Screen&) {
        onLayer();
        auto skill = base::make<SkillMultiBuff>();
        skill->setContainer(layer);
        skill->setTargetRole(member(60 * u(), 200 * u()));
        for (const std::int32_t pos : {0, 2}) {
            skill->addBuff(pos);
            skill->addCell(member(60 * u(), (200 + pos * 220) * u()));
        }
        play(skill, 5, 12); // frame 6 of 12
    });
}

TEST_F(MultiSmartPicturesTest, ACounterAttackWithItsWordClip)
{
    onEachScreenAt(kGolden, "counter", [&](const Screen&) {
        onLayer();
        auto skill = base::make<SkillCounter>();
        skill->setContainer(layer);
        skill->setDirection(SkillDirection::LEFT);
        skill->setTargetRole(member(80 * u(), 420 * u()));
        skill->setTargetEnemy(member(420 * u(), 420 * u()));
        skill->setFaceRole(52000011);
        skill->initVecEnemy(1);
        skill->addEnemyFaceDamageAt(52000012, 2468, 0, 2);
        play(skill, 11, 18); // frame 12
    });
}

} // namespace
} // namespace ui_test
