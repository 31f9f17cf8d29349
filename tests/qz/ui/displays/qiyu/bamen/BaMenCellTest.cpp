// The eight-gates training cell through the events hub "04" and alone, on the manual clock with
// effect sets that end when the test says: the four "timeroom_" keys reaching it, the query 200 ms
// after each requestOpen, the idle and running views with the table's yield and prices, the
// stocks row, the notices of a multiplied or ended run, the buttons' requests and animations, the
// rest button's guard, the team and help buttons, and what ends with the display or the cell.
#include "qz/ui/data/FakeEffects.h"
#include "qz/ui/data/ManagerFixture.h"
#include "tools/uiatlas/AtlasBuilder.h"

#include "engine/core/TouchProcessor.h"
#include "engine/text/TextField.h"
#include "kit/core/PopUpManager.h"
#include "qz/common/Constants.h"
#include "qz/common/SwitchConfig.h"
#include "qz/net/data/player/ItemRecords.h"
#include "qz/net/data/train/TrainRecords.h"
#include "qz/skills/effects/EffectFactory.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/ReturnPanelHandler.h"
#include "qz/ui/components/HeaderStrips.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/components/QzLayerPageList.h"
#include "qz/ui/data/EffectSlot.h"
#include "qz/ui/data/QiYuDataManager.h"
#include "qz/ui/displays/qiyu/HubCellPlaceholders.h"
#include "qz/ui/displays/qiyu/QiYuPage.h"
#include "qz/ui/displays/qiyu/bamen/BaMenCell.h"
#include "qz/ui/displays/qiyu/bamen/BaMenHelpPopWindow.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <limits>

namespace ui_test {
namespace {

using qz::net::data::train::TrainData;
using qz::skills::effects::EffectFactory;
using qz::ui::displays::qiyu::bamen::BaMenCell;
using qz::ui::displays::qiyu::bamen::BaMenHelpPopWindow;
using ::testing::Contains;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The row keys run from 1 to 4 while the record's doubleTimes starts at 0, so doubleTimes 0 is
// priced from row "1" and 3 from row "4". The "times" of 4 is the right-hand number in texts such
// as "3/4", and "gain" 15 is the yield before any multiplier.
constexpr const char* kTrain = R"({"entries": {"train": {"times": 4, "gain": 15,
    "1": {"YuanbaoProb": 10, "YuanbaoMust": 20, "ItemNum": 1}, "2": {"YuanbaoProb": 20, "YuanbaoMust": 40, "ItemNum": 2},
    "3": {"YuanbaoProb": 40, "YuanbaoMust": 80, "ItemNum": 3}, "4": {"YuanbaoProb": 80, "YuanbaoMust": 160, "ItemNum": 4}}}})";

// Builds one server reply. doubleNum counts tenths, so 20 means twice the yield, and 0 means that
// no run is going on. lastTimes is the number of runs left. gain and outcome matter to the
// notices: outcome goes into double_, which picks the wording when the multiplier rises or the run
// ends.
base::Value record(std::int32_t doubleNum, std::int32_t lastTimes = 3, std::int32_t doubleTimes = 0,
                   std::int32_t gain = 0, std::int32_t outcome = 0)
{
    auto train = base::make<TrainData>();
    train->trainInfo->doubleNum = doubleNum;
    train->trainInfo->lastTimes = lastTimes;
    train->trainInfo->doubleTimes = doubleTimes;
    train->gain = gain;
    train->double_ = outcome;
    return base::Value(train);
}

