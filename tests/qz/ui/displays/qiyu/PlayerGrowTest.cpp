// The growth fund's page: the rows in numeric order and the total, the purchase checks, the claim
// before and after buying, the buttons gone once bought, a claimed level, and a row drawn without
// a stored record.
#include "qz/ui/displays/qiyu/WelfareCellFixture.h"

#include "engine/text/TextField.h"
#include "kit/data/ListCollection.h"
#include "qz/common/Constants.h"
#include "qz/net/data/huodong/LevelPrizeRecords.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/data/QiYuDataManager.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/displays/qiyu/playergrow/PlayerGrowCell.h"
#include "qz/ui/displays/qiyu/playergrow/PlayerGrowElementRender.h"

#include <gmock/gmock.h>

#include <limits>

namespace ui_test {
namespace {

using qz::ui::displays::qiyu::playergrow::PlayerGrowCell;
using qz::ui::displays::qiyu::playergrow::PlayerGrowElementRender;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
namespace huodong = qz::net::data::huodong;

// Builds the fund's record. canFetch is 0 before the purchase and 1 after it, and `fetched` lists
// the levels already claimed.
base::Value fund(std::int32_t canFetch, std::vector<std::int32_t> fetched = {})
{
    auto record = base::make<huodong::GrowHuodongQueryRes>();
    record->canFetch = canFetch;
    for (const auto level : fetched) record->fetchedLevels.array.emplace_back(level);
    return base::Value(record);
}

class PlayerGrowTest : public WelfareCellTest<PlayerGrowCell, PlayerGrowElementRender> {
protected:
    void SetUp() override
    {
        WelfareCellTest::SetUp();
        for (const char* atlas : {"ui2_playgrow_page", "ui_icon"}) putContentAtlas(tmp / "storage", atlas);
        auto& directory = qz::game::handlers::ScreenDirectory::getInstance();
        directory.addScreen<PlayerGrowCell>();
        // The gains are out of order on purpose. Sorted as text the keys would come as 10, 20, 5,
        // while the page has to show 5, 10, 20. The total is 300 + 100 + 200 = 600.
        table("Huodong", R"({"sections": {"GrowPrize": {"info": {"reqLevel": 10, "reqYuanbao": 1000},
                                                         "gains": {"20": 300, "5": 100, "10": 200}}}})");
        table("Role", R"({"sections": {"Role": {}}})");
        start();
        data()->player = base::make<player::PlayerData>();
        // Equal to the middle row's level, so the tests stand right on the limit: rows 5 and 10
        // are reached, row 20 is not.
        data()->player->level = 10;
        qz::ui::data::QiYuDataManager::pageHeight = 800;
    }
    // The record stored and handed to the cell, as the hub does.
    void deliver(const base::Value& record)
    {
        // The store is filled before the cell is told, because a row looks for the stored record
        // when it is drawn and waits on a timer if there is none.
        qz::ui::data::ManagerSupport::save("playergrowOpen", record);
        cell->setData("playergrowOpen", record);
    }
    static std::vector<std::string> texts(const engine::display::DisplayObjectContainer& row)
    {
        std::vector<std::string> out;
        for (std::int32_t i = 0; i < row.numChildren(); ++i)
            if (const auto* field = dynamic_cast<const engine::text::TextField*>(row.getChildAt(i).get()))
                out.push_back(field->text());
        return out;
    }
};

TEST_F(PlayerGrowTest, RowsInNumericOrderTheTotalAndTheClaimButtonsByLevel)
{
    alone();
    EXPECT_THAT(sent(), ElementsAre("19/5", "19/5")) << "made and built without a record";
    deliver(fund(0));
    EXPECT_EQ(cell->total()->text(), "600");
    EXPECT_EQ(PlayerGrowCell::totalGains(), 600);
    const auto shown = shownRows();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_THAT(texts(*shown[0]), ElementsAre("5级成长基金", "达到5级即可领取100元宝"));
    EXPECT_THAT(texts(*shown[2]), ElementsAre("20级成长基金", "达到20级即可领取300元宝"));
    ASSERT_NE(shown[1]->btnFetch(), nullptr);
    EXPECT_TRUE(shown[1]->btnFetch()->isEnabled()) << "the player's level equals the row's";
    EXPECT_FALSE(shown[2]->btnFetch()->isEnabled());
    // The rows are fetched again after the change instead of using `shown`, so the button is
    // checked against the new level: 9 is below the row's 10.
    data()->player->level = 9;
    EXPECT_FALSE(shownRows()[1]->btnFetch()->isEnabled()) << "one level lower";
}

TEST_F(PlayerGrowTest, ThePurchaseChecksVipAndGoldBeforeSending)
{
    alone();
    deliver(fund(0));
    // A player's VIP level and gold, the notice expected, and whether the purchase request goes
    // out.
    struct Case {
        std::int32_t vip, yuanbao;
        const char* notice;
        bool sends;
    };
    // VIP is checked ahead of gold: VIP 2 is refused despite 5000 gold. Both limits are inclusive,
    // as VIP 3 with exactly 1000 gold buys, and one gold less is refused with the notice about
    // gold.
    const Case cases[] = {
        {2, 5000, "VIP3或以上玩家才可以购买(需消耗1000元宝)！", false},
        {3, 1000, "购买成功！", true},
        {3, 999, "队长，您的元宝不足，通过充值可获得元宝。", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.yuanbao);
        data()->player->vip = c.vip;
        data()->player->yuanbao = c.yuanbao;
        qz::ui::common::Loading::hideLoading(); // as the last purchase's reply would
        mark();
        tapOn(*cell->btnBuy());
        // The success notice appears on sending; no reply has been delivered at this point.
        EXPECT_THAT(notices(), ElementsAre(c.notice));
        if (c.sends) {
            EXPECT_THAT(sent(), ElementsAre("19/6"));
        } else {
            EXPECT_THAT(sent(), IsEmpty());
        }
    }
    qz::ui::common::Loading::hideLoading();
    tapOn(*cell->btnReChange());
    EXPECT_NE(qz::ui::data::Screens::openPopUp("ChongZhiPopWindow"), nullptr);
    // Closed again so that the popup does not stay open for the tests after this one.
    qz::ui::data::Screens::closePopUps("ChongZhiPopWindow");
}

