// The follow-ups on the content build's "pugong" and word clips, filled as the round player fills
// them and stepped at 18 frames a second: the table, the needs, where the word clip stands, how
// fast the number goes for each, and how the reflection ends.
#include "qz/skills/smartSkills/SkillFollowUp.h"
#include "base/Class.h"
#include "engine/display/Sprite.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "qz/skills/SkillFixture.h"
#include "qz/skills/base/SkillDirection.h"
#include "qz/skills/battle/BattleResNeed.h"
#include "qz/skills/battle/BattleSkillFactory.h"
#include "qz/skills/smartSkills/SkillRebound.h"
#include "qz/ui/fonts/FontManager.h"
#include "qz/ui/fonts/FontSize.h"
#include "tarvix/ConvertedMovieClip.h"
#include "tools/uiatlas/AtlasBuilder.h"

#include <memory>
#include <string>
#include <vector>

namespace ui_test {
namespace {

using qz::skills::base::SkillBase;
using qz::skills::base::SkillDirection;
using qz::skills::battle::BattleResNeed;
using qz::skills::battle::BattleSkillFactory;
using qz::skills::smartSkills::SkillFollowUp;
using qz::skills::smartSkills::SkillRebound;

// The last digits, 1 and 2, select the portrait atlases `icon_1` and `icon_2` that close the lists
// of needs below.
constexpr std::int32_t kRole = 52000011;
constexpr std::int32_t kEnemy = 52000012;
constexpr double kFrame = 1.0 / 18;

// A reflection whose word clip is the eight frames of "baoji" (12 frames a second).
class ShortRebound : public SkillRebound {
public:
    // The two names describe one clip and have to be overridden together: the data file and the
    // texture it refers to.
    std::string nameEffectResXML() const override { return "resources/effects/uieffects/baoji-clipData.xml"; }
    std::string nameEffectResPNG() const override { return "resources/effects/uieffects/baoji.ctf"; }
};

// A follow-up has one performer and one receiver, so two children on the layer mean that
// everything a skill added has been removed.
class SkillFollowUpTest : public SkillFixture {
protected:
    void SetUp() override
    {
        SkillFixture::SetUp();
        onBattleLayer();
        // The offset must not show up in any expected position below, since those are in the
        // layer's own coordinates.
        layer->setX(-6);
        layer->setY(-8);
        performer = member(60, 300);
        receiver = member(400, 300);
    }

    std::shared_ptr<engine::display::Sprite> member(double x, double y) const { return memberTile(*layer, x, y); }
    // Filled as the round player fills a follow-up: performer, receiver and its one record.
    template <class T = SkillFollowUp>
    std::shared_ptr<T> filled(std::shared_ptr<SkillBase> made, std::int32_t direction, std::int32_t effect = 0)
    {
        // The caller passes the finished skill, so the same filling serves both those made by the
        // factory and those a test builds itself. `T` names the class whose accessors the test
        // needs.
        auto skill = std::dynamic_pointer_cast<T>(made);
        EXPECT_TRUE(skill);
        skill->setContainer(layer);
        skill->setDirection(direction);
        skill->setTargetRole(performer);
        skill->setFaceRole(kRole);
        // One slot for the single record, opened before `addEnemyFaceDamageAt` fills it at
        // position 0.
        skill->initVecEnemy(1);
        skill->setTargetEnemy(receiver);
        skill->addEnemyFaceDamageAt(kEnemy, 4321, 0, effect);
        // Placed after the faces are set, because the two portraits are among the needs.
        loadNeeds(*skill);
        skill->setStopFunc(recordStops());
        return skill;
    }
    void steps(int n)
    {
        for (int i = 0; i < n; ++i) juggler->advanceTime(kFrame);
    }

