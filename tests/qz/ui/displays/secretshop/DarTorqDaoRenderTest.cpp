// One offer row of the secret shop: the disabled skin of an exchanged offer with its texts still
// shown, the names of every kind and the empty name of an item without a record, the three prices,
// the exchange's checks (exactly the price is enough, one short a notice and nothing sent) and its
// confirmation sending 17/7, and what a tap on the icon shows by kind.
#include "qz/ui/displays/secretshop/SecretShopFixture.h"

#include "engine/text/TextField.h"
#include "kit/core/PopUpManager.h"
#include "qz/ui/displays/bag/ItemInfoWindow.h"

#include <gmock/gmock.h>

namespace ui_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

std::string offer(std::int32_t itemId, std::int32_t num = 1, std::int32_t costId = -1, std::int32_t costNum = 10,
                  std::int32_t state = 0, const char* extra = nullptr)
{
    return "{\"id\": 7, \"state\": " + std::to_string(state) + ", \"itemId\": " + std::to_string(itemId) +
           ", \"num\": " + std::to_string(num) + ", \"costId\": " + std::to_string(costId) +
           ", \"costNum\": " + std::to_string(costNum) + (extra ? std::string(", \"extra\": ") + extra : "") + "}";
}

class DarTorqDaoRenderTest : public SecretShopTest {
protected:
    void SetUp() override
    {
        SecretShopTest::SetUp();
        page = openPage();
    }
    std::shared_ptr<DarTorqDaoRender> show(const std::string& json) { return row(json, page); }
    static std::vector<std::string> itemWindows()
    {
        std::vector<std::string> out;
        for (const auto& popUp : kit::core::PopUpManager::popUps())
            if (const auto w = std::dynamic_pointer_cast<qz::ui::displays::bag::ItemInfoWindow>(popUp))
                out.push_back(
                    w->title() + " " +
                    std::to_string(w->item().get("itemData").asObject<qz::net::data::player::ItemData>()->itemid));
        return out;
    }
    std::shared_ptr<DarTorqDaoPage> page;
};

TEST_F(DarTorqDaoRenderTest, AnExchangedOfferShowsTheDisabledSkinAndItsTexts)
{
    const auto r = show(offer(-2, 50000, -1, 50, 1));
    ASSERT_TRUE(r->btn());
    EXPECT_FALSE(r->btn()->isEnabled());
    EXPECT_TRUE(r->btn()->disabledSkin());
    EXPECT_EQ(r->nameText()->text(), "银币 X50000");
    EXPECT_EQ(r->scoreText()->text(), "需50元宝");
    const auto open = show(offer(-2));
    EXPECT_TRUE(open->btn()->isEnabled());
    open->removeFromParent(true); // it lies over the first row, whose button is tapped below
    EXPECT_DOUBLE_EQ(r->height(), r->bg()->height());

    // Its button sends nothing.
    data()->player->yuanbao = 1000;
    mark();
    tapOn(*r->btn());
    EXPECT_THAT(log(), IsEmpty());
}

TEST_F(DarTorqDaoRenderTest, NamesByKind)
{
    data()->roleData->setRoleDats(qz::common::dat::DatTool::getDatObj("Role", "Role"));
    const struct {
        std::int32_t itemId;
        const char* name;
    } cases[] = {
        {-1, "元宝 X5000"},
        {11000001, "鸣人魂魄 X5000"},
        {13000105, "苦无碎片 X5000"},
        {12010001, "螺旋丸残卷 X5000"},
        {21010001, "螺旋丸 X5000"},
        {22000105, "苦无 X5000"},
        {27000001, "红宝石 X5000"},
        {28030001, "火遁拓本 X5000"},
        {14030001, "火遁拓本 碎片 X5000"},
        {24000092, "许愿星 X5000"},
        {28039999, " X5000"},
        {24009999, " X5000"},
    };
    for (const auto& c : cases) EXPECT_EQ(show(offer(c.itemId, 5000))->nameText()->text(), c.name) << c.itemId;
    EXPECT_THAT(traces, ::testing::Contains("DarTorqDaoRender: no record of item 24009999; its name is empty"));
}

TEST_F(DarTorqDaoRenderTest, PricesInGoldSilverAndSealScrolls)
{
    EXPECT_EQ(show(offer(-2, 1, -1, 30))->scoreText()->text(), "需30元宝");
    EXPECT_EQ(show(offer(-1, 1, -2, 200))->scoreText()->text(), "需200银币");
    EXPECT_EQ(show(offer(-1, 1, 24000090, 5))->scoreText()->text(), "需要封印卷轴：5");
}

