// The arena ring's cell on the manual clock: the view of each status (phase line, its colour, the
// "time" picture, the ranking button, the join and report skins), the countdown and what it drops,
// the top three, the join button made again after the preparing view, the taps and what each sends,
// the open requests 500 ms on (two calls, two requests; none after dispose), a record while stripped,
// the atlases it publishes to the rows; and the cell as the contest hub's page over the stand-in's
// answers (40/1 shows the sign-up, 40/7 and 40/8 answer nothing, 40/4 plays on the fight page).
#include "RingFixture.h"
#include "tools/standin/Fixtures.h"
#include "tools/standin/GameModules.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "qz/common/TimerManager.h"
#include "qz/net/client/QzClient.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QzLayerPageList.h"
#include "qz/ui/data/QiYuDataManager.h"
#include "qz/ui/displays/fire/FireCellPlaceholders.h"
#include "qz/ui/displays/fire/FirePage.h"
#include "qz/ui/displays/fire/LeitaiHelpPopWindow.h"
#include "qz/ui/displays/qiyu/XueZhanCell.h"
#include "qz/ui/displays/qiyu/XueZhanViews.h"
#include "qz/ui/displays/qiyu/leitai/LeitaiCell.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace ui_test {
namespace {

using qz::ui::common::Loading;
using qz::ui::components::QZButton;
using qz::ui::displays::qiyu::leitai::LeitaiCell;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Plain RGB values without an alpha part, the form in which TextField::color() is compared below.
constexpr std::uint32_t kGreen = 0x00FF00, kRed = 0xFF0000, kBlack = 0x000000;

// A "leitaiZhanIndex" record: status, seconds to the fights, the events' member names.
base::Value record(int status, int time, std::vector<std::string> names = {})
{
    // Without names the record still carries an empty events array. A record that lacks the key
    // altogether is a different case, and ThreeEventsNameTheTopThreeAndFewerLeaveTheLine builds
    // that one by hand.
    base::Value events = base::Value::array();
    for (const auto& name : names)
        events.push(base::Value::object({{"memberName", name}, {"otherName", "x"}, {"type", 1}}));
    return base::Value::object({{"status", status}, {"time", time}, {"events", events}});
}

// Drives one cell by hand: alone() builds it, deliver() hands it records, and skin() and
// counting() read back what it did. The hub fixture below derives from this class, so it gets the
// same screens, but it never calls alone() and its cell stays null.
class LeitaiCellTest : public RingTest {
protected:
    void registerScreens(qz::game::handlers::ScreenDirectory& directory) override
    {
        directory.addScreen<LeitaiCell>();
        directory.addScreen<qz::ui::displays::fire::LeitaiHelpPopWindow>();
        // The contest hub, for the hub's tests.
        putContentAtlas(tmp / "storage", "ui_qiyu_header");
        putContentAtlas(tmp / "storage", "ui_xuezhan");
        directory.addScreen<qz::ui::displays::fire::FirePage>();
        qz::ui::displays::fire::FireCellPlaceholderControl::addTo(directory);
        directory.addScreen<qz::ui::displays::qiyu::XueZhanCell>();
        qz::ui::displays::qiyu::XueZhanViews::addTo(directory);
    }
    void TearDown() override
    {
        // The null check covers tests that never called alone(). Several tests have already
        // removed the cell themselves, so this call also has to do no harm on a cell that is off
        // the stage and disposed.
        if (cell) cell->removeFromParent(true);
        cell.reset();
        RingTest::TearDown();
    }

