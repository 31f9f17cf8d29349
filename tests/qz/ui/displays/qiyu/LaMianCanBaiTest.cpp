// The noodle meals' and the exploration's pages alone on the stage: the meals' statuses at the
// server's hour (UTC+8 from the reply alone), the bowl and its requests, the reply of a meal, the
// waiting query, the animation only while shown and never after the page left while it loads;
// the exploration's count, number image, line and flags by run and days, the button by `can`, a
// new reply replacing, and the query and the explore request.
#include "qz/ui/data/FakeEffects.h"
#include "qz/ui/data/ManagerFixture.h"

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/events/Event.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "engine/text/TextField.h"
#include "qz/net/data/huodong/CanBaiRecords.h"
#include "qz/net/data/huodong/ChiJiRecords.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/QiYuDataManager.h"
#include "qz/ui/displays/qiyu/CanBaiCell.h"
#include "qz/ui/displays/qiyu/LaMianCell.h"

#include <gmock/gmock.h>

#include <limits>

namespace ui_test {
namespace {

using qz::ui::displays::qiyu::CanBaiCell;
using qz::ui::displays::qiyu::LaMianCell;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
namespace huodong = qz::net::data::huodong;

// 2023-11-15 00:00 UTC, 08:00 at UTC+8.
constexpr std::int32_t kDay = 1700006400;

// Builds a meal reply. The flags in `eaten` go by position, noon then evening, and an empty vector
// leaves the reply's array empty, which the cell has to read as nothing eaten.
std::shared_ptr<huodong::ChiJiRes> meals(std::int32_t utcSeconds, std::vector<bool> eaten)
{
    auto reply = base::make<huodong::ChiJiRes>();
    reply->nowTime = kDay + utcSeconds;
    for (const bool e : eaten) reply->eatUp.array.emplace_back(e);
    return reply;
}

// Builds an exploration reply. The id must be one that SetUp puts in the canbai table (1 or 3),
// since the total shown comes from there and not from the reply.
std::shared_ptr<huodong::CanBaiQueryResult> run(std::int32_t id, std::int32_t days, bool can)
{
    auto reply = base::make<huodong::CanBaiQueryResult>();
    reply->id = id;
    reply->days = days;
    reply->can = can;
    return reply;
}

// Puts single cells on the stage without the hub, so the tests play the hub's part: they hand
// replies over with setData and switch the animation with setShowEffect.
class EverydayCellsTest : public ManagerTest {
protected:
    void SetUp() override
    {
        ManagerTest::SetUp();
        for (const char* atlas : {"ui_lamian", "ui_canbai"}) putContentAtlas(tmp / "storage", atlas);
        table("Role", R"({"sections": {"Role": {}}})");
        // Run 1 lasts one day and run 3 seven days, which gives the shortest flag row and a full
        // one.
        table("Huodong", R"({"sections": {"canbai": {"1": {"days": 1}, "3": {"days": 7}}}})");
        start();
        data()->player = base::make<player::PlayerData>();
        // From here on a cell's animation is a fake: each set created is added to `made`, and its
        // starts and clears are written to `effects` in the order they happen.
        data_test::FakeEffects::install(effects, made);
        // A static value that outlives the test, so TearDown puts it back to NaN.
        qz::ui::data::QiYuDataManager::pageHeight = 800;
    }
    void TearDown() override
    {
        // The cells go first, while the fake effects and the managers they may use on removal are
        // still in place. The base's TearDown comes last for the same reason.
        for (auto& cell : cells) cell->removeFromParent(true);
        cells.clear();
        made.clear();
        // The factory is static as well. Left set, it would write into the `effects` and `made` of
        // a fixture that no longer exists.
        qz::ui::data::EffectSlot::setFactory(nullptr);
        qz::ui::data::QiYuDataManager::pageHeight = std::numeric_limits<double>::quiet_NaN();
        ManagerTest::TearDown();
    }
    template <class Cell>
    Cell& alone()
    {
        auto cell = base::make<Cell>();
        stage->addChild(cell);
        settle();
        // The fixture shares ownership, so the returned reference stays valid until TearDown. A
        // test that calls this in a loop has its earlier cells still on the stage.
        cells.push_back(cell);
        return *cell;
    }
    LaMianCell& noodles(const std::shared_ptr<huodong::ChiJiRes>& reply)
    {
        auto& cell = alone<LaMianCell>();
        // Built without a reply, the cell has just sent its own query. The mark leaves that out,
        // so a later sent() lists what came after this point.
        mark();
        qz::ui::common::Loading::hideLoading(); // as the reply's processor does on its arrival
        cell.setData("laMian", base::Value(reply));
        return cell;
    }

