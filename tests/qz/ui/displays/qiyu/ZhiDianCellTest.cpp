// The master tutoring page alone on the stage, on the manual clock: the countdown measured from the
// query reply's arrival (n − 1 at once, the thanks view after 0), the page cache, a refresh while
// counting, the thanks requests and texts, a master the table lacks; two tutoring pages in the hub
// "04" with the second thanked; and the result window (rows, level marks, empty gains, its pool).
#include "qz/ui/data/FakeEffects.h"
#include "qz/ui/data/ManagerFixture.h"

#include "engine/display/Sprite.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "kit/core/PopUpManager.h"
#include "qz/common/Constants.h"
#include "qz/common/TimerManager.h"
#include "qz/net/data/huodong/ChiJiRecords.h"
#include "qz/net/data/huodong/RoleExp.h"
#include "qz/net/data/huodong/ZhidianRecords.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/components/HeaderStrips.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QzLayerPageList.h"
#include "qz/ui/components/RoleHeadCell.h"
#include "qz/ui/data/QiYuDataManager.h"
#include "qz/ui/displays/fire/FireCellPlaceholders.h"
#include "qz/ui/displays/qiyu/HubCellPlaceholders.h"
#include "qz/ui/displays/qiyu/LaMianCell.h"
#include "qz/ui/displays/qiyu/QiYuPage.h"
#include "qz/ui/displays/qiyu/ZhiDianCell.h"
#include "qz/ui/displays/qiyu/ZhiDianResultWindow.h"

#include <gmock/gmock.h>

#include <limits>