class BaMenCellTest : public ManagerTest {
protected:
    void SetUp() override
    {
        ManagerTest::SetUp();
        for (const char* atlas : {"ui3_juexing_xiulian", "ui3_juexing", "ui_qiyu_header", "ui_canjuan",
                                  "ui_icon_canjuan_2", "ui_popupwindow"})
            putContentAtlas(tmp / "storage", atlas);
        auto& directory = qz::game::handlers::ScreenDirectory::getInstance();
        directory.addScreen<qz::ui::displays::qiyu::QiYuPage>();
        qz::ui::displays::qiyu::HubCellPlaceholderControl::addTo(directory);
        directory.addScreen<BaMenCell>();
        directory.addScreen<BaMenHelpPopWindow>();
        // The required level of 99 lies well above the level 20 that throughHub() gives the
        // player.
        table("Huodong", R"({"sections": {"GrowPrize": {"info": {"reqLevel": 99}}}})");
        table("Role", R"({"sections": {"Role": {}}})");
        table("Train", kTrain);
        // The atlases, screens and tables are in place before the start; the player, the switch
        // and the bag are filled in after it, before a test builds its cell.
        start();
        data()->player = base::make<player::PlayerData>();
        data()->player->yuanbao = 345;
        qz::common::SwitchConfig::values().openBaMen = true;
        qz::common::Constants::MainBoardHeight = 860;
        qz::ui::data::QiYuDataManager::pageHeight = 800;
        // From here on, effect sets are fakes: their calls are written to `effects` and the sets
        // themselves are kept in `made`. An animation therefore ends only when a test calls end().
        data_test::FakeEffects::install(effects, made);
        processor = base::make<engine::core::TouchProcessor>(stage);
        stock(7, 2);
    }
    void TearDown() override
    {
        // Each pass takes the front window away, so the loop ends when the list is empty. The list
        // is static and would otherwise carry windows such as the help into the next test.
        while (!kit::core::PopUpManager::popUps().empty())
            kit::core::PopUpManager::removePopUp(kit::core::PopUpManager::popUps().front(), true);
        qz::ui::common::Loading::hideLoading();
        if (cell) cell->removeFromParent(true);
        // A test may have disposed the cell itself, so the flag is checked before disposing.
        if (cell && !cell->disposed()) cell->dispose();
        cell.reset();
        if (hub) hub->removeFromParent(true);
        hub.reset();
        processor->dispose();
        // The factory, the switch and the page height are static and outlive the fixture, so they
        // are put back here; the fakes write into members that are about to go.
        qz::ui::data::EffectSlot::setFactory({});
        qz::common::SwitchConfig::values().openBaMen = false;
        qz::ui::data::QiYuDataManager::pageHeight = std::numeric_limits<double>::quiet_NaN();
        ManagerTest::TearDown();
    }

    // The bag: `points` training points and `pills` items for the certain double.
    static void stock(std::int32_t points, std::int32_t pills)
    {
        auto bag = base::make<player::ItemBagData>();
        for (const auto& [id, count] : {std::pair{BaMenCell::GONGLI_ITEM, points}, {BaMenCell::XINNIAN_ITEM, pills}}) {
            // A count of 0 leaves the item out of the bag altogether instead of storing a record
            // with quantity 0.
            if (count == 0) continue;
            auto item = base::make<player::ItemData>();
            item->itemid = id;
            item->quantity = count;
            item->uid = "u-" + std::to_string(id);
            bag->items.array.push_back(item);
        }
        data()->saveClintData("BagData", bag);
    }