    std::vector<std::string> effects;
    std::vector<std::shared_ptr<data_test::FakeEffects>> made;
    // Holds the cells made by alone() and those a test adds itself, so TearDown takes them off the
    // stage.
    std::vector<std::shared_ptr<qz::ui::components::QzLayerPageListRender>> cells;
};

TEST_F(EverydayCellsTest, TheMealsFollowTheServersHourAtUtcPlusEight)
{
    // 16:30 UTC plus eight hours is 24:30, so the hour has to wrap to 0 and not come out as 24.
    EXPECT_EQ(LaMianCell::serverHour(kDay + 16 * 3600 + 1800), 0) << "16:30 UTC is 00:30";
    // One moment and what the page shows then. The status strings open with "\r" because they are
    // appended to the meal's name and hours as a further line. `bowl` is true when either meal can
    // be eaten now.
    struct Case {
        const char* at;
        std::int32_t utc;
        std::vector<bool> eaten;
        const char* noon;
        const char* noonPanel;
        const char* evening;
        bool bowl;
    };
    // The cases show how hour and flag combine. At 00:30 both meals are flagged eaten, yet both
    // read as not yet open, so before a meal's start the hour wins over the flag. At 12:30 the
    // flag wins. At 19:59 (11:59 UTC) the evening still reads as eaten and not as past. An empty
    // list counts as uneaten. Noon's panel changes to lamian_cellSkin1 once 14:00 is past.
    for (const Case& c : {
             Case{"10:00", 2 * 3600, {false, false}, "\r没到时间", "lamian_cellSkin2", "\r没到时间", false},
             Case{"12:30", 4 * 3600 + 1800, {false, false}, "\r可以开吃啦", "lamian_cellSkin2", "\r没到时间", true},
             Case{"12:30 eaten", 4 * 3600 + 1800, {true, false}, "\r吃过了", "lamian_cellSkin2", "\r没到时间", false},
             Case{"15:00", 7 * 3600, {false, false}, "\r时间过了", "lamian_cellSkin1", "\r没到时间", false},
             Case{"19:59", 11 * 3600 + 59 * 60, {false, true}, "\r时间过了", "lamian_cellSkin1", "\r吃过了", false},
             Case{"00:30", 16 * 3600 + 1800, {true, true}, "\r没到时间", "lamian_cellSkin2", "\r没到时间", false},
             Case{"13:00 empty", 5 * 3600, {}, "\r可以开吃啦", "lamian_cellSkin2", "\r没到时间", true},
             Case{"18:30 empty", 10 * 3600 + 1800, {}, "\r时间过了", "lamian_cellSkin1", "\r可以开吃啦", true},
         }) {
        SCOPED_TRACE(c.at);
        auto& cell = noodles(meals(c.utc, c.eaten));
        ASSERT_EQ(cell.mealTexts().size(), 2u);
        EXPECT_EQ(cell.mealTexts()[0], std::string("正午\r（12点-14点）") + c.noon);
        EXPECT_EQ(cell.mealPanels()[0], c.noonPanel);
        EXPECT_EQ(cell.mealTexts()[1], std::string("黄昏\r（18点-20点）") + c.evening);
        EXPECT_EQ(cell.laMian() != nullptr, c.bowl);
        // The button and the bowl come and go together, and the tea cup takes their place.
        EXPECT_EQ(cell.btn() != nullptr, c.bowl);
        EXPECT_EQ(cell.cup() != nullptr, !c.bowl) << "the tea cup otherwise";
        // The animation follows the same choice: key 19 goes with the bowl, 18 with the cup.
        EXPECT_EQ(cell.effectData().get("effectKey").toInt(), c.bowl ? 19 : 18);
        EXPECT_THAT(sent(), IsEmpty());
    }
}

TEST_F(EverydayCellsTest, AnOpenMealIsEatenByTheButtonOrTheBowl)
{
    auto& cell = noodles(meals(4 * 3600 + 1800, {false, false}));
    ASSERT_NE(cell.btn(), nullptr);
    ASSERT_NE(cell.laMian(), nullptr);
    tapOn(*cell.btn());
    settle();
    // No reply is delivered between the two taps, so the meal stays open and the second tap sends
    // the same request again.
    EXPECT_THAT(sent(), ElementsAre("18/2"));
    tapOn(*cell.laMian());
    settle();
    EXPECT_THAT(sent(), ElementsAre("18/2", "18/2")) << "every tap asks";

    // The eat reply: the same panel now says eaten, and the cup comes back.
    cell.setData("laMian", base::Value(meals(4 * 3600 + 1860, {true, false})));
    // The reply's time is 12:31, still within the noon hours, so the change of text comes from the
    // flag alone.
    EXPECT_EQ(cell.mealTexts()[0], "正午\r（12点-14点）\r吃过了");
    EXPECT_EQ(cell.mealPanels()[0], "lamian_cellSkin2");
    EXPECT_EQ(cell.btn(), nullptr);
    EXPECT_NE(cell.cup(), nullptr);
}

TEST_F(EverydayCellsTest, WithoutAReplyTheDisplayAsksBehindTheIndicator)
{
    // Cleared first, so that an indicator found afterwards was raised by this cell's query.
    qz::ui::common::Loading::hideLoading();
    mark();
    auto& cell = alone<LaMianCell>();
    EXPECT_THAT(sent(), ElementsAre("18/1"));
    EXPECT_TRUE(qz::ui::common::Loading::isLoading());
    EXPECT_TRUE(cell.mealTexts().empty());
}

TEST_F(EverydayCellsTest, TheAnimationPlaysOnlyWhileShownAndOneSetAtATime)
{
    // At 10:00 neither meal is open, so the set prepared is the cup's, key 18.
    auto& cell = noodles(meals(2 * 3600, {false, false}));
    EXPECT_TRUE(made.empty()) << "not shown: no set";
    cell.setShowEffect(true);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0]->keys.at(0).get("effectKey").toInt(), 18);
    // Plays the end of loading. The start is recorded at this point and not when the set is
    // created.
    made[0]->loaded();
    EXPECT_THAT(effects, ElementsAre("start 0"));