namespace ui_test {
namespace {

using qz::ui::displays::qiyu::ZhiDianCell;
using qz::ui::displays::qiyu::ZhiDianResultWindow;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
namespace huodong = qz::net::data::huodong;

// The cell's data as the hub makes it: {zhiDian, index}.
base::Value tutoring(std::int32_t id, std::int32_t exp, std::int32_t time, std::int32_t index)
{
    // `time` is in seconds as of the query's reply, not as of now; the cell subtracts what has
    // passed since.
    auto tutor = base::make<huodong::Zhidian>();
    tutor->id = id;
    tutor->exp = exp;
    tutor->time = time;
    return base::Value::object({{"zhiDian", base::Value(tutor)}, {"index", index}});
}

// `before` and `after` decide the row's form in the result window: equal levels leave out the mark
// and the new level.
std::shared_ptr<huodong::RoleExp> gain(std::int32_t role, std::int32_t before, std::int32_t after)
{
    auto made = base::make<huodong::RoleExp>();
    made->role = role;
    made->exp = 120;
    made->level_before = before;
    made->level_after = after;
    return made;
}

class ZhiDianCellTest : public ManagerTest {
protected:
    // A player's tap on the button's middle, the busy indicator of the last request hidden as its
    // reply would.
    void press(const std::shared_ptr<qz::ui::components::QZButton>& button)
    {
        // The assertion ends only this helper, so after a missing button the test goes on and
        // fails at its next check.
        ASSERT_TRUE(button);
        qz::ui::common::Loading::hideLoading();
        tapOn(*button);
    }
    void SetUp() override
    {
        ManagerTest::SetUp();
        for (const char* atlas :
             {"ui_zhidian", "ui_zhidian_result", "ui_lamian", "ui_qiyu_header", "ui_canjuan", "ui_icon_canjuan_2"})
            putContentAtlas(tmp / "storage", atlas);
        // The hub builds cells for its other pages too, so placeholders are registered beside the
        // real screens under test.
        auto& directory = qz::game::handlers::ScreenDirectory::getInstance();
        directory.addScreen<qz::ui::displays::qiyu::QiYuPage>();
        qz::ui::displays::fire::FireCellPlaceholderControl::addTo(directory);
        qz::ui::displays::qiyu::HubCellPlaceholderControl::addTo(directory);
        directory.addScreen<ZhiDianCell>();
        directory.addScreen<ZhiDianResultWindow>();
        directory.addScreen<qz::ui::displays::qiyu::LaMianCell>();
        // Two members and two masters only. Tests use ids outside these tables, member 4242 and
        // master 9, to reach the paths without a record.
        table("Role",
              R"({"sections": {"Role": {"1001": {"name": "鸣人", "apt": 1}, "1002": {"name": "佐助", "apt": 1}}}})");
        table("Huodong", R"({"sections": {"zhidian": {"1": {"face": 52000002, "quantity": 5},
                                                       "2": {"face": 52000003, "quantity": 10}}}})");
        start();
        data()->player = base::make<player::PlayerData>();
        qz::ui::data::QiYuDataManager::pageHeight = 800;
    }
    void TearDown() override
    {
        // Cells are disposed before the base fixture goes down, so that none is left counting on
        // its clock.
        for (auto& made : cells) made->removeFromParent(true);
        cells.clear();
        if (page) page->removeFromParent(true);
        page.reset();
        while (!kit::core::PopUpManager::popUps().empty())
            kit::core::PopUpManager::removePopUp(kit::core::PopUpManager::popUps().back(), true);
        // A static value that would otherwise carry this fixture's 800 into the next test.
        qz::ui::data::QiYuDataManager::pageHeight = std::numeric_limits<double>::quiet_NaN();
        ManagerTest::TearDown();
    }
    static qz::ui::data::QiYuDataManager& hub()
    {
        // A cast to a reference throws when the manager has another type, so a wrong setup fails
        // here and not later.
        return dynamic_cast<qz::ui::data::QiYuDataManager&>(*data()->qiyuData);
    }
    // The query reply arrived `ago` ms before now.
    void replied(double ago) { hub().zhiDianQueryTime = clock->now() - ago; }
    // Set the reply time with replied() before calling this, since the countdown is worked out
    // when the cell is built. Earlier cells stay on the stage, and TearDown disposes all of them.
    ZhiDianCell& alone(const base::Value& data)
    {
        auto cell = base::make<ZhiDianCell>(data);
        stage->addChild(cell);
        settle();
        mark();
        cells.push_back(cell);
        return *cell;
    }
    void wait(double ms)
    {
        // Steps of 100 ms with a loop run after each, so every one-second tick falls due on its
        // own. A time that is no multiple of 100 is rounded up to the next step.
        for (double done = 0; done < ms; done += 100) {
            clock->advance(100);
            loop->runOnce(0);
        }
    }
    // "-" stands for a cell without a countdown text, so a comparison fails with a readable value
    // and no null access.
    static std::string time(const ZhiDianCell& cell) { return cell.timeField() ? cell.timeField()->text() : "-"; }
    static bool ticking(const ZhiDianCell& cell)
    {
        // A cell without a countdown counts as not ticking, so the check also works after the view
        // is gone.
        return cell.currentCountdown() && cell.currentCountdown()->running();
    }
    std::shared_ptr<ZhiDianResultWindow> resultWindow() const
    {
        // Searched by type, because other pop-ups may be open at the same time.
        for (const auto& popUp : kit::core::PopUpManager::popUps())
            if (auto window = std::dynamic_pointer_cast<ZhiDianResultWindow>(popUp)) return window;
        return nullptr;
    }
    ZhiDianResultWindow& result(std::vector<std::shared_ptr<huodong::RoleExp>> gains, std::int32_t npc = 1)
    {
        auto res = base::make<huodong::ZhidianGainResult>();
        res->npc = npc;
        for (auto& g : gains) res->expGains.array.push_back(g);
        // The window takes its data as an argument list, so the one result is wrapped in an array.
        qz::ui::data::Screens::popUp("ZhiDianResultWindow", base::Value::array({base::Value(res)}));
        settle();
        const auto window = resultWindow();
        EXPECT_NE(window, nullptr);
        return *window;
    }

    std::vector<std::shared_ptr<ZhiDianCell>> cells;
    std::shared_ptr<qz::ui::displays::qiyu::QiYuPage> page;
};