    // Puts a cell straight on the stage, with no hub to pass it data. The closing mark() makes
    // later log checks start after the set-up, so tests can compare whole lists of requests and
    // notices.
    BaMenCell& alone()
    {
        cell = base::make<BaMenCell>();
        stage->addChild(cell);
        settle();
        frame(); // the buttons draw their skins
        mark();
        return *cell;
    }
    // The hub at level 20 with the training's page shown; `cell` is its cell.
    qz::ui::displays::qiyu::QiYuPage& throughHub()
    {
        // The level is set before the page is built, because the list of cells depends on it.
        data()->player->level = 20;
        hub = onBoard("QiYuPage");
        settle();
        frame();
        auto* qiyu = dynamic_cast<qz::ui::displays::qiyu::QiYuPage*>(hub.get());
        EXPECT_NE(qiyu, nullptr);
        const auto& cells = qiyu->scroll()->cells();
        // The cell is found by its type and not by a fixed position, so changes to the hub's order
        // do not break the tests.
        std::int32_t at = -1;
        for (std::size_t i = 0; i < cells.size(); ++i)
            if (dynamic_cast<BaMenCell*>(cells[i].get())) at = std::int32_t(i);
        EXPECT_GE(at, 0) << "the training listed at level 20";
        // Marked before the page is selected, so that the requests caused by showing it are still
        // counted.
        mark();
        qiyu->headerList()->setSelectedItemIndex(at);
        settle();
        frame();
        cell = std::dynamic_pointer_cast<BaMenCell>(cells[std::size_t(at)]);
        EXPECT_TRUE(cell && cell->isCreate() && cell->bgImg());
        return *qiyu;
    }
    // Milliseconds on the loop clock, in 100 ms steps.
    void wait(double ms)
    {
        // The loop runs after every 100 ms, so timers fire in their order and not all at the end.
        // A span between steps is rounded up: wait(250) advances the clock by 300.
        for (double done = 0; done < ms; done += 100) {
            clock->advance(100);
            loop->runOnce(0);
        }
    }
    // Delivers one phase of touch 0 and then draws a frame, so the effect of the touch is in place
    // on return.
    void step(const char* phase, double x, double y)
    {
        processor->enqueue(0, phase, x, y);
        processor->advanceTime(1.0 / 60);
        frame();
    }
    void tap(const engine::display::DisplayObject& target)
    {
        // The bounds are taken once in stage coordinates, so "ended" lands on the same point as
        // "began" even if the press changes the button's size.
        const auto b = target.getBounds(stage.get());
        step("began", b.x + b.width / 2, b.y + b.height / 2);
        step("ended", b.x + b.width / 2, b.y + b.height / 2);
    }
    std::vector<std::string> notices() const
    {
        std::vector<std::string> out;
        // The prefix with its space is 17 characters long, which leaves just the notice's text.
        for (const auto& line : log())
            if (line.rfind("showSystemNotice ", 0) == 0) out.push_back(line.substr(17));
        return out;
    }
    // Keeps the requests of group 38, each as "38/number body". In these tests 38/4 is the query,
    // 38/1 starts a run, and 38/2 carries a type: 0 to rest, 1 for the chance of a double, 2 for
    // the certain one.
    std::vector<std::string> sentTraining() const
    {
        std::vector<std::string> out;
        for (const auto& line : sentWithBodies())
            if (line.rfind("38/", 0) == 0) out.push_back(line);
        return out;
    }
    std::shared_ptr<data_test::FakeEffects> effectOf(std::int32_t key) const
    {
        // Searches from the newest set back, so a key played twice gives the latest one. Only the
        // first key of a set is compared, and null means that no such set was made.
        for (auto it = made.rbegin(); it != made.rend(); ++it)
            if ((*it)->keys.at(0).get("effectKey").toInt() == key) return *it;
        return nullptr;
    }
    // The running view's parts are shown and the train button hidden.
    bool running() const
    {
        return cell->stopTrainBtn()->visible() && cell->mayTrainBtn()->visible() && cell->mustTrainBtn()->visible() &&
               cell->multiplesTxt()->visible() && cell->doubleTxt()->visible() && !cell->trainBtn()->visible();
    }
    // More than the negation of running(): a view with only some of its parts switched satisfies
    // neither. The labels mustYuan and mustItem are not covered here and are checked on their own.
    bool idle() const
    {
        return !cell->stopTrainBtn()->visible() && !cell->mayTrainBtn()->visible() &&
               !cell->mustTrainBtn()->visible() && !cell->multiplesTxt()->visible() && !cell->doubleTxt()->visible() &&
               !cell->probYuan()->visible() && cell->trainBtn()->visible();
    }
    // The cell's own query answered with `r`.
    void answered(const base::Value& r)
    {
        // With the query made first, the record is shown at once. A reply that follows a button's
        // request waits for its effect set to end instead.
        cell->requestOpenwd();
        cell->setData("timeroom_query_train", r);
    }

    std::shared_ptr<BaMenCell> cell;
    std::shared_ptr<engine::display::DisplayObject> hub;
    std::shared_ptr<engine::core::TouchProcessor> processor;
    // Calls on the fake sets in the order they came, such as "start 0" and "clear".
    std::vector<std::string> effects;
    // The sets made so far, oldest first. Holding them here lets a test end a set that the cell
    // has already let go.
    std::vector<std::shared_ptr<data_test::FakeEffects>> made;
};

TEST_F(BaMenCellTest, TheFourTrainingKeysReachTheCellThroughTheHub)
{
    auto& qiyu = throughHub();
    answered(record(0));
    // Each pass ends on "3/4", so the "2/4" at the start of the next one can come only from the
    // key under test. A key that did nothing would fail there.
    for (const char* key : {"timeroom_query_train", "timeroom_train", "timeroom_continue", "timeroom_add_times"}) {
        SCOPED_TRACE(key);
        qiyu.setData(key, record(0, 2));
        EXPECT_EQ(cell->data()->trainInfo->lastTimes, 2);
        EXPECT_EQ(cell->leftTime()->text(), "剩余练功次数: 2/4") << "shown";
        qiyu.setData(key, record(0, 3));
        EXPECT_EQ(cell->leftTime()->text(), "剩余练功次数: 3/4");
    }
    // Another key handed to the cell itself stores the record and changes nothing shown.
    cell->setData("somethingElse", record(0, 1));
    EXPECT_EQ(cell->data()->trainInfo->lastTimes, 1);
    EXPECT_EQ(cell->leftTime()->text(), "剩余练功次数: 3/4");
}

