// The daily sign-in window over the real sign-in manager, the content's "ui_qiandao" and cell
// atlases and a prize table of seven days: the rows by state, the prize icons, the claim (once per
// day, sent as 3/15), the result's refresh at the same scroll with the close button and the prize
// window, the close button of an unanswered claim after 12 s, recycled rows, and the pool.
#include "qz/ui/displays/PrizeListWindowFixture.h"
#include "tools/uiatlas/AtlasBuilder.h"

#include "engine/core/TouchProcessor.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "kit/core/PopUpManager.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/data/QianDaoManager.h"
#include "qz/ui/displays/qiandao/ItemIcon.h"
#include "qz/ui/displays/qiandao/QianDaoListRender.h"
#include "qz/ui/displays/qiandao/QianDaoPopWindow.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace ui_test {
namespace {

using qz::common::Constants;
using qz::ui::displays::qiandao::ItemIcon;
using qz::ui::displays::qiandao::QianDaoListRender;
using qz::ui::displays::qiandao::QianDaoPopWindow;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// One entry per day, with day 1 at index 0: 2 is claimed, 1 can be claimed, 0 is not open yet.
std::shared_ptr<player::DailyLoginRes> status(std::vector<int> days)
{
    auto res = base::make<player::DailyLoginRes>();
    for (const int d : days) res->loginStat.array.emplace_back(d);
    return res;
}

// Here `day` counts from 1. Status 2 brings up the prize window; the test with status 1 expects
// only the refresh.
std::shared_ptr<player::LoginGainRes> gain(std::int32_t day, std::int32_t state)
{
    auto res = base::make<player::LoginGainRes>();
    res->day = day;
    res->status = state;
    return res;
}

// The region of `atlas` an image shows; "?" for none.
std::string regionOf(const engine::display::Image* image, const std::shared_ptr<engine::textures::TextureAtlas>& atlas)
{
    const auto* sub = image ? dynamic_cast<const engine::textures::SubTexture*>(image->texture().get()) : nullptr;
    if (!sub || !atlas) return "?";
    for (const auto& name : atlas->getNames()) {
        const auto probe = atlas->getTexture(name);
        const auto* other = dynamic_cast<const engine::textures::SubTexture*>(probe.get());
        // Compared by root texture and clipping rectangle and not by object, so two SubTextures
        // made separately for one region still match. If two names covered the same rectangle, the
        // first in getNames would be returned.
        if (other && other->root() == sub->root() && other->rootClipping() == sub->rootClipping()) return name;
    }
    return "?";
}

// A test starts with state, which hands the manager a server state and lays out the window it
// opens. It then reads the rows by day, taps their buttons through a touch processor on the stage,
// and checks what was sent since the last mark. The claim's answer is fed straight to the manager,
// so the tests decide when it comes and with which status.
class QianDaoPopWindowTest : public PrizeListWindowTest {
protected:
    void SetUp() override
    {
        PrizeListWindowTest::SetUp();
        putContentAtlas(tmp / "storage", "ui_qiandao");
        table("Role", R"({"sections": {"Role": {}}})");
        // Day 2 holds the special cases, an itemid of -1 and a quantity of 0, and day 3 an amount
        // large enough for the ten-thousands badge. Tests that check prizes depend on these
        // values.
        table("Huodong", R"({"sections": {"LoginPrize": {
            "1": {"0": {"itemid": -2, "quantity": 5000}},
            "2": {"0": {"itemid": -1, "quantity": 20}, "1": {"itemid": 24000001, "quantity": 0}},
            "3": {"0": {"itemid": -2, "quantity": 25000}},
            "4": {"0": {"itemid": 24000001, "quantity": 1}},
            "5": {"0": {"itemid": 24000001, "quantity": 2}},
            "6": {"0": {"itemid": 24000001, "quantity": 3}},
            "7": {"0": {"itemid": 22000001, "quantity": 1}}}}})");
        startWithCells();
        processor = base::make<engine::core::TouchProcessor>(stage);
    }
    void TearDown() override
    {
        // Released before the base tears down, since it was built on the stage.
        processor.reset();
        PrizeListWindowTest::TearDown();
    }

    static qz::ui::data::QianDaoManager& signIn()
    {
        return dynamic_cast<qz::ui::data::QianDaoManager&>(*data()->qiandaoPopData);
    }
    // Null while the manager holds no window, which is how a test sees that closing let go of it.
    static std::shared_ptr<QianDaoPopWindow> window()
    {
        return std::dynamic_pointer_cast<QianDaoPopWindow>(signIn().pop());
    }
    // The state from the server, and the window it opens built and laid out.
    void state(std::vector<int> days)
    {
        signIn().onQianDaoResult(status(std::move(days)));
        layout();
    }
    std::shared_ptr<qz::ui::components::QzList> shownList() const override
    {
        const auto shown = window();
        return shown ? shown->list() : nullptr;
    }
    // The rows that exist, by day.
    std::vector<std::shared_ptr<QianDaoListRender>> rows() const
    {
        auto out = rowsOf<QianDaoListRender>();
        // The list recycles its rows, so their order in it need not follow the days. Sorted,
        // rows()[0] is the lowest day that has a row, which is day 1 only near the top.
        std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a->tdata().day < b->tdata().day; });
        return out;
    }
    std::string button(const QianDaoListRender& row) const
    {
        // Needs an open window, because its atlas is used to name the picture.
        return regionOf(row.btnImg().get(), window()->getAtlas(QianDaoPopWindow::ATLAS));
    }
    void tap(const engine::display::DisplayObject& part)
    {
        // Measured once in stage coordinates, so both phases land on the same point even if the
        // button moves or changes when pressed.
        const auto b = part.getBounds(stage.get());
        for (const char* phase : {"began", "ended"}) {
            processor->enqueue(0, phase, b.x + b.width / 2, b.y + b.height / 2);
            // Each phase is processed and followed by a frame of its own, so that the press is
            // handled before the release.
            processor->advanceTime(1.0 / 60);
            frame();
        }
    }
    std::shared_ptr<engine::core::TouchProcessor> processor;
};