TEST_F(ZhiDianCellTest, TheCountdownStartsFromTheRepliesArrival)
{
    // Fewer seconds than have passed since the reply: the thanks view at once.
    replied(10000);
    // Only 5 seconds were left when the reply came 10 seconds ago, so the rest is negative and
    // must go straight to the thanks view instead of counting below zero.
    auto& late = alone(tutoring(1, 500, 5, 0));
    EXPECT_EQ(late.zhiDianView(), nullptr);
    ASSERT_NE(late.baiXieView(), nullptr);
    EXPECT_EQ(late.descField()->text(), ZhiDianCell::THANKS_TEXT);
    EXPECT_FALSE(ticking(late));

    // One second left: "00:00:00" at once, the thanks a second later.
    replied(0);
    // The text starts one second low: with 1 second left it shows 0 at once, and the view changes
    // on the next tick, not on the first.
    auto& last = alone(tutoring(1, 500, 1, 1));
    EXPECT_EQ(time(last), "00:00:00");
    EXPECT_EQ(last.descField()->text(), ZhiDianCell::COUNTING_TEXT);
    // 900 ms and then 100 ms put the change at exactly one second, neither earlier nor later.
    wait(900);
    EXPECT_NE(last.zhiDianView(), nullptr);
    wait(100);
    EXPECT_EQ(last.zhiDianView(), nullptr);
    EXPECT_NE(last.baiXieView(), nullptr);
    EXPECT_FALSE(ticking(last));

    // 125 s 400 ms ago with 3725 s: 3600 left, so 3599 at once.
    replied(125400);
    // Only whole seconds passed are taken off: 3725 - 125 = 3600, and the first text shows one
    // less, 3599.
    auto& hour = alone(tutoring(2, 800, 3725, 2));
    EXPECT_EQ(time(hour), "00:59:59");
    wait(2000);
    EXPECT_EQ(time(hour), "00:59:57");
}

TEST_F(ZhiDianCellTest, TimeInThePageCacheCountsAndARefreshKeepsOneCountdown)
{
    replied(0);
    // 100 seconds less the first one are 99, shown as 1 minute 39.
    auto& cell = alone(tutoring(1, 500, 100, 0));
    EXPECT_EQ(time(cell), "00:01:39");
    cell.addToCache();
    EXPECT_FALSE(ticking(cell));
    // The clock jumps 30 seconds while the countdown is stopped. The right text afterwards shows
    // that it is worked out again from the reply time: 100 - 30 - 1 = 69.
    clock->advance(30000);
    loop->runOnce(0);
    cell.resetCacheView();
    EXPECT_TRUE(ticking(cell));
    EXPECT_EQ(time(cell), "00:01:09") << "about 30 lower";

    // A new query reply while counting: one view, one countdown text, still counting.
    const std::int32_t children = cell.numChildren();
    // The new reply resets the base time as well, so 50 seconds give 49 and nothing is taken off
    // for the time before it.
    replied(0);
    cell.setData("ZhiDianData", tutoring(1, 500, 50, 0));
    EXPECT_EQ(cell.numChildren(), children) << "one head, one view";
    EXPECT_EQ(time(cell), "00:00:49");
    // One second lowers the text by exactly one. A second countdown left over from the first reply
    // would take it further down.
    wait(1000);
    EXPECT_EQ(time(cell), "00:00:48");
    EXPECT_TRUE(ticking(cell));

    // Dropped by the list: the countdown ends with the view, the data stays.
    cell.removeDisExceptData();
    EXPECT_FALSE(ticking(cell));
    EXPECT_EQ(cell.timeField(), nullptr);
    // The kept data is that of the second reply, 50, not the 100 the cell was made with.
    EXPECT_EQ(cell.zhiDian()->time, 50);
}

TEST_F(ZhiDianCellTest, TheThanksButtonsSendTheCellsIndexAndStayActive)
{
    replied(0);
    // With a time of 0 the cell opens in the thanks view. Master 2 has a quantity of 10 in the
    // table, which appears in the second row's text.
    auto& cell = alone(tutoring(2, 800, 0, 1));
    EXPECT_EQ(cell.zhiDianIndex(), 1);
    EXPECT_EQ(cell.rowText(0), "上阵队员获得800经验。");
    EXPECT_EQ(cell.rowText(1), "承上10份谢礼，获得双倍奖励");
    ASSERT_NE(cell.headCell(), nullptr);
    EXPECT_EQ(cell.headCell()->roleId(), 10000003) << "face 52000003 mod 1000000 + 10000000";
    press(cell.baiXieBtn());
    press(cell.doubleBaiXieBtn());
    // Pressed a second time to show that the earlier requests did not use the button up.
    press(cell.baiXieBtn());
    // The body carries the cell's index and not the master's id; `doubling` alone tells the two
    // buttons apart.
    EXPECT_THAT(sentWithBodies(), ElementsAre(R"(23/2 {"index":1,"doubling":0})", R"(23/2 {"index":1,"doubling":1})",
                                              R"(23/2 {"index":1,"doubling":0})"));
    EXPECT_TRUE(cell.baiXieBtn()->isEnabled());
    EXPECT_TRUE(cell.doubleBaiXieBtn()->isEnabled());
}

