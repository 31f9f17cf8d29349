// The recharge rebate window over the real rebate data manager, the content's "ui_xianshidajiang"
// and cell atlases and tables: the rows in order, the period and total, the claim button by state,
// the claim (once a second, sent as 28/2), the reply's prize window and rebuild at the same scroll,
// the prize icons and what a tap on each kind opens.
#include "qz/ui/displays/PrizeListWindowFixture.h"
#include "tools/uiatlas/AtlasBuilder.h"

#include "engine/events/TouchEvent.h"
#include "engine/text/TextField.h"
#include "kit/core/PopUpManager.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/net/data/huodong/cz/CzHuodongRecords.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/data/CzylDataManager.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/displays/chongzhiyouli/ChongZhiYouLiListRender.h"
#include "qz/ui/displays/chongzhiyouli/ChongZhiYouLiPopWindow.h"
#include "qz/ui/displays/chongzhiyouli/PrizeTaps.h"
#include "qz/ui/displays/equip/EquipInfoPanel.h"
#include "qz/ui/displays/qiandao/ItemIcon.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace ui_test {
namespace {

using qz::common::Constants;
using qz::net::data::huodong::cz::CzHuodongGainRes;
using qz::net::data::huodong::cz::CzHuodongQueryRes;
using qz::ui::displays::chongzhiyouli::ChongZhiYouLiListRender;
using qz::ui::displays::chongzhiyouli::ChongZhiYouLiPopWindow;
using qz::ui::displays::qiandao::ItemIcon;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The sums are chosen around the charge of 200 used by the tests: the per-amount tiers at 1000 and
// 60 lie above and below it. Currencies have id 0 and are told apart by type only. The third tier
// holds five items of different kinds to fill a row and to exercise the taps.
constexpr const char* kResource = R"({
    "info": {"beginTime": "2014-05-01 00:00:00", "endTime": "2014-05-31 23:59:59", "desc": "充值返利说明"},
    "actions": {
        "total": {
            "1": {"cash": 100, "items": [{"id": 0, "count": 500, "level": 0, "type": "yuanBao"},
                                         {"id": 24000001, "count": 0, "level": 1, "type": "item"}]},
            "2": {"cash": 300, "items": [{"id": 0, "count": 20000, "level": 0, "type": "yinBi"}]},
            "3": {"cash": 500, "items": [{"id": 22000001, "count": 1, "level": 1, "type": "item"},
                                         {"id": 21000001, "count": 1, "level": 1, "type": "item"},
                                         {"id": 13000002, "count": 1, "level": 1, "type": "item"},
                                         {"id": 11000005, "count": 1, "level": 1, "type": "item"},
                                         {"id": 27999999, "count": 1, "level": 1, "type": "item"}]}
        },
        "every": {
            "1": {"cash": 1000, "items": [{"id": 24000001, "count": 1, "level": 1, "type": "item"}]},
            "2": {"cash": 60, "items": [{"id": 24000001, "count": 1, "level": 1, "type": "item"}]}
        }
    }
})";

std::shared_ptr<CzHuodongQueryRes> reply(std::int32_t chargeTotal)
{
    auto r = base::make<CzHuodongQueryRes>();
    r->huoDongId = 6;
    r->chargeTotal = chargeTotal;
    // States are matched to the tiers of the resource by index. For the cumulative tiers the value
    // is a state, 0, 1 or 2, one tier for each; for the per-amount tiers it is the number of
    // claims left, 3 and 0.
    r->resultGainInfo = base::Json::parse(R"({"total": [{"index": 1, "value": 0}, {"index": 2, "value": 1},
                                                        {"index": 3, "value": 2}],
                                              "every": [{"index": 1, "value": 3}, {"index": 2, "value": 0}]})");
    // The JSON is parsed anew for each reply, because rows write into their records and such a
    // change must not reach another test.
    r->resource = base::Json::parse(kResource);
    return r;
}