    std::shared_ptr<engine::display::Sprite> performer, receiver;
};

TEST_F(SkillFollowUpTest, TheTableTheWordClipsAndTheirPlaces)
{
    // The expected table is written out again here, so a change to the skill's own rows has to be
    // made in both places.
    const struct {
        std::int32_t id;
        const char* className;
        const char* word;
        bool wordDrivesDamage;
    } rows[] = {{21019998, "SkillCounter", "fanji", false},
                {21019993, "SkillJueSha", "juesha", true},
                {21019992, "SkillDoubleAtk", "lianji", true}};
    // An assertion that ends the test, because the loop indexes the skill's table up to 2.
    ASSERT_EQ(SkillFollowUp::rows().size(), 3u);
    const double u = qz::common::Constants::uiScale();
    for (std::size_t r = 0; r < 3; ++r) {
        const auto& row = rows[r];
        SCOPED_TRACE(row.className);
        EXPECT_EQ(SkillFollowUp::rows()[r].className, row.className);
        for (const std::int32_t direction : {SkillDirection::LEFT, SkillDirection::RIGHT}) {
            const auto skill = filled(BattleSkillFactory::createSkill(row.id), direction, 3);
            // `typeid` on a reference to a polymorphic base gives the class of the object itself,
            // so this checks what the factory really made and not the pointer's type.
            const SkillBase& made = *skill;
            EXPECT_EQ(base::classNameOf(typeid(made)), row.className);
            EXPECT_EQ(skill->row().wordDrivesDamage, row.wordDrivesDamage);
            EXPECT_EQ(skill->skillType(), 9);
            const std::string word = std::string("resources/effects/uieffects/") + row.word;
            // The shared attack, outcome and name resources come first, the row's own word clip
            // follows, and the portraits are last. Only the word clip differs between the rows.
            EXPECT_EQ(skill->resNeedVec(),
                      (std::vector<BattleResNeed>{
                          BattleResNeed(3, "resources/skills/smartskills/pugong.ctf"),
                          BattleResNeed(2, "resources/skills/smartskills/pugong-clipData.xml"),
                          BattleResNeed(3, "resources/effects/uieffects/baoji.ctf"),
                          BattleResNeed(2, "resources/effects/uieffects/baoji-clipData.xml"),
                          BattleResNeed(3, "resources/effects/uieffects/gedang.ctf"),
                          BattleResNeed(2, "resources/effects/uieffects/gedang-clipData.xml"),
                          BattleResNeed(3, "resources/effects/uieffects/shanbi.ctf"),
                          BattleResNeed(2, "resources/effects/uieffects/shanbi-clipData.xml"),
                          BattleResNeed(3, "resources/skills/smartskillnames/smartskillnames.ctf"),
                          BattleResNeed(2, "resources/skills/smartskillnames/smartskillnames.xml"),
                          BattleResNeed(3, word + ".ctf"), BattleResNeed(2, word + "-clipData.xml"),
                          BattleResNeed(1, "Face/icon/icon_1"), BattleResNeed(1, "Face/icon/icon_2")}));
            skill->start();
            EXPECT_FALSE(performer->visible());
            EXPECT_FALSE(receiver->visible());
            ASSERT_TRUE(skill->clip());
            EXPECT_DOUBLE_EQ(skill->clip()->frameRate, 18);
            EXPECT_DOUBLE_EQ(skill->clip()->pivotY(), -313);
            const auto& name = skill->nameEffect();
            ASSERT_TRUE(name);
            EXPECT_EQ(name->parent(), layer.get());
            // The word stands 50 u to the left of the performer at x 60 for the left direction and
            // exactly at 60 for the right one.
            EXPECT_DOUBLE_EQ(name->x(), 60 + (direction == SkillDirection::LEFT ? -50 * u : 0));
            EXPECT_DOUBLE_EQ(name->y(), 300 - 50 * u);
            // The scale is positive in both directions, so the word is never mirrored and stays
            // readable.
            EXPECT_DOUBLE_EQ(name->scaleX(), u);
            const auto number = skill->tfDamage();
            ASSERT_TRUE(number);
            EXPECT_EQ(number->text(), "-4321");
            EXPECT_EQ(number->color(), 0xFFFF0000u);
            EXPECT_EQ(number->fontName(), qz::ui::fonts::FontManager::labelFont()->name());
            // Long enough for the attack clip to complete. The word clip must be gone by then too,
            // whether or not it has played to its end.
            steps(30);
            // `stopped` collects over all passes of the loops, so only its last entry belongs to
            // this skill.
            EXPECT_EQ(stopped.back(), skill.get()) << "the attack clip ends it";
            EXPECT_FALSE(skill->nameEffect());
            EXPECT_TRUE(performer->visible());
            EXPECT_TRUE(receiver->visible());
            EXPECT_EQ(layer->numChildren(), 2);
        }
    }
    // Three rows in two directions, with one stop for each.
    EXPECT_EQ(stopped.size(), 6u);
}

TEST_F(SkillFollowUpTest, AFinishingBlowOrDoubleAttackStepsOnBothClipsFasterThanACounter)
{
    const double u = qz::common::Constants::uiScale();
    // How often the number moves per frame: once when the attack clip alone drives it, twice when
    // the word clip drives it as well.
    const struct {
        std::int32_t id;
        int stepsAFrame;
    } cases[] = {{21019998, 1}, {21019993, 2}, {21019992, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const auto skill = filled(BattleSkillFactory::createSkill(c.id), SkillDirection::LEFT);
        skill->start();
        ASSERT_TRUE(skill->nameEffect());
        // With both clips at 18 frames a second, each step moves both by one frame. At any other
        // rate the word clip's share would not be a whole step per frame, and the products below
        // would not hold.
        skill->nameEffect()->frameRate = 18; // the word clip in step with the attack
        const auto number = skill->tfDamage();
        ASSERT_TRUE(number);
        const double y0 = number->y();
        steps(6); // frame 7
        EXPECT_FALSE(number->parent());
        for (int f = 8; f <= 10; ++f) {
            steps(1);
            // On frame 10 three frames have counted: the counter's number has risen 15 u, the
            // others' 30 u.
            EXPECT_NEAR(y0 - number->y(), 5 * u * c.stepsAFrame * (f - 7), 1e-9) << "frame " << f;
        }
        steps(2); // frame 12: the counter's number still opaque, the others' faded out
        // By frame 12 the counter has made five steps, all still opaque, while the others have
        // made ten, which is where the fade reaches 0.
        EXPECT_NEAR(number->alpha(), c.stepsAFrame == 1 ? 1.0 : 0.0, 1e-9);
        skill->dispose();
    }
}

TEST_F(SkillFollowUpTest, TheReflectionHidesNothingStepsFromFrameThreeAndEndsOnFrameTwelve)
{
    // Filled with effect 1, a critical hit, which shows in the size of the number but brings no
    // outcome clip.
    const auto skill =
        filled<SkillRebound>(BattleSkillFactory::createSkill(SkillRebound::SKILL_ID), SkillDirection::RIGHT, 1);
    EXPECT_EQ(skill->skillType(), 9);
    // Neither the clips for critical hit, block and dodge nor the ordinary attack clip are needed
    // here.
    EXPECT_EQ(skill->resNeedVec(),
              (std::vector<BattleResNeed>{BattleResNeed(3, "resources/skills/smartskills/fanzheng.ctf"),
                                          BattleResNeed(2, "resources/skills/smartskills/fanzheng-clipData.xml"),
                                          BattleResNeed(3, "resources/skills/smartskillnames/smartskillnames.ctf"),
                                          BattleResNeed(2, "resources/skills/smartskillnames/smartskillnames.xml"),
                                          BattleResNeed(3, "resources/effects/uieffects/fanzheng.ctf"),
                                          BattleResNeed(2, "resources/effects/uieffects/fanzheng-clipData.xml"),
                                          BattleResNeed(1, "Face/icon/icon_1"), BattleResNeed(1, "Face/icon/icon_2")}));
    skill->start();
    EXPECT_TRUE(performer->visible());
    EXPECT_TRUE(receiver->visible());
    EXPECT_FALSE(skill->clip()) << "no attack clip";
    EXPECT_FALSE(skill->effectSk()) << "no outcome clip";
    const auto word = skill->nameEffect();
    ASSERT_TRUE(word);
    const double u = qz::common::Constants::uiScale();
    // The shift is to the right and down, where the other follow-ups put their word clip higher
    // than the performer.
    EXPECT_DOUBLE_EQ(word->x(), 60 + 50 * u);
    EXPECT_DOUBLE_EQ(word->y(), 300 + 50 * u);
    const auto number = skill->tfDamage();
    ASSERT_TRUE(number);
    EXPECT_DOUBLE_EQ(number->fontSize(), double(std::int32_t(qz::ui::fonts::FontSize::H2() * 1.5)));
    // With no attack clip, the word clip alone drives the number, so the test counts that clip's
    // frames.
    frames(1); // frame 2
    EXPECT_FALSE(number->parent());
    frames(1); // frame 3
    EXPECT_EQ(number->parent(), layer.get());
    // Frame 3 makes the first step, so frame 11 makes the ninth, one short of the ten that end the
    // skill.
    frames(8); // frame 11: nine steps
    EXPECT_TRUE(stopped.empty());
    EXPECT_EQ(word->globalFrame(), 11);
    frames(1);
    EXPECT_EQ(stopped, std::vector<SkillBase*>{skill.get()}) << "the tenth step, on frame 12";
    EXPECT_EQ(layer->numChildren(), 2);
    // The word clip was taken away at the end, so playing on must not bring a second report.
    frames(10);
    EXPECT_EQ(stopped.size(), 1u);
}

TEST_F(SkillFollowUpTest, AReflectionWhoseWordClipEndsFirstEndsThereAndOneWithoutItAtOnce)
{
    // Built directly, since the factory would make the ordinary reflection with its longer word
    // clip.
    const auto shortOne = filled<SkillRebound>(base::make<ShortRebound>(), SkillDirection::LEFT);
    shortOne->start();
    ASSERT_TRUE(shortOne->nameEffect());
    // Frames 3 to 8 give six steps, fewer than the ten the number needs. The end on the next frame
    // therefore comes from the clip's completion, which the trace confirms.
    frames(7); // frame 8, the last: six steps
    EXPECT_TRUE(stopped.empty());
    frames(1);
    EXPECT_EQ(stopped, std::vector<SkillBase*>{shortOne.get()});
    EXPECT_EQ(tracesWith("the word clip ended"), 1);

    const auto without = filled<SkillRebound>(base::make<SkillRebound>(), SkillDirection::LEFT);
    // An empty resource set after the filling, so `start` finds no word clip to drive the number.
    without->setBattleRes(base::make<qz::skills::battle::BattleRes>());
    without->start();
    // Still only the first skill's stop: the report is not made inside `start` but on the next
    // juggler step.
    EXPECT_TRUE(stopped.size() == 1u);
    steps(1);
    EXPECT_EQ(stopped.size(), 2u);
    EXPECT_EQ(tracesWith("no word clip"), 1);
}

} // namespace
} // namespace ui_test