TEST_F(BaMenCellTest, EachRequestOpenQueries200MsLaterAndTheFirstRecordShowsTheIdleView)
{
    auto& qiyu = throughHub();
    EXPECT_THAT(sentTraining(), IsEmpty()) << "the page shown asks 200 ms later";
    wait(100);
    EXPECT_THAT(sentTraining(), IsEmpty());
    wait(100);
    // The number of queries is left open, since the hub may show the page more than once while it
    // opens.
    const auto shown = sentTraining();
    EXPECT_FALSE(shown.empty());
    EXPECT_THAT(shown, Each(std::string("38/4 {}"))) << "the hub asks at each showing of the page";

    mark();
    // The first call is due at 200 ms and the second at 300 ms. The two waits add up to 400 ms,
    // which covers both.
    cell->requestOpen();
    wait(100);
    cell->requestOpen();
    wait(300);
    EXPECT_THAT(sentTraining(), ElementsAre("38/4 {}", "38/4 {}")) << "a later call cancels none";
    EXPECT_TRUE(cell->isQuery());

    qiyu.setData("timeroom_query_train", record(0, 3));
    EXPECT_TRUE(idle());
    EXPECT_EQ(cell->gain()->text(), "15") << "the table's gain";
    EXPECT_EQ(cell->leftTime()->text(), "剩余练功次数: 3/4");
    EXPECT_THAT(notices(), IsEmpty()) << "the first record";
    EXPECT_THAT(effects, IsEmpty()) << "shown at once";

    // A display built again shows the runs left in its own words until the next record.
    cell->removeDisExceptData();
    EXPECT_EQ(cell->bgImg(), nullptr);
    cell->createUIWidthData();
    ASSERT_NE(cell->leftTime(), nullptr);
    EXPECT_EQ(cell->leftTime()->text(), "剩余修炼次数: 3/4");
    EXPECT_EQ(cell->gain()->text(), "0");
    qiyu.setData("timeroom_query_train", record(0, 2));
    EXPECT_EQ(cell->leftTime()->text(), "剩余练功次数: 2/4");
}

TEST_F(BaMenCellTest, TheRunningViewShowsTheYieldPricesAndSpreadButtons)
{
    alone();
    // The yield is gain times doubleNum over 10: 15 * 20 / 10 = 30. With 15 it is 22.5, shown as
    // 22.
    answered(record(20));
    ASSERT_TRUE(running());
    EXPECT_EQ(cell->gain()->text(), "30");
    answered(record(15));
    EXPECT_EQ(cell->gain()->text(), "22") << "rounded down";

    struct Case {
        std::int32_t doubleTimes;
        const char *prob, *must, *item;
    };
    for (const Case& c :
         {Case{0, "10", "20", "1"}, Case{3, "80", "160", "4"}, Case{4, "80", "160", "4"}, Case{-1, "80", "160", "4"}}) {
        SCOPED_TRACE(c.doubleTimes);
        // The row is doubleTimes + 1, so 0 reads row "1" and 3 reads row "4". For 4 and -1, which
        // have no row of their own, the figures of row "4" are expected.
        answered(record(20, 3, c.doubleTimes));
        EXPECT_EQ(cell->probYuan()->text(), c.prob);
        EXPECT_EQ(cell->mustYuan()->text(), c.must);
        EXPECT_EQ(cell->mustItem()->text(), c.item);
        EXPECT_TRUE(cell->probYuan()->visible() && cell->mustYuan()->visible() && cell->mustItem()->visible());
    }

    const double W = qz::common::Constants::StageWidth;
    const auto& stop = *cell->stopTrainBtn();
    const auto& may = *cell->mayTrainBtn();
    const auto& must = *cell->mustTrainBtn();
    // Three buttons leave four equal gaps, counting both edges. The gap is cut to a whole number:
    // 103 units left over would give gaps of 25.
    const double gap = std::trunc((W - stop.width() - may.width() - must.width()) / 4);
    EXPECT_DOUBLE_EQ(stop.x(), gap);
    EXPECT_DOUBLE_EQ(may.x(), gap + stop.width() + gap);
    EXPECT_DOUBLE_EQ(must.x(), may.x() + may.width() + gap);

    // Back to idle: the prices go with the buttons.
    answered(record(0));
    EXPECT_TRUE(idle());
    EXPECT_FALSE(cell->mustYuan()->visible() || cell->mustItem()->visible());
}

