// Pictures of the full-screen skills on their clips of the content build: the introduction for the
// left side mid-clip, a single-target skill (SkillZelMoth) on a frame of its count both ways, a
// group skill (SkillVelTorin) over three targets, and over four with a critical hit, a dodge, a
// block and a long number both ways: each number whole on the screen, the dodge's caption on its
// own target's row.
#include "base/Matrix.h"
#include "base/Rectangle.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"
#include "qz/skills/SkillFixture.h"
#include "qz/skills/base/SkillBase.h"
#include "qz/skills/base/SkillDirection.h"
#include "qz/skills/battle/BattleRes.h"
#include "qz/skills/battle/BattleResNeed.h"
#include "qz/skills/battle/BattleSkillFactory.h"
#include "qz/skills/fullScreenSkills/SkillFullScreenFront.h"
#include "qz/ui/PictureFixture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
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

    // Every damage number whole on the stage, and the dodge's caption on its own target's row: beside
    // the dodging portrait, clear of the other targets' numbers and captions.
    void expectReadableColumn()
    {
        std::vector<const engine::text::TextField*> numbers;
        std::map<std::string, std::vector<base::Rectangle>> parts;
        const std::function<void(const engine::display::DisplayObject&)> walk = [&](const auto& object) {
            if (const auto* field = dynamic_cast<const engine::text::TextField*>(&object)) {
                if (field->text().starts_with("-")) numbers.push_back(field);
                return;
            }
            if (object.name()) parts[*object.name()].push_back(object.getBounds(stage.get()));
            if (const auto* container = dynamic_cast<const engine::display::DisplayObjectContainer*>(&object)) {
                for (std::int32_t i = 0; i < container->numChildren(); ++i) walk(*container->getChildAt(i));
            }
        };
        walk(*layer);
        ASSERT_EQ(numbers.size(), 3u) << "the dodging target shows no number";
        std::vector<base::Rectangle> drawn;
        for (const auto* number : numbers) {
            const base::Matrix m = number->getTransformationMatrix(stage.get());
            for (const auto& glyph : number->glyphs()) {
                const base::Point a = m.transformPoint({glyph.box.x, glyph.box.y});
                const base::Point b = m.transformPoint({glyph.box.right(), glyph.box.bottom()});
                EXPECT_GE(std::min(a.x, b.x), 0) << number->text() << " runs off the stage's left edge";
                EXPECT_LE(std::max(a.x, b.x), stage->stageWidth()) << number->text() << " runs off its right edge";
                drawn.push_back(
                    base::Rectangle(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)));
            }
        }
        // A part's first box is the outermost: the part itself, holding its picture.
        ASSERT_FALSE(parts["shanbi"].empty());
        ASSERT_FALSE(parts["rw002"].empty());
        const base::Rectangle caption = parts["shanbi"][0], dodger = parts["rw002"][0];
        const double middle = caption.y + caption.height / 2;
        EXPECT_TRUE(middle > dodger.y && middle < dodger.bottom())
            << "the dodge caption at y " << caption.y << " beside its portrait at y " << dodger.y;
        for (const auto& box : drawn) EXPECT_FALSE(caption.intersects(box)) << "the dodge caption over a number";
        for (const char* other : {"flash", "gedang"}) {
            ASSERT_FALSE(parts[other].empty()) << other;
            EXPECT_FALSE(caption.intersects(parts[other][0])) << "the dodge caption over the caption " << other;
        }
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

TEST_F(FullScreenPicturesTest, AGroupSkillsOutcomesOnTheirOwnTargetsBothWays)
{
    for (const std::int32_t direction : {SkillDirection::LEFT, SkillDirection::RIGHT}) {
        SCOPED_TRACE("direction " + std::to_string(direction));
        onEachScreenAt(kGolden, direction == SkillDirection::LEFT ? "group_outcomes_left" : "group_outcomes_right",
                       [&](const Screen&) {
                           // A dodge between a critical hit and a block, a long number last, counted to their end.
                           play(BattleSkillFactory::getSkillClass(21020004).newInstance(), direction,
                                {{52000011, 900, 1}, {52000012, 1500, 3}, {52000012, 300, 2}, {52000011, 15000, 0}},
                                32);
                           expectReadableColumn();
                       });
    }
}

} // namespace
} // namespace ui_test