TEST_F(ZhiDianCellTest, AMasterTheTableLacksHasNoHeadNorDoubleTextWhetherCountingOrNot)
{
    replied(0);
    // Master 9 is not in the table, so whatever comes from there is left out: the head and the
    // gifts needed for the double reward. The first row remains, as its 300 comes from the
    // tutoring itself.
    auto& cell = alone(tutoring(9, 300, 0, 0));
    EXPECT_EQ(cell.headCell(), nullptr);
    EXPECT_TRUE(traced("ZhiDianCell: no master 9 in Huodong zhidian"));
    EXPECT_EQ(cell.rowText(0), "上阵队员获得300经验。");
    EXPECT_EQ(cell.rowText(1), "");
    ASSERT_NE(cell.doubleBaiXieBtn(), nullptr) << "the button stays";
    // The double button works without its text, since the request needs only the index.
    press(cell.doubleBaiXieBtn());
    EXPECT_THAT(sentWithBodies(), ElementsAre(R"(23/2 {"index":0,"doubling":1})"));

    // Still counting: the countdown runs without a head and ends in the same thanks view.
    auto& counting = alone(tutoring(9, 300, 3, 1));
    EXPECT_EQ(counting.headCell(), nullptr);
    ASSERT_NE(counting.zhiDianView(), nullptr);
    EXPECT_EQ(counting.descField()->text(), ZhiDianCell::COUNTING_TEXT);
    EXPECT_EQ(time(counting), "00:00:02");
    EXPECT_TRUE(ticking(counting));
    wait(1000);
    EXPECT_EQ(time(counting), "00:00:01");
    // From 00:00:01 the next tick shows 0 and the one after it changes the view, so two seconds
    // are needed.
    wait(2000);
    EXPECT_EQ(counting.zhiDianView(), nullptr);
    ASSERT_NE(counting.baiXieView(), nullptr);
    EXPECT_EQ(counting.descField()->text(), ZhiDianCell::THANKS_TEXT);
    EXPECT_FALSE(ticking(counting));
    EXPECT_EQ(counting.rowText(0), "上阵队员获得300经验。");
    EXPECT_EQ(counting.rowText(1), "");
}

TEST_F(ZhiDianCellTest, APageBuiltBeforeItsTutoringDrawsWhenItComes)
{
    replied(0);
    // An empty value, as when the page is built before the reply. The cell must accept it and draw
    // nothing.
    auto& cell = alone(base::Value());
    EXPECT_EQ(cell.descField(), nullptr) << "nothing to draw";
    // The index arrives with the data as well, so 3 shows that nothing was kept from the empty
    // start.
    cell.setData("ZhiDianData", tutoring(1, 500, 60, 3));
    ASSERT_NE(cell.descField(), nullptr);
    EXPECT_EQ(cell.zhiDianIndex(), 3);
    EXPECT_EQ(time(cell), "00:00:59");
}

TEST_F(ZhiDianCellTest, DisposedWhileCountingLeavesNoTimerEntry)
{
    replied(0);
    auto& cell = alone(tutoring(1, 500, 600, 0));
    ASSERT_TRUE(ticking(cell));
    // Counted while the cell is ticking, so its entry is included and the number must drop on
    // disposal.
    const auto before = qz::common::TimerManager::getInstance().registrations().size();
    cell.removeFromParent(true);
    EXPECT_LT(qz::common::TimerManager::getInstance().registrations().size(), before);
    // `cells` still holds the disposed cell here, so a forgotten timer would reach it; only then
    // is the last reference dropped.
    wait(2000); // nothing steps a gone cell
    cells.clear();
}