TEST_F(BaMenCellTest, AMissingPriceRowLeavesTheLabelsAsTheyWere)
{
    // Replaces the fixture's table before the cell is built. Only row "1" exists, so doubleTimes 0
    // finds its prices and doubleTimes 1 asks for the missing row "2".
    table("Train", R"({"entries": {"train": {"times": 4, "gain": 15,
        "1": {"YuanbaoProb": 10, "YuanbaoMust": 20, "ItemNum": 1}}}})");
    alone();
    answered(record(20, 3, 0));
    answered(record(20, 3, 1));
    EXPECT_EQ(cell->probYuan()->text(), "10");
    EXPECT_EQ(cell->mustItem()->text(), "1");
    EXPECT_TRUE(std::any_of(traces.begin(), traces.end(), [](const std::string& t) {
        return t.find("BaMenCell: no price row 2") != std::string::npos;
    }));
}

TEST_F(BaMenCellTest, TheStocksRowHidesTheItemsWhenNoneAreHeld)
{
    alone();
    const double u = qz::common::Constants::uiScale();
    answered(record(0));
    EXPECT_EQ(cell->gongli()->text(), "7");
    EXPECT_EQ(cell->xinnian()->text(), "2");
    EXPECT_EQ(cell->yuan()->text(), "345");
    EXPECT_TRUE(cell->xinnian()->visible());
    EXPECT_DOUBLE_EQ(cell->yuan()->x(), cell->xinnian()->x() + cell->xinnian()->width() + 5 * u);

    // The new bag shows only with the next record, hence the second answer. With the items hidden,
    // the yuanbao label moves up to follow the points, so no hole is left in the row.
    stock(7, 0);
    answered(record(0));
    EXPECT_FALSE(cell->xinnian()->visible());
    EXPECT_DOUBLE_EQ(cell->yuan()->x(), cell->gongli()->x() + cell->gongli()->width() + 5 * u);
}

TEST_F(BaMenCellTest, NoticesFollowTheMultipliersChange)
{
    alone();
    struct Case {
        std::int32_t from, to, gain, outcome;
        std::vector<std::string> notices;
    };
    // A rise gives a notice worded by the outcome, 20 for double and 30 for three times. A fall to
    // 0 from a running multiplier ends the run and names the gain, with outcome 15 choosing the
    // cautious wording. An unchanged multiplier, a smaller one above 0, or 0 after 0 says nothing,
    // even with a gain of 48.
    for (const Case& c : {
             Case{10, 20, 0, 20, {"恭喜队长,本次练功所得翻倍"}},
             Case{20, 60, 0, 30, {"恭喜队长,本次练功获得3倍修炼点!!!"}},
             Case{20, 0, 48, 10, {"恭喜队长，练功结束，共获得48修炼点"}},
             Case{20, 0, 48, 15, {"队长，练功切忌操之过急,请稍作调整,共获得48修炼点"}},
             Case{20, 20, 0, 20, {}},
             Case{0, 0, 48, 10, {}},
             Case{20, 10, 0, 10, {}},
         }) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        answered(record(c.from));
        // The cell lives through all the cases, so going from one case's last multiplier to the
        // next one's first may itself give a notice. Marking here drops it.
        mark();
        answered(record(c.to, 3, 1, c.gain, c.outcome));
        EXPECT_EQ(notices(), c.notices);
    }
}

