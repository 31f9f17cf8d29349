// Pictures of the smart skill on the placeholder clips, every outcome both ways at frame 12 (the
// damage number and the outcome clip up, the number rising), of two buffs mid-clip, of the
// full-screen single-target skill mid count-up both ways, and of a group skill with a gap, a dodge
// and a block.
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "qz/skills/SkillFixture.h"
#include "qz/skills/base/SkillBaseBuff.h"
#include "qz/skills/base/SkillBaseFullScreenDan.h"
#include "qz/skills/base/SkillBaseFullScreenQun.h"
#include "qz/skills/base/SkillBaseSmart.h"
#include "qz/skills/base/SkillDirection.h"
#include "qz/skills/battle/BattleRes.h"
#include "qz/ui/PictureFixture.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace ui_test {
namespace {

using qz::skills::base::SkillBase;
using qz::skills::base::SkillBaseBuff;
using qz::skills::base::SkillBaseFullScreenDan;
using qz::skills::base::SkillBaseFullScreenQun;
using qz::skills::base::SkillBaseSmart;
using qz::skills::base::SkillDirection;
using qz::skills::battle::BattleRes;

const std::string kGolden = "tests/qz/skills/base/golden";

// The key method is spelled reskey() in this base and resKey() in the full-screen ones; override
// makes the compiler reject a mix-up.
class Smart : public SkillBaseSmart {
public:
    std::string reskey() const override { return "placeholder"; }
};

class Buff : public SkillBaseBuff {
public:
    // The key comes through the constructor so that one class can play different buffs. It has to
    // be known before play() collects the skill's resource needs.
    explicit Buff(std::string key) : key_(std::move(key)) {}

protected:
    std::string buffResKey() const override { return key_; }

private:
    std::string key_;
};

class Dan : public SkillBaseFullScreenDan {
public:
    Dan() { useBackgroundWidthColor(); }

protected:
    std::string resKey() const override { return "placeholder"; }
};

class Qun : public SkillBaseFullScreenQun {
public:
    // The cycle starts at frame 6 and counts 14 frames. The group test picks its number of steps
    // from this start, so changing it changes what the golden pictures show.
    Qun()
    {
        useBackgroundWidthColor();
        _cycleStartFrame = 6;
        _cycleFrameTotalNum = 14;
    }

protected:
    std::string resKey() const override { return "placeholder"; }
};

class SkillPicturesTest : public UiPictureTest {
protected:
    // A member's picture on the layer: a grey tile.
    std::shared_ptr<engine::display::Sprite> member(double x, double y) const
    {
        auto cell = base::make<engine::display::Sprite>();
        // The tile reaches from the given position 100 units right and down, scaled like the
        // position itself.
        cell->addChild(base::make<engine::display::Quad>(100 * u(), 100 * u(), 0x9AA3B0));
        cell->setX(x);
        cell->setY(y);
        // The layer must already exist, so each caller creates it before placing members.
        layer->addChild(cell);
        return cell;
    }
    // Layout numbers are multiplied by this factor, which keeps tiles and the gaps between them in
    // proportion on every screen.
    static double u() { return qz::common::Constants::uiScale(); }

    // Loads what every skill needs into one set, then starts them all.
    void play(const std::vector<std::shared_ptr<SkillBase>>& skills, int frames)
    {
        // Each call builds a new set, so nothing loaded for an earlier screen is reused.
        res = base::make<BattleRes>();
        for (const auto& skill : skills) {
            // Needs are gathered from all skills before the single startLoad(). Skills with the
            // same key, such as the four smart ones, can name the same resource more than once.
            for (const auto& need : skill->resNeedVec()) res->addRes(need.type, need.resUrl);
        }
        res->addTotalDamageTextResNeed();
        res->startLoad();
        // Turns the loop without moving the juggler, so loading uses up no animation time and
        // every skill starts at its first frame.
        for (int i = 0; i < 200; ++i) loop->runOnce(0);
        for (const auto& skill : skills) {
            // The set is handed over before start(), and only after the loop turns meant for
            // loading.
            skill->setBattleRes(res);
            skill->start();
        }
        // Each step is one frame at 12 frames a second. The start itself shows frame 1, so 11
        // steps lead to frame 12 and 3 steps to frame 4.
        for (int i = 0; i < frames; ++i) juggler->advanceTime(1.0 / 12);
    }

    void smartRows(std::int32_t direction)
    {
        qz::common::Constants::RatioDPI = 1; // a 326-dpi device, as the game sets it
        putBattleContent(tmp / "storage");
        layer = base::make<engine::display::Sprite>();
        stage->addChild(layer);
        std::vector<std::shared_ptr<SkillBase>> skills;
        // The counter is both the row and the outcome code passed to the skill, so the rows show
        // outcomes 0 to 3 from top to bottom.
        for (std::int32_t outcome = 0; outcome < 4; ++outcome) {
            // Rows begin at 40, 265, 490 and 715 units.
            const double y = (40 + outcome * 225) * u();
            const bool leftSide = direction == SkillDirection::LEFT;
            const auto left = member((leftSide ? 30 : 150) * u(), y), right = member((leftSide ? 400 : 470) * u(), y);
            auto skill = base::make<Smart>();
            skill->setContainer(layer);
            skill->setDirection(direction);
            // The acting member is the left tile for LEFT and the right one otherwise; the enemy
            // is the other tile.
            skill->setTargetRole(direction == SkillDirection::LEFT ? left : right);
            skill->setTargetEnemy(direction == SkillDirection::LEFT ? right : left);
            skill->setFaceRole(52000011);
            // The slot has to be made before it is filled, because a target written past the made
            // slots is dropped.
            skill->initVecEnemy(1);
            // The damage differs by row, 1234, 2468, 3702 and 4936, so a number drawn in the wrong
            // row can be seen.
            skill->addEnemyFaceDamageAt(52000012, 1234 * (outcome + 1), 0, outcome);
            skills.push_back(skill);
        }
        play(skills, 11); // frame 12
        // Holds the skills past the end of this function, until end() disposes them.
        kept = skills;
    }

