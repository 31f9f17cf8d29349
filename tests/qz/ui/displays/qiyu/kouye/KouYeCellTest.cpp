// The world boss's hub cell alone on the stage, on the manual clock: the opening request 500 ms after
// requestOpen (none once the cell has gone), the waiting countdown measured from the record's arrival
// and its end, the running minutes, the result line, the automatic-mode boxes by the record and the
// switch, the boxes' and buttons' taps with their notices, window and requests, and records that
// come before the atlas or while the list has stripped the cell.
#include "qz/ui/data/ManagerFixture.h"
#include "tools/uiatlas/AtlasBuilder.h"

#include "engine/core/TouchProcessor.h"
#include "engine/text/TextField.h"
#include "kit/core/PopUpManager.h"
#include "qz/common/SwitchConfig.h"
#include "qz/net/data/worldboss/WorldBossRecords.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/components/LeafCheckBox.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/QiYuDataManager.h"
#include "qz/ui/displays/pop/KouYeWindow.h"
#include "qz/ui/displays/qiyu/kouye/KouYeCell.h"

#include <gmock/gmock.h>

#include <limits>
#include <utility>

namespace ui_test {
namespace {

using qz::common::SwitchConfig;
using qz::net::data::worldboss::WorldBossOpenInfo;
using qz::ui::common::Loading;
using qz::ui::displays::pop::KouYeWindow;
using qz::ui::displays::qiyu::kouye::KouYeCell;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

std::shared_ptr<WorldBossOpenInfo> opening(std::int32_t sec, const char* top3 = "", std::int32_t totalSec = 0,
                                           const char* lastHit = "", std::int32_t tuoguan = 0)
{
    auto info = base::make<WorldBossOpenInfo>();
    info->sec = sec;
    info->top3Name = top3;
    info->totalSec = totalSec;
    info->lastHitName = lastHit;
    info->bossLevel = 40;
    info->tuoguan = tuoguan;
    return info;
}

class KouYeCellTest : public ManagerTest {
protected:
    void SetUp() override
    {
        ManagerTest::SetUp();
        for (const char* atlas : {"ui_ruvath_page1", "ui_small_popup_window"}) putContentAtlas(tmp / "storage", atlas);
        qz::game::handlers::ScreenDirectory::getInstance().addScreen<KouYeCell>();
        table("Role", R"({"sections": {"Role": {}}})");
        table("WorldBoss", R"({"sections": {"tuoguan": {"0": {"cost": 20}, "vipLevel": 5}}})");
        start();
        data()->player = base::make<player::PlayerData>();
        processor = base::make<engine::core::TouchProcessor>(stage);
    }
    void TearDown() override
    {
        if (cell) cell->removeFromParent(true);
        cell.reset();
        processor->dispose();
        SwitchConfig::values().openKouyeAuto = false;
        while (!kit::core::PopUpManager::popUps().empty())
            kit::core::PopUpManager::removePopUp(kit::core::PopUpManager::popUps().back(), true);
        ManagerTest::TearDown();
    }

    // The cell alone on the stage, drawn.
    KouYeCell& alone()
    {
        cell = base::make<KouYeCell>();
        stage->addChild(cell);
        settle();
        mark();
        return *cell;
    }
    void show(const std::shared_ptr<WorldBossOpenInfo>& info) { cell->setData("kouYeLaiXiOpen", base::Value(info)); }
    // Milliseconds on the loop clock, in 100 ms steps (the shared timer's ticks).
    void wait(double ms)
    {
        for (double done = 0; done < ms; done += 100) {
            clock->advance(100);
            loop->runOnce(0);
        }
    }
    void step(const char* phase, double x, double y)
    {
        processor->enqueue(0, phase, x, y);
        processor->advanceTime(1.0 / 60);
        frame();
    }
    // A still tap on the middle of `target` as a player makes it: a frame passes first, which draws
    // a window opened since (its buttons take their size when it validates).
    void tap(const engine::display::DisplayObject& target)
    {
        frame();
        const auto b = target.getBounds(stage.get());
        step("began", b.x + b.width / 2, b.y + b.height / 2);
        step("ended", b.x + b.width / 2, b.y + b.height / 2);
    }
    bool counting() const { return cell && cell->currentCountdown() && cell->currentCountdown()->running(); }
    std::shared_ptr<KouYeWindow> rulesWindow() const
    {
        for (const auto& popUp : kit::core::PopUpManager::popUps())
            if (auto window = std::dynamic_pointer_cast<KouYeWindow>(popUp)) return window;
        return nullptr;
    }