TEST_F(QianDaoPopWindowTest, TheStateOpensTheWindowWithADayButtonByState)
{
    state({2, 1, 0, 0, 0, 0, 0});
    const auto shown = window();
    ASSERT_TRUE(shown);
    ASSERT_TRUE(shown->titleField());
    EXPECT_EQ(shown->titleField()->text(), "每日签到");
    // The window opens without a way to close it; the button comes with a claim's result or when
    // the answer is overdue.
    EXPECT_FALSE(shown->closeButton());
    EXPECT_FALSE(shown->showCloseBtn());

    const auto shownRows = rows();
    // A minimum and not seven, because the list need not build a row for each day at once.
    ASSERT_GE(shownRows.size(), 3U);
    // The three states in turn: a claimed day shows "lingqu", a claimable one its day button, and
    // a day not open yet the disabled form. The number in the picture's name counts from 1.
    EXPECT_EQ(button(*shownRows[0]), "lingqu");
    EXPECT_EQ(button(*shownRows[1]), "btn_2_day");
    EXPECT_EQ(button(*shownRows[2]), "btn_3_day_disable");
    const double s = Constants::uiScale();
    const double bgWidth = shownRows[0]->bg()->width();
    // The claimed mark stands 20 - 125 = -105 units from the background's width and the day button
    // -135. That is the 30 units between rows 0 and 2, so the disabled button sits where the
    // enabled one does.
    EXPECT_DOUBLE_EQ(shownRows[0]->btnImg()->x(), 20 * s + bgWidth - 125 * s);
    EXPECT_DOUBLE_EQ(shownRows[1]->btnImg()->x(), bgWidth - 135 * s);
    EXPECT_DOUBLE_EQ(shownRows[0]->btnImg()->x() - shownRows[2]->btnImg()->x(), 30 * s);
    EXPECT_DOUBLE_EQ(shownRows[0]->width(), 570 * s);
    EXPECT_DOUBLE_EQ(shownRows[0]->height(), 140 * s);
}