class ChongZhiYouLiPopWindowTest : public PrizeListWindowTest {
protected:
    void SetUp() override
    {
        // The base fixture comes first, since the copies below go into its tmp directory. The
        // atlas and table are put there before the start so that they can be found when it loads.
        PrizeListWindowTest::SetUp();
        putContentAtlas(tmp / "storage", "ui_xianshidajiang");
        putContentTable(tmp / "storage", "Etc");
        startWithCells();
        data()->player = base::make<player::PlayerData>();
        // The level has to be set because the manager opens no window for a player at level 1.
        data()->player->level = 20;
        czyl().setRes(reply(200));
    }
    static qz::ui::data::CzylDataManager& czyl()
    {
        return dynamic_cast<qz::ui::data::CzylDataManager&>(*data()->czylData);
    }
    static std::shared_ptr<ChongZhiYouLiPopWindow> window()
    {
        // The manager owns the open window, and with none open the cast gives null. The last test
        // relies on that to see that it closed.
        return std::dynamic_pointer_cast<ChongZhiYouLiPopWindow>(czyl().pop());
    }
    void openWindow()
    {
        czyl().openCZYLWindow();
        // The layout pass makes the list build its rows and scroll range, which the tests read
        // right after opening.
        layout();
    }
    std::shared_ptr<qz::ui::components::QzList> shownList() const override
    {
        // The base fixture reaches the list through this override, so null is returned while no
        // window is open.
        const auto shown = window();
        return shown ? shown->list() : nullptr;
    }
    std::vector<std::shared_ptr<ChongZhiYouLiListRender>> rows() const { return rowsOf<ChongZhiYouLiListRender>(); }
    // A row of its own on the stage, showing `record`.
    std::shared_ptr<ChongZhiYouLiListRender> rowOf(const base::Value& record)
    {
        // A separate row can show any record by index, whether or not the list has scrolled to it
        // and built a row for it.
        auto row = base::make<ChongZhiYouLiListRender>();
        row->setData(record);
        stage->addChild(row);
        return row;
    }
};

TEST_F(ChongZhiYouLiPopWindowTest, RowsStandInTheManagersOrderWithThePeriodAndTotal)
{
    openWindow();
    const auto shown = window();
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->closeButton());
    ASSERT_TRUE(shown->list()->dataProvider());
    std::vector<std::string> types;
    for (const auto& row : shown->list()->dataProvider()->data().elements())
        types.push_back(row.get("type").toString());
    // The order fixes the indexes used throughout: 0 is the cumulative header, 1 the period, 2 to
    // 4 its tiers, 5 the per-amount header, 6 and 7 its tiers, and 8 the description. A header has
    // the same type as its tiers.
    EXPECT_THAT(types, ElementsAre("total", "time", "total", "total", "total", "every", "every", "every", "desc"));

    const auto atlas = shown->getAtlas(ChongZhiYouLiPopWindow::ATLAS);
    // This is a second set of records, built with the window's own atlas and pool, so the rows
    // made below do not disturb the list on screen.
    const auto records = czyl().getCZYLRenderListData(atlas, shown->poolId());
    const auto period = rowOf(records->data().at(1));
    ASSERT_TRUE(period->periodText());
    // Only the days are shown: the times are dropped and the dashes inside a date become dots.
    EXPECT_EQ(period->periodText()->text(), "2014.05.01-2014.05.31");
    const double u = Constants::uiScale();
    // The width is cut to whole pixels after scaling, so the expected value needs the same cast.
    EXPECT_DOUBLE_EQ(period->totalText()->width(), std::int32_t(420 * u));
    EXPECT_EQ(period->totalText()->text(), "累充：200元宝");

    const auto header = rowOf(records->data().at(0));
    ASSERT_TRUE(header->titleText());
    EXPECT_EQ(header->titleText()->text(), "累计充值奖励，宝物多多哦！");
    EXPECT_EQ(rowOf(records->data().at(5))->titleText()->text(), "额度充值奖励，宝物多多哦！");
    const auto desc = rowOf(records->data().at(8));
    ASSERT_TRUE(desc->descText());
    EXPECT_EQ(desc->descText()->text(), "充值返利说明");
    EXPECT_FALSE(rows().empty());
}

TEST_F(ChongZhiYouLiPopWindowTest, TheClaimButtonFollowsTheTiersState)
{
    openWindow();
    const auto records = czyl().getCZYLRenderListData(window()->getAtlas(ChongZhiYouLiPopWindow::ATLAS), 1);
    struct Case {
        std::size_t position;
        std::vector<std::string> skins;
        bool enabled;
        std::string times;
    };
    // The first two skins are set only when the tier can be claimed, the third only when the
    // button is disabled. Tier 6 has claims left but 200 is short of 1000, and tier 7 is reached
    // at 60 with none left; both are disabled, with different skins.
    const Case cases[] = {
        {2, {"", "", "btn_lingqu_enable"}, false, ""},                 // cumulative 0
        {3, {"btn_lingqu_click", "btn_lingqu_clicked", ""}, true, ""}, // cumulative 1
        {4, {"", "", "btn_lingqu_disabled"}, false, ""},               // cumulative 2
        {6, {"", "", "btn_lingqu_enable"}, false, "可领：3次"},        // 3 claims, 200 below 1000
        {7, {"", "", "btn_lingqu_disabled"}, false, "可领：0次"},      // reached, none left
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        const auto row = rowOf(records->data().at(c.position));
        ASSERT_TRUE(row->btn());
        EXPECT_EQ(row->buttonSkins(), c.skins);
        EXPECT_EQ(row->btn()->isEnabled(), c.enabled);
        // Cumulative rows have no field for the number of claims, so a missing field counts as an
        // empty text.
        EXPECT_EQ(row->timesText() ? row->timesText()->text() : "", c.times);
        // A tap on a tier that cannot claim sends nothing.
        mark();
        // The handler is called directly, past the disabled button, so it must refuse by itself
        // when the tier cannot be claimed.
        row->onLingQu(nullptr);
        if (!c.enabled) {
            EXPECT_THAT(sent(), IsEmpty());
        }
    }
}