    // A new reply: the old set cleared before the new one.
    effects.clear();
    cell.setData("laMian", base::Value(meals(4 * 3600 + 1800, {false, false})));
    // 12:30 opens the noon meal, so a second set with key 19 is created. It has not loaded yet,
    // which is why "clear" stands alone with no start after it.
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[1]->keys.at(0).get("effectKey").toInt(), 19);
    EXPECT_THAT(effects, ElementsAre("clear"));

    // The page left while the set loads: it never starts.
    effects.clear();
    cell.setShowEffect(false);
    EXPECT_THAT(effects, ElementsAre("clear"));
    // The load ends after the page was left. A start here would run the animation on a page no
    // longer shown.
    made[1]->loaded();
    EXPECT_THAT(effects, ElementsAre("clear")) << "no start";
}

TEST_F(EverydayCellsTest, TheRunShowsItsCountNumberLineAndFlags)
{
    struct Case {
        std::int32_t id, days;
        const char* count;
        const char* num;
        std::vector<std::string> progress; // line first, then the flags
    };
    // The last flag of a seven-day run takes the "_end" name, whether lit or down. A one-day run
    // has a single flag with the plain name.
    const std::string L = "flag_light", D = "flag_down";
    for (const Case& c : {
             // Three days of seven give the line, three lit flags, three down and the down end
             // flag, eight names in all.
             Case{3, 3, "已探险3/7次", "7", {"line7", L, L, L, D, D, D, D + "_end"}},
             Case{3, 7, "已探险7/7次", "7", {"line7", L, L, L, L, L, L, L + "_end"}},
             Case{3, 0, "已探险0/7次", "7", {"line7", D, D, D, D, D, D, D + "_end"}},
             Case{1, 0, "已探险0/1次", "1", {"line1", D}},
             Case{1, 1, "已探险1/1次", "1", {"line1", L}},
         }) {
        SCOPED_TRACE(c.count);
        auto& cell = alone<CanBaiCell>();
        cell.setData("CanBaiQueryResult", base::Value(run(c.id, c.days, true)));
        EXPECT_EQ(cell.desc()->text(), c.count);
        EXPECT_EQ(cell.numName(), c.num);
        EXPECT_EQ(cell.progressNames(), c.progress);
        // The line counts as a child too: 8 for the seven-day run, 2 for the one-day run.
        EXPECT_EQ(cell.progress()->numChildren(), std::int32_t(c.progress.size()));
    }
}