TEST_F(QianDaoPopWindowTest, PrizesShowYuanbaoForMinusOneAndBadgesForAmounts)
{
    state({2, 1, 0, 0, 0, 0, 0});
    const auto shownRows = rows();
    ASSERT_GE(shownRows.size(), 3U);
    const auto& day2 = shownRows[1]->items();
    ASSERT_EQ(day2.size(), 2U);
    // The table's -1 is turned into the yuanbao id for the icon, which would show nothing for -1
    // itself.
    EXPECT_EQ(day2[0]->itemid(), ItemIcon::TYPE_YUANBAO);
    ASSERT_TRUE(day2[0]->numtf());
    EXPECT_EQ(day2[0]->numtf()->text(), "20");
    EXPECT_FALSE(day2[1]->numtf()) << "amount 0: no badge";
    const double s = Constants::uiScale();
    // The step is the icon's 105 units and a gap of 2.
    EXPECT_DOUBLE_EQ(day2[1]->x() - day2[0]->x(), 107 * s);
    EXPECT_DOUBLE_EQ(day2[0]->x(), shownRows[1]->bg()->x() + 13 * s);
    ASSERT_EQ(shownRows[2]->items().size(), 1U);
    EXPECT_EQ(shownRows[2]->items()[0]->itemid(), ItemIcon::TYPE_YINBI);
    EXPECT_EQ(shownRows[2]->items()[0]->numtf()->text(), "2万");
}

TEST_F(QianDaoPopWindowTest, OnlyAClaimableDaySendsItsClaimAndOnlyOnce)
{
    state({2, 1, 0, 0, 0, 0, 0});
    auto shownRows = rows();
    ASSERT_GE(shownRows.size(), 3U);
    // Forgets what opening the window sent, so that the lists below hold only the taps' messages.
    mark();
    tap(*shownRows[0]->btnImg());
    tap(*shownRows[2]->btnImg());
    EXPECT_THAT(sent(), IsEmpty());
    tap(*shownRows[1]->btnImg());
    // The second tap comes before any answer, so it is the row's own sended flag that holds it
    // back.
    tap(*shownRows[1]->btnImg());
    EXPECT_THAT(sentWithBodies(), ElementsAre(R"(3/15 {"day":2})"));
    EXPECT_TRUE(shownRows[1]->sended());

    // A row the list gives another claimable day may claim that day.
    const auto row = shownRows[1];
    // The row's day counts from 0 and the message's from 1, so day 4 here is sent as 5. New data
    // also clears the sended flag, without which a recycled row would refuse its new day.
    row->setData(base::Value::object({{"day", 4},
                                      {"items", base::Value::array()},
                                      {"isQianDao", 1},
                                      {"atlas", base::Value(window()->getAtlas(QianDaoPopWindow::ATLAS))},
                                      {"poolid", window()->poolId()}}));
    EXPECT_FALSE(row->sended());
    mark();
    // Called directly, so the handler has to work without an event; the second call must again
    // send nothing.
    row->onLingQu(nullptr);
    row->onLingQu(nullptr);
    EXPECT_THAT(sentWithBodies(), ElementsAre(R"(3/15 {"day":5})"));
}