TEST_F(ChongZhiYouLiPopWindowTest, TwoTapsWithinASecondSendOneClaim)
{
    openWindow();
    const auto records = czyl().getCZYLRenderListData(window()->getAtlas(ChongZhiYouLiPopWindow::ATLAS), 1);
    const auto row = rowOf(records->data().at(3));
    mark();
    row->onLingQu(nullptr);
    // The second tap comes at 500 ms, inside the guard, and is dropped. The further 600 ms bring
    // the total to 1100, past the second, so the third tap sends again.
    wait(500);
    row->onLingQu(nullptr);
    EXPECT_THAT(sentWithBodies(), ElementsAre(R"(28/2 {"index":2,"type":"total","huoDongId":"6"})"));
    // The claimed tier's prizes are kept when the claim is sent, because the reply brings only
    // states and the prize window is filled from here.
    ASSERT_TRUE(czyl().currItems.isArray());
    EXPECT_EQ(czyl().currItems.length(), 1U);
    wait(600);
    EXPECT_FALSE(row->sended());
    row->onLingQu(nullptr);
    EXPECT_EQ(sent().size(), 2U);

    // The guard's timer goes with the row.
    row->onLingQu(nullptr);
    row->removeFromParent(true);
    // The last tap restarted nothing new to send, yet the guard of the third was still running
    // when the row was removed. Waiting past its end shows that no timer fires on the disposed
    // row.
    wait(1100);
}

TEST_F(ChongZhiYouLiPopWindowTest, TheReplyShowsTheClaimedPrizesAndRebuildsAtTheSameScroll)
{
    openWindow();
    const auto shown = window();
    ASSERT_TRUE(shown);
    // The position is limited to what the list can reach, so it is not clamped when set. It must
    // also be above 0, or a rebuild that jumped to the top would go unnoticed.
    const double scroll = std::min(80.0, shown->list()->maxVerticalScrollPosition());
    ASSERT_GT(scroll, 0);
    shown->list()->setVerticalScrollPosition(scroll);
    // The old provider is held so that the rebuild can be recognised by a different object, even
    // if its contents look alike.
    const auto before = shown->list()->dataProvider();
    const auto row = rowOf(before->data().at(3));
    row->onLingQu(nullptr);

    auto granted = base::make<CzHuodongGainRes>();
    granted->success = true;
    // The reply names only the tier that changed, now in state 2. The other tiers are absent and
    // "every" is empty.
    granted->resultGainInfo = base::Json::parse(R"({"total": [{"index": 2, "value": 2}], "every": []})");
    czyl().receiveCZYLGainResult(granted);
    layout();
    EXPECT_NE(shown->list()->dataProvider(), before) << "rebuilt";
    EXPECT_DOUBLE_EQ(shown->list()->verticalScrollPosition(), scroll);
    const auto lists = itemLists();
    ASSERT_EQ(lists.size(), 1U);
    // The prize shown is the one of tier 2, kept at the claim: the 20000 yinBi, which the prize
    // window knows by the id -2.
    EXPECT_THAT(lists[0], HasSubstr(R"("itemid":-2,)"));
    EXPECT_THAT(lists[0], HasSubstr(R"("quantity":20000,)"));
}

