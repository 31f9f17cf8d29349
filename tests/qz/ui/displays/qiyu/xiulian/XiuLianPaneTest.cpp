// The seclusion progress pane on the manual clock: the countdown to the finished view and the
// collect request, training updates in place and after finishing, the bar without the "Biguan"
// record, a member without a talent skill, the lights' loop, and the lights' end callbacks
// detached before they are cleared (finished view, dispose while counting).
#include "qz/ui/displays/qiyu/xiulian/XiuLianFixture.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "kit/controls/ProgressBar.h"
#include "qz/common/TimerManager.h"
#include "qz/net/data/player/PlayerModuleRecords.h"
#include "qz/skills/effects/EffectFactory.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/SkillIcon.h"
#include "qz/ui/data/EffectSlot.h"
#include "qz/ui/data/FakeEffects.h"
#include "qz/ui/displays/qiyu/xiulian/XiuLianPane.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace ui_test {
namespace {

using qz::common::TimerManager;
using qz::net::data::player::RoleBiguanRes;
using qz::ui::displays::qiyu::xiulian::XiuLianPane;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class XiuLianPaneTest : public XiuLianTest {
protected:
    void SetUp() override
    {
        XiuLianTest::SetUp();
        // Nothing has put a "Biguan" table here yet, so the copy needs no removal first. Its
        // source, Skill.dat, was placed by the base SetUp, which therefore has to run before this.
        if (withBiguan) {
            putContentTable(tmp / "storage", "Biguan"); // the full time: 600 s
        } else {
            // A "Biguan" table without the record "biguan".
            std::filesystem::copy_file(tmp / "storage" / "quillframe" / "dat" / "Skill.dat",
                                       tmp / "storage" / "quillframe" / "dat" / "Biguan.dat");
        }
        // The factory has to be in place before a pane is made, since the pane's light effects
        // come from it. From then on, made collects the sets in order of creation and log their
        // starts and clears.
        data_test::FakeEffects::install(log, made);
        trained(ATTACKER, 2);
    }
    void TearDown() override
    {
        // The pane goes first, while the log its effects write to and the factory are still there.
        // The factory slot is static, so it is emptied before the next test.
        if (pane) pane->removeFromParent(true);
        pane = nullptr;
        qz::ui::data::EffectSlot::setFactory({});
        XiuLianTest::TearDown();
    }

    static std::shared_ptr<RoleBiguanRes> record(std::int32_t roleId, std::int32_t delay)
    {
        auto res = base::make<RoleBiguanRes>();
        res->roleId = roleId;
        res->delay = delay;
        return res;
    }
    // The type is passed apart from the record, so a test can pair them freely, such as the
    // training type with no time left.
    XiuLianPane& make(std::int32_t type, std::int32_t delay, std::int32_t roleId = ATTACKER)
    {
        pane = base::make<XiuLianPane>(holder->getAtlas("ui2_xiulian"), type, record(roleId, delay));
        stage->addChild(pane);
        step();
        return *pane;
    }
    // Seconds of the shared timer's ticks on the manual clock.
    void seconds(double s)
    {
        // Adding 0.5 rounds to the nearest step, so a product just below a whole number doesn't
        // lose one: seconds(0.9) waits 9 times 100 ms and seconds(0.1) once.
        for (int i = 0; i < int(s * 10 + 0.5); ++i) wait(100);
    }
    // Whether the pane's step is on the shared timer.
    static bool counting(XiuLianPane& p)
    {
        // The lookup goes by object and method, so a Function built afresh finds the pane's own
        // entry.
        return TimerManager::getInstance().isExist(TimerManager::Function(&p, &XiuLianPane::updateTime)) != nullptr;
    }

    bool withBiguan = true;
    std::vector<std::string> log;
    std::vector<std::shared_ptr<data_test::FakeEffects>> made;
    std::shared_ptr<XiuLianPane> pane;
};

TEST_F(XiuLianPaneTest, CountsDownEachSecondToTheFinishedViewWhoseButtonCollects)
{
    startNetworkClient();
    auto& p = make(XiuLianPane::XIULIAN_ZHONG, 3);
    ASSERT_TRUE(p.timeTf());
    EXPECT_EQ(p.timeTf()->text(), "00:00:03");
    EXPECT_DOUBLE_EQ(p.xiulianJindu()->maximum(), 600);
    // The bar shows time passed, not time left: 600 in full minus the 3 remaining gives 597.
    EXPECT_DOUBLE_EQ(p.xiulianJindu()->value(), 597);
    seconds(0.9);
    EXPECT_EQ(p.timeTf()->text(), "00:00:03") << "no step at once";
    seconds(0.1);
    EXPECT_EQ(p.timeTf()->text(), "00:00:02");
    seconds(1);
    EXPECT_EQ(p.timeTf()->text(), "00:00:01");
    EXPECT_NEAR(p.xiulianJindu()->value(), 599, 1e-6);
    EXPECT_FALSE(p.completeBtn());
    // The third tick brings the time to zero, and the countdown's parts give way to the finished
    // image and the button.
    seconds(1);
    EXPECT_FALSE(p.timeTf());
    EXPECT_FALSE(p.xiulianJindu());
    EXPECT_FALSE(p.xiulianzhong());
    EXPECT_FALSE(p.leftQuanQuan());
    EXPECT_EQ(p.completeImg() ? regionOf(p.completeImg().get(), holder->getAtlas("ui2_xiulian")) : "",
              "xiulianwancheng");
    ASSERT_TRUE(p.completeBtn());
    EXPECT_FALSE(counting(p)) << "the timer runs only while the label exists";

    step(); // the button drawn once before it is touched
    tap(*p.completeBtn());
    EXPECT_THAT(requests(), ElementsAre("sendRequest_3_22:{}"));
    EXPECT_TRUE(p.completeBtn()) << "the pane stays until the cell replaces it";
    EXPECT_TRUE(p.skillCell());
}

TEST_F(XiuLianPaneTest, TrainingUpdatesKeepTheirPartsAndRestartTheClockUntilFinishedThenRebuild)
{
    auto& p = make(XiuLianPane::XIULIAN_ZHONG, 600);
    const auto lights = p.leftQuanQuan();
    const auto bar = p.xiulianJindu();
    const auto label = p.timeTf();
    // This half second puts the update between two ticks. The next tick comes 0.5 s after it, so
    // 300 becomes 299.5 and the label, which drops the fraction, reads 00:04:59. Counting from the
    // old start would give 299.
    seconds(0.5);
    p.updateView(XiuLianPane::XIULIAN_ZHONG, record(ATTACKER, 300));
    EXPECT_EQ(p.leftQuanQuan(), lights);
    EXPECT_EQ(p.xiulianJindu(), bar);
    EXPECT_EQ(p.timeTf(), label);
    EXPECT_DOUBLE_EQ(p.totalTime(), 300);
    EXPECT_DOUBLE_EQ(bar->value(), 300);
    seconds(0.5);
    EXPECT_NEAR(p.totalTime(), 299.5, 1e-6) << "the clock base moved to the update";
    EXPECT_EQ(label->text(), "00:04:59");

    // A record with no time left: a full bar, finished at the next tick.
    p.updateView(XiuLianPane::XIULIAN_ZHONG, record(ATTACKER, 0));
    // With 0 left the bar is at 600 - 0 = 600, yet the label is still there, because the change to
    // the finished view is made by the tick and not by the update.
    EXPECT_DOUBLE_EQ(bar->value(), 600);
    EXPECT_TRUE(p.timeTf());
    seconds(1);
    EXPECT_FALSE(p.timeTf());
    EXPECT_TRUE(p.completeBtn());

    // The finished view has no countdown parts to reuse, so this update has to build them again,
    // and the label is a different object from the first one.
    p.updateView(XiuLianPane::XIULIAN_ZHONG, record(ATTACKER, 60));
    EXPECT_FALSE(p.completeBtn());
    EXPECT_FALSE(p.completeImg());
    ASSERT_TRUE(p.timeTf());
    EXPECT_NE(p.timeTf(), label);
    EXPECT_TRUE(p.xiulianJindu() && p.jinduMaskImg() && p.xiulianzhong() && p.leftQuanQuan() && p.hengxian() &&
                p.rightQuanQuan());
    EXPECT_TRUE(counting(p));
    seconds(1);
    EXPECT_EQ(p.timeTf()->text(), "00:00:59");

    // Had the 5 seconds been applied, the label would have changed from 00:00:59.
    p.updateView(7, record(ATTACKER, 5));
    EXPECT_EQ(p.timeTf()->text(), "00:00:59") << "another type keeps only the record";
}

TEST_F(XiuLianPaneTest, AMemberWithoutATalentSkillShowsSkillZero)
{
    // The bag holds just ATTACKER, so no member is found for this id and the icon falls back to
    // skill 0. The rest of the finished view is still built.
    auto& p = make(XiuLianPane::XIULIAN_COMPLETE, 0, 424242);
    ASSERT_GT(p.skillCell2()->numChildren(), 0);
    const auto* icon = dynamic_cast<const qz::ui::components::SkillIcon*>(p.skillCell2()->getChildAt(0).get());
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->skillId(), 0);
    EXPECT_FALSE(p.timeTf());
    EXPECT_TRUE(p.completeBtn());
}

