// The full-screen single-target and group animations on the placeholder clips of the content build,
// stepped on the manual clock: what they need, where their parts stand both ways, how the numbers
// count up, and that every started skill ends once with nothing left on the juggler or the layer.
#include "base/Matrix.h"
#include "base/Rectangle.h"
#include "base/Value.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"
#include "engine/textures/Texture.h"
#include "qz/skills/FullScreenFixture.h"
#include "qz/skills/base/SkillBaseFullScreenDan.h"
#include "qz/skills/base/SkillBaseFullScreenQun.h"
#include "qz/skills/base/SkillDirection.h"
#include "qz/skills/base/SkillType.h"
#include "qz/skills/battle/BattleRes.h"
#include "qz/skills/battle/BattleResNeed.h"
#include "tarvix/ConvertedMovieClip.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace ui_test {
namespace {

using qz::common::Constants;
using qz::skills::base::SkillBase;
using qz::skills::base::SkillBaseFullScreenDan;
using qz::skills::base::SkillBaseFullScreenQun;
using qz::skills::base::SkillDirection;
using qz::skills::battle::BattleResNeed;
using tarvix::ConvertedMovieClip;

constexpr std::int32_t kRole = 52000011;  // body atlas Face_52000011, portrait atlas icon_1
constexpr std::int32_t kEnemy = 52000012; // body atlas Face_52000012, portrait atlas icon_2

// `showFrame` is the clip frame on which the captions join the layer, and `turnless` makes the
// skill keep its clip unmirrored for RIGHT and mirror the two bodies instead. A test sets both
// before `start`.
class Dan : public SkillBaseFullScreenDan {
public:
    bool turnless = false;
    std::int32_t showFrame = 1;
    bool noNeedToTurnDirection() const override { return turnless; }

protected:
    std::string resKey() const override { return "placeholder"; }
    std::int32_t textDamageShowFrame() const override { return showFrame; }
};

// `startFrame` is the effect clip's frame that brings in the cycle clip, and `cycleFrames` is how
// many cycle frames run before the skill ends. With (6, 14) the cycle shows at effect frame 6 and
// the stop comes on the step after cycle frame 14.
class Qun : public SkillBaseFullScreenQun {
public:
    Qun(std::int32_t startFrame, std::int32_t cycleFrames)
    {
        // The background asked for here is what `background()` returns later. It takes a place on
        // the layer between the members and the clips, so the child indexes tested below depend on
        // it.
        useBackgroundWidthColor();
        _cycleStartFrame = startFrame;
        _cycleFrameTotalNum = cycleFrames;
    }

protected:
    std::string resKey() const override { return "placeholder"; }
};

// The members' tiles at x 40 and 400 on the battle layer.
using FullScreenSkillTest = FullScreenFixture;

TEST_F(FullScreenSkillTest, SingleNeedsItsClipTheCaptionsAndBothBodies)
{
    const auto skill = base::make<Dan>();
    skill->setFaceRole(kRole);
    skill->initVecEnemy(1);
    skill->addEnemyFaceDamageAt(kEnemy, 1, 0, 0);
    // Vector equality checks order as well as content, so a need that is moved, doubled or added
    // fails here. The single skill asks for whole bodies and no outcome clips. The group skill
    // asks for the enemies' portraits and all three outcome clips.
    EXPECT_EQ(skill->resNeedVec(), (std::vector<BattleResNeed>{
                                       BattleResNeed(3, "resources/skills/danskills/placeholder.ctf"),
                                       BattleResNeed(2, "resources/skills/danskills/placeholder-clipData.xml"),
                                       BattleResNeed(3, "resources/skills/smartskillnames/smartskillnames.ctf"),
                                       BattleResNeed(2, "resources/skills/smartskillnames/smartskillnames.xml"),
                                       BattleResNeed(1, "Face/body/Face_52000011"),
                                       BattleResNeed(1, "Face/body/Face_52000012"),
                                   }));
    EXPECT_EQ(skill->skillType(), qz::skills::base::SkillType::TYPE_FULLSCREEN_DAN);
}

TEST_F(FullScreenSkillTest, SingleCountsUpThenFadesToTheClipsEnd)
{
    // Damage 7 does not divide evenly over the count, so it shows the rounding. Damage 0 shows
    // that an empty count still keeps its text, its fade and its end.
    for (const std::int32_t damage : {7, 0}) {
        SCOPED_TRACE("damage " + std::to_string(damage));
        // `stopped` belongs to the fixture and outlives one pass of the loop. Without the clear,
        // the second pass would find the first skill's stop in it.
        stopped.clear();
        const auto skill = configured(base::make<Dan>(), SkillDirection::LEFT, {{kEnemy, damage, 0}});
        skill->start();
        const auto clip = skill->clip();
        ASSERT_TRUE(clip);
        ASSERT_EQ(clip->totalFrames(), 16u);
        const auto number = skill->tfDamage();
        ASSERT_TRUE(number);
        ASSERT_TRUE(skill->damageImage());
        EXPECT_FALSE(skill->effectImg()) << "a plain hit has no outcome caption";
        EXPECT_TRUE(shown(number)) << "the show frame 1 is the frame the clip starts on";
        EXPECT_TRUE(shown(skill->damageImage()));
        // Children are drawn in index order, so the lower index puts the clip beneath its caption.
        EXPECT_LT(layer->getChildIndex(clip.get()), layer->getChildIndex(skill->damageImage().get()));
        EXPECT_EQ(number->text(), "0");
        std::vector<std::string> texts;
        for (int frame = 2; frame <= 7; ++frame) {
            frames(1);
            texts.push_back(number->text());
        }
        // The count runs in fifths of the damage, cut to a whole number: 7 * 1/5 = 1.4 gives "1",
        // 2.8 gives "2", 4.2 gives "4", 5.6 gives "5". Frame 6 reaches the full 7 and frame 7
        // holds it, which is why the last text appears twice.
        EXPECT_EQ(texts, damage == 7 ? (std::vector<std::string>{"1", "2", "4", "5", "7", "7"})
                                     : std::vector<std::string>(6, "0"));
        EXPECT_DOUBLE_EQ(number->alpha(), 1);
        for (int frame = 8; frame <= 16; ++frame) {
            frames(1);
            // Nine frames remain after frame 7, so each takes a ninth of the alpha: frame 8 has
            // 8/9, frame 12 has 4/9 and frame 16 has 0. The caption and the number must fade
            // together.
            const double expected = 1 - (frame - 7) / 9.0;
            EXPECT_NEAR(number->alpha(), expected, 1e-12) << "frame " << frame;
            EXPECT_NEAR(skill->damageImage()->alpha(), expected, 1e-12);
        }
        // Frame 16 is the last one and is still shown, though fully faded. The stop belongs to the
        // next step, the one that passes the end of the clip.
        EXPECT_TRUE(stopped.empty());
        for (const auto& member : members) EXPECT_TRUE(member->visible()) << "the members' pictures stay";
        frames(1);
        EXPECT_EQ(stopped, std::vector<SkillBase*>{skill.get()});
        EXPECT_FALSE(juggler->contains(clip.get()));
        EXPECT_EQ(layer->numChildren(), 2) << "only the members are left";
        EXPECT_FALSE(skill->tfDamage());
        // The extra steps give a handler left on the juggler the chance to report the stop a
        // second time.
        frames(20);
        EXPECT_EQ(stopped.size(), 1u);
    }
}

// The captions are added on the exact show frame, not on any frame from it onwards. One long step
// from frame 1 to frame 4 never visits frame 3, so they stay off the layer, yet the count and the
// end must still work.
TEST_F(FullScreenSkillTest, SingleShowFrameJumpedOverLeavesTheCaptionsHidden)
{
    const auto skill = base::make<Dan>();
    skill->showFrame = 3;
    // The returned pointer is dropped because `skill` already refers to the same object.
    // `showFrame` has to be set by now, as the captions are prepared for it when the skill starts.
    configured(skill, SkillDirection::LEFT, {{kEnemy, 7, 2}});
    skill->start();
    ASSERT_TRUE(skill->tfDamage());
    ASSERT_TRUE(skill->effectImg());
    juggler->advanceTime(3.0 / 12); // frame 1 straight to frame 4
    EXPECT_EQ(skill->clip()->globalFrame(), 4);
    // The text follows from the frame number and not from how many steps were taken: at frame 4 it
    // is 7 * 3/5 = 4.2, cut to "4", the same as when every frame is visited.
    EXPECT_EQ(skill->tfDamage()->text(), "4") << "the hidden number still counts";
    // Twelve steps lead from frame 4 to frame 16, with the captions checked before each one. The
    // single step after the loop passes the last frame and ends the skill.
    for (int i = 0; i < 12; ++i) {
        EXPECT_FALSE(skill->tfDamage()->parent());
        EXPECT_FALSE(skill->effectImg()->parent());
        frames(1);
    }
    frames(1);
    EXPECT_EQ(stopped.size(), 1u);
    EXPECT_EQ(layer->numChildren(), 2);
}

TEST_F(FullScreenSkillTest, SinglePlacesCaptionsAndBodiesByDirection)
{
    const double W = 640, H = 960, s = Constants::RationScreenMin;
    struct Case {
        std::int32_t direction;
        bool turnless;
        double clipScaleX, roleScaleX, enemyScaleX;
    };
    // The body scales are relative to the clip, so what is seen is the product. For RIGHT the
    // turned clip gives the role -s * -1 = s and the enemy -s * 1 = -s. The clip left unturned
    // gives s * 1 and s * -1, so the bodies face the same way in both cases.
    const Case cases[] = {
        {SkillDirection::LEFT, false, s, -1, 1},
        {SkillDirection::RIGHT, false, -s, -1, 1},
        {SkillDirection::RIGHT, true, s, 1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("direction " + std::to_string(c.direction) + (c.turnless ? ", not turned" : ""));
        const auto skill = base::make<Dan>();
        skill->turnless = c.turnless;
        configured(skill, c.direction, {{kEnemy, 100, 1}});
        // The scales are read before `start` because they depend on the settings and the loaded
        // bodies, not on a running clip. Entry 0 is the role's and entry 1 the enemy's.
        const base::Value scales = skill->scaleObject();
        skill->start();
        const auto clip = skill->clip();
        ASSERT_TRUE(clip);
        EXPECT_DOUBLE_EQ(clip->scaleX(), c.clipScaleX);
        EXPECT_DOUBLE_EQ(clip->scaleY(), s);
        EXPECT_DOUBLE_EQ(clip->x(), W / 2);
        EXPECT_DOUBLE_EQ(clip->y(), H / 2);
        const auto role = part(clip, "sher01"), enemy = part(clip, "sher02");
        ASSERT_TRUE(role);
        ASSERT_TRUE(enemy);
        EXPECT_DOUBLE_EQ(role->transformationMatrix().a, c.roleScaleX);
        EXPECT_DOUBLE_EQ(enemy->transformationMatrix().a, c.enemyScaleX);
        // Bodies of 200 x 420.
        EXPECT_DOUBLE_EQ(scales.at(0).get("value").get("x").toNumber(), c.turnless ? 75.5 : 275.5);
        EXPECT_DOUBLE_EQ(scales.at(0).get("value").get("y").toNumber(), 7.5);
        EXPECT_DOUBLE_EQ(scales.at(1).get("value").get("x").toNumber(), c.turnless ? 252.5 : 52.5);
        EXPECT_DOUBLE_EQ(scales.at(1).get("value").get("y").toNumber(), 12.5);

        const auto caption = skill->damageImage();
        ASSERT_TRUE(caption);
        const double tw = caption->texture()->width(), th = caption->texture()->height();
        // For RIGHT the sum and the caption's width are each cut to an integer and then halved by
        // a shift. The expected value keeps those steps, since plain division could differ by a
        // fraction. With a scaled width of 100 it is (676 >> 1) - (100 >> 1) = 338 - 50 = 288.
        const double left = c.direction == SkillDirection::LEFT
                                ? W * 0.1
                                : double(std::int32_t(W - W * 0.1 + tw * s) >> 1) - (std::int32_t(tw * s) >> 1);
        EXPECT_DOUBLE_EQ(caption->x(), left);
        // Caption and number share one line: the number's y is the caption's y plus `th * s`, the
        // caption's scaled height. The number therefore begins right where the caption ends.
        EXPECT_DOUBLE_EQ(caption->y(), H * 0.1 + th * Constants::RationScreenMax - th * s);
        EXPECT_DOUBLE_EQ(skill->tfDamage()->x(), left);
        EXPECT_DOUBLE_EQ(skill->tfDamage()->y(), H * 0.1 + th * Constants::RationScreenMax);
        ASSERT_TRUE(skill->effectImg()) << "a critical hit's caption";
        // The outcome caption follows the damage caption on its right at the same height, in both
        // directions.
        EXPECT_DOUBLE_EQ(skill->effectImg()->x(), left + caption->width());
        EXPECT_DOUBLE_EQ(skill->effectImg()->y(), caption->y());
        skill->dispose();
        EXPECT_EQ(layer->numChildren(), 2);
    }
}

TEST_F(FullScreenSkillTest, SingleBackdropScaleCoversTheStage)
{
    measure(750, 1334);
    // The clip is scaled by the smaller ratio, 1.1719, which would leave part of this tall stage
    // bare. The larger ratio is 1.3896, so the backdrop gets 1.3896 / 1.1719 = 1.1858 on top of
    // the clip's own scale.
    const double rmin = 750.0 / 640, rmax = 1334.0 / 960;
    const base::Value scale = base::make<Dan>()->getBackgroundScaleObject();
    EXPECT_DOUBLE_EQ(scale.get("scaleX").toNumber(), rmax / rmin);
    EXPECT_DOUBLE_EQ(scale.get("scaleY").toNumber(), rmax / rmin);
    // Half of the surplus goes to each side, which keeps the backdrop centred: x is -0.2177 * 320
    // = -69.67 and y is -0.2177 * 480 = -104.5.
    EXPECT_DOUBLE_EQ(scale.get("x").toNumber(), (rmax - rmin) * 640 * -0.5);
    EXPECT_DOUBLE_EQ(scale.get("y").toNumber(), (rmax - rmin) * 960 * -0.5);
}

TEST_F(FullScreenSkillTest, GroupNeedsOnePortraitPerFilledSlot)
{
    const auto skill = base::make<Qun>(6, 14);
    skill->setFaceRole(kRole);
    // Three slots are opened and slot 1 is left unfilled. It must add no portrait need, and the
    // other two must keep their slot order, icon_2 before icon_1.
    skill->initVecEnemy(3);
    skill->addEnemyFaceDamageAt(kEnemy, 1, 0, 0);
    skill->addEnemyFaceDamageAt(52000021, 1, 2, 0);
    std::vector<BattleResNeed> expected;
    for (const char* clip : {"placeholder_effect", "placeholder_cycle", "placeholder_hit"}) {
        expected.emplace_back(3, std::string("resources/skills/qunskills/") + clip + ".ctf");
        expected.emplace_back(2, std::string("resources/skills/qunskills/") + clip + "-clipData.xml");
    }
    // All three outcome clips are needed although both targets take plain hits here. The list does
    // not depend on the outcomes.
    for (const char* outcome : {"baoji", "gedang", "shanbi"}) {
        expected.emplace_back(3, std::string("resources/effects/uieffects/") + outcome + ".ctf");
        expected.emplace_back(2, std::string("resources/effects/uieffects/") + outcome + "-clipData.xml");
    }
    expected.emplace_back(3, "resources/skills/smartskillnames/smartskillnames.ctf");
    expected.emplace_back(2, "resources/skills/smartskillnames/smartskillnames.xml");
    expected.emplace_back(1, "Face/body/Face_52000011");
    expected.emplace_back(1, "Face/icon/icon_2");
    expected.emplace_back(1, "Face/icon/icon_1");
    EXPECT_EQ(skill->resNeedVec(), expected);
    EXPECT_EQ(skill->skillType(), qz::skills::base::SkillType::TYPE_FULLSCREEN_QUN);
}

// The box of `object`, a part of `clip`, in the space the clip is placed in.
base::Rectangle placed(const engine::display::DisplayObject& object, const engine::display::DisplayObject& clip)
{
    // The first matrix leads from the object to the clip and the second from the clip to its
    // parent. Boxes taken from different clips can then be compared in one space.
    base::Matrix m = object.getTransformationMatrix(&clip);
    m.concat(clip.transformationMatrix());
    const base::Rectangle local = object.getBounds(&object);
    const base::Point a = m.transformPoint({local.x, local.y}), b = m.transformPoint({local.right(), local.bottom()});
    // A mirrored clip swaps the left and right corners, so the smaller coordinate and the absolute
    // size are taken. Two corners are enough as long as nothing on the way is rotated.
    return base::Rectangle(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
}

TEST_F(FullScreenSkillTest, GroupColumnKeepsGapsAndPlacesOutcomes)
{
    const double W = 640, H = 960, u = Constants::uiScale();
    // Slots: a plain hit, an empty slot, a dodge, a block, a critical hit, an outcome past 3.
    const std::vector<std::array<std::int32_t, 3>> targets{{kEnemy, 100, 0}, {0, 0, 0},       {kEnemy, 50, 3},
                                                           {kEnemy, 30, 2},  {kEnemy, 20, 1}, {kEnemy, 10, 4}};
    const double n = double(targets.size());
    // The column is centred on the stage by the number of slots, filled or not. With u = 1 and six
    // slots it is 5 * 5 + 6 * 100 = 625 high, so it starts at 480 - 312.5 = 167.5.
    const double top = H * 0.5 - ((n - 1) * 5 * u + n * 100 * u) * 0.5;
    for (const std::int32_t direction : {SkillDirection::LEFT, SkillDirection::RIGHT}) {
        SCOPED_TRACE("direction " + std::to_string(direction));
        const bool left = direction == SkillDirection::LEFT;
        const auto skill = configured(base::make<Qun>(6, 14), direction, targets);
        skill->start();
        ASSERT_TRUE(skill->mcEffect());
        const auto hits = skill->vecMcHit();
        const auto outcomes = skill->vecEffect();
        ASSERT_EQ(hits.size(), 6u);
        ASSERT_EQ(outcomes.size(), 6u);
        // With u = 1 the hit clips stand at 320 - 114 + 25 = 231 for LEFT and at 320 - 114 - 125 =
        // 81 for RIGHT. The side changes by position alone, since these clips are not mirrored.
        const double hx = W * 0.5 - u * 114 + (left ? 25 * u : -125 * u);
        for (std::size_t i : {0u, 3u, 4u, 5u}) {
            SCOPED_TRACE("slot " + std::to_string(i));
            ASSERT_TRUE(hits[i]);
            EXPECT_DOUBLE_EQ(hits[i]->x(), hx);
            // Slots are 105 u apart, a height of 100 and a gap of 5, counted by slot index. The
            // empty slot 1 therefore keeps its room: with u = 1, slot 0 is at 267.5 and slot 3 at
            // 582.5.
            EXPECT_DOUBLE_EQ(hits[i]->y(), top + 100 * u + double(i) * 105 * u);
            EXPECT_DOUBLE_EQ(hits[i]->scaleX(), u) << "hit clips are never mirrored";
            const auto text = skill->vecTfDamageHit()[i];
            ASSERT_TRUE(text);
            EXPECT_EQ(text->hAlign(), left ? "left" : "right");
            // The shift rounds down, so -645 >> 1 is -323, where a division would give -322. The
            // right-aligned number needs this exact value.
            EXPECT_DOUBLE_EQ(text->x(), left ? 105 : double((-5 - 640) >> 1));
            ASSERT_TRUE(part(hits[i], "rw001"));
            EXPECT_EQ(text->parent(), part(hits[i], "rw001").get()) << "the number beside the portrait";
        }
        EXPECT_FALSE(hits[1]) << "an empty slot";
        EXPECT_FALSE(outcomes[1]);
        EXPECT_FALSE(hits[2]) << "a dodging target shows no hit clip";
        EXPECT_FALSE(skill->vecTfDamageHit()[2]);
        EXPECT_FALSE(outcomes[0]) << "a plain hit has no outcome clip";

        ASSERT_TRUE(outcomes[2]);
        // The dodging portrait on its target's own place: a slot above the next target's portrait.
        ASSERT_TRUE(part(outcomes[2], "rw002"));
        ASSERT_TRUE(part(hits[3], "rw001"));
        const base::Rectangle dodger = placed(*part(outcomes[2], "rw002"), *outcomes[2]);
        // The dodging target has no hit clip, so the portrait of the next slot serves as the
        // measure, one slot lower. Child 0 is the portrait itself. The whole part also holds the
        // damage number, which would widen the box.
        const base::Rectangle below = placed(*part(hits[3], "rw001")->getChildAt(0), *hits[3]);
        EXPECT_NEAR(dodger.x, below.x, 0.01);
        EXPECT_NEAR(dodger.y, below.y - 105 * u, 0.01);
        EXPECT_DOUBLE_EQ(outcomes[2]->scaleX(), left ? u : -u);
        EXPECT_DOUBLE_EQ(outcomes[2]->pivotX(), 20 * u);
        EXPECT_DOUBLE_EQ(outcomes[2]->pivotY(), -270 * u);
        const auto dodgeCaption = part(outcomes[2], "shanbi");
        ASSERT_TRUE(dodgeCaption);
        // The clip's -u times the caption's -1 is a positive scale, so the letters are not
        // reversed on the stage. The portrait two checks below is turned back in the same way.
        EXPECT_DOUBLE_EQ(dodgeCaption->transformationMatrix().a, left ? 1 : -1)
            << "the caption reads inside a mirrored clip";
        ASSERT_TRUE(part(outcomes[2], "rw002"));
        ASSERT_EQ(part(outcomes[2], "rw002")->numChildren(), 1);
        EXPECT_DOUBLE_EQ(part(outcomes[2], "rw002")->getChildAt(0)->scaleX(), left ? 1 : -1);

        const double y3 = top + 100 * u + 3 * 105 * u;
        ASSERT_TRUE(outcomes[3]);
        // The block clip is mirrored for RIGHT and then extends to the left of its x, hence the
        // larger offset of 250 u instead of 80 u.
        EXPECT_DOUBLE_EQ(outcomes[3]->x(), hx + (left ? 80 : 250) * u);
        EXPECT_DOUBLE_EQ(outcomes[3]->y(), y3 - 50 * u);
        EXPECT_DOUBLE_EQ(outcomes[3]->scaleX(), left ? u : -u);
        ASSERT_TRUE(part(outcomes[3], "gedang"));
        EXPECT_DOUBLE_EQ(part(outcomes[3], "gedang")->transformationMatrix().a, left ? 1 : -1);
        ASSERT_EQ(part(outcomes[3], "gedang")->numChildren(), 1);
        EXPECT_DOUBLE_EQ(part(outcomes[3], "gedang")->getChildAt(0)->x(), left ? 0 : -160 * u);

        // Slot 4 is the critical hit and slot 5 the outcome past 3. Both keep a positive scale and
        // the 80 u offset in either direction, unlike the dodge and the block above.
        for (std::size_t i : {4u, 5u}) {
            SCOPED_TRACE("unmirrored outcome of slot " + std::to_string(i));
            ASSERT_TRUE(outcomes[i]);
            EXPECT_DOUBLE_EQ(outcomes[i]->x(), hx + 80 * u);
            EXPECT_DOUBLE_EQ(outcomes[i]->y(), top + 100 * u + double(i) * 105 * u - 50 * u);
            EXPECT_DOUBLE_EQ(outcomes[i]->scaleX(), u);
            EXPECT_FALSE(outcomes[i]->loop());
        }
        // Outcome 4 borrows the dodge clip but is not treated as a dodge: its slot kept its hit
        // clip and its number in the loop above.
        ASSERT_TRUE(part(outcomes[5], "shanbi")) << "an outcome past 3 plays the dodge clip";
        EXPECT_EQ(part(outcomes[5], "shanbi")->numChildren(), 1) << "with nothing replaced";
        skill->dispose();
        EXPECT_EQ(layer->numChildren(), 2);
    }
}

TEST_F(FullScreenSkillTest, GroupCountsUpOverSixCycleFramesAndEndsAfterItsCycleFrames)
{
    struct Case {
        const char* name;
        std::vector<std::array<std::int32_t, 3>> targets;
        std::vector<std::string> totals;
        std::vector<std::string> firstHit;
    };
    // Each step shows a sixth of the sum, cut to a whole number. 100 + 250 + 37 = 387 gives 64.5
    // as "64", then 129, 193.5 as "193", up to 387. The first target's 100 gives 16, 33, 50 and so
    // on. Dodged damage counts as well: 60 + 12 = 72, in steps of 12.
    const Case cases[] = {
        {"hits and a gap",
         {{kEnemy, 100, 0}, {0, 0, 0}, {kEnemy, 250, 2}, {kEnemy, 37, 0}},
         {"64", "129", "193", "258", "322", "387"},
         {"-16", "-33", "-50", "-66", "-83", "-100"}},
        {"everyone dodges", {{kEnemy, 60, 3}, {kEnemy, 12, 3}}, {"12", "24", "36", "48", "60", "72"}, {}},
        {"no damage",
         {{kEnemy, 0, 0}, {kEnemy, 0, 1}},
         {"0", "0", "0", "0", "0", "0"},
         {"-0", "-0", "-0", "-0", "-0", "-0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stopped.clear();
        const auto skill = configured(base::make<Qun>(6, 14), SkillDirection::LEFT, c.targets);
        skill->start();
        ASSERT_TRUE(skill->mcEffect());
        // The two members have the indexes 0 and 1, so index 2 puts the background over them and
        // under everything the skill adds afterwards.
        EXPECT_EQ(layer->getChildIndex(skill->background().get()), 2) << "the black ground under the clips";
        const auto cycle = skill->mcCycle();
        ASSERT_TRUE(cycle);
        frames(4); // frame 5
        EXPECT_FALSE(cycle->parent());
        EXPECT_FALSE(skill->tfDamage());
        frames(1); // frame 6
        ASSERT_TRUE(shown(cycle));
        ASSERT_TRUE(shown(skill->tfDamage()));
        ASSERT_TRUE(shown(skill->damageImage()));
        EXPECT_EQ(skill->tfDamage()->text(), "0");
        std::vector<std::string> totals, hits;
        // The guard of 40 steps makes a cycle that never advances fail the test instead of hanging
        // it.
        for (int guard = 0; guard < 40 && skill->cycleFrameNum() < 8; ++guard) {
            const std::int32_t before = skill->cycleFrameNum();
            frames(1);
            // A step that left the cycle frame as it was would record a text twice, and frames 7
            // and 8 come after the count. Skipping both leaves one text for each of the cycle
            // frames 1 to 6.
            if (skill->cycleFrameNum() == before || skill->cycleFrameNum() > 6) continue;
            totals.push_back(skill->tfDamage()->text());
            if (!c.firstHit.empty()) hits.push_back(skill->vecTfDamageHit()[0]->text());
        }
        EXPECT_EQ(totals, c.totals);
        EXPECT_EQ(hits, c.firstHit);
        if (c.firstHit.empty()) {
            for (const auto& hit : skill->vecMcHit()) EXPECT_FALSE(hit);
        }
        // The pointers are gathered while the skill still holds its clips. After the end they
        // serve only for the lookup in the juggler and are not dereferenced here. Slots without a
        // clip give null, which the loop below passes over.
        std::vector<const ConvertedMovieClip*> clips{skill->mcEffect().get(), cycle.get()};
        for (const auto& clip : skill->vecMcHit()) clips.push_back(clip.get());
        for (const auto& clip : skill->vecEffect()) clips.push_back(clip.get());
        frames(6); // cycle frame 14
        EXPECT_EQ(skill->cycleFrameNum(), 14);
        EXPECT_TRUE(stopped.empty());
        frames(1);
        EXPECT_EQ(stopped, std::vector<SkillBase*>{skill.get()});
        for (const auto* clip : clips) {
            if (clip) {
                EXPECT_FALSE(juggler->contains(clip));
            }
        }
        EXPECT_EQ(layer->numChildren(), 2);
        frames(20);
        EXPECT_EQ(stopped.size(), 1u);
    }
}

TEST_F(FullScreenSkillTest, GroupWhoseEffectClipEndsBeforeTheCycleFrameStillEnds)
{
    // The placeholder effect clip has 12 frames, so the start frame 40 is never reached. The end
    // of the effect clip then has to start the cycle, or the skill would never finish.
    const auto skill = configured(base::make<Qun>(40, 3), SkillDirection::RIGHT, {{kEnemy, 5, 0}});
    skill->start();
    ASSERT_TRUE(skill->mcEffect());
    ASSERT_EQ(skill->mcEffect()->totalFrames(), 12u);
    frames(11); // frame 12, the last
    EXPECT_FALSE(skill->mcCycle()->parent());
    frames(1); // passes it
    EXPECT_TRUE(shown(skill->mcCycle()));
    EXPECT_EQ(tracesWith("the cycle starts now"), 1);
    // Three cycle frames and the step that passes them make four, the same rule as 14 + 1 in the
    // test above.
    frames(4);
    EXPECT_EQ(stopped.size(), 1u);
    EXPECT_EQ(layer->numChildren(), 2);
}

TEST_F(FullScreenSkillTest, EveryStartEndsOnceWhateverIsMissing)
{
    namespace fs = std::filesystem;
    const fs::path skills = tmp / "storage" / "quillframe" / "resources" / "skills";
    struct Case {
        const char* name;
        fs::path removed;
        bool group;
    };
    const Case cases[] = {
        {"single clip", skills / "danskills" / "placeholder-clipData.xml", false},
        {"group effect clip", skills / "qunskills" / "placeholder_effect.ctf", true},
        {"group cycle clip", skills / "qunskills" / "placeholder_cycle-clipData.xml", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The content is put back in full before one piece is removed, so each case lacks its own
        // file and not also that of the case before.
        putBattleContent();
        fs::remove(c.removed);
        stopped.clear();
        const std::shared_ptr<SkillBase> skill =
            c.group ? std::shared_ptr<SkillBase>(configured(base::make<Qun>(6, 14), 1, {{kEnemy, 5, 0}}))
                    : std::shared_ptr<SkillBase>(configured(base::make<Dan>(), 1, {{kEnemy, 5, 0}}));
        skill->start();
        // The stop is reported on the next step of the juggler, so the caller has returned from
        // `start` before its stop function runs.
        EXPECT_TRUE(stopped.empty()) << "not inside start";
        frames(1);
        EXPECT_EQ(stopped, std::vector<SkillBase*>{skill.get()});
        frames(30);
        // Disposing of a skill that has already ended must not report another stop.
        skill->dispose();
        EXPECT_EQ(stopped.size(), 1u);
        EXPECT_EQ(layer->numChildren(), 2);
    }
    // A group skill stopped from outside at each stage leaves nothing behind.
    putBattleContent();
    // The steps fall into different stages: 0 is just after the start, 3 is before the cycle clip
    // comes in at frame 6, 8 is while both clips play, and 12 is past the last frame of the effect
    // clip.
    for (int at : {0, 3, 8, 12}) {
        SCOPED_TRACE("stopped after " + std::to_string(at) + " frames");
        stopped.clear();
        const auto skill = configured(base::make<Qun>(6, 14), 2, {{kEnemy, 5, 3}, {kEnemy, 7, 2}});
        skill->start();
        frames(at);
        std::vector<const ConvertedMovieClip*> clips{skill->mcEffect().get(), skill->mcCycle().get()};
        for (const auto& clip : skill->vecEffect()) clips.push_back(clip.get());
        // Disposing of a running skill counts as its end, so the stop function is called here,
        // once, without a further step.
        skill->dispose();
        EXPECT_EQ(stopped.size(), 1u);
        for (const auto* clip : clips) {
            if (clip) {
                EXPECT_FALSE(juggler->contains(clip));
            }
        }
        EXPECT_EQ(layer->numChildren(), 2);
    }
}

} // namespace
} // namespace ui_test