TEST_F(ZhiDianCellTest, ThankingTheSecondTutorInTheHubRemovesOnlyItsPage)
{
    qz::common::Constants::MainBoardHeight = 860;
    auto query = base::make<huodong::ZhidianQueryResult>();
    // The first tutor is already due for thanks and the second still has half an hour, so the two
    // pages show different views.
    for (const auto& [id, time] : {std::pair{1, 0}, {2, 1800}}) {
        auto tutor = base::make<huodong::Zhidian>();
        tutor->id = id;
        tutor->exp = 500;
        tutor->time = time;
        query->zhidians.array.push_back(tutor);
    }
    // Given to the manager before the hub opens, because the page builds its tutoring cells from
    // what is stored there.
    hub().onQueryResult(query);
    page = std::dynamic_pointer_cast<qz::ui::displays::qiyu::QiYuPage>(onBoard("QiYuPage"));
    ASSERT_NE(page, nullptr);
    settle();
    frame();
    // Reads the page list anew on each call, since the gain result below changes the cells in it.
    const auto tutors = [this] {
        std::vector<std::shared_ptr<ZhiDianCell>> out;
        for (const auto& cell : page->scroll()->cells())
            if (auto tutor = std::dynamic_pointer_cast<ZhiDianCell>(cell)) out.push_back(tutor);
        return out;
    };
    ASSERT_EQ(tutors().size(), 2u);
    EXPECT_EQ(tutors()[0]->zhiDianIndex(), 0);
    EXPECT_EQ(tutors()[1]->zhiDianIndex(), 1);

    auto res = base::make<huodong::ZhidianGainResult>();
    // The index says which tutoring is finished, counting from 0, and `npc` names its master for
    // the result window.
    res->index = 1;
    res->npc = 2;
    hub().onGainResult(res);
    settle();
    ASSERT_EQ(tutors().size(), 1u);
    // The first tutoring keeps index 0; its later request depends on that number.
    EXPECT_EQ(tutors()[0]->zhiDianIndex(), 0);
    ASSERT_NE(resultWindow(), nullptr) << "the result pops up";
    kit::core::PopUpManager::removePopUp(resultWindow(), true); // it lies over the page

    // The first still thanks with index 0, once its page is shown.
    const auto& pages = page->scroll()->cells();
    // The hub also has pages of other kinds, so the tutor's position among all pages is looked up;
    // it is not its tutoring index.
    const auto at = std::find(pages.begin(), pages.end(), tutors()[0]) - pages.begin();
    page->headerList()->setSelectedItemIndex(std::int32_t(at));
    settle();
    frame();
    const auto first = tutors()[0];
    ASSERT_NE(first->baiXieBtn(), nullptr) << "its time was 0: the thanks view";
    // Marked just before the press, so that only the thanks request is compared.
    mark();
    press(first->baiXieBtn());
    EXPECT_THAT(sentWithBodies(), ElementsAre(R"(23/2 {"index":0,"doubling":0})"));
}

TEST_F(ZhiDianCellTest, TheHubDisposedWithACountdownAndAnEffectRunningLeavesNothing)
{
    std::vector<std::string> effects;
    std::vector<std::shared_ptr<data_test::FakeEffects>> made;
    // Installed before the hub opens, so that the noodle page's steam is made by the fakes.
    data_test::FakeEffects::install(effects, made);
    qz::common::Constants::MainBoardHeight = 860;
    auto query = base::make<huodong::ZhidianQueryResult>();
    auto tutor = base::make<huodong::Zhidian>();
    tutor->id = 1;
    tutor->time = 600;
    query->zhidians.array.push_back(tutor);
    hub().onQueryResult(query);
    page = std::dynamic_pointer_cast<qz::ui::displays::qiyu::QiYuPage>(onBoard("QiYuPage"));
    ASSERT_NE(page, nullptr);
    settle();
    frame();
    auto noodles = std::dynamic_pointer_cast<qz::ui::displays::qiyu::LaMianCell>(page->scroll()->cells().at(0));
    ASSERT_NE(noodles, nullptr);
    auto meal = base::make<huodong::ChiJiRes>();
    meal->nowTime = 1700022600;
    page->setData("laMian", base::Value(meal));
    page->updatePageView(); // the noodle page shown: its steam
    // Both this and the ticking below must hold first, otherwise the checks after the disposal
    // would pass with nothing running.
    ASSERT_TRUE(noodles->showEffect());
    ASSERT_NE(noodles->effectSet(), nullptr);
    std::shared_ptr<ZhiDianCell> counting;
    for (const auto& cell : page->scroll()->cells())
        if (auto found = std::dynamic_pointer_cast<ZhiDianCell>(cell)) counting = found;
    ASSERT_NE(counting, nullptr);
    // The tutoring page is not the one shown, so its view is built by hand; that way the countdown
    // and the effect run together.
    counting->createUIWidthData();
    settle();
    ASSERT_TRUE(ticking(*counting));

    const auto entries = qz::common::TimerManager::getInstance().registrations().size();
    page->removeFromParent(true);
    page.reset();
    EXPECT_LT(qz::common::TimerManager::getInstance().registrations().size(), entries) << "the countdown ended";
    // `noodles` is still held by the test, so the disposed cell can be asked whether it let go of
    // its effect.
    EXPECT_EQ(noodles->effectSet(), nullptr) << "the effect cleared";
    EXPECT_THAT(effects, ::testing::Contains("clear"));
    wait(2000);
    // The fakes write to vectors local to this test, so the factory is removed before they are
    // destroyed.
    qz::ui::data::EffectSlot::setFactory(nullptr);
}