TEST_F(XiuLianPaneTest, TheLightsLoopLeftLineRightLeft)
{
    make(XiuLianPane::XIULIAN_ZHONG, 600);
    ASSERT_EQ(made.size(), 3u);
    // Made right circle, line, left circle; the circles play clip 28, the line 27.
    const auto &right = *made[0], &line = *made[1], &left = *made[2];
    using qz::skills::effects::EffectFactory;
    EXPECT_EQ(right.keys.at(0).get("effectKey").toInt(), EffectFactory::KEY_QUANQUAN);
    EXPECT_EQ(line.keys.at(0).get("effectKey").toInt(), EffectFactory::KEY_HENGXIAN);
    EXPECT_EQ(left.keys.at(0).get("effectKey").toInt(), EffectFactory::KEY_QUANQUAN);
    // The log is emptied so that it shows what loading alone starts. The left circle is loaded
    // last to prove that the other two don't begin on their own.
    log.clear();
    made[0]->loaded();
    made[1]->loaded();
    EXPECT_THAT(log, IsEmpty()) << "the right circle and the line wait";
    made[2]->loaded();
    EXPECT_THAT(log, ElementsAre("start 0"));
    // Which set each end starts: its log line written by the started set.
    const auto next = [&](data_test::FakeEffects& ended) {
        // The result is true when the end adds exactly one line to the log. It is false both when
        // nothing starts and when more than one line is written.
        std::vector<std::string> before = log;
        ended.end(0);
        return log.size() == before.size() + 1;
    };
    EXPECT_TRUE(next(*made[2])) << "left ends: the line starts";
    EXPECT_TRUE(next(*made[1])) << "line ends: the right circle starts";
    EXPECT_TRUE(next(*made[0])) << "right ends: the left circle starts";
}