    // The cell alone on the stage, built (its open request sent); the log from here on.
    LeitaiCell& alone()
    {
        // Tests that loop over cases call this once per case. The cell before goes first, so its
        // countdown and the atlases it published do not reach into the next case.
        if (cell) cell->removeFromParent(true);
        cell = base::make<LeitaiCell>();
        stage->addChild(cell);
        settle();
        mark();
        return *cell;
    }
    // Goes straight into the cell's setData under the key of the ring's record, so these tests
    // depend on no reply being parsed and on no manager passing it on.
    void deliver(const base::Value& value) { cell->setData("leitaiZhanIndex", value); }
    // Gives the name of the atlas region behind the button's up or down skin. A button the cell
    // has removed gives "", which is how the status table marks a view without a join button.
    std::string skin(const std::shared_ptr<QZButton>& button, const char* atlas, bool down = false) const
    {
        if (!button) return "";
        return regionOf((down ? button->downSkin() : button->defaultSkin()).get(), cell->getAtlas(atlas));
    }
    bool counting() const
    {
        // The shared timer finds an entry by object and method together. The pair built here must
        // be the same one the cell registers; if the cell counted through another method, this
        // would answer false while it still counts.
        return qz::common::TimerManager::getInstance().isExist(
                   qz::common::TimerManager::Function(cell.get(), &LeitaiCell::updateTime)) != nullptr;
    }