TEST_F(ZhiDianCellTest, TheResultPlacesFiveMembersOnThreeLines)
{
    // An odd number of members, some rising a level and some not, covers both the half-filled last
    // line and the two forms of a row.
    auto& window =
        result({gain(1001, 9, 10), gain(1002, 20, 20), gain(1001, 3, 4), gain(1002, 5, 5), gain(1001, 1, 1)});
    ASSERT_NE(window.titleField(), nullptr);
    EXPECT_EQ(window.titleField()->text(), "高人指点结果");
    const double s = qz::common::Constants::uiScale();
    ASSERT_EQ(window.rows().size(), 5u);
    std::vector<double> xs, ys;
    for (const auto& row : window.rows()) {
        // Divided by the scale, so the columns can be compared with unscaled positions.
        xs.push_back(row->x() / s);
        ys.push_back(row->y());
    }
    // Two columns, at 40 and 340; the fifth member starts a third line at the left.
    EXPECT_THAT(xs, ElementsAre(40, 340, 40, 340, 40));
    EXPECT_EQ(ys[0], ys[1]);
    EXPECT_EQ(ys[2], ys[3]);
    EXPECT_DOUBLE_EQ(ys[2] - ys[0], 125 * s);
    EXPECT_DOUBLE_EQ(ys[4] - ys[2], 125 * s);
    EXPECT_EQ(window.cells().size(), 6u) << "the master and five members";

    // Texts of a row, in order.
    const auto texts = [](const engine::display::Sprite& row) {
        // Only direct children that are text fields are taken; heads and pictures are passed over
        // but still count in numChildren().
        std::vector<std::string> out;
        for (std::int32_t i = 0; i < row.numChildren(); ++i)
            if (auto field = std::dynamic_pointer_cast<engine::text::TextField>(row.getChildAt(i)))
                out.push_back(field->text());
        return out;
    };
    EXPECT_THAT(texts(*window.rows()[0]), ElementsAre("鸣人", "10")) << "9 to 10: the mark and 10";
    // A member who rose has two children more than one who did not: the mark and the field with
    // the new level.
    EXPECT_EQ(window.rows()[0]->numChildren(), 6);
    EXPECT_THAT(texts(*window.rows()[1]), ElementsAre("佐助")) << "equal levels end at the level label";
    EXPECT_EQ(window.rows()[1]->numChildren(), 4);
}

TEST_F(ZhiDianCellTest, TheResultOfNoGainsAndOfAMemberWithoutARecord)
{
    // No gains is a valid result: the window opens with its title part and the master's head, but
    // no rows.
    auto& empty = result({});
    EXPECT_TRUE(empty.rows().empty());
    EXPECT_EQ(empty.cells().size(), 1u) << "the master only";
    // An id of 0 or more means that the window holds a pool, and -1 that it holds none.
    const std::int32_t pool = empty.poolId();
    EXPECT_GE(pool, 0);
    empty.closeWindow();
    EXPECT_EQ(empty.poolId(), -1) << "closing gives the pool back";
    // Lets the closing finish, so that the next search finds the new window and not this one.
    settle();

    auto& unknown = result({gain(4242, 7, 8)});
    EXPECT_GE(unknown.poolId(), 0) << "a later window takes its own";
    EXPECT_TRUE(traced("ZhiDianResultWindow: no hero record of member 4242"));
    ASSERT_EQ(unknown.rows().size(), 1u);
    // One child fewer than the six of a known member who rose a level, because without a hero
    // record there is no name.
    EXPECT_EQ(unknown.rows()[0]->numChildren(), 5) << "head, experience, level, mark and level after";
}

} // namespace
} // namespace ui_test
