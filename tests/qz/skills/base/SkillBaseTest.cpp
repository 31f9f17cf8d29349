// The skill base: target slots kept in range, the total fixed at its first reading, one stop call
// a run, the picture paths by id, the background shown on the first run only, and the one-clip
// base that ends a run whose clip cannot be made.
#include "qz/skills/base/SkillBase.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "qz/skills/SkillFixture.h"
#include "qz/skills/base/SkillBaseOneAni.h"
#include "qz/skills/base/SkillType.h"
#include "qz/skills/battle/BattleRes.h"
#include "qz/skills/battle/BattleResNeed.h"
#include "qz/ui/ContentAtlases.h"

#include <memory>
#include <string>
#include <vector>

namespace ui_test {
namespace {

using qz::skills::base::SkillBase;
using qz::skills::base::SkillBaseOneAni;
using qz::skills::battle::BattleRes;
using qz::skills::battle::BattleResNeed;

// Counts its start and stop processes; blacks out the stage when asked.
class ProbeSkill : public SkillBase {
public:
    // With true, the background exists as soon as construction ends, so a test that checks its
    // size has to call measure() before making the skill.
    explicit ProbeSkill(bool background = false)
    {
        if (background) useBackgroundWidthColor();
    }
    // Both hooks only count, so a start that is refused or a stop that is repeated shows up as a
    // number that did not move.
    int starts = 0, stops = 0;

protected:
    void startProcess() override { ++starts; }
    void stopProcess() override { ++stops; }
};

// A one-clip skill whose clip is never built, or cannot be.
class ClipLessSkill : public SkillBaseOneAni {
public:
    // Read by createMC() during a start, so a test can set it after construction and change it
    // between two runs of the same skill.
    bool fails = false;
    // Leaving without building or reporting anything is allowed and keeps the run open until
    // someone stops it. Only the clipFailed() call makes the run end by itself.
    void createMC() override
    {
        if (fails) clipFailed("probe", "no clip data");
    }
};

class SkillBaseTest : public SkillFixture {
protected:
    // Returns the skill under its own type rather than as SkillBase, so that the tests can still
    // read members such as stops and fails.
    template <class T>
    std::shared_ptr<T> configured(std::shared_ptr<T> skill)
    {
        skill->setContainer(layer);
        skill->setStopFunc(SkillBase::StopFunction(
            layer, [this](const std::shared_ptr<SkillBase>& s) { stopped.push_back(s.get()); }));
        return skill;
    }

