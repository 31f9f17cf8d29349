// The prize dig's cell opened alone over the real data managers: its own first query, the counts
// and days of each grade, the checks before a dig, the board's squares, the slowing flash on the
// manual clock and the prize it lands on, the held query kept current, the squares' taps, and the
// mends (a grade past the definitions, a result off the board, the display dropped mid-flash, a
// result with no grade built); and the prize window: the currency picture by amount, the name line
// of every kind, rows stacked, OK closing on a touch that ends on it.
#include "qz/ui/data/ManagerFixture.h"

#include "qz/ui/components/GameCellsFixture.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/events/TouchPhase.h"
#include "engine/text/TextField.h"
#include "kit/core/PopUpManager.h"
#include "qz/common/Constants.h"
#include "qz/common/TimerManager.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/net/data/huodong/FudiRecords.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/GameUI.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZKitControl.h"
#include "qz/ui/components/SkillIcon.h"
#include "qz/ui/data/QiYuDataManager.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/displays/qiandao/ItemIcon.h"
#include "qz/ui/displays/qiyu/langhuanfudi/FudiManager.h"
#include "qz/ui/displays/qiyu/langhuanfudi/LangHunFuDiCell.h"
#include "qz/ui/displays/qiyu/langhuanfudi/PrizePopWindow.h"

#include <gmock/gmock.h>

#include <limits>

