// Pictures of the catalogue's skills on a small board of four cells: a wrapped skill's name plate
// and then its clip, both ways; the common attack with a critical hit.
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "qz/skills/SkillFixture.h"
#include "qz/skills/base/SkillDirection.h"
#include "qz/skills/battle/BattleRes.h"
#include "qz/skills/battle/BattleSkillFactory.h"
#include "qz/ui/PictureFixture.h"
#include "tools/uiatlas/AtlasBuilder.h" // the fixture's atlases, linked with the program

#include <array>
#include <memory>
#include <string>

namespace ui_test {
namespace {

using qz::skills::base::SkillBase;
using qz::skills::base::SkillDirection;
using qz::skills::battle::BattleRes;
using qz::skills::battle::BattleSkillFactory;

const std::string kGolden = "tests/qz/skills/smartSkills/golden";

class SmartSkillPicturesTest : public UiPictureTest {
protected:
    static double u() { return qz::common::Constants::uiScale(); }

    // Two cells a side, team 1 on the left; the skill of `id` from the lower left cell to the lower
    // right one (direction 1) or back (direction 2), played `frames` frames.
    void board(std::int32_t id, std::int32_t direction, std::int32_t outcome, int frames)
    {
        qz::common::Constants::RatioDPI = 1;
        putBattleContent(tmp / "storage");
        layer = base::make<engine::display::Sprite>();
        stage->addChild(layer);
        std::array<std::shared_ptr<engine::display::Sprite>, 4> cells;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            cells[i] = base::make<engine::display::Sprite>();
            cells[i]->addChild(base::make<engine::display::Quad>(100 * u(), 100 * u(), i < 2 ? 0x6A8FB0 : 0x8F7A66));
            cells[i]->setX((i < 2 ? 40 : 400) * u());
            cells[i]->setY((i % 2 ? 600 : 240) * u());
            layer->addChild(cells[i]);
        }
        const auto& left = cells[1];
        const auto& right = cells[3];
        skill = BattleSkillFactory::createSkill(id);
        skill->setContainer(layer);
        skill->setDirection(direction);
        skill->setTargetRole(direction == SkillDirection::LEFT ? left : right);
        skill->setTargetEnemy(direction == SkillDirection::LEFT ? right : left);
        skill->setFaceRole(52000011);
        skill->initVecEnemy(1);
        skill->addEnemyFaceDamageAt(52000012, 4321, 0, outcome);
        res = base::make<BattleRes>();
        for (const auto& need : skill->resNeedVec()) res->addRes(need.type, need.resUrl);
        res->startLoad();
        for (int i = 0; i < 200; ++i) loop->runOnce(0);
        skill->setBattleRes(res);
        skill->start();
        for (int i = 0; i < frames; ++i) juggler->advanceTime(1.0 / 12);
    }

    void end() override
    {
        if (skill) skill->dispose();
        skill.reset();
        if (res) res->clear();
        res.reset();
        layer.reset();
        UiPictureTest::end();
    }

    std::shared_ptr<engine::display::Sprite> layer;
    std::shared_ptr<SkillBase> skill;
    std::shared_ptr<BattleRes> res;
};

TEST_F(SmartSkillPicturesTest, TheNamePlateBothWays)
{
    onEachScreenAt(kGolden, "plate_left", [&](const Screen&) { board(21010034, SkillDirection::LEFT, 0, 5); });
    onEachScreenAt(kGolden, "plate_right", [&](const Screen&) { board(21010034, SkillDirection::RIGHT, 0, 5); });
}

TEST_F(SmartSkillPicturesTest, TheWrappedSkillsClipBothWays)
{
    // 12 plate frames, then frame 12 of the shadow clone's clip: its number just up.
    onEachScreenAt(kGolden, "wrapped_left", [&](const Screen&) { board(21010031, SkillDirection::LEFT, 0, 23); });
    onEachScreenAt(kGolden, "wrapped_right", [&](const Screen&) { board(21010031, SkillDirection::RIGHT, 0, 23); });
}

TEST_F(SmartSkillPicturesTest, TheCommonAttackWithACriticalHit)
{
    onEachScreenAt(kGolden, "common_attack_critical", [&](const Screen&) {
        board(0, SkillDirection::LEFT, 1, 5); // frame 6: the red number up, the critical clip playing
    });
}

} // namespace
} // namespace ui_test