    std::shared_ptr<KouYeCell> cell;
    std::shared_ptr<engine::core::TouchProcessor> processor;
};

TEST_F(KouYeCellTest, TheOpenRequestGoes500MsAfterRequestOpenAndNeverAfterTheCellHasGone)
{
    alone().requestOpen();
    wait(400);
    EXPECT_THAT(sent(), IsEmpty());
    wait(100);
    EXPECT_THAT(sent(), ElementsAre("27/1"));

    mark();
    cell->requestOpen();
    cell->removeFromParent(true);
    cell.reset();
    wait(1000);
    EXPECT_THAT(sent(), IsEmpty()) << "the wait died with the cell";
}

TEST_F(KouYeCellTest, TheWaitCountsDownFromTheRecordsArrivalAndOpensTheFightAtZero)
{
    alone();
    show(opening(3725));
    EXPECT_EQ(cell->timeTf()->text(), "01:02:05") << "at once";
    EXPECT_TRUE(cell->timeTf()->visible());
    EXPECT_TRUE(cell->timeFight()->visible());
    EXPECT_EQ(cell->timeFight()->text(), "每天20：00开战");
    EXPECT_FALSE(cell->canZhanBtn()->visible());
    EXPECT_FALSE(cell->fightTime()->visible());
    EXPECT_EQ(cell->lvTf()->text(), "40");
    wait(1000);
    EXPECT_EQ(cell->timeTf()->text(), "01:02:04");

    // Late ticks (150 ms apart, so a step every 1.5 s): the seconds come from the arrival, so no
    // fraction is lost from step to step.
    show(opening(3725));
    for (int i = 0; i < 20; ++i) {
        clock->advance(150);
        loop->runOnce(0);
    }
    EXPECT_EQ(cell->timeTf()->text(), "01:02:02") << "3 s after the record, two steps later";

    show(opening(2));
    EXPECT_EQ(cell->timeTf()->text(), "00:00:02");
    wait(1000);
    EXPECT_EQ(cell->timeTf()->text(), "00:00:01");
    wait(1000);
    EXPECT_EQ(cell->timeTf()->text(), "已开战");
    EXPECT_TRUE(cell->canZhanBtn()->visible());
    EXPECT_FALSE(counting()) << "the countdown ended";
    EXPECT_THAT(sent(), IsEmpty()) << "the next record brings the running state";
}

TEST_F(KouYeCellTest, ARunningFightShowsItsWholeMinutesAndTheEnterButton)
{
    alone();
    show(opening(600));
    for (const auto& [sec, text] :
         {std::pair{0, "已开战0分钟"}, std::pair{-125, "已开战2分钟"}, std::pair{-59, "已开战0分钟"}}) {
        SCOPED_TRACE(sec);
        show(opening(sec));
        EXPECT_TRUE(cell->fightTime()->visible());
        EXPECT_EQ(cell->fightTime()->text(), text);
        EXPECT_TRUE(cell->canZhanBtn()->visible());
        EXPECT_FALSE(cell->timeTf()->visible());
        EXPECT_FALSE(cell->timeFight()->visible());
        EXPECT_FALSE(counting());
    }
}

TEST_F(KouYeCellTest, TheResultLineNamesTheBestThreeAndTheKillOrTheWithdrawal)
{
    alone();
    EXPECT_FALSE(cell->rankBgImg()->visible()) << "no result yet";
    show(opening(-10, "", 1859, "D"));
    EXPECT_FALSE(cell->rankBgImg()->visible()) << "an empty top3Name shows none";

    show(opening(-10, "A、B、C", 1859, "D"));
    EXPECT_TRUE(cell->rankBgImg()->visible());
    EXPECT_EQ(cell->zhanKuangInfo()->text(), "前三名是：A、B、C。\n开战30分钟后被D击杀");
    show(opening(-10, "A、B、C", 1859, ""));
    EXPECT_EQ(cell->zhanKuangInfo()->text(), "前三名是：A、B、C。\r开战30分钟后，寇野撤退了.");

    show(opening(-10, "", 60, "E"));
    EXPECT_TRUE(cell->rankBgImg()->visible()) << "the strip keeps its state";
    EXPECT_EQ(cell->zhanKuangInfo()->text(), "前三名是：A、B、C。\r开战30分钟后，寇野撤退了.");
}

TEST_F(KouYeCellTest, TheBoxesShowTheRecordsAutomaticModeOnlyWithTheSwitch)
{
    table("WorldBoss", R"({"sections": {"tuoguan": {"vipLevel": 7}}})");
    alone();
    EXPECT_FALSE(cell->check());
    EXPECT_FALSE(cell->checkYuanbao());
    EXPECT_FALSE(cell->goldLabel());
    EXPECT_EQ(cell->vipLv(), 5) << "without the switch the table is not read";
    show(opening(10, "", 0, "", 2)); // nothing to select, nothing thrown

    cell->removeFromParent(true);
    SwitchConfig::values().openKouyeAuto = true;
    alone();
    ASSERT_TRUE(cell->check() && cell->checkYuanbao() && cell->goldLabel());
    EXPECT_EQ(cell->vipLv(), 7);
    EXPECT_EQ(cell->goldLabel()->text(), "2");
    const double u = qz::common::Constants::uiScale();
    EXPECT_DOUBLE_EQ(cell->check()->x(), 60 * u);
    EXPECT_DOUBLE_EQ(cell->checkYuanbao()->x(), cell->check()->x() + cell->check()->width() + 260 * u);
    for (const auto& [tuoguan, plain, gold] : {std::tuple{1, true, false}, std::tuple{2, false, true},
                                               std::tuple{0, false, false}, std::tuple{3, false, false}}) {
        SCOPED_TRACE(tuoguan);
        show(opening(10, "", 0, "", tuoguan));
        EXPECT_EQ(cell->check()->selected(), plain);
        EXPECT_EQ(cell->checkYuanbao()->selected(), gold);
    }
}

TEST_F(KouYeCellTest, BoxTapsAskToCancelOrCheckTheVipLevelAndNeverChangeABox)
{
    SwitchConfig::values().openKouyeAuto = true;
    alone();
    show(opening(10, "", 0, "", 2));
    settle();
    frame();

    // A selected box asks to cancel, whichever was touched.
    mark();
    tap(*cell->checkYuanbao()->box());
    ASSERT_THAT(log(), ElementsAre("open NoticePopWindow 提示 | 是否确认取消自动托管？ | ok | 0 | modal"));
    EXPECT_TRUE(cell->checkYuanbao()->selected()) << "a tap changes no box";
    ui->lastOk()();
    EXPECT_THAT(sentWithBodies(), ElementsAre(R"(27/11 {"type":"cancel"})"));

    // An unselected box below the VIP level: the notice; at it: the rules window, whose OK applies.
    struct Case {
        bool gold;
        const char* type;
    };
    for (const Case& c : {Case{false, "apply"}, Case{true, "apply_yuanbao"}}) {
        SCOPED_TRACE(c.type);
        show(opening(10));
        const auto& box = c.gold ? cell->checkYuanbao() : cell->check();
        data()->player->vip = 4;
        frame(); // the last window's overlay goes
        settle();
        mark();
        tap(*box->box());
        EXPECT_THAT(log(), ElementsAre("open NoticePopWindow 提示 | VIP5才能托管哦 | null | 999 | modal"));
        EXPECT_FALSE(rulesWindow());

        data()->player->vip = 5;
        mark();
        tap(*box->box());
        settle();
        const auto window = rulesWindow();
        ASSERT_TRUE(window && window->okButton());
        EXPECT_THAT(sent(), IsEmpty());
        tap(*window->okButton());
        EXPECT_THAT(sentWithBodies(), ElementsAre(std::string(R"(27/11 {"type":")") + c.type + "\"}"));
        EXPECT_FALSE(box->selected()) << "until the next record";
        EXPECT_FALSE(rulesWindow());
    }
}

TEST_F(KouYeCellTest, TheButtonsAskForTheRankingAndEnterTheFightPage)
{
    alone();
    show(opening(-30));
    frame();
    Loading::hideLoading();
    tap(*cell->zhanKuangBtn());
    EXPECT_THAT(sent(), ElementsAre("27/5"));
    EXPECT_TRUE(Loading::isLoading());

    Loading::hideLoading();
    mark();
    tap(*cell->canZhanBtn());
    EXPECT_THAT(sent(), IsEmpty());
    EXPECT_THAT(log(), ElementsAre("swapPage 0502"));
    EXPECT_TRUE(Loading::isLoading());
}

TEST_F(KouYeCellTest, TheButtonsStayUnderTheResultStripInAFrameThatReachesUnderTheBottomMenu)
{
    // The events hub's pages end at the bottom menu; the contest hub's reach the stage's bottom, the
    // menu's 100 pixels over their foot.
    for (const auto& [page, bottom] : {std::pair{660.0, 660.0}, std::pair{900.0, 800.0}}) {
        SCOPED_TRACE(page);
        qz::ui::data::QiYuDataManager::pageHeight = page;
        alone();
        show(opening(-30));
        const double strip = cell->rankBgImg()->y() + cell->rankBgImg()->height();
        for (const auto* button : {cell->zhanKuangBtn().get(), cell->canZhanBtn().get()}) {
            EXPECT_GT(button->y(), strip);
            EXPECT_LE(button->y() + button->height(), bottom);
        }
        EXPECT_GT(cell->fightTime()->y(), strip);
        cell->removeFromParent(true);
        cell.reset();
    }
    qz::ui::data::QiYuDataManager::pageHeight = std::numeric_limits<double>::quiet_NaN();
}

TEST_F(KouYeCellTest, ARecordBeforeTheAtlasOrWhileStrippedShowsWhenTheCellIsDrawn)
{
    cell = base::make<KouYeCell>();
    show(opening(100, "A、B、C", 120, "D"));
    EXPECT_FALSE(cell->drawn());
    EXPECT_TRUE(cell->waitingInfo());
    clock->advance(3000); // the atlas comes late
    stage->addChild(cell);
    settle();
    ASSERT_TRUE(cell->drawn());
    EXPECT_FALSE(cell->waitingInfo());
    EXPECT_EQ(cell->timeTf()->text(), "00:01:37") << "counted from the arrival";
    EXPECT_EQ(cell->zhanKuangInfo()->text(), "前三名是：A、B、C。\n开战2分钟后被D击杀");

    // Stripped: its parts and countdown go; a record meanwhile waits for the next drawing.
    cell->removeDisExceptData();
    EXPECT_FALSE(cell->drawn());
    EXPECT_FALSE(cell->timeTf());
    EXPECT_EQ(cell->numChildren(), 0);
    EXPECT_FALSE(counting());
    show(opening(-200));
    cell->createUIWidthData();
    ASSERT_TRUE(cell->drawn());
    EXPECT_EQ(cell->fightTime()->text(), "已开战3分钟");
    EXPECT_TRUE(cell->canZhanBtn()->visible());
}

} // namespace
} // namespace ui_test