TEST_F(BaMenCellTest, TheButtonsSendTheirRequestsAndTheRepliesAnimateFirst)
{
    alone();
    answered(record(0));
    mark();
    tap(*cell->trainBtn());
    EXPECT_THAT(sentTraining(), ElementsAre("38/1 {}"));
    EXPECT_FALSE(cell->isQuery());
    cell->setData("timeroom_train", record(10));
    EXPECT_THAT(effects, ElementsAre("start 0"));
    ASSERT_NE(effectOf(EffectFactory::KEY_LIANGONG), nullptr);
    EXPECT_TRUE(idle()) << "the view waits for the animation";
    // Ending the set is what applies the stored record; until then the idle view stays although
    // the data has arrived.
    effectOf(EffectFactory::KEY_LIANGONG)->end(0);
    EXPECT_TRUE(running());

    mark();
    tap(*cell->mayTrainBtn());
    tap(*cell->mustTrainBtn());
    EXPECT_THAT(sentTraining(), ElementsAre(R"(38/2 {"type":1})", R"(38/2 {"type":2})"));

    // Rest: disabled from its tap until 500 ms after the next record.
    wait(500);
    mark();
    tap(*cell->stopTrainBtn());
    EXPECT_THAT(sentTraining(), ElementsAre(R"(38/2 {"type":0})"));
    EXPECT_FALSE(cell->stopTrainBtn()->isEnabled());
    tap(*cell->stopTrainBtn());
    EXPECT_THAT(sentTraining(), ElementsAre(R"(38/2 {"type":0})")) << "a second rest waits";
    effects.clear();
    // No multiplier, 2 runs left, 48 points gained and outcome 10: an ended run, which plays the
    // closing animation before its notice appears.
    cell->setData("timeroom_continue", record(0, 2, 0, 48, 10));
    EXPECT_THAT(effects, ElementsAre("start 0"));
    ASSERT_NE(effectOf(EffectFactory::KEY_SHOUGONG), nullptr);
    effectOf(EffectFactory::KEY_SHOUGONG)->end(0);
    EXPECT_TRUE(idle());
    EXPECT_THAT(notices(), ElementsAre("恭喜队长，练功结束，共获得48修炼点"));
    // The clock has not moved since the record came, so 400 ms is still too early and the next 100
    // ms complete the 500.
    wait(400);
    EXPECT_FALSE(cell->stopTrainBtn()->isEnabled());
    wait(100);
    EXPECT_TRUE(cell->stopTrainBtn()->isEnabled());
}

TEST_F(BaMenCellTest, TheTeamButtonOpensTheAwakeningViewAndHelpTheRules)
{
    // The team page is on the board before the cell is made, so its own opening lines fall before
    // the mark in alone() and the log holds only what the tap caused.
    const auto teamPage = onBoard("TeamPage");
    alone();
    tap(*cell->teamBtn());
    EXPECT_THAT(log(), ElementsAre("swapPage 02", "TeamPage.updateTeamCell"));
    EXPECT_EQ(team().curTeamView, qz::ui::data::TeamDataManager::VIEW_TYPE_JUE_XING);

    tap(*cell->btnHelp());
    EXPECT_TRUE(qz::ui::common::Loading::isLoading());
    std::shared_ptr<BaMenHelpPopWindow> help;
    for (const auto& p : kit::core::PopUpManager::popUps())
        if (auto w = std::dynamic_pointer_cast<BaMenHelpPopWindow>(p)) help = w;
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->title(), "修行说明");
}

TEST_F(BaMenCellTest, ADisplayDroppedMidAnimationRunsNoViewUpdate)
{
    alone();
    answered(record(0));
    tap(*cell->trainBtn());
    cell->setData("timeroom_train", record(10));
    // This pointer keeps the set alive after the cell has dropped its display, so its end can
    // still be played late.
    const auto set = effectOf(EffectFactory::KEY_LIANGONG);
    ASSERT_NE(set, nullptr);
    cell->removeDisExceptData();
    EXPECT_THAT(effects, Contains("clear"));
    EXPECT_EQ(set->stop_, nullptr) << "detached before the clear";
    set->end(0);
    EXPECT_EQ(cell->bgImg(), nullptr);
    // The record held doubleNum 10. Had the late end applied it, the stored multiplier would be 10
    // and not the 0 of the first record.
    EXPECT_EQ(cell->oldTimes(), 0) << "the record of the animation was not applied";
}

TEST_F(BaMenCellTest, ACellDisposedWithin200MsSendsNothing)
{
    alone();
    // Starts the 200 ms delay that must not outlive the cell.
    cell->requestOpen();
    answered(record(20));
    // Marked after answered(), so that a request made by its own query is not counted against the
    // disposed cell.
    mark();
    cell->removeFromParent();
    cell->dispose();
    // Three times the delay, so a timer that survived would have fired by now.
    wait(600);
    EXPECT_THAT(sentTraining(), IsEmpty());
}

} // namespace
} // namespace ui_test