    // A full-screen skill over two members' tiles, configured with its targets {face, damage,
    // outcome} (face 0 an empty slot).
    void fullScreen(const std::shared_ptr<SkillBase>& skill, std::int32_t direction,
                    const std::vector<std::array<std::int32_t, 3>>& targets, int frames)
    {
        qz::common::Constants::RatioDPI = 1;
        putBattleContent(tmp / "storage");
        layer = base::make<engine::display::Sprite>();
        stage->addChild(layer);
        // These tiles are scenery only: unlike in smartRows(), they are not handed to the skill as
        // role or enemy.
        member(60 * u(), 420 * u());
        member(480 * u(), 420 * u());
        skill->setContainer(layer);
        skill->setDirection(direction);
        skill->setFaceRole(52000011);
        // Empty entries count too, so five targets with one gap make five slots.
        skill->initVecEnemy(std::int32_t(targets.size()));
        for (std::size_t i = 0; i < targets.size(); ++i) {
            // The gap is written as zeros in its own slot, so the targets after it keep their
            // positions.
            skill->addEnemyFaceDamageAt(targets[i][0], targets[i][1], std::int32_t(i), targets[i][2]);
        }
        play({skill}, frames);
        kept = {skill};
    }

    std::shared_ptr<engine::display::Sprite> layer;
    std::shared_ptr<BattleRes> res;
    std::vector<std::shared_ptr<SkillBase>> kept;

    // The skills and the resources go before the screen's context.
    void end() override
    {
        for (const auto& skill : kept) skill->dispose();
        kept.clear();
        // The set is still null if play() was never reached, for example when a test ended early.
        if (res) res->clear();
        res.reset();
        layer.reset();
        UiPictureTest::end();
    }
};

TEST_F(SkillPicturesTest, SmartOutcomesLeftAtFrameTwelve)
{
    // Everything is built inside the callback, so each screen gets its own layer, skills and
    // resources.
    onEachScreenAt(kGolden, "smart_left", [&](const Screen&) { smartRows(SkillDirection::LEFT); });
}

TEST_F(SkillPicturesTest, SmartOutcomesRightAtFrameTwelve)
{
    onEachScreenAt(kGolden, "smart_right", [&](const Screen&) { smartRows(SkillDirection::RIGHT); });
}

TEST_F(SkillPicturesTest, BuffsMidClip)
{
    onEachScreenAt(kGolden, "buffs", [&](const Screen&) {
        putBattleContent(tmp / "storage");
        layer = base::make<engine::display::Sprite>();
        stage->addChild(layer);
        std::vector<std::shared_ptr<SkillBase>> skills;
        const char* keys[] = {"placeholder", "xuanyun"};
        for (int i = 0; i < 2; ++i) {
            auto buff = base::make<Buff>(keys[i]);
            buff->setContainer(layer);
            // The first buff faces left at 120 units and the second right at 380, so one picture
            // covers both directions and both keys.
            buff->setDirection(i ? SkillDirection::RIGHT : SkillDirection::LEFT);
            buff->setTargetRole(member((120 + i * 260) * u(), 380 * u()));
            skills.push_back(buff);
        }
        play(skills, 5); // frame 6 of 12
        kept = skills;
    });
}

TEST_F(SkillPicturesTest, FullScreenSingleMidCountUp)
{
    for (const std::int32_t direction : {SkillDirection::LEFT, SkillDirection::RIGHT}) {
        // Names the direction in a failure message, since both directions run inside one test.
        SCOPED_TRACE("direction " + std::to_string(direction));
        onEachScreenAt(kGolden,
                       direction == SkillDirection::LEFT ? "fullscreen_single_left" : "fullscreen_single_right",
                       [&](const Screen&) {
                           // Three steps stop the picture while the number is still rising towards
                           // 98765.
                           fullScreen(base::make<Dan>(), direction, {{52000012, 98765, 1}}, 3); // frame 4
                       });
    }
}

TEST_F(SkillPicturesTest, FullScreenGroupWithAGapADodgeAndABlock)
{
    for (const std::int32_t direction : {SkillDirection::LEFT, SkillDirection::RIGHT}) {
        SCOPED_TRACE("direction " + std::to_string(direction));
        onEachScreenAt(
            kGolden, direction == SkillDirection::LEFT ? "fullscreen_group_left" : "fullscreen_group_right",
            [&](const Screen&) {
                // Slot 1 is the gap, and the other four slots carry outcomes 0, 3, 2 and 1, one of
                // each. Eight steps lead to frame 9, which is three past the cycle's start at 6.
                fullScreen(
                    base::make<Qun>(), direction,
                    {{52000012, 1200, 0}, {0, 0, 0}, {52000012, 800, 3}, {52000011, 450, 2}, {52000012, 3000, 1}},
                    8); // cycle frame 3 of the count-up
            });
    }
}

} // namespace
} // namespace ui_test