    std::shared_ptr<engine::display::Sprite> layer = base::make<engine::display::Sprite>();
    // Grows by one for each call of the stop function, so its size counts ended runs. The raw
    // pointers serve only to compare identity; the tests hold the skills themselves.
    std::vector<SkillBase*> stopped;
};

TEST_F(SkillBaseTest, SlotsOutsideTheListsChangeNothing)
{
    const auto skill = base::make<ProbeSkill>();
    // Before initVecEnemy() there is no slot 0 to read, and the three getters answer 0 instead of
    // indexing an empty list.
    EXPECT_EQ(skill->uniqueEnemyFaceId(), 0) << "no slot made";
    EXPECT_EQ(skill->uniqueEnemyDamage(), 0);
    EXPECT_EQ(skill->uniqueEffect(), 0);
    skill->initVecEnemy(3);
    skill->addEnemyFaceDamageAt(7, 100, 8, 0);  // past the eight slots
    skill->addEnemyFaceDamageAt(7, 100, -1, 0); // negative
    skill->addEnemyFaceDamageAt(7, 100, 5, 0);  // within eight, past the three made
    // The refused calls must neither grow the lists nor leave a half-written slot, so faces and
    // damages are both compared whole.
    EXPECT_EQ(skill->faceEnemys(), (std::vector<std::int32_t>{0, 0, 0}));
    EXPECT_EQ(skill->damageEnemys(), (std::vector<std::int32_t>{0, 0, 0}));
    // The size is tested first because back() on an empty vector is undefined.
    EXPECT_EQ(traces.size() > 0 && traces.back().find("target slot 5 past the 3 slots") != std::string::npos, true);
    // Slot 0 is the one the unique getters read: face 52000005, damage 1234 and effect 3 come back
    // unchanged.
    skill->addEnemyFaceDamageAt(52000005, 1234, 0, 3);
    EXPECT_EQ(skill->uniqueEnemyFaceId(), 52000005);
    EXPECT_EQ(skill->uniqueEnemyDamage(), 1234);
    EXPECT_EQ(skill->uniqueEffect(), 3);
}

TEST_F(SkillBaseTest, TheTotalDamageIsFixedAtItsFirstReading)
{
    const auto early = base::make<ProbeSkill>();
    early->initVecEnemy(3);
    // Reading the total with three empty slots fixes it at 0, so the 100 added next no longer
    // counts. Every target has to be filled in before the first reading.
    EXPECT_EQ(early->totalEnemyDamage(), 0);
    early->addEnemyFaceDamageAt(1, 100, 0, 0);
    EXPECT_EQ(early->totalEnemyDamage(), 0);

    // A second skill is needed because the first one's total is already fixed. Here the slots are
    // filled first and the reading gives 100 + 250 + 0 = 350.
    const auto skill = base::make<ProbeSkill>();
    skill->initVecEnemy(3);
    skill->addEnemyFaceDamageAt(1, 100, 0, 0);
    skill->addEnemyFaceDamageAt(2, 250, 1, 1);
    skill->addEnemyFaceDamageAt(3, 0, 2, 3);
    EXPECT_EQ(skill->totalEnemyDamage(), 350);
}

TEST_F(SkillBaseTest, TheStopFunctionRunsOnceARun)
{
    const auto skill = configured(base::make<ProbeSkill>());
    skill->stop();
    EXPECT_TRUE(stopped.empty()) << "never started";
    EXPECT_EQ(skill->stops, 0);

    skill->start();
    // A start during a run is ignored: the hook is not called again, and starts stays at 1.
    skill->start();
    EXPECT_EQ(skill->starts, 1);
    EXPECT_TRUE(skill->running());
    // Disposing a running skill ends the run the ordinary way, with one stopProcess() and one call
    // of the stop function. The dispose and stop that follow find no run and add nothing.
    skill->dispose();
    EXPECT_EQ(stopped, std::vector<SkillBase*>{skill.get()});
    EXPECT_EQ(skill->stops, 1);
    EXPECT_FALSE(skill->running());
    skill->dispose();
    skill->stop();
    EXPECT_EQ(stopped.size(), 1u);
    EXPECT_EQ(skill->skillType(), qz::skills::base::SkillType::TYPE_ERROR);
    EXPECT_TRUE(skill->resNeedVec().empty());
}

TEST_F(SkillBaseTest, PicturesComeFromTheAtlasOfTheirId)
{
    const auto skill = base::make<ProbeSkill>();
    EXPECT_EQ(skill->getFaceIconResUrl(52000007), "Face/icon/icon_7");
    // Small icons share numbered sheets, 10 landing on sheet 1 and 3 on sheet 0, while the
    // full-size icons below have a path that carries the whole id.
    EXPECT_EQ(skill->getSkillSmallIconResUrl(10), "Skill/smallIcon_1");
    EXPECT_EQ(skill->getEquipSmallIconResUrl(3), "ZhuangBei/smallIcon_0");
    EXPECT_EQ(skill->getSkillIconResUrl(21000002), "Skill/Skill_21000002");
    EXPECT_EQ(skill->getEquipIconResUrl(31), "ZhuangBei/ZhuangBei_31");

    putContentTable(tmp / "storage", "Face");
    EXPECT_EQ(skill->getFaceBodyResUrl(52000001), "Face/body/Face_52000001") << "body.texture \"body_52000001\"";

    // The portraits, from a loaded set: plain, centred, and missing (an empty sprite).
    putPictures("Face/icon/icon_5", {{"Face_52000005_icon", 40, 40}});
    // The order matters: the picture is put in place before the load starts, turns() lets the load
    // finish, and only then does the skill get the set.
    const auto res = base::make<BattleRes>();
    res->addRes(BattleResNeed::TYPE_ATLAS, "Face/icon/icon_5");
    res->startLoad();
    turns();
    skill->setBattleRes(res);

    const auto plain = skill->getFaceIconReplaceObj(52000005, true, false);
    ASSERT_EQ(plain->numChildren(), 1);
    EXPECT_EQ(plain->getChildAt(0)->x(), 0);
    const auto centred = skill->getFaceIconReplaceObj(52000005, false, true);
    ASSERT_EQ(centred->numChildren(), 1);
    // The picture is 40 by 40, so centring moves it by -40 / 2 = -20 on both axes.
    EXPECT_DOUBLE_EQ(centred->getChildAt(0)->x(), -20);
    EXPECT_DOUBLE_EQ(centred->getChildAt(0)->y(), -20);
    EXPECT_NE(plain.get(), centred.get()) << "every call makes new objects";
    EXPECT_EQ(skill->getFaceIconReplaceObj(52000015, true, false)->numChildren(), 0) << "not in the atlas";
    EXPECT_EQ(skill->getSkillIconReplaceObj(21000002)->numChildren(), 0) << "atlas not loaded";
}

TEST_F(SkillBaseTest, TheBackgroundShowsOnTheFirstRunOnly)
{
    measure(640, 960);
    const auto skill = configured(base::make<ProbeSkill>(true));
    ASSERT_TRUE(skill->background());
    EXPECT_DOUBLE_EQ(skill->background()->width(), 640);
    EXPECT_DOUBLE_EQ(skill->background()->height(), 960);
    EXPECT_FALSE(skill->background()->touchable());
    skill->start();
    // The background is the layer's only child here, so the counts 1, 0 and 0 follow it alone:
    // start adds it, stop removes and releases it, and the second start has nothing left to add.
    EXPECT_EQ(layer->numChildren(), 1);
    skill->stop();
    EXPECT_EQ(layer->numChildren(), 0);
    EXPECT_FALSE(skill->background());
    skill->start();
    EXPECT_EQ(layer->numChildren(), 0);
    skill->stop();
}

TEST_F(SkillBaseTest, AOneClipSkillWithoutAClipRunsOnAndOneThatCannotMakeItEnds)
{
    const auto idle = configured(base::make<ClipLessSkill>());
    idle->start();
    for (int i = 0; i < 100; ++i) frame();
    EXPECT_TRUE(idle->running()) << "nothing built: runs until stopped";
    EXPECT_TRUE(stopped.empty());
    idle->stop();
    EXPECT_EQ(stopped.size(), 1u);

    stopped.clear();
    const auto failing = configured(base::make<ClipLessSkill>());
    failing->fails = true;
    failing->start();
    EXPECT_TRUE(failing->running()) << "ends on the next frame, not inside start";
    frame();
    EXPECT_FALSE(failing->running());
    EXPECT_EQ(stopped, std::vector<SkillBase*>{failing.get()});
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_EQ(stopped.size(), 1u);
    // The whole list is searched, since other traces may come before or after this one.
    EXPECT_NE(traces.end(), std::find_if(traces.begin(), traces.end(), [](const std::string& t) {
                  return t.find("ClipLessSkill probe: no clip, the skill ends: no clip data") != std::string::npos;
              }));

    // Stopped by its owner before that frame: one call, and the pending end does not stop a new run.
    stopped.clear();
    // This start fails and leaves an end waiting for the next frame. The stop takes the one call,
    // and the frame after the new start would reveal a leftover end by stopping that run.
    failing->start();
    failing->stop();
    failing->fails = false;
    failing->start();
    frame();
    EXPECT_TRUE(failing->running());
    EXPECT_EQ(stopped.size(), 1u);
    // Ends the second run, which accounts for the second entry in stopped.
    failing->dispose();
    EXPECT_EQ(stopped.size(), 2u);
}

} // namespace
} // namespace ui_test