TEST_F(DarTorqDaoRenderTest, ExactlyThePriceAsksForConfirmationWhichSendsTheExchange)
{
    data()->player->yinbi = 200;
    data()->player->yuanbao = 30;
    hold(kScroll, 5);
    for (const auto& json : {offer(-1, 1, -2, 200), offer(-2, 1, -1, 30), offer(-1, 1, kScroll, 5)}) {
        const auto r = show(json);
        mark();
        tapOn(*r->btn());
        EXPECT_THAT(log(), ElementsAre("open NoticePopWindow 提示 | 您确定需要兑换吗？ | ok | 0 | modal")) << json;
        EXPECT_THAT(sent(), IsEmpty());
        ui->lastOk()();
        EXPECT_THAT(sentWithBodies(), ElementsAre(R"(17/7 {"id":7})")) << json;
    }
}

TEST_F(DarTorqDaoRenderTest, OneShortANoticeAndNothingSent)
{
    data()->player->yinbi = 199;
    data()->player->yuanbao = 29;
    hold(kScroll, 4);
    const struct {
        std::string json;
        const char* notice;
    } cases[] = {{offer(-1, 1, -2, 200), "银币不足！"},
                 {offer(-2, 1, -1, 30), "元宝不足！"},
                 {offer(-1, 1, kScroll, 5), "对不起，您的封印卷轴数量不足！"}};
    for (const auto& c : cases) {
        const auto r = show(c.json);
        mark();
        tapOn(*r->btn());
        EXPECT_THAT(log(), ElementsAre(std::string("showSystemNotice ") + c.notice));
        EXPECT_THAT(sent(), IsEmpty());
    }
}

TEST_F(DarTorqDaoRenderTest, TheIconShowsWhatTheOfferIs)
{
    // Currencies and gems: nothing.
    for (std::int32_t id : {-1, -2, 27000001}) {
        mark();
        show(offer(id))->showItemDetails();
        EXPECT_THAT(log(), IsEmpty()) << id;
    }
    EXPECT_THAT(itemLists(), IsEmpty());
    EXPECT_THAT(itemWindows(), IsEmpty());

    // A rubbing and its fragment: the rubbing's description; without an entry, nothing.
    mark();
    show(offer(28030001))->showItemDetails();
    show(offer(14030001))->showItemDetails();
    show(offer(28039999))->showItemDetails();
    EXPECT_THAT(log(), ElementsAre("showSystemNotice 火遁之术的拓本。", "showSystemNotice 火遁之术的拓本。"));

    // Gift packs: a fixed pack's items and silver (none at point 0, nothing without params); a
    // random pack's extra.items in order (none without them).
    show(offer(23000201))->showItemDetails();
    show(offer(23000202))->showItemDetails();
    show(offer(23000203))->showItemDetails();
    show(offer(23020001, 1, -1, 10, 0,
               R"({"items": [{"items": 24000092, "quantity": 3}, {"items": -2, "quantity": 100}]})"))
        ->showItemDetails();
    show(offer(23020001))->showItemDetails();
    const auto lists = itemLists();
    ASSERT_EQ(lists.size(), 5u);
    EXPECT_THAT(lists[0], ::testing::HasSubstr(R"("itemid":24000092,)"));
    EXPECT_THAT(lists[0], ::testing::HasSubstr(R"("itemid":-2,)"));
    EXPECT_THAT(lists[0], ::testing::HasSubstr(R"("quantity":300)"));
    EXPECT_THAT(lists[1], ::testing::HasSubstr(R"("itemid":24000090,)"));
    EXPECT_THAT(lists[1], ::testing::Not(::testing::HasSubstr(R"("itemid":-2,)")));
    EXPECT_EQ(lists[2], R"(LiBaoInfoWindow [[],"libao"])");
    EXPECT_THAT(lists[3],
                ::testing::ContainsRegex(R"("itemid":24000092,.*"quantity":3.*"itemid":-2,.*"quantity":100)"));
    EXPECT_EQ(lists[4], R"(LiBaoInfoWindow [[],"libao"])");

    // Anything else: the item window.
    show(offer(24000092))->showItemDetails();
    EXPECT_THAT(itemWindows(), ElementsAre("物品信息 24000092"));
}

} // namespace
} // namespace ui_test
