// The smart and buff animations on the placeholder clips of the content build, stepped on a manual
// clock: what they need, where they stand, when the damage number and the outcome clip show, and
// that every started skill ends once, whatever is missing.
#include "qz/skills/base/SkillBaseSmart.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"
#include "qz/skills/SkillFixture.h"
#include "qz/skills/base/SkillBaseBuff.h"
#include "qz/skills/base/SkillDirection.h"
#include "qz/skills/base/SkillType.h"
#include "qz/skills/battle/BattleRes.h"
#include "qz/skills/battle/BattleResNeed.h"
#include "qz/ui/fonts/FontSize.h"
#include "tarvix/ConvertedMovieClip.h"

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ui_test {
namespace {

using qz::skills::base::SkillBase;
using qz::skills::base::SkillBaseBuff;
using qz::skills::base::SkillBaseSmart;
using qz::skills::base::SkillDirection;
using qz::skills::battle::BattleRes;
using qz::skills::battle::BattleResNeed;

constexpr std::int32_t kRole = 52000011;  // portrait atlas icon_1
constexpr std::int32_t kEnemy = 52000012; // portrait atlas icon_2
// One frame at the clips' 12 frames a second, about 83.3 ms.
constexpr double kFrame = 1.0 / 12;

// `key` names the clip's files under smartskills. With `showNumber` false the skill makes neither
// the damage number nor the outcome clip.
class PlaceholderSmart : public SkillBaseSmart {
public:
    std::string reskey() const override { return key; }
    bool showNumber = true;
    std::string key = "placeholder";
    using SkillBaseSmart::_tfAlpha;

protected:
    bool toShowTfDamage() const override { return showNumber; }
};

class PlaceholderBuff : public SkillBaseBuff {
public:
    std::string key = "placeholder";

protected:
    std::string buffResKey() const override { return key; }
};

class SmartSkillTest : public SkillFixture {
protected:
    void SetUp() override
    {
        // The base set-up comes first, since the steps below use the stage and the storage of the
        // base classes.
        SkillFixture::SetUp();
        measure(640, 960);
        qz::common::Constants::RatioDPI = 1; // a 326-dpi device, as the game sets it
        putBattleContent();
        stage->addChild(layer);
        // The two members are the layer's only children at the start. The tests rely on this when
        // they expect a child count of 2 after a skill has ended.
        role = member(60, 300);
        enemy = member(360, 300);
    }

    std::shared_ptr<engine::display::Sprite> member(double x, double y)
    {
        auto cell = base::make<engine::display::Sprite>();
        // The 100 x 100 square gives the member its size. The number's expected place comes from
        // it: 360 + 100 + 5 across and 300 + 50 down.
        cell->addChild(base::make<engine::display::Quad>(100, 100, 0x808080));
        cell->setX(x);
        cell->setY(y);
        layer->addChild(cell);
        return cell;
    }

    // A skill configured as the round player does, its needs loaded into a fresh set.
    template <class T>
    std::shared_ptr<T> configured(std::shared_ptr<T> skill, std::int32_t damage, std::int32_t outcome,
                                  std::int32_t direction)
    {
        skill->setContainer(layer);
        skill->setDirection(direction);
        skill->setTargetRole(role);
        skill->setTargetEnemy(enemy);
        skill->setFaceRole(kRole);
        skill->initVecEnemy(1);
        skill->addEnemyFaceDamageAt(kEnemy, damage, 0, outcome);
        skill->setStopFunc(SkillBase::StopFunction(
            layer, [this](const std::shared_ptr<SkillBase>& s) { stopped.push_back(s.get()); }));
        // A new set for each skill loads the content as it is on disk now. A file removed for one
        // case is then really missing and not served from an earlier load.
        res = base::make<BattleRes>();
        // The needs depend on the face ids and the clip's key, so they are read after the setters
        // above. A test that changes `key` or `showNumber` does so before it calls this.
        for (const auto& need : skill->resNeedVec()) res->addRes(need.type, need.resUrl);
        res->startLoad();
        // The load needs turns of the loop to finish. The set is handed over after them, so that
        // `start` finds its resources ready.
        turns(40);
        skill->setBattleRes(res);
        return skill;
    }

    // Steps the juggler `n` frames of the clips' rate.
    void steps(int n)
    {
        // Each frame gets its own `advanceTime`, so handlers tied to one frame see that frame. A
        // single long step could jump over it.
        for (int i = 0; i < n; ++i) juggler->advanceTime(kFrame);
    }

    static std::shared_ptr<engine::display::DisplayObject> part(const std::shared_ptr<tarvix::ConvertedMovieClip>& clip,
                                                                const char* name)
    {
        // A missing clip gives null instead of a crash, so callers assert the result before they
        // use it.
        return clip ? clip->getChildByName(std::string(name)) : nullptr;
    }

    std::shared_ptr<engine::display::Sprite> layer = base::make<engine::display::Sprite>();
    std::shared_ptr<engine::display::Sprite> role, enemy;
    std::shared_ptr<BattleRes> res;
    std::vector<SkillBase*> stopped;
};

TEST_F(SmartSkillTest, NeedsTheTwelveResourcesInOrder)
{
    const auto skill = base::make<PlaceholderSmart>();
    skill->setFaceRole(kRole);
    skill->initVecEnemy(1);
    skill->addEnemyFaceDamageAt(kEnemy, 1, 0, 0);
    // The clip, the three outcomes and the skill names take two files each, which makes ten, and
    // the two portraits make twelve. The outcome clips are listed although this hit has outcome 0.
    const std::vector<BattleResNeed> expected{
        BattleResNeed(3, "resources/skills/smartskills/placeholder.ctf"),
        BattleResNeed(2, "resources/skills/smartskills/placeholder-clipData.xml"),
        BattleResNeed(3, "resources/effects/uieffects/baoji.ctf"),
        BattleResNeed(2, "resources/effects/uieffects/baoji-clipData.xml"),
        BattleResNeed(3, "resources/effects/uieffects/gedang.ctf"),
        BattleResNeed(2, "resources/effects/uieffects/gedang-clipData.xml"),
        BattleResNeed(3, "resources/effects/uieffects/shanbi.ctf"),
        BattleResNeed(2, "resources/effects/uieffects/shanbi-clipData.xml"),
        BattleResNeed(3, "resources/skills/smartskillnames/smartskillnames.ctf"),
        BattleResNeed(2, "resources/skills/smartskillnames/smartskillnames.xml"),
        BattleResNeed(1, "Face/icon/icon_1"),
        BattleResNeed(1, "Face/icon/icon_2"),
    };
    EXPECT_EQ(skill->resNeedVec(), expected);
    EXPECT_EQ(skill->skillType(), qz::skills::base::SkillType::TYPE_SMART);
}

TEST_F(SmartSkillTest, TheDamageNumberShowsFromFrameTenFadesAndRises)
{
    const auto skill = configured(base::make<PlaceholderSmart>(), 1234, 0, SkillDirection::LEFT);
    skill->start();
    const auto clip = skill->clip();
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->parent(), layer.get());
    EXPECT_FALSE(role->visible()) << "the clip's portraits stand in for the members";
    EXPECT_FALSE(enemy->visible());
    const double u = qz::common::Constants::uiScale();
    EXPECT_DOUBLE_EQ(clip->x(), 60 + 140 * u);
    EXPECT_DOUBLE_EQ(clip->y(), 300 + 50 * u);
    EXPECT_DOUBLE_EQ(clip->pivotX(), -3);
    EXPECT_DOUBLE_EQ(clip->pivotY(), 7);
    EXPECT_DOUBLE_EQ(clip->frameRate, 12);
    EXPECT_TRUE(part(clip, "rw001"));
    EXPECT_FALSE(skill->effectSk()) << "outcome 0: no outcome clip";

    const auto number = skill->tfDamage();
    ASSERT_TRUE(number);
    EXPECT_EQ(number->text(), "-1234");
    EXPECT_DOUBLE_EQ(number->x(), 360 + 100 + 5);
    EXPECT_DOUBLE_EQ(number->y(), 300 + 50);
    // The clip starts on frame 1, so eight steps lead to frame 9. The number exists from the start
    // but joins the layer on frame 10.
    steps(8); // 667 ms: frame 9
    EXPECT_EQ(clip->globalFrame(), 9);
    EXPECT_FALSE(number->parent());
    steps(1); // 750 ms: frame 10
    ASSERT_EQ(number->parent(), layer.get());
    std::vector<double> alphas{number->alpha()};
    std::vector<double> ys{number->y()};
    for (int i = 0; i < 9; ++i) {
        steps(1);
        alphas.push_back(number->alpha());
        ys.push_back(number->y());
    }
    // The number stays opaque for frames 10 to 14 and then loses 0.2 a frame: 0.8 on frame 15, 0
    // on frame 19.
    const std::vector<double> expected{1, 1, 1, 1, 1, 0.8, 0.6, 0.4, 0.2, 0};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(alphas[i], expected[i], 1e-9) << "frame " << 10 + i;
        if (i) {
            EXPECT_NEAR(ys[i - 1] - ys[i], 5 * u, 1e-9) << "rises 5 u a frame";
        }
    }
    // The first rise happens on the frame that shows the number, so it is never seen at its
    // starting y of 350. With u = 1 it appears at 345 and has reached 300 by frame 19.
    EXPECT_NEAR(ys[0], 300 + 50 - 5 * u, 1e-9);
    steps(1);
    EXPECT_EQ(clip->globalFrame(), 20);
    EXPECT_TRUE(stopped.empty());
    steps(1); // past frame 20
    EXPECT_EQ(stopped, std::vector<SkillBase*>{skill.get()});
    EXPECT_TRUE(role->visible());
    EXPECT_TRUE(enemy->visible());
    EXPECT_EQ(layer->numChildren(), 2) << "only the members are left";
    steps(30);
    EXPECT_EQ(stopped.size(), 1u);
}