namespace ui_test {
namespace {

using qz::ui::displays::qiyu::langhuanfudi::FudiManager;
using qz::ui::displays::qiyu::langhuanfudi::LangHunFuDiCell;
using qz::ui::displays::qiyu::langhuanfudi::PrizePopWindow;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
namespace huodong = qz::net::data::huodong;

// The equipment has a name in the ZhuangBei table. The fragment borrows that name and takes its
// needed number from the Etc table, so both tables must keep these ids.
constexpr std::int32_t kEquip = 22000007;
constexpr std::int32_t kFragment = 13000007;

std::shared_ptr<huodong::FudiItemsInfo> square(std::int32_t type, std::int32_t itemid, std::int32_t quantity)
{
    auto made = base::make<huodong::FudiItemsInfo>();
    made->type = type;
    made->itemid = itemid;
    made->quantity = quantity;
    return made;
}

// Nine prizes: silver, gold, a skill, equipment, a fragment, then items; square i's quantity 10 + i.
std::shared_ptr<huodong::FudisInfo> grade(std::int32_t limit, std::int32_t silver, std::int32_t gold)
{
    auto made = base::make<huodong::FudisInfo>();
    made->limit = limit;
    made->reqYinbi = silver;
    made->reqYuanbao = gold;
    // The order matters to the tests, which pick squares by index: 0 to 2 are silver, gold and a
    // skill, 3 is the equipment with its badge, and 4 is the fragment.
    const std::pair<std::int32_t, std::int32_t> kinds[] = {{3, 0},        {2, 0},         {4, 3},
                                                           {1, kEquip},   {1, kFragment}, {1, 24000001},
                                                           {1, 24000001}, {1, 24000001},  {1, 24000001}};
    std::int32_t i = 0;
    // Distinct quantities show which square a prize came from: a count of 15 can only be square 5,
    // and 12 only square 2.
    for (const auto& [type, id] : kinds) made->items.array.push_back(square(type, id, 10 + i++));
    return made;
}

class PrizeDigCellTest : public ManagerTest {
protected:
    // A player's tap on the button's middle, the busy indicator of the last request hidden as its
    // reply would.
    void press(const std::shared_ptr<qz::ui::components::QZButton>& button)
    {
        // A failed assertion here leaves only this helper, not the test that called it.
        ASSERT_NE(button, nullptr);
        qz::ui::common::Loading::hideLoading();
        tapOn(*button);
    }
    void SetUp() override
    {
        ManagerTest::SetUp();
        for (const char* atlas : {LangHunFuDiCell::ATLAS, "ui_icon"}) putContentAtlas(tmp / "storage", atlas);
        qz::game::handlers::ScreenDirectory::getInstance().addScreen<LangHunFuDiCell>();
        table("ZhuangBei", R"({"sections": {"22000007": {"name": "苦无", "aptitude": 3}}})");
        table("FuZhu", R"({"sections": {"24000001": {"info": {"name": "体力丹"}}}})");
        table("Skill", R"({"sections": {}})");
        // The 30 is the number of fragments quoted by the notice when the fragment's square is
        // tapped.
        table("Etc", R"({"sections": {"ZhuangBei_fragment": {"13000007": 30}}})");
        table("Role", R"({"sections": {"Role": {}, "RoleRecruit": {"A": 10, "B": 20, "C": 30, "D": 40}}})");
        start();
        // The shared cell atlas, in place before any page: the squares' frames take their taps.
        cellAtlases = onStage("cells", {"ui_icon"});
        settle();
        useCellAtlases(*cellAtlases);
        data()->player = base::make<qz::net::data::player::PlayerData>();
        // The purse covers one dig of any grade (1000 silver, 100 gold or 300 gold), so a dig is
        // short of money only where a test lowers these amounts.
        data()->player->yinbi = 5000;
        data()->player->yuanbao = 500;
        qz::ui::data::QiYuDataManager::pageHeight = 760;
        // Each draw notes the tick it happened on, which gives the tests the flash's timetable.
        // The constant 0.5 makes every draw choose the same square, floor(0.5 x 9) = 4.
        LangHunFuDiCell::randomSource() = [this] {
            picks.push_back(tick);
            return 0.5;
        };
    }
    void TearDown() override
    {
        // The source set in SetUp captures this fixture, so it must be replaced before the fixture
        // is destroyed. The page height is static too and goes back to NaN, its unset value.
        LangHunFuDiCell::randomSource() = [] { return 0.0; };
        if (cell) cell->removeFromParent(true);
        cell.reset();
        qz::ui::data::QiYuDataManager::pageHeight = std::numeric_limits<double>::quiet_NaN();
        ManagerTest::TearDown();
    }
    // Builds the cell's display by hand, as no page is there to do it. The fixture owns the cell,
    // and a further call replaces it, so a test that loops takes the old one off the stage first.
    LangHunFuDiCell& alone()
    {
        cell = base::make<LangHunFuDiCell>();
        stage->addChild(cell);
        settle();
        cell->createUIWidthData();
        return *cell;
    }
    // Each pair in `gains` is a grade's id and the digs already made of it. Grade ids count from
    // one in list order, so id 2 is the grade with three digs at 100 gold. Without `withFudis` the
    // list of grades stays empty, as in a reply that carries only counts.
    static std::shared_ptr<huodong::FudiQueryResult> query(std::int32_t left, std::vector<std::pair<int, int>> gains,
                                                           bool withFudis = true, std::string event = "h1")
    {
        auto made = base::make<huodong::FudiQueryResult>();
        made->left = left;
        made->huodongId = event;
        for (const auto& [id, n] : gains) {
            auto gain = base::make<huodong::FudiGainInfo>();
            gain->fudiId = id;
            gain->gained = n;
            made->gains.array.push_back(gain);
        }
        if (withFudis) made->fudis.array = {grade(5, 1000, 0), grade(3, 0, 100), grade(2, 0, 300)};
        return made;
    }
    // `position` is the square's index from zero. `gained` is the grade's new total for the day,
    // not an increment: results of 1, 2 and then 3 leave two of five digs.
    static std::shared_ptr<huodong::FudiGainResult> result(std::int32_t position, std::int32_t gained,
                                                           std::int32_t type = 1, std::int32_t itemId = 24000001,
                                                           std::int32_t select = 0)
    {
        auto made = base::make<huodong::FudiGainResult>();
        made->position = position;
        made->gained = gained;
        made->type = type;
        made->itemId = itemId;
        made->select = select;
        made->left = 86400;
        return made;
    }
    // Hands the record straight to the cell, past the network. It also works while the cell has no
    // display, which one of the tests below relies on.
    void deliver(const char* key, base::Value record) { cell->setData(key, record); }
    // One tick of the shared timer.
    void step()
    {
        // The count goes up before the clock moves, so a draw made during this step is noted under
        // the step's own number. A draw made on delivery of a result, before any step, is noted as
        // 0.
        ++tick;
        clock->advance(100);
        loop->runOnce(0);
    }
    void ticks(int n)
    {
        for (int i = 0; i < n; ++i) step();
    }
    // Picks the system notices out of the log and cuts off the prefix, which is 17 characters long
    // with its space, leaving just the text shown to the player.
    std::vector<std::string> notices() const
    {
        std::vector<std::string> out;
        for (const auto& line : log())
            if (line.rfind("showSystemNotice ", 0) == 0) out.push_back(line.substr(17));
        return out;
    }
    // Finds prize windows by type among the open pop-ups, so other pop-ups do not disturb the
    // count. The returned pointers keep a window alive even after it closes.
    static std::vector<std::shared_ptr<PrizePopWindow>> prizeWindows()
    {
        std::vector<std::shared_ptr<PrizePopWindow>> out;
        for (const auto& popUp : kit::core::PopUpManager::popUps()) {
            if (auto window = std::dynamic_pointer_cast<PrizePopWindow>(popUp)) out.push_back(window);
        }
        return out;
    }
    // The pop-up built: its atlases in and its display made.
    void built()
    {
        for (int i = 0; i < 5; ++i) {
            settle();
            frame();
        }
    }
    // Returns all lit squares rather than the first, so a match on one index also proves that the
    // previous square was put out.
    std::vector<int> lit() const
    {
        std::vector<int> out;
        for (std::size_t i = 0; i < cell->flashes().size(); ++i)
            if (cell->flashes()[i]->visible()) out.push_back(int(i));
        return out;
    }
    // The usual start: a cell with its board drawn. The final mark() puts the cell's own first
    // query behind it, so sent() afterwards lists only what the test itself caused.
    void shown(std::int32_t left = 86400, std::vector<std::pair<int, int>> gains = {})
    {
        alone();
        deliver("langhuanfudiQuery", base::Value(query(left, std::move(gains))));
        mark();
    }