TEST_F(QianDaoPopWindowTest, TheResultShowsThePrizesAndRefreshesAtTheSameScrollWithTheCloseButton)
{
    state({2, 1, 0, 0, 0, 0, 0});
    const auto shown = window();
    ASSERT_TRUE(shown);
    tap(*rows()[1]->btnImg());
    // Limited to what the list can scroll, and required to be above 0, since a list put back to
    // the top would otherwise pass the comparison below.
    const double scroll = std::min(60.0, shown->list()->maxVerticalScrollPosition());
    ASSERT_GT(scroll, 0);
    shown->list()->setVerticalScrollPosition(scroll);

    signIn().onLoginGainRes(gain(2, 2));
    layout();
    EXPECT_DOUBLE_EQ(shown->list()->verticalScrollPosition(), scroll);
    ASSERT_TRUE(shown->closeButton());
    const auto lists = itemLists();
    ASSERT_EQ(lists.size(), 1U);
    // The entry is the window's name, a space and its arguments as JSON; the name is cut off
    // before parsing.
    const base::Value args = base::Json::parse(lists[0].substr(std::string("LiBaoInfoWindow ").size()));
    ASSERT_EQ(args.at(0).length(), 2U);
    // The prize window gets the table's values as they stand: -1 is not yet turned into yuanbao,
    // and the item with quantity 0 is still in the list of two.
    EXPECT_EQ(args.at(0).at(0).get("itemid").toInt(), -1);
    EXPECT_EQ(args.at(0).at(0).get("quantity").toInt(), 20);
    EXPECT_EQ(args.at(0).at(1).get("itemid").toInt(), 24000001);
    EXPECT_EQ(args.at(1).toString(), "bag");
    const auto shownRows = rows();
    ASSERT_GE(shownRows.size(), 2U);
    // The claim's result alone turns the day to claimed; no new state has been sent.
    EXPECT_EQ(button(*shownRows[1]), "lingqu");

    // Closed, the next claimable state opens a new window.
    shown->closeWindow();
    EXPECT_FALSE(signIn().pop());
    state({2, 2, 1, 0, 0, 0, 0});
    ASSERT_TRUE(window());
    // `shown` still holds the closed window, so its address cannot be reused and the comparison
    // proves that a new one was built.
    EXPECT_NE(window(), shown);
}

TEST_F(QianDaoPopWindowTest, AResultOfAnotherStatusRefreshesWithoutPrizes)
{
    state({2, 1, 0, 0, 0, 0, 0});
    tap(*rows()[1]->btnImg());
    signIn().onLoginGainRes(gain(2, 1));
    layout();
    EXPECT_TRUE(itemLists().empty());
    ASSERT_TRUE(window());
    // The button comes whatever the status, so a claim without prizes does not leave the player
    // shut in the window.
    EXPECT_TRUE(window()->closeButton());
}

TEST_F(QianDaoPopWindowTest, AnUnansweredClaimShowsTheCloseButtonAfterTwelveSeconds)
{
    state({2, 1, 0, 0, 0, 0, 0});
    const auto shown = window();
    tap(*rows()[1]->btnImg());
    // The two waits stand on either side of the limit: 11.9 s is still short of twelve, and 12.1 s
    // is past it.
    wait(11900);
    EXPECT_FALSE(shown->closeButton());
    wait(200);
    EXPECT_TRUE(shown->closeButton());

    // A result in time stops the clock: nothing happens after it.
    state({2, 2, 1, 0, 0, 0, 0});
}

TEST_F(QianDaoPopWindowTest, TheTexturePoolGoesOnceWhenClosedOrDisposed)
{
    auto& pools = qz::common::image::ResTexturePool::getInstance();
    // Pools of other owners may exist already, so the checks count from this number and not from
    // zero.
    const std::size_t before = pools.pools().size();
    auto built = base::make<QianDaoPopWindow>();
    // The second window stays open to show that each one removes its own pool and no other.
    auto other = base::make<QianDaoPopWindow>();
    EXPECT_EQ(pools.pools().size(), before + 2);
    EXPECT_TRUE(pools.getPoolByIndex(built->poolId()));
    built->dispose();
    // The id is still readable after dispose but no longer leads to a pool.
    EXPECT_FALSE(pools.getPoolByIndex(built->poolId()));
    EXPECT_TRUE(pools.getPoolByIndex(other->poolId()));
    EXPECT_EQ(pools.pools().size(), before + 1);

    state({1, 0, 0, 0, 0, 0, 0});
    const auto shown = window();
    ASSERT_TRUE(shown);
    // Read before closing, so the lookup after it uses the id the window had while open.
    const std::int32_t pool = shown->poolId();
    shown->closeWindow();
    EXPECT_FALSE(pools.getPoolByIndex(pool));
    EXPECT_TRUE(pools.getPoolByIndex(other->poolId()));
    // This window was never opened through the manager, so the test has to dispose it to release
    // its pool.
    other->dispose();
}

} // namespace
} // namespace ui_test