TEST_F(EverydayCellsTest, TheButtonFollowsCanAndANewReplyReplaces)
{
    // Saved before the cell exists, so the cell finds the record while it is built and has no need
    // to ask.
    qz::ui::data::ManagerSupport::save("CanBaiQueryResult", base::Value(run(3, 3, false)));
    mark();
    auto& cell = alone<CanBaiCell>();
    EXPECT_THAT(sent(), IsEmpty()) << "a stored reply: no query";
    EXPECT_EQ(cell.desc()->text(), "已探险3/7次") << "drawn from the store";
    EXPECT_FALSE(cell.btn()->isEnabled());
    tapOn(*cell.btn());
    // The handler is called directly as well, since the tap alone would not show whether the
    // handler itself checks `can` or relies on the disabled button.
    cell.onTrigger(nullptr);
    EXPECT_THAT(sent(), IsEmpty()) << "disabled: nothing sent";

    // Taken before the new reply, to be compared with the image drawn after it.
    const auto num = cell.num();
    cell.setData("CanBaiQueryResult", base::Value(run(3, 4, true)));
    EXPECT_TRUE(cell.btn()->isEnabled());
    EXPECT_NE(cell.num(), num) << "the number image replaced";
    // One line and seven flags. Had the old row been kept, there would be 16.
    EXPECT_EQ(cell.progress()->numChildren(), 8) << "replaced, not added to";
    tapOn(*cell.btn());
    EXPECT_THAT(sent(), ElementsAre("22/2"));
}

TEST_F(EverydayCellsTest, AReplyHandedOverBeforeTheBuildIsDrawnOnceBuilt)
{
    // The cell is not on the stage yet and has nothing built to write to. It must hold the reply
    // and draw it when it is built.
    auto cell = base::make<CanBaiCell>();
    EXPECT_NO_THROW(cell->setData("CanBaiQueryResult", base::Value(run(3, 3, true))));
    stage->addChild(cell);
    settle();
    cells.push_back(cell);
    EXPECT_EQ(cell->desc()->text(), "已探险3/7次");
    EXPECT_EQ(cell->progress()->numChildren(), 8);
}

TEST_F(EverydayCellsTest, NothingStoredAsksOnceAndShowsNoRun)
{
    mark();
    auto& cell = alone<CanBaiCell>();
    EXPECT_THAT(sent(), ElementsAre("22/1"));
    // With no record there is no run to look up, so both numbers are 0 and the progress row stays
    // empty.
    EXPECT_EQ(cell.desc()->text(), "已探险0/0次");
    EXPECT_TRUE(cell.btn()->isEnabled()) << "the enabled look before the first reply";
    EXPECT_EQ(cell.progress()->numChildren(), 0);
    // Strips the view and builds it again on the same cell. The list of requests must not grow, as
    // the query belongs to initialize and not to the building of the view.
    cell.removeDisExceptData();
    cell.createUIWidthData();
    EXPECT_THAT(sent(), ElementsAre("22/1")) << "once, from initialize";

    // The explore reply through the manager: its notice, then the redraw.
    auto* manager = qz::ui::data::manager<qz::ui::data::QiYuDataManager>();
    ASSERT_NE(manager, nullptr);
    manager->onCanBaiQueryResult(run(3, 4, true));
    // The manager's handler puts the reply in the store, and the test passes the stored value on
    // to the cell.
    cell.setData("CanBaiQueryResult", data()->getDataByType("CanBaiQueryResult"));
    auto sign = base::make<huodong::CanBaiSignResult>();
    sign->id = 3;
    sign->days = 5;
    sign->can = false;
    // Marked just before the explore reply, so the notice searched for below belongs to that reply
    // and not to the query's.
    mark();
    manager->onCanBaiSignResult(sign);
    cell.setData("CanBaiQueryResult", data()->getDataByType("CanBaiQueryResult"));
    EXPECT_EQ(cell.desc()->text(), "已探险5/7次");
    EXPECT_FALSE(cell.btn()->isEnabled());
    bool notice = false;
    // Searched for inside each line, because the log line may carry more than the notice's text.
    for (const auto& line : log()) notice = notice || line.find("连续探险终得宝物") != std::string::npos;
    EXPECT_TRUE(notice);
}

} // namespace
} // namespace ui_test
