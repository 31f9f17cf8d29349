// The store's item lists: the price with and without a discount, the rows' places, buying by kind
// and VIP level, the gift-pack list by VIP level and bought levels and its rebuild after a
// purchase, and what a tap on the icon shows by kind.
#include "qz/ui/displays/store/StoreFixture.h"

#include "engine/text/TextField.h"
#include "qz/common/QZUtil.h"
#include "qz/net/data/huodong/LevelPrizeRecords.h"
#include "qz/ui/common/layerScrollController/LayerScrollContainer.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/displays/bag/ItemInfoWindow.h"

#include <gmock/gmock.h>

namespace ui_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class StoreItemListTest : public StoreTest {
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        data()->player->vip = 3;
        data()->saveClintData("LevelPrizeQueryRes",
                              base::Value(base::make<qz::net::data::huodong::LevelPrizeQueryRes>()));
        page = openPage();
        answer(17, 4); // the recruit tab's reply hides the busy indicator
    }
    std::shared_ptr<StoreItemView> tab(int index)
    {
        selectTab(*page, index);
        return index == 1 ? page->daojuView() : page->libaoView();
    }
    static std::vector<std::shared_ptr<StoreItemElement>> rows(const StoreItemView& view)
    {
        std::vector<std::shared_ptr<StoreItemElement>> out;
        for (std::int32_t i = 0; i < view.list()->numElements(); ++i)
            out.push_back(std::dynamic_pointer_cast<StoreItemElement>(view.list()->getElementAt(i)));
        return out;
    }
    // The row's buy button tapped, the list scrolled as far as it goes towards the row first.
    void buy(const StoreItemView& view, std::size_t row)
    {
        const auto shown = rows(view)[row];
        auto& list = *view.list();
        list.setVerticalScrollPosition(std::min(shown->y(), list.maxVerticalScrollPosition()));
        build();
        tap(*shown->btn());
    }
    static std::vector<std::string> names(const StoreItemView& view)
    {
        std::vector<std::string> out;
        for (const auto& row : rows(view)) out.push_back(row->tfName()->text());
        return out;
    }
    std::shared_ptr<StorePage> page;
};

TEST_F(StoreItemListTest, APriceShowsOneLabelOrTheFullAndSpecialPrices)
{
    const auto view = tab(1);
    const auto list = rows(*view);
    ASSERT_EQ(list.size(), 3u) << "the gem too, with the gem switch on";
    const double s = qz::common::Constants::uiScale();

    const auto& discounted = *list[0];
    EXPECT_EQ(discounted.tfNum()->text(), "原价：\n特价：");
    EXPECT_DOUBLE_EQ(discounted.tfNum()->y() - discounted.y(), 175 * s);
    ASSERT_EQ(discounted.priceLabels().size(), 2u);
    EXPECT_EQ(discounted.priceLabels()[0]->text(), "100");
    EXPECT_EQ(discounted.priceLabels()[1]->text(), "80");
    EXPECT_DOUBLE_EQ(discounted.priceLabels()[1]->y() - discounted.priceLabels()[0]->y(), 40 * s);

    for (const auto* plain : {list[1].get(), list[2].get()}) { // none, and an empty discount
        EXPECT_EQ(plain->tfNum()->text(), "价格：");
        EXPECT_DOUBLE_EQ(plain->tfNum()->y() - plain->y(), 185 * s);
        ASSERT_EQ(plain->priceLabels().size(), 1u);
    }
    EXPECT_EQ(list[1]->priceLabels()[0]->text(), "30");
    EXPECT_EQ(list[2]->tfName()->text(), "红宝石") << "a gem's own name";

    // Row i at i x (row height + 5 units).
    const double gap = qz::common::QZUtil::numberDPITransPC(5);
    for (std::size_t i = 0; i < list.size(); ++i)
        EXPECT_DOUBLE_EQ(list[i]->y(), double(i) * (list[i]->renderHeight() + gap)) << i;
}