    // A reference besides the stage's, so the object outlives removeFromParent and a test can
    // still ask it about its state after it was disposed.
    std::shared_ptr<LeitaiCell> cell;
};

// Runs each status from 0 to 4 on a fresh cell, so nothing a previous view left behind can make a
// row pass.
TEST_F(LeitaiCellTest, EachStatusShowsItsView)
{
    struct Case {
        int status;
        // The expected baomingType(), which is not the status itself: status 0 gives 1, 1 gives 4,
        // 2 gives 6, 3 gives 2 and 4 gives 7.
        std::int32_t type;
        const char* phase; // text of the phase line
        std::uint32_t colour;
        // phaseShown is true in each row, even for status 3 whose phase text is empty, because the
        // record used here starts a countdown.
        bool phaseShown, timeImage, ranking;
        const char* joinUp;   // "" when removed
        const char* joinDown; // the down skin
        const char* report;   // report button's skins
        const char* reportDown;
    };
    for (const Case& c : {
             Case{0, 1, "每天20：00开战", kGreen, true, true, false, "btn_baoming_clicked", "btn_baoming_clicked",
                  "btn_sczk", "btn_sczk_clicked"},
             Case{1, 4, "报名成功", kRed, true, false, false, "btn_baoming_clicked", "btn_genghuan_clicked", "btn_sczk",
                  "btn_sczk_clicked"},
             Case{2, 6, "时间截止，准备战斗", kBlack, true, true, true, "", "", "btn_sczk", "btn_sczk_clicked"},
             Case{3, 2, "", kRed, true, false, true, "btn_guanzhan_click", "btn_guanzhan_clicked", "btn_sczk",
                  "btn_sczk_clicked"},
             Case{4, 7, "巅峰战斗", kRed, true, false, true, "btn_guanzhan_click", "btn_guanzhan_clicked", "btn_dfzk",
                  "btn_dfzk_clicked"},
         }) {
        SCOPED_TRACE(c.status);
        alone();
        // 3600 seconds is there to be read as 01:00:00 below, and being above 0 it also starts the
        // countdown that the last check looks for.
        deliver(record(c.status, 3600));
        EXPECT_EQ(cell->baomingType(), c.type);
        EXPECT_EQ(cell->timeFight()->text(), c.phase);
        EXPECT_EQ(cell->timeFight()->color(), c.colour);
        EXPECT_EQ(cell->timeFight()->visible(), c.phaseShown) << "a countdown shows the line";
        EXPECT_EQ(cell->timeFightImg()->visible(), c.timeImage);
        EXPECT_EQ(cell->bangDanBtn()->visible(), c.ranking);
        EXPECT_EQ(skin(cell->canZhanBtn(), LeitaiCell::JOIN_ATLAS), c.joinUp);
        EXPECT_EQ(skin(cell->canZhanBtn(), LeitaiCell::JOIN_ATLAS, true), c.joinDown);
        // Only the row of status 2 has an empty joinUp, so the join button must be gone there and
        // present in the other four. Without this check an unreadable skin and a missing button
        // would look the same, as skin() gives "" for a null button.
        EXPECT_EQ(cell->canZhanBtn() != nullptr, *c.joinUp != 0);
        EXPECT_EQ(skin(cell->zhanKuangBtn(), LeitaiCell::PAGE1), c.report);
        EXPECT_EQ(skin(cell->zhanKuangBtn(), LeitaiCell::PAGE1, true), c.reportDown);
        EXPECT_EQ(cell->timeTf()->text(), "01:00:00");
        EXPECT_TRUE(cell->rankBgImg()->visible());
        EXPECT_TRUE(counting());
    }
}

// Follows one countdown over its whole seconds, then a second one to its end, where the text
// changes and the timer entry goes.
TEST_F(LeitaiCellTest, TheCountdownStepsEachSecondAndEndsOpenedOnce)
{
    alone();
    deliver(record(0, 3600));
    EXPECT_EQ(cell->timeTf()->text(), "01:00:00");
    // 900 ms is short of a whole second, so the text must not move. The next 100 ms complete it
    // and 3600 becomes 3599, shown as 00:59:59; three more seconds leave 3596.
    wait(900);
    EXPECT_EQ(cell->timeTf()->text(), "01:00:00");
    wait(100);
    EXPECT_EQ(cell->timeTf()->text(), "00:59:59");
    wait(3000);
    EXPECT_EQ(cell->timeTf()->text(), "00:59:56");

    // A record that arrives during a countdown replaces what is left: 3596 seconds give way to 2,
    // with no step needed before the text changes.
    deliver(record(0, 2));
    EXPECT_EQ(cell->timeTf()->text(), "00:00:02");
    wait(2000);
    EXPECT_EQ(cell->timeTf()->text(), "已开战");
    EXPECT_FALSE(cell->rankBgImg()->visible()) << "the bar behind it goes";
    EXPECT_FALSE(counting());
    // The count has ended by now. Waiting two more seconds after a record with time 0 would reveal
    // a countdown started anew, since its steps would overwrite the end text.
    deliver(record(0, 0));
    wait(2000);
    EXPECT_EQ(cell->timeTf()->text(), "已开战") << "time 0 starts nothing";
    EXPECT_FALSE(cell->rankBgImg()->visible());
}

TEST_F(LeitaiCellTest, EachStepDropsItsFractionOfASecond)
{
    alone();
    deliver(record(0, 100));
    for (int i = 0; i < 2; ++i) {
        // The step is called by hand so that 1.5 s can lie between two steps. Each takes one whole
        // second and forgets the half, so 100 becomes 98. Had the half been carried over, the
        // second step would have seen 2 s and left 97.
        clock->advance(1500);
        cell->updateTime();
    }
    EXPECT_EQ(cell->totalTime(), 98) << "3 s went by, each step took 1";
    EXPECT_EQ(cell->timeTf()->text(), "00:01:38");
}

// The line needs at least three events and takes the first three names in their order. Time 0
// keeps a countdown out of the way.
TEST_F(LeitaiCellTest, ThreeEventsNameTheTopThreeAndFewerLeaveTheLine)
{
    alone();
    deliver(record(0, 0, {"A", "B"}));
    EXPECT_EQ(cell->zhanKuangInfo()->text(), "");
    EXPECT_FALSE(cell->rankBgImg2()->visible());
    // The fourth name, D, must not show up: the line stops at three however many events come.
    deliver(record(0, 0, {"A", "B", "C", "D"}));
    EXPECT_EQ(cell->zhanKuangInfo()->text(), "今日擂台战的前三名是：A,B,C.");
    EXPECT_TRUE(cell->rankBgImg2()->visible());
    // First two events, then a record with no events key at all. Neither clears the line, so A,B,C
    // stays from the earlier record until three new names arrive.
    deliver(record(0, 0, {"E", "F"}));
    deliver(base::Value::object({{"status", 0}, {"time", 0}}));
    EXPECT_EQ(cell->zhanKuangInfo()->text(), "今日擂台战的前三名是：A,B,C.");
}

TEST_F(LeitaiCellTest, AStatusOutsideTheTableKeepsTheViewAndRefreshesTheRest)
{
    alone();
    // A known status first, so there is a view to be kept; its time 0 starts no countdown that
    // could be mistaken for the one of the next record.
    deliver(record(3, 0));
    // Status 9 has no view of its own, so type and skins stay those of status 3. The time and the
    // events are still taken from the same record: 50 seconds read 00:00:50 and the three names
    // appear.
    deliver(record(9, 50, {"A", "B", "C"}));
    EXPECT_EQ(cell->baomingType(), LeitaiCell::TYPE_GUANZHAN);
    EXPECT_EQ(skin(cell->canZhanBtn(), LeitaiCell::JOIN_ATLAS), "btn_guanzhan_click");
    EXPECT_EQ(cell->timeTf()->text(), "00:00:50");
    EXPECT_EQ(cell->zhanKuangInfo()->text(), "今日擂台战的前三名是：A,B,C.");
}

TEST_F(LeitaiCellTest, AfterThePreparingViewAJoinViewMakesTheJoinButtonAgain)
{
    alone();
    // The test keeps the first button, as the cell lets go of it in the preparing view. Its
    // position is what the later button is measured against, and its parent shows that it really
    // left the cell.
    const auto built = cell->canZhanBtn();
    const double x = built->x(), y = built->y();
    deliver(record(2, 0));
    EXPECT_FALSE(cell->canZhanBtn());
    EXPECT_EQ(built->parent(), nullptr);
    EXPECT_TRUE(counting()) << "the preparing view counts from the last countdown";
    // A status with a join button has to make a new one, because the preparing view dropped the
    // old one instead of hiding it. Position, skin and touch listener all have to be set again.
    deliver(record(3, 120));
    ASSERT_TRUE(cell->canZhanBtn());
    EXPECT_EQ(cell->canZhanBtn()->parent(), cell.get());
    EXPECT_DOUBLE_EQ(cell->canZhanBtn()->x(), x);
    EXPECT_DOUBLE_EQ(cell->canZhanBtn()->y(), y);
    EXPECT_EQ(skin(cell->canZhanBtn(), LeitaiCell::JOIN_ATLAS), "btn_guanzhan_click");
    EXPECT_EQ(cell->timeTf()->text(), "00:02:00");
    mark();
    // Only a tap proves that the new button has its listener: a button with the right skin but no
    // listener would pass the checks above and send nothing here.
    tap(*cell->canZhanBtn());
    EXPECT_THAT(sentWithBodies(), ElementsAre(R"(40/4 {"reportId":null})")) << "it takes taps as built";
}

TEST_F(LeitaiCellTest, EachButtonSendsItsRequestBehindTheBusyIndicator)
{
    struct Case {
        int status;
        // A plain function pointer, so the lambdas in the table can capture nothing. They are
        // handed the cell instead, which suits the loop, since each case has a cell of its own.
        std::shared_ptr<QZButton> (*button)(const LeitaiCell&);
        std::vector<std::string> sent;
    };
    const auto join = [](const LeitaiCell& c) { return c.canZhanBtn(); };
    for (const Case& c : {
             Case{3, join, {R"(40/4 {"reportId":null})"}},
             Case{4, join, {R"(40/4 {"reportId":null})"}},
             Case{3, [](const LeitaiCell& c) { return c.bangDanBtn(); }, {"40/6 {}"}},
             Case{3, [](const LeitaiCell& c) { return c.zhanKuangBtn(); }, {"40/5 {}"}},
             Case{3, [](const LeitaiCell& c) { return c.shopBtn(); }, {"40/3 {}"}},
         }) {
        SCOPED_TRACE(c.sent[0]);
        alone();
        deliver(record(c.status, 0));
        // The case before ended with the indicator up. Hiding it here means that isLoading() below
        // can only be true because of this tap.
        Loading::hideLoading();
        mark();
        tap(*c.button(*cell));
        EXPECT_THAT(sentWithBodies(), c.sent);
        EXPECT_TRUE(Loading::isLoading());
    }
}

TEST_F(LeitaiCellTest, JoiningFromTheSignUpViewOpensTheSignUpPageAndShowsSignedUpAtOnce)
{
    // Both sign-up statuses behave alike on a tap: status 0 where nobody signed up yet and status
    // 1 where the player already did.
    for (int status : {0, 1}) {
        SCOPED_TRACE(status);
        alone();
        deliver(record(status, 0));
        // The tap sends nothing itself. It swaps to the sign-up page and changes the cell's view
        // at once, to the same text and colour that a record of status 1 gives, without waiting
        // for an answer.
        tap(*cell->canZhanBtn());
        EXPECT_THAT(log(), Contains("swapPage 0903"));
        EXPECT_THAT(sent(), IsEmpty());
        EXPECT_TRUE(Loading::isLoading());
        EXPECT_EQ(cell->baomingType(), LeitaiCell::TYPE_BUZHEN_VIEW);
        EXPECT_EQ(cell->timeFight()->text(), "报名成功");
        EXPECT_EQ(cell->timeFight()->color(), kRed);
        EXPECT_TRUE(cell->timeFight()->visible());
    }
}

TEST_F(LeitaiCellTest, TheHelpButtonOpensTheRingsRules)
{
    alone();
    tap(*cell->helpBtn());
    settle();
    frame();
    // The cell keeps no handle to the window, so it is looked up by its class. The cast gives null
    // both when no such window is open and when something else came back, and the assertion stops
    // the test before it is used.
    const auto help = std::dynamic_pointer_cast<qz::ui::displays::fire::LeitaiHelpPopWindow>(
        qz::ui::common::QZPopUpManager::getPopUpByClassName(
            qz::ui::common::QZPopUpManager::PopUpClass::of<qz::ui::displays::fire::LeitaiHelpPopWindow>()));
    ASSERT_TRUE(help);
    EXPECT_EQ(help->titleField()->text(), "擂台战说明");
    EXPECT_THAT(sent(), IsEmpty());
    // The window lives on the pop-up layer and not inside the cell, so taking the cell down does
    // not stand in for closing it.
    help->closeWindow();
}

TEST_F(LeitaiCellTest, OpenRequestsLeave500MsLaterEachItsOwnAndNoneAfterDispose)
{
    alone();
    // Counted from here, the calls come at 0 and 200 ms. At 400 ms nothing has left, at 500 the
    // first request goes and at 700 the second. If the second call restarted a shared delay, only
    // one request would leave, at 700.
    cell->requestOpen();
    wait(200);
    cell->requestOpen();
    wait(200);
    EXPECT_THAT(sent(), IsEmpty());
    wait(100);
    EXPECT_THAT(sent(), ElementsAre("40/1"));
    wait(200);
    EXPECT_THAT(sent(), ElementsAre("40/1", "40/1"));

    mark();
    // The delay has just begun when the cell is disposed. The wait of 1000 ms is twice the delay,
    // so a request that survived the cell would show up in the log.
    cell->requestOpen();
    cell->removeFromParent(true); // disposed while it waits
    wait(1000);
    EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(LeitaiCellTest, StrippedItIgnoresRecordsAndStopsCountingAndItsBuildAsksAgain)
{
    mark();
    alone();
    EXPECT_THAT(sent(), IsEmpty()) << "the mark comes after the build";
    // Gives the cell a type and a running countdown, so the strip below has something to stop and
    // something to keep.
    deliver(record(0, 3600));
    // Takes the children, the buttons and the countdown away but does not dispose the cell. The
    // type survives, as does the pair of published atlases, and a later build can fill the cell
    // again.
    cell->removeDisExceptData();
    EXPECT_FALSE(counting());
    EXPECT_EQ(cell->numChildren(), 0);
    EXPECT_FALSE(cell->bangDanBtn());
    deliver(record(3, 10)); // ignored
    EXPECT_EQ(cell->baomingType(), LeitaiCell::TYPE_BAOMING);
    EXPECT_NE(LeitaiCell::_atlas(), nullptr) << "the rows' atlases stay while the cell holds them";
    cell->createUIWidthData();
    // This request is in the log as soon as the build returns, with no wait, unlike the ones from
    // requestOpen() that leave 500 ms late.
    EXPECT_THAT(sent(), ElementsAre("40/1")) << "built without a record, it asks";
    EXPECT_TRUE(cell->canZhanBtn());
    EXPECT_FALSE(cell->timeFight()->visible());
}

TEST_F(LeitaiCellTest, ItPublishesTheRowsAtlasesUntilItIsDisposed)
{
    // The pair is static, shared by all rows, so this also shows that no cell of an earlier test
    // left its atlases published.
    EXPECT_EQ(LeitaiCell::_atlas(), nullptr);
    alone();
    EXPECT_EQ(LeitaiCell::_atlas(), cell->getAtlas(LeitaiCell::PAGE2));
    EXPECT_EQ(LeitaiCell::_numAtlas(), cell->getAtlas(LeitaiCell::NUMBER_ATLAS));
    // The fixture still holds the object, so it is the disposal that clears the pair and not the
    // destructor. Rows made from now on find null instead of an atlas whose cell is gone.
    cell->removeFromParent(true);
    EXPECT_EQ(LeitaiCell::_atlas(), nullptr);
    EXPECT_EQ(LeitaiCell::_numAtlas(), nullptr);
}

// The shared timer is given a bare pointer to the cell. An entry left behind at disposal would go
// on calling updateTime() on a cell whose fields are already gone.
TEST_F(LeitaiCellTest, DisposedWhileCountingDownItLeavesNoTimerBehind)
{
    alone();
    deliver(record(2, 3600));
    ASSERT_TRUE(counting());
    cell->removeFromParent(true);
    EXPECT_FALSE(counting());
    EXPECT_TRUE(cell->disposed());
    wait(3000); // the shared timer's ticks reach nothing of it
    EXPECT_FALSE(cell->timeTf());
}

// The contest hub "09" with the ring as its first page, over the stand-in's answers.
class LeitaiCellHubTest : public LeitaiCellTest {
protected:
    // The stand-in's answer to (module, action), as the client takes it.
    static std::size_t answer(int module, int action)
    {
        namespace fs = std::filesystem;
        const tools::standin::Fixtures fixtures({fs::path(QZ_SOURCE_DIR) / "tools/standin/fixtures"});
        tools::standin::GameModules modules(fixtures);
        const auto reply = modules.answerHttp(module, action, "127.0.0.1", 1);
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
        // function that returns a count.
        EXPECT_TRUE(reply.error.empty()) << reply.error;
        const base::Value messages = base::Json::parse(reply.body);
        // One answer may hold several messages, and they are dispatched in the order given,
        // through the same client that takes the live ones.
        messages.forEachElement(
            [](const base::Value& message) { qz::game::GameClient::inst().client()->dispatchMessage(message); });
        // The count lets a test tell an action that is not answered, 0, from one answered by
        // several messages.
        return messages.length();
    }
};

TEST_F(LeitaiCellHubTest, TheStandInsAnswersShowTheSignUpViewAndPlayAReplay)
{
    data()->player->level = 13;
    data()->saveClintData("leitaiZhanIndex", base::Value::object({{"status", 1}}));
    const auto hub = std::dynamic_pointer_cast<qz::ui::displays::fire::FirePage>(onBoard("FirePage"));
    ASSERT_TRUE(hub);
    settle();
    frame();
    const auto ring = std::dynamic_pointer_cast<LeitaiCell>(hub->curentPageView());
    ASSERT_TRUE(ring) << "the ring is the first page";
    EXPECT_TRUE(ring->bangDanBtn()) << "built as the page shown";
    // Whatever the build of the hub put in the log is cut off here; the request looked for next
    // has to come out of the 500 ms that follow.
    mark();
    wait(500);
    EXPECT_THAT(sent(), Contains("40/1")) << "the hub's open request, 500 ms after the page was shown";

    EXPECT_EQ(answer(40, 1), 1U);
    EXPECT_EQ(ring->baomingType(), LeitaiCell::TYPE_BAOMING);
    EXPECT_EQ(ring->timeTf()->text(), "01:00:00");
    EXPECT_EQ(ring->zhanKuangInfo()->text(), "今日擂台战的前三名是：林风,水影,寒霜.");
    // The purchase is answered by its own action, which no handler takes, and the shop anew; the
    // line-up request has no answer; a replay plays on the fight page.
    EXPECT_EQ(answer(40, 7), 2U);
    EXPECT_EQ(answer(40, 8), 0U);
    // Drops the log of the answers before, so the fight view found next can only come from the
    // replay.
    mark();
    EXPECT_EQ(answer(40, 4), 1U);
    EXPECT_THAT(log(), Contains(::testing::StartsWith("createFightView")));
    // The ring here belongs to the hub and the fixture's own cell is null, so TearDown would not
    // take the hub off; the test does it.
    hub->removeFromParent(true);
}

} // namespace
} // namespace ui_test