    std::shared_ptr<LangHunFuDiCell> cell;
    std::shared_ptr<Probe> cellAtlases;
    // The tick of every random draw, in order; it is never cleared within a test, so a second
    // flash adds to the first one's entries.
    std::vector<int> picks;
    int tick = 0;
};

TEST_F(PrizeDigCellTest, AFirstDisplaySendsItsQueryOnceAndTheReplyDrawsGradeOne)
{
    alone();
    // No grade definitions are held yet, so the first query asks for them along with the counts.
    EXPECT_THAT(sentWithBodies(), ElementsAre(R"(20/1 {"isRequestFudis":true})"));
    EXPECT_TRUE(cell->items().empty());
    mark();
    deliver("langhuanfudiQuery", base::Value(query(86400, {})));
    // The reply is drawn as it comes and does not set off another query.
    EXPECT_THAT(sent(), IsEmpty());
    EXPECT_EQ(cell->items().size(), 9u);
    // A grade with no entry among the gains counts as not dug today, so the whole limit of 5
    // remains.
    EXPECT_EQ(cell->todayText()->text(), "今日剩：5次");
    ASSERT_TRUE(cell->viewData());
    // Grade one is chosen without a tap. The view data pairs its price, 1000 silver, with the
    // player's silver rather than the gold, as that is what this grade costs.
    EXPECT_EQ(cell->viewData()->fudiID, 1);
    EXPECT_EQ(cell->viewData()->huaFei, 1000);
    EXPECT_EQ(cell->viewData()->curRiches, 5000);
}

TEST_F(PrizeDigCellTest, CountsAndDaysOfTheGrades)
{
    struct Case {
        std::int32_t left;
        std::vector<std::pair<int, int>> gains;
        const char* today;
        const char* days;
    };
    // Seconds are rounded up to whole days: 1 and 86400 both give one day, 86401 gives two. The
    // last case lists grade two first, so the count must be found by id and not by place: 5 - 2 =
    // 3.
    const Case cases[] = {
        {1, {{1, 5}}, "今日剩：0次", "活动结束时间：1天"},
        {86400, {}, "今日剩：5次", "活动结束时间：1天"},
        {86401, {{2, 1}, {1, 2}}, "今日剩：3次", "活动结束时间：2天"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.today);
        shown(c.left, c.gains);
        EXPECT_EQ(cell->todayText()->text(), c.today);
        EXPECT_EQ(cell->overText()->text(), c.days);
        cell->removeFromParent(true);
    }
    // All five digs are used, so the press ends in a notice and no request goes out.
    shown(86400, {{1, 5}});
    press(cell->qubaoBtn());
    EXPECT_THAT(notices(), ElementsAre("寻宝次数已用完！"));
    EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(PrizeDigCellTest, TheChecksBeforeADig)
{
    shown();
    // One silver short of the price is refused; exactly the price, set a few lines on, is enough.
    data()->player->yinbi = 999;
    press(cell->qubaoBtn());
    EXPECT_THAT(notices(), ElementsAre("银币不足！"));
    EXPECT_THAT(sent(), IsEmpty());
    data()->player->yinbi = 1000;
    press(cell->qubaoBtn());
    // press() hides the busy indicator first, so it cannot be what stops this second press; the
    // cell itself holds it back.
    press(cell->qubaoBtn());
    EXPECT_THAT(sentWithBodies(), ElementsAre(R"(20/2 {"fudiId":1})")) << "two quick presses, one request";

    mark();
    // The dig of grade one is still unanswered here, yet after the switch a dig of grade two can
    // go out. The refused press at 99 gold does not hold back the one that follows it.
    press(cell->gradeButton(2));
    data()->player->yuanbao = 99;
    press(cell->qubaoBtn());
    EXPECT_THAT(sent(), IsEmpty()) << "short of gold: the recharge confirmation instead";
    data()->player->yuanbao = 100;
    press(cell->qubaoBtn());
    EXPECT_THAT(sentWithBodies(), ElementsAre(R"(20/2 {"fudiId":2})"));
}

TEST_F(PrizeDigCellTest, TheBoardHasRowsOfFourAndBadgesOnEquipmentOnly)
{
    shown();
    const double s = qz::common::Constants::uiScale();
    const auto& icons = cell->items();
    ASSERT_EQ(icons.size(), 9u);
    // Positions are measured from the board's background. The values fit columns at 50 + 140 x (i
    // % 4) and rows 130 apart: square 5 is in column 1, so 50 + 140 = 190, and square 8 opens the
    // third row at 215 + 130 = 345.
    const double x0 = cell->itemCellBg()->x();
    const double y0 = cell->itemCellBg()->y();
    EXPECT_DOUBLE_EQ(icons[3]->x(), x0 + 470 * s);
    EXPECT_DOUBLE_EQ(icons[5]->x(), x0 + 190 * s);
    EXPECT_DOUBLE_EQ(icons[5]->y(), y0 + 215 * s);
    EXPECT_DOUBLE_EQ(icons[8]->x(), x0 + 50 * s);
    EXPECT_DOUBLE_EQ(icons[8]->y(), y0 + 345 * s);
    // For a skill or money the icon reports a constant for its kind, not the item id of the
    // square.
    EXPECT_EQ(icons[2]->itemid(), qz::ui::displays::qiandao::ItemIcon::TYPE_SKILL);
    EXPECT_EQ(icons[0]->itemid(), qz::ui::displays::qiandao::ItemIcon::TYPE_YINBI);
    EXPECT_EQ(icons[1]->itemid(), qz::ui::displays::qiandao::ItemIcon::TYPE_YUANBAO);
    // Only square 3 holds equipment. The fragment beside it belongs to equipment but gets no
    // badge.
    ASSERT_EQ(cell->badges().size(), 1u);
    EXPECT_DOUBLE_EQ(cell->badges()[0]->x(), icons[3]->x() + 65 * s);
    EXPECT_THAT(lit(), IsEmpty());
}

TEST_F(PrizeDigCellTest, TheFlashSlowsDownAndLandsOnTheDrawnSquareThenThePrizeShows)
{
    shown();
    press(cell->qubaoBtn());
    deliver("langhuanfudiResult", base::Value(result(5, 1)));
    EXPECT_TRUE(cell->flashed());
    ticks(36);
    // Ten draws come one tick apart (0 to 9), five come two apart (11 to 19) and five three apart
    // (22 to 34). The next is due at 34 + 3 = 37, which is the landing.
    EXPECT_THAT(picks, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 13, 15, 17, 19, 22, 25, 28, 31, 34));
    EXPECT_THAT(lit(), ElementsAre(4)) << "floor(0.5 x 9)";
    mark();
    // During the flash neither the grade nor the dig button has an effect, so the view stays on
    // the grade that was dug.
    press(cell->gradeButton(2));
    press(cell->qubaoBtn());
    EXPECT_THAT(sent(), IsEmpty()) << "buttons are ignored during the flash";
    EXPECT_EQ(cell->viewData()->fudiID, 1);
    step();
    EXPECT_FALSE(cell->flashed());
    // The landing takes the square from the result and not from the draw, although the random
    // source is asked once more on this tick, making 21 draws in all.
    EXPECT_THAT(lit(), ElementsAre(5)) << "tick 37";
    EXPECT_THAT(picks.size(), 21u);
    // The prize waits 500 ms after the landing, so that the player sees the lit square first:
    // nothing at 499, the window one millisecond later.
    clock->advance(499);
    loop->runOnce(0);
    EXPECT_TRUE(prizeWindows().empty());
    clock->advance(1);
    loop->runOnce(0);
    const auto windows = prizeWindows();
    ASSERT_EQ(windows.size(), 1u);
    built();
    ASSERT_EQ(windows[0]->lines().size(), 1u);
    // The result carries no amount; the count is the quantity of the square it landed on, 10 + 5.
    EXPECT_THAT(windows[0]->lines()[0]->text(), ::testing::EndsWith("  ×15"));
    EXPECT_TRUE(cell->armed());
    EXPECT_EQ(cell->todayText()->text(), "今日剩：4次");
    // Once the prize is out, nothing may stay registered with the shared timer, or the cell would
    // go on being called.
    EXPECT_THAT(qz::common::TimerManager::getInstance().registrations(), IsEmpty());
}

TEST_F(PrizeDigCellTest, ASkillResultSwapsItsIdAndLevel)
{
    shown();
    press(cell->qubaoBtn());
    // In a skill's result `itemId` holds the level, 3, and `select` the skill's id, 12345. The
    // cell exchanges them for the prize window, whose line then ends in level 3. The count 12 is
    // the quantity of square 2.
    deliver("langhuanfudiResult", base::Value(result(2, 1, 4, 3, 12345)));
    ticks(37);
    clock->advance(500);
    loop->runOnce(0);
    const auto windows = prizeWindows();
    ASSERT_EQ(windows.size(), 1u);
    built();
    // The Skill table is empty in this fixture, so the test looks only at the end of the line; the
    // prize still gets its icon.
    ASSERT_EQ(windows[0]->lines().size(), 1u);
    EXPECT_THAT(windows[0]->lines()[0]->text(), ::testing::EndsWith("  ×12 等级：3"));
    EXPECT_EQ(windows[0]->icons().size(), 1u);
}

TEST_F(PrizeDigCellTest, ADigOfAGradeWithoutAnEntryAppendsOneThatSwitchingBackShows)
{
    // Only grade one has an entry, with two digs made; grade three starts from its full limit of
    // 2.
    shown(86400, {{1, 2}});
    press(cell->gradeButton(3));
    EXPECT_EQ(cell->todayText()->text(), "今日剩：2次");
    press(cell->qubaoBtn());
    deliver("langhuanfudiResult", base::Value(result(0, 1)));
    // The dig changes the held query as soon as the result arrives, before the flash has run. The
    // new entry is what lets the count survive switching away and back.
    EXPECT_EQ(cell->heldQuery()->gains.array.size(), 2u);
    // The flash must end first, as grade buttons are ignored while it runs. The wait before the
    // prize window does not block them.
    ticks(37);
    press(cell->gradeButton(1));
    EXPECT_EQ(cell->todayText()->text(), "今日剩：3次");
    // Grade three now shows 2 - 1 = 1, read from the entry added by the dig.
    press(cell->gradeButton(3));
    EXPECT_EQ(cell->todayText()->text(), "今日剩：1次");
}

TEST_F(PrizeDigCellTest, TheManagerKeepsItsDefinitionsOverAnEmptyList)
{
    shown();
    auto& held = dynamic_cast<FudiManager&>(*data()->fudiManager);
    ASSERT_TRUE(held.fudis);
    EXPECT_EQ(held.fudis->size(), 3u);
    EXPECT_EQ(held.curHuoDongID, "h1");
    // A later reply without definitions carries a new event id. The id is taken over, while the
    // three grades and the drawn board stay as they were.
    deliver("langhuanfudiQuery", base::Value(query(86400, {}, false, "h2")));
    EXPECT_EQ(held.fudis->size(), 3u);
    EXPECT_EQ(held.curHuoDongID, "h2");
    EXPECT_EQ(cell->items().size(), 9u);
}

TEST_F(PrizeDigCellTest, TapsOnSquares)
{
    shown();
    const auto& icons = cell->items();
    // Squares 0 to 2 are silver, gold and the skill, none of which has anything to tell on a tap.
    for (std::size_t i : {0u, 1u, 2u}) tapOn(*icons[i]);
    EXPECT_THAT(notices(), IsEmpty()) << "silver, gold and skill show nothing";
    // The fragment's notice joins two tables: the name from the equipment's record and the 30 from
    // the Etc table.
    tapOn(*icons[4]);
    EXPECT_THAT(notices(), ElementsAre("苦无的碎片，集齐30可合成"));
    // Equipment opens its info panel, found here by its registered name, instead of a notice.
    tapOn(*icons[3]);
    EXPECT_NE(qz::ui::data::Screens::openPopUp("EquipInfoPanel"), nullptr);
}

TEST_F(PrizeDigCellTest, MendsAGradePastTheDefinitionsAResultOffTheBoardAndADropMidFlash)
{
    alone();
    // The reply has two grades while the third grade's button is still there. Choosing it must
    // empty the board rather than leave the previous grade's squares, and must not send a dig.
    auto two = query(86400, {});
    two->fudis.array.pop_back();
    deliver("langhuanfudiQuery", base::Value(two));
    mark();
    press(cell->gradeButton(3));
    EXPECT_TRUE(cell->items().empty()) << "no board";
    press(cell->qubaoBtn());
    EXPECT_THAT(sent(), IsEmpty()) << "no dig";

    press(cell->gradeButton(1));
    press(cell->qubaoBtn());
    // Square 40 does not exist on a board of nine. The flash still runs its full length and then
    // lights nothing, and the prize window still opens, with a count of 0 as there is no quantity
    // to read.
    deliver("langhuanfudiResult", base::Value(result(40, 1)));
    ticks(37);
    EXPECT_THAT(lit(), IsEmpty());
    clock->advance(500);
    loop->runOnce(0);
    ASSERT_EQ(prizeWindows().size(), 1u);
    built();
    ASSERT_EQ(prizeWindows()[0]->lines().size(), 1u);
    EXPECT_THAT(prizeWindows()[0]->lines()[0]->text(), ::testing::EndsWith("  ×0"));
    // Closed before the next dig, so the windows counted further on belong to that dig alone.
    prizeWindows()[0]->closeWindow();

    press(cell->qubaoBtn());
    deliver("langhuanfudiResult", base::Value(result(1, 2)));
    ticks(5);
    // Five ticks in, the landing is still 32 ticks away. Dropping the display ends the flash and
    // shows the prize immediately, without the 500 ms wait, so the player does not lose sight of
    // it.
    cell->removeDisExceptData();
    EXPECT_FALSE(cell->flashed());
    ASSERT_EQ(prizeWindows().size(), 1u) << "landed at once";
    const auto picked = picks.size();
    // A flash still running would draw on every one of these early ticks, so an unchanged number
    // of draws shows that it has stopped.
    ticks(5);
    EXPECT_EQ(picks.size(), picked) << "off the timer";
    prizeWindows()[0]->closeWindow();

    // A result with no display: the held counts move on and the prize shows.
    deliver("langhuanfudiResult", base::Value(result(1, 3)));
    ASSERT_EQ(prizeWindows().size(), 1u);
    // The rebuilt display reads the held counts, which moved on while there was none: 5 - 3 = 2.
    cell->createUIWidthData();
    ASSERT_NE(cell->todayText(), nullptr);
    EXPECT_EQ(cell->todayText()->text(), "今日剩：2次");
    press(cell->qubaoBtn());
    EXPECT_THAT(sent(), ::testing::Contains("20/2"));
}

TEST_F(PrizeDigCellTest, DisposedMidFlashOrBeforeThePrizeCallNothingRunsLater)
{
    shown();
    press(cell->qubaoBtn());
    deliver("langhuanfudiResult", base::Value(result(5, 1)));
    // The flash has landed, but the prize window is still 500 ms away when the cell is disposed
    // and the fixture's reference dropped. The 600 ms that follow pass the moment it was due.
    ticks(37);
    cell->removeFromParent(true);
    cell.reset();
    clock->advance(600);
    loop->runOnce(0);
    EXPECT_TRUE(prizeWindows().empty()) << "the prize call ended with the cell";
}

class PrizeDigPopTest : public ManagerTest {
protected:
    void SetUp() override
    {
        ManagerTest::SetUp();
        putContentAtlas(tmp / "storage", "ui_icon");
        iconHolder = onStage("icons", {"ui_icon"});
        settle();
        // The icon atlas is a shared static, set once the probe's atlas has arrived and cleared
        // again in TearDown.
        qz::ui::GameUI::atlas_icon() = iconHolder->getAtlas("ui_icon");
        table("ZhuangBei", R"({"sections": {"22000007": {"name": "苦无", "aptitude": 3}}})");
        table("FuZhu", R"({"sections": {"24000001": {"info": {"name": "体力丹"}}}})");
        table("Skill", R"({"sections": {"21010003": {"name": "火遁"}}})");
        table("Role", R"({"sections": {"Role": {}}})");
        start();
    }
    void TearDown() override
    {
        // The window is disposed of first, while the atlas and the managers it may use are still
        // there.
        if (window) window->removeFromParent(true);
        window.reset();
        qz::ui::GameUI::atlas_icon() = nullptr;
        iconHolder.reset();
        ManagerTest::TearDown();
    }
    void show(std::vector<base::Value> prizes)
    {
        // The earlier window is taken off before its pointer is overwritten; otherwise it would
        // stay among the pop-ups with nothing in the fixture to remove it.
        if (window) window->removeFromParent(true);
        window = base::make<PrizePopWindow>(std::move(prizes));
        qz::ui::common::QZPopUpManager::addPopUp(window, true);
        for (int i = 0; i < 5; ++i) {
            settle();
            frame();
        }
    }
    static base::Value prize(std::int32_t type, std::int32_t itemid, std::int32_t count, std::int32_t select = 0)
    {
        return base::Value::object({{"itemid", itemid}, {"count", count}, {"type", type}, {"select", select}});
    }