TEST_F(ChongZhiYouLiPopWindowTest, PrizeIconsShowCurrenciesAndStand107UnitsApart)
{
    openWindow();
    const auto records = czyl().getCZYLRenderListData(window()->getAtlas(ChongZhiYouLiPopWindow::ATLAS), 1);
    const auto first = rowOf(records->data().at(2));
    ASSERT_EQ(first->items().size(), 2U);
    // The currency came with id 0 and type "yuanBao"; building the row turns that into the icon's
    // own id.
    EXPECT_EQ(first->items()[0]->itemid(), ItemIcon::TYPE_YUANBAO);
    ASSERT_TRUE(first->items()[0]->numtf());
    EXPECT_EQ(first->items()[0]->numtf()->text(), "500");
    EXPECT_FALSE(first->items()[1]->numtf()) << "count 0: no badge";
    EXPECT_DOUBLE_EQ(first->items()[0]->scaleX(), 0.9);
    // The record now holds the yuanbao id.
    EXPECT_EQ(records->data().at(2).get("items").at(0).get("id").toInt(), -3);

    const auto third = rowOf(records->data().at(4));
    ASSERT_EQ(third->items().size(), 5U);
    const double u = Constants::uiScale();
    // The fifth icon stands four steps after the first: 4 x 107 = 428, plus a left margin of 20,
    // gives 448 units from the background.
    EXPECT_DOUBLE_EQ(third->items()[4]->x(), third->bg()->x() + 448 * u);
    EXPECT_DOUBLE_EQ(third->items()[0]->y(), third->bg()->y() + 55 * u);
    EXPECT_DOUBLE_EQ(third->height(), 200 * u);
}

TEST_F(ChongZhiYouLiPopWindowTest, ATapOnAPrizeOpensWhatItsKindGives)
{
    using qz::ui::displays::chongzhiyouli::prizeTaps::openPrize;
    struct Case {
        std::int32_t id;
        std::string made; // "" none
    };
    // Only the skill prize writes a line for a new panel. The two notices, the gem without a
    // record and the currency must not build one.
    const Case cases[] = {
        {21000001, R"(SkillInfoPanel.new [{)"}, {13000002, ""}, {11000005, ""}, {27999999, ""}, {-3, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        mark();
        openPrize(c.id, 1);
        const auto lines = log();
        if (c.made.empty()) {
            EXPECT_THAT(lines, ::testing::Not(::testing::Contains(HasSubstr(".new ["))));
        } else {
            EXPECT_THAT(lines, ::testing::Contains(HasSubstr(c.made)));
        }
    }
    // The equipment panel, built, writes no line: it is open, at strength 1 in type 3.
    mark();
    openPrize(22000001, 1);
    EXPECT_THAT(log(), ::testing::Not(::testing::Contains(HasSubstr(".new ["))));
    // With no log line to check, the panel is fetched by name from the open popups and its fields
    // are read instead.
    const auto panel = std::dynamic_pointer_cast<qz::ui::displays::equip::EquipInfoPanel>(
        qz::ui::data::Screens::openPopUp("EquipInfoPanel"));
    ASSERT_TRUE(panel && panel->equip());
    EXPECT_EQ(panel->equip()->itemid, 22000001);
    EXPECT_EQ(panel->equip()->strength, 1);
    EXPECT_EQ(panel->type(), 3);
    EXPECT_EQ(panel->title(), "装备信息");
    mark();
    openPrize(21000001, 1);
    EXPECT_THAT(log(),
                ::testing::Contains(AllOf(HasSubstr("\"level\":1"), HasSubstr(",101,\"忍术信息\",null,true,true]"))));
    mark();
    openPrize(13000002, 1);
    // A tap on a fragment gives a notice with the number needed, 20, and the exact match on the
    // log shows that nothing else happened.
    EXPECT_THAT(log(), ElementsAre("showSystemNotice 铁甲的碎片，集齐20可合成"));
    mark();
    openPrize(11000005, 1);
    EXPECT_THAT(log(), ::testing::Contains(HasSubstr("的魂魄，集齐")));
    mark();
    openPrize(27999999, 1);
    EXPECT_THAT(log(), IsEmpty()) << "a gem without record";
}

TEST_F(ChongZhiYouLiPopWindowTest, NoWindowAtLevelOneAndThePoolGoesOnce)
{
    data()->player->level = 1;
    czyl().openCZYLWindow();
    EXPECT_FALSE(window());

    data()->player->level = 20;
    openWindow();
    const auto shown = window();
    ASSERT_TRUE(shown);
    auto& pools = qz::common::image::ResTexturePool::getInstance();
    // The pool id is read before closing, since the check afterwards needs it to see that the pool
    // is gone.
    const std::int32_t pool = shown->poolId();
    EXPECT_TRUE(pools.getPoolByIndex(pool));
    ASSERT_TRUE(shown->closeButton());
    // Closing releases the window's texture pool and also clears the manager's reference, so pop()
    // gives null again.
    shown->closeWindow();
    EXPECT_FALSE(pools.getPoolByIndex(pool));
    EXPECT_FALSE(czyl().pop());
}

} // namespace
} // namespace ui_test