TEST_F(StoreItemListTest, GiftPacksAreListedBelowTheVipLevelPlusFourAndBoughtOnlyAtTheLevel)
{
    const auto view = tab(2);
    EXPECT_THAT(names(*view), ElementsAre("VIP1礼包", "VIP2礼包", "VIP3礼包", "VIP4礼包", "VIP5礼包", "VIP6礼包"))
        << "7 is not below 3 + 4";
    const auto list = rows(*view);

    mark();
    buy(*view, 2);
    ASSERT_EQ(lines("BuyItemPop.new").size(), 1u);
    EXPECT_NE(lines("BuyItemPop.new")[0].find("\"libao\""), std::string::npos) << lines("BuyItemPop.new")[0];
    qz::ui::data::Screens::closePopUps("BuyItemPop");

    mark();
    buy(*view, 4);
    EXPECT_THAT(lines("BuyItemPop.new"), IsEmpty());
    EXPECT_THAT(lines("open NoticePopWindow"),
                ElementsAre(testing::HasSubstr("购买失败 | 队长，只有达到VIP5才能购买此礼包，快去充值吧")));
    EXPECT_THAT(sent(), IsEmpty());

    // The VIP-2 pack bought: the updated record rebuilds the list without it.
    qz::game::GameClient::inst().client()->dispatchMessage(
        base::Json::parse(R"({"mod": 19, "act": 4, "data": {"level": 2, "suc": true}})"));
    build();
    EXPECT_THAT(names(*page->libaoView()), ElementsAre("VIP1礼包", "VIP3礼包", "VIP4礼包", "VIP5礼包", "VIP6礼包"));
}

TEST_F(StoreItemListTest, TheIconShowsAPacksContentsAnItemsDetailsAndNothingForAGem)
{
    auto list = rows(*tab(2));
    mark();
    list[0]->showDetails();
    EXPECT_THAT(itemLists(),
                ElementsAre(testing::AllOf(testing::HasSubstr("24000001"), testing::HasSubstr("24000002"),
                                           testing::HasSubstr("\"itemid\":-2"), testing::HasSubstr("\"quantity\":50"),
                                           testing::Not(testing::HasSubstr("\"itemid\":-1")))));
    EXPECT_EQ(StoreItemElement::packContents(list[0]->entry()).size(), 3u) << "two entries and the silver";
    for (const auto& popUp : std::vector(kit::core::PopUpManager::popUps()))
        kit::core::PopUpManager::removePopUp(popUp, true);

    const auto gems = tab(1);
    list = rows(*gems);
    const std::size_t shown = openPopUps();
    list[2]->showDetails();
    EXPECT_EQ(openPopUps(), shown) << "a gem shows nothing";
    mark();
    buy(*gems, 2);
    ASSERT_EQ(lines("BuyItemPop.new").size(), 1u);
    EXPECT_NE(lines("BuyItemPop.new")[0].find(",\"\"]"), std::string::npos) << lines("BuyItemPop.new")[0];
    qz::ui::data::Screens::closePopUps("BuyItemPop");

    list[1]->showDetails();
    const auto window = qz::ui::data::Screens::openPopUp("ItemInfoWindow");
    const auto info = std::dynamic_pointer_cast<qz::ui::displays::bag::ItemInfoWindow>(window);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->title(), "物品信息");
    EXPECT_EQ(info->item().get("itemData").asObject<qz::net::data::player::ItemData>()->itemid, 24000002);
}

TEST_F(StoreItemListTest, APackWithoutParamsListsNothing)
{
    base::Value entry = base::Json::parse(R"({"itemid": 23010001, "data": {"info": {"reqVip": 1}}})");
    EXPECT_TRUE(StoreItemElement::packContents(entry).empty());
    entry = base::Json::parse(R"({"itemid": 23010001, "data": {"spec": {"params": {"money": {"point": 0}}}}})");
    EXPECT_TRUE(StoreItemElement::packContents(entry).empty());
}

} // namespace
} // namespace ui_test