TEST_F(PlayerGrowTest, AClaimNeedsTheFundBoughtAndBoughtTheButtonsGo)
{
    alone();
    deliver(fund(0));
    // Before the purchase the list stands at listY2, below the two buttons.
    const double under = cell->list()->y();
    EXPECT_EQ(under, cell->listY2());
    qz::ui::common::Loading::hideLoading();
    mark();
    // Row 1 is level 10, which the player has reached, so the one thing holding the claim back is
    // the fund not yet bought.
    tapOn(*rowsOfList().at(1)->btnFetch());
    EXPECT_THAT(notices(), ElementsAre("请先购买成长计划！"));
    EXPECT_THAT(sent(), IsEmpty());

    deliver(fund(1, {5}));
    EXPECT_EQ(cell->btnBuy(), nullptr);
    EXPECT_EQ(cell->btnReChange(), nullptr);
    EXPECT_EQ(cell->list()->y(), cell->listY()) << "the list moves up to the buttons' top";
    EXPECT_LT(cell->listY(), cell->listY2());
    // Fetched again, since the new record has redrawn the page and moved the list.
    const auto shown = rowsOfList();
    ASSERT_EQ(shown.size(), 3u);
    mark();
    tapOn(*shown[1]->btnFetch());
    EXPECT_THAT(notices(), ElementsAre("领取成功！"));
    // The level goes out as a number, although the table holds it as a text key.
    EXPECT_THAT(sentWithBodies(), ElementsAre(R"(19/7 {"level":10})"));

    // A claimed level: the finished mark, which sends nothing.
    EXPECT_EQ(shown[0]->btnFetch(), nullptr);
    ASSERT_NE(shown[0]->btnOver(), nullptr);
    qz::ui::common::Loading::hideLoading();
    // Shows that the mark can be hit at all. Otherwise the empty log and request list below would
    // prove nothing about how it handles a tap.
    EXPECT_TRUE(takesTapAtItsMiddle(*shown[0]->btnOver()));
    mark();
    tapOn(*shown[0]->btnOver());
    EXPECT_THAT(log(), IsEmpty());
    EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(PlayerGrowTest, ARowWithoutAStoredRecordWaitsHalfASecondOnATimerThatDiesWithIt)
{
    // No record is delivered in this test, so a row finds nothing stored and has to wait. The cell
    // itself is needed for its atlas.
    alone();
    auto row = base::make<PlayerGrowElementRender>();
    // The item as the list would hand it over, with the level as text just as it stands in the
    // table.
    row->setData(base::Value::object({{"level", "10"},
                                      {"money", 200},
                                      {"atlas", base::Value(cell->getAtlas(PlayerGrowCell::ATLAS))},
                                      {"poolid", 0}}));
    stage->addChild(row);
    EXPECT_TRUE(row->waiting());
    EXPECT_TRUE(qz::ui::common::Loading::isLoading());
    // Moving the clock does not fire the timer by itself; the loop has to run once afterwards.
    clock->advance(500);
    loop->runOnce(0);
    EXPECT_FALSE(row->waiting());
    EXPECT_NE(row->btnOver(), nullptr) << "drawn as claimed";
    EXPECT_FALSE(qz::ui::common::Loading::isLoading());

    auto second = base::make<PlayerGrowElementRender>();
    second->setData(row->data());
    stage->addChild(second);
    EXPECT_TRUE(second->waiting());
    // Removed before its half second is up, with the clock not moved. The waiting must end with
    // the removal, or the timer would later fire for a row that is gone.
    second->removeFromParent(true);
    EXPECT_FALSE(second->waiting());
    row->removeFromParent(true);
}

TEST_F(PlayerGrowTest, ARebuiltViewKeepsThePoolAndRedrawsFromTheRecordHeld)
{
    alone();
    deliver(fund(1));
    // Remembered to show that stripping the view drops the list but not the pool the rows are
    // drawn from.
    const auto pool = cell->heldPool();
    cell->removeDisExceptData();
    EXPECT_EQ(cell->list(), nullptr);
    EXPECT_EQ(cell->heldPool(), pool);
    // A record arriving while the view is stripped is kept and builds nothing. The next
    // createUIWidthData draws from it.
    deliver(fund(1));
    EXPECT_EQ(cell->list(), nullptr) << "stripped: held only";
    mark();
    cell->createUIWidthData();
    // A cell built without a record asks with 19/5; here the record is already held, so nothing
    // goes out.
    EXPECT_THAT(sent(), IsEmpty());
    ASSERT_NE(cell->list(), nullptr);
    EXPECT_EQ(cell->btnBuy(), nullptr);
    // The items of the new list carry the old pool's id, so the rebuilt rows go on using the same
    // pool.
    EXPECT_EQ(cell->list()->dataProvider()->getItemAt(0).get("poolid").toInt(), pool);
}

} // namespace
} // namespace ui_test