TEST_F(SmartSkillTest, OutcomesPlaceTheirClipsAndTheNumber)
{
    const auto h2 = qz::ui::fonts::FontSize::H2();
    const double u = qz::common::Constants::uiScale();
    struct Case {
        std::int32_t outcome, direction;
        bool effect;
        double effectX, effectScaleX, fontSize;
    };
    // The critical hit (1) enlarges the number by half and keeps its clip unmirrored both ways.
    // The block (2) and the dodge (3) mirror theirs for direction 2 and then stand at +125 u,
    // because a mirrored clip extends to the left of its x. Font sizes are cut to integers after
    // the factor: an H2 of 25 would give 37, not 37.5.
    const Case cases[] = {
        {0, 1, false, 0, 0, double(std::int32_t(h2))},
        {1, 1, true, 360 - 20 * u, u, double(std::int32_t(h2 * 1.5))},
        {1, 2, true, 360 - 40 * u, u, double(std::int32_t(h2 * 1.5))},
        {2, 1, true, 360 - 20 * u, u, double(std::int32_t(h2))},
        {2, 2, true, 360 + 125 * u, -u, double(std::int32_t(h2))},
        {3, 2, true, 360 + 125 * u, -u, double(std::int32_t(h2))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("outcome " + std::to_string(c.outcome) + ", direction " + std::to_string(c.direction));
        stopped.clear();
        const auto skill = configured(base::make<PlaceholderSmart>(), 0, c.outcome, c.direction);
        skill->start();
        ASSERT_TRUE(skill->clip());
        EXPECT_DOUBLE_EQ(skill->clip()->scaleX(), c.direction == 2 ? -u : u);
        ASSERT_TRUE(skill->tfDamage());
        // The minus sign is put before any amount, so zero damage reads "-0".
        EXPECT_EQ(skill->tfDamage()->text(), "-0");
        EXPECT_DOUBLE_EQ(skill->tfDamage()->fontSize(), c.fontSize);
        ASSERT_EQ(bool(skill->effectSk()), c.effect);
        if (c.effect) {
            EXPECT_DOUBLE_EQ(skill->effectSk()->x(), c.effectX);
            EXPECT_DOUBLE_EQ(skill->effectSk()->y(), 300 + 50 * u);
            EXPECT_DOUBLE_EQ(skill->effectSk()->scaleX(), c.effectScaleX);
            EXPECT_FALSE(skill->effectSk()->loop());
            EXPECT_FALSE(skill->effectSk()->parent()) << "not before frame 10";
        }
        steps(9);
        if (c.effect) {
            EXPECT_EQ(skill->effectSk()->parent(), layer.get());
        }
        // For a dodge the number is still made and added, but it is invisible.
        EXPECT_EQ(skill->tfDamage()->visible(), c.outcome != 3) << "a dodge hides the number";
        if (c.outcome == 2) {
            const auto caption = std::dynamic_pointer_cast<engine::display::Sprite>(part(skill->effectSk(), "gedang"));
            ASSERT_TRUE(caption);
            ASSERT_EQ(caption->numChildren(), 1);
            // The caption inside the mirrored block clip is shifted by -160 u, and in the
            // unmirrored one it stays at 0.
            EXPECT_DOUBLE_EQ(caption->getChildAt(0)->x(), c.direction == 2 ? -160 * u : 0);
        }
        // For a dodge the target's portrait moves into the outcome clip, under "rw002". The skill
        // clip's own "hk" part is emptied. The portrait's scale of -1 cancels the clip's -u.
        if (c.outcome == 3) {
            const auto blank = std::dynamic_pointer_cast<engine::display::Sprite>(part(skill->clip(), "hk"));
            ASSERT_TRUE(blank);
            EXPECT_EQ(blank->numChildren(), 0) << "\"hk\" blanked";
            const auto portrait = std::dynamic_pointer_cast<engine::display::Sprite>(part(skill->effectSk(), "rw002"));
            ASSERT_TRUE(portrait);
            ASSERT_EQ(portrait->numChildren(), 1);
            EXPECT_DOUBLE_EQ(portrait->getChildAt(0)->scaleX(), -1) << "mirrored back";
            const auto shanbi = std::dynamic_pointer_cast<engine::display::Sprite>(part(skill->effectSk(), "shanbi"));
            ASSERT_TRUE(shanbi);
            EXPECT_EQ(shanbi->numChildren(), 1);
        }
        skill->dispose();
        EXPECT_EQ(stopped.size(), 1u);
        EXPECT_EQ(layer->numChildren(), 2);
    }
}

TEST_F(SmartSkillTest, NothingStandsLeftOfTheStage)
{
    // With the enemy at x 10, the critical hit's clip would stand at 10 - 40 u, which is -30 for u
    // = 1. The wide number would also begin left of the stage. Both are held at 0.
    enemy->setX(10);
    const auto skill = configured(base::make<PlaceholderSmart>(), 99999, 1, SkillDirection::RIGHT);
    skill->start();
    ASSERT_TRUE(skill->tfDamage());
    EXPECT_EQ(skill->tfDamage()->x(), 0);
    ASSERT_TRUE(skill->effectSk());
    EXPECT_EQ(skill->effectSk()->x(), 0);
    skill->dispose();
}

TEST_F(SmartSkillTest, WithoutTheNumberOnlyTheClipPlays)
{
    const auto skill = base::make<PlaceholderSmart>();
    skill->showNumber = false;
    configured(skill, 50, 1, SkillDirection::LEFT);
    skill->start();
    // Twelve steps lead to frame 13, past frame 10, where the number and the outcome clip would
    // have joined the layer. The critical outcome alone does not bring its clip.
    steps(12);
    EXPECT_FALSE(skill->tfDamage());
    EXPECT_FALSE(skill->effectSk());
    EXPECT_EQ(layer->numChildren(), 3) << "the members and the clip";
    // Twenty steps in all pass the clip's twentieth frame, so leaving out the number does not
    // change the length of the skill.
    steps(8);
    EXPECT_EQ(stopped.size(), 1u);
}

TEST_F(SmartSkillTest, EveryStartedSkillEndsOnceWhateverIsMissing)
{
    struct Case {
        const char* name;
        std::function<void(PlaceholderSmart&)> spoil;
        int framesToEnd;
    };
    // Without a usable clip or an anchor the skill ends on the first step. A missing face atlas
    // costs only the portraits, and the clip plays its full twenty frames. The file cases are
    // prepared by name before loading, so their `spoil` does nothing.
    const Case cases[] = {
        {"clip data missing", [](PlaceholderSmart&) {}, 1},
        {"image missing", [](PlaceholderSmart&) {}, 1},
        {"clip refused", [](PlaceholderSmart&) {}, 1},
        {"anchor missing", [](PlaceholderSmart& s) { s.setTargetRole(nullptr); }, 1},
        {"face atlas missing", [](PlaceholderSmart&) {}, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = c.name;
        const std::string clips = (tmp / "storage" / "quillframe" / "resources" / "skills" / "smartskills").string();
        putBattleContent();
        if (name == "clip data missing") std::filesystem::remove(clips + "/placeholder-clipData.xml");
        if (name == "image missing") std::filesystem::remove(clips + "/placeholder.ctf");
        // This file exists and is well-formed XML but describes no clip. It tests the refusal of
        // the data, as opposed to its absence.
        if (name == "clip refused") putContent("resources/skills/smartskills/placeholder-clipData.xml", "<clipData/>");
        if (name == "face atlas missing")
            std::filesystem::remove_all(tmp / "storage" / "quillframe" / "texture" / "Face");
        stopped.clear();
        const auto skill = configured(base::make<PlaceholderSmart>(), 10, 3, SkillDirection::LEFT);
        // This has to come after `configured`, which sets the role and would undo a null anchor
        // set earlier.
        c.spoil(*skill);
        skill->start();
        EXPECT_TRUE(stopped.empty()) << "not inside start";
        // For the cases that end on the first step this advances nothing. For the missing atlas it
        // takes nineteen steps, up to frame 20, where the skill must still be running.
        steps(c.framesToEnd - 1);
        EXPECT_TRUE(stopped.empty());
        steps(1);
        EXPECT_EQ(stopped, std::vector<SkillBase*>{skill.get()});
        EXPECT_TRUE(role->visible());
        steps(25);
        skill->dispose();
        EXPECT_EQ(stopped.size(), 1u);
        EXPECT_EQ(layer->numChildren(), 2);
        skill->setTargetRole(role);
    }
    // The first four cases leave the skill without a clip and each writes this trace. The missing
    // atlas does not.
    EXPECT_GE(tracesWith("PlaceholderSmart placeholder: no clip, the skill ends"), 4);
}

TEST_F(SmartSkillTest, ABuffPlaysUnmirroredOverTheMemberWhereItNowIs)
{
    const auto buff = configured(base::make<PlaceholderBuff>(), 0, 0, SkillDirection::RIGHT);
    // A buff asks for the two files of its own clip and nothing else: no outcome clips, no names
    // and no portraits.
    EXPECT_EQ(buff->resNeedVec(),
              (std::vector<BattleResNeed>{BattleResNeed(3, "resources/skills/buffskills/placeholder.ctf"),
                                          BattleResNeed(2, "resources/skills/buffskills/placeholder-clipData.xml")}));
    EXPECT_EQ(buff->skillType(), qz::skills::base::SkillType::TYPE_BUFF);
    // Moving the container puts the role's stage point at 72, 292. Taking the container's 12, -8
    // away again gives 60, 300, so a skill that used the stage point directly would be off by the
    // container's position.
    layer->setX(12);
    layer->setY(-8);
    const double u = qz::common::Constants::uiScale();
    buff->start();
    const auto first = buff->clip();
    ASSERT_TRUE(first);
    EXPECT_DOUBLE_EQ(first->x(), 60 + 50 * u) << "stage point less the container";
    EXPECT_DOUBLE_EQ(first->y(), 300 + 50 * u);
    EXPECT_DOUBLE_EQ(first->scaleX(), u) << "never mirrored";
    EXPECT_DOUBLE_EQ(first->scaleY(), u);
    EXPECT_TRUE(role->visible());
    // The clip's portrait part is emptied, because the real member stays visible beneath the buff.
    const auto blank = std::dynamic_pointer_cast<engine::display::Sprite>(part(first, "rw001"));
    ASSERT_TRUE(blank);
    EXPECT_EQ(blank->numChildren(), 0);
    steps(12);
    EXPECT_EQ(stopped.size(), 1u) << "one run of its twelve frames";

    role->setX(200);
    // The same buff can be started again after it has ended. It places a new clip by the member's
    // present position, here x 200.
    buff->start();
    ASSERT_TRUE(buff->clip());
    // `first` is still held, so the old clip's address cannot be reused and the comparison really
    // tells the two clips apart.
    EXPECT_NE(buff->clip(), first);
    EXPECT_DOUBLE_EQ(buff->clip()->x(), 200 + 50 * u);
    // The second run is cut short, and that counts as its stop, the second in the list.
    buff->dispose();
    EXPECT_EQ(stopped.size(), 2u);

    // Without a resource set there is no clip, and the buff runs until stopped.
    const auto bare = base::make<PlaceholderBuff>();
    bare->setTargetRole(role);
    bare->setContainer(layer);
    // A smart skill without a clip ends on the next step, but a buff goes on running. Whoever
    // starts one without resources has to stop it, as the last line does.
    bare->start();
    steps(50);
    EXPECT_TRUE(bare->running());
    bare->stop();
}

} // namespace
} // namespace ui_test