TEST_F(XiuLianPaneTest, ClearingTheLightsStartsNoOtherSet)
{
    auto& p = make(XiuLianPane::XIULIAN_ZHONG, 600);
    // The sets have to be loaded for the loop to run, otherwise there would be no end callback
    // whose effect could show.
    for (const auto& set : made) set->loaded();
    log.clear();
    p.updateView(XiuLianPane::XIULIAN_COMPLETE, record(ATTACKER, 0));
    // Three clears and no start between them: a callback still attached while its set is cleared
    // would start the next set and add a line.
    EXPECT_THAT(log, ElementsAre("clear", "clear", "clear")) << "the finished view";

    p.updateView(XiuLianPane::XIULIAN_ZHONG, record(ATTACKER, 60));
    for (const auto& set : made) set->loaded();
    seconds(2);
    log.clear();
    // The second pointer keeps the pane alive past its disposal, so its timer entry and pool id
    // can be checked. Setting the member to null keeps TearDown from removing the pane again.
    const auto kept = pane;
    ASSERT_TRUE(counting(*kept));
    pane->removeFromParent(true);
    pane = nullptr;
    EXPECT_THAT(log, ElementsAre("clear", "clear", "clear")) << "disposed while counting and looping";
    EXPECT_FALSE(counting(*kept));
    EXPECT_EQ(kept->poolid(), 0) << "the pool given back";
    seconds(2); // no tick reaches the disposed pane
}

class XiuLianPaneWithoutBiguanTest : public XiuLianPaneTest {
protected:
    void SetUp() override
    {
        withBiguan = false;
        XiuLianPaneTest::SetUp();
    }
};

TEST_F(XiuLianPaneWithoutBiguanTest, TheBarStaysEmptyWhileTheCountdownRuns)
{
    // The full time comes from the missing record, so the bar's maximum is 0 and its value stays
    // at 0. The countdown needs nothing but the record's own 5 seconds and goes on to 00:00:04.
    auto& p = make(XiuLianPane::XIULIAN_ZHONG, 5);
    EXPECT_DOUBLE_EQ(p.xiulianJindu()->maximum(), 0);
    EXPECT_DOUBLE_EQ(p.xiulianJindu()->value(), 0);
    seconds(1);
    EXPECT_EQ(p.timeTf()->text(), "00:00:04");
    EXPECT_DOUBLE_EQ(p.xiulianJindu()->value(), 0);
}

} // namespace
} // namespace ui_test