    std::shared_ptr<PrizePopWindow> window;
    std::shared_ptr<Probe> iconHolder;
};

TEST_F(PrizeDigPopTest, CurrenciesPickTheirCellByAmountAndAreNamed)
{
    struct Case {
        std::int32_t type;
        std::int32_t count;
        const char* line;
        const char* picture;
    };
    // Counts lie on both sides of a change: 100 and 101, then 300 and 301 for type 2, and 300000
    // and 300001 for type 3. A bound moved by one would fail here.
    const Case cases[] = {
        {2, 100, "物品名称：元宝  ×100", "yuanbao_l"},    {2, 101, "物品名称：元宝  ×101", "yuanbao"},
        {2, 300, "物品名称：元宝  ×300", "yuanbao"},      {2, 301, "物品名称：元宝  ×301", "yuanbao_b"},
        {2, 1001, "物品名称：元宝  ×1001", "yuanbao_la"}, {3, 300000, "物品名称：银币  ×300000", "yinbi_s"},
        {3, 300001, "物品名称：银币  ×300001", "yinbi"},  {3, 1000001, "物品名称：银币  ×1000001", "yinbi_b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        show({prize(c.type, 0, c.count)});
        ASSERT_EQ(window->icons().size(), 1u);
        ASSERT_EQ(window->lines().size(), 1u);
        EXPECT_EQ(window->lines()[0]->text(), c.line);
        // The picture is checked through the static function, because the window's icon is only
        // checked for its class.
        EXPECT_STREQ(PrizePopWindow::currencyPicture(c.type, c.count), c.picture);
        EXPECT_NE(std::dynamic_pointer_cast<qz::ui::components::QZKitControl>(window->icons()[0]), nullptr)
            << "the root's icon cell";
    }
}

TEST_F(PrizeDigPopTest, ItemNamesByKind)
{
    EXPECT_EQ(PrizePopWindow::prizeName(13000007, 0), "苦无的碎片");
    EXPECT_EQ(PrizePopWindow::prizeName(22000007, 0), "苦无");
    EXPECT_EQ(PrizePopWindow::prizeName(24000001, 0), "体力丹");
    EXPECT_EQ(PrizePopWindow::prizeName(21010003, 4), "火遁");
    // An id with no record gives an empty name, not an error, so a prize missing from the tables
    // can still be listed.
    EXPECT_EQ(PrizePopWindow::prizeName(24009999, 0), "") << "no record";
    EXPECT_EQ(PrizePopWindow::prizeName(0, 0), "") << "not money, not positive";
    EXPECT_EQ(PrizePopWindow::prizeName(-7, 1), "");
}

TEST_F(PrizeDigPopTest, ASkillAddsItsLevelAndTwoPrizesStack)
{
    // Three kinds of row together: a skill with level 3, a fragment named after its equipment, and
    // an item without a record that still shows its count.
    show({prize(4, 21010003, 1, 3), prize(1, 13000007, 2), prize(1, 24009999, 5)});
    ASSERT_EQ(window->lines().size(), 3u);
    EXPECT_EQ(window->lines()[0]->text(), "物品名称：火遁  ×1 等级：3");
    EXPECT_EQ(window->lines()[1]->text(), "物品名称：苦无的碎片  ×2");
    EXPECT_EQ(window->lines()[2]->text(), "物品名称：  ×5");
    EXPECT_NE(std::dynamic_pointer_cast<qz::ui::components::SkillIcon>(window->icons()[0]), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<qz::ui::displays::qiandao::ItemIcon>(window->icons()[1]), nullptr);
    const double s = qz::common::Constants::uiScale();
    const auto& first = window->icons()[0];
    // The second row follows from the first icon's actual height plus a scaled gap of 15, while a
    // line is set 120 across and 35 down from its own icon.
    EXPECT_DOUBLE_EQ(window->icons()[1]->y(), first->y() + first->height() + 15 * s);
    EXPECT_DOUBLE_EQ(window->lines()[0]->x(), first->x() + 120 * s);
    EXPECT_DOUBLE_EQ(window->lines()[0]->y(), first->y() + 35 * s);
}

TEST_F(PrizeDigPopTest, OkClosesOnATouchThatEndsOnIt)
{
    show({prize(3, 0, 5000)});
    const auto ok = window->okBtn();
    ASSERT_NE(ok, nullptr);
    // A frame is run before the button's middle is worked out for the touch.
    frame();
    const base::Point at = middleOf(*ok);
    // The touch is given as a point and not as a target, so the button has to be what lies there.
    touchStep(engine::events::TouchPhase::BEGAN, at);
    settle();
    EXPECT_TRUE(qz::ui::common::QZPopUpManager::isPopUp(window.get())) << "only begun";
    touchStep(engine::events::TouchPhase::ENDED, at);
    settle();
    EXPECT_FALSE(qz::ui::common::QZPopUpManager::isPopUp(window.get()));
    // Closing also empties the window, which the test can see because the fixture still holds it.
    EXPECT_TRUE(window->icons().empty());
    EXPECT_EQ(window->okBtn(), nullptr);
}

TEST_F(PrizeDigPopTest, TheHolderHasDefinitionsOnlyOnceGiven)
{
    // The cast is to a reference, so a holder of another type throws and fails the test instead of
    // giving a null.
    auto& held = dynamic_cast<FudiManager&>(*data()->fudiManager);
    EXPECT_FALSE(held.hasFudis());
    // Setting a list with no entries is enough to count as given.
    held.fudis = FudiManager::Fudis{};
    EXPECT_TRUE(held.hasFudis());
}

} // namespace
} // namespace ui_test
