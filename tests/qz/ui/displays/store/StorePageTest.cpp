// The store page: the first show (busy indicator, recruit tab, 17/4, its reply), the views kept
// across tabs, the recharge button's looks and its tap by the game configuration, the page cache's
// requests on each tab, and the gift packs' record before and after the tab is made.
#include "qz/ui/displays/store/StoreFixture.h"

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/net/data/huodong/LevelPrizeRecords.h"
#include "qz/ui/common/layerScrollController/LayerScrollContainer.h"
#include "qz/ui/data/ScreenCalls.h"
#include "qz/ui/data/Screens.h"

#include <gmock/gmock.h>

namespace ui_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class StorePageTest : public StoreTest {};

TEST_F(StorePageTest, FirstShowAsksForTheOffersOnTheRecruitTabAndTheReplyHidesTheBusyIndicator)
{
    mark();
    auto page = std::dynamic_pointer_cast<StorePage>(onBoard("StorePage"));
    ASSERT_TRUE(page);
    EXPECT_TRUE(qz::ui::common::Loading::isLoading()) << "from initialize on";
    build();
    EXPECT_EQ(page->tabBg()->selectIndex(), 0);
    ASSERT_TRUE(page->getPartnerPage());
    EXPECT_TRUE(page->container()->contains(page->getPartnerPage().get()));
    EXPECT_THAT(sent(), ElementsAre("17/4"));
    answer(17, 4);
    EXPECT_FALSE(qz::ui::common::Loading::isLoading());
    const auto& cells = page->getPartnerPage()->cells();
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells[0]->descText()->text(), GetPartnerCell::freeText(1, 1)) << "the stand-in's free kind 3";
    EXPECT_TRUE(cells[1]->counting()) << "its cooling kind 2";
    EXPECT_EQ(cells[2]->descText()->text(), GetPartnerCell::USED_UP) << "its used-up kind 1";

    // Tabs 0 -> 1 -> 0: the same view, its countdown still running.
    const auto view = page->getPartnerPage();
    selectTab(*page, 1);
    ASSERT_TRUE(page->daojuView());
    EXPECT_FALSE(page->container()->contains(view.get()));
    wait(2);
    selectTab(*page, 0);
    EXPECT_EQ(page->getPartnerPage(), view);
    EXPECT_TRUE(page->container()->contains(view.get()));
    EXPECT_EQ(page->container()->numChildren(), 1);
    EXPECT_TRUE(cells[1]->counting());
    EXPECT_EQ(cells[1]->descText()->text(), GetPartnerCell::countdownText(3598));
}

TEST_F(StorePageTest, TheRechargeButtonShowsTheFirstRechargeUntilItIsMadeAndOpensByTheConfiguration)
{
    auto page = openPage();
    EXPECT_STREQ(page->paySkin(), "first_pay");
    EXPECT_DOUBLE_EQ(page->payBtn()->x() + page->payBtn()->width(), qz::common::Constants::StageWidth);

    // A first recharge on stage: the link's call switches the skins in place.
    const auto tabs = page->tabBg();
    const auto calls = qz::ui::data::Screens::calls<qz::ui::data::StorePageCalls>(page);
    ASSERT_TRUE(calls);
    data()->player->yuanbao_charge = 100;
    calls->refreshFirstPay();
    EXPECT_STREQ(page->paySkin(), "qz_ui_btn_store_payskin");
    EXPECT_EQ(page->tabBg(), tabs) << "not rebuilt";

    struct Case {
        const char* config;
        bool opens;
    };
    for (const Case& c : {Case{R"({"CZ": 0})", false}, Case{R"({"CZ": 1})", true}, Case{"{}", true}}) {
        SCOPED_TRACE(c.config);
        data()->gameConfig = base::Json::parse(c.config);
        mark();
        tap(*page->payBtn());
        const bool opened = qz::ui::data::Screens::openPopUp("ChongZhiPopWindow") != nullptr;
        EXPECT_EQ(opened, c.opens);
        EXPECT_EQ(lines("showSystemNotice").size(), c.opens ? 0u : 1u);
        if (!c.opens) {
            EXPECT_THAT(lines("showSystemNotice"), ElementsAre("showSystemNotice 暂未开放，敬请期待"));
        }
        qz::ui::data::Screens::closePopUps("ChongZhiPopWindow");
    }

    // A player who has recharged sees the paid look from the build on.
    page->removeFromParent(true);
    EXPECT_STREQ(openPage()->paySkin(), "qz_ui_btn_store_payskin");
}

TEST_F(StorePageTest, BackFromTheCacheAsksForTheOffersOnceTheRecruitTabShows)
{
    auto page = openPage();
    answer(17, 4);
    const auto& cells = page->getPartnerPage()->cells();
    ASSERT_TRUE(cells[1]->counting());

    // On the recruit tab: asked at the return.
    page->addToCache();
    EXPECT_FALSE(cells[1]->counting()) << "stopped going in";
    mark();
    page->createFromCache();
    EXPECT_THAT(sent(), ElementsAre("17/4"));

    // On the item tab: nothing at the return, one request when the recruit tab shows, none later.
    selectTab(*page, 1);
    page->addToCache();
    mark();
    page->createFromCache();
    build();
    EXPECT_THAT(sent(), IsEmpty());
    selectTab(*page, 0);
    EXPECT_THAT(sent(), ElementsAre("17/4"));
    answer(17, 4);
    EXPECT_TRUE(cells[1]->counting()) << "running again on the new times";
    mark();
    selectTab(*page, 2);
    selectTab(*page, 0);
    EXPECT_THAT(sent(), testing::Not(testing::Contains("17/4")));
}

TEST_F(StorePageTest, TheGiftPacksRecordBeforeTheTabBuildsNothingAndIsReadWhenTheTabIsMade)
{
    auto page = openPage();
    data()->player->vip = 3;
    auto bought = base::make<qz::net::data::huodong::LevelPrizeQueryRes>();
    ASSERT_TRUE(bought->fromObject(base::Json::parse(R"({"levels": [1]})")));
    data()->saveClintData("LevelPrizeQueryRes", base::Value(bought));
    page->setData("LevelPrizeQueryRes", base::Value(bought));
    EXPECT_FALSE(page->libaoView());
    mark();
    selectTab(*page, 2);
    ASSERT_TRUE(page->libaoView());
    ASSERT_TRUE(page->libaoView()->list());
    EXPECT_THAT(sent(), IsEmpty()) << "the stored record is read";
    EXPECT_EQ(page->libaoView()->list()->numElements(), 5) << "levels 2 to 6";
    EXPECT_FALSE(page->daojuView()) << "never made";

    // Without a stored record the list asks (19/3) and the reply builds it.
    page->removeFromParent(true);
    auto other = openPage();
    data()->saveClintData("LevelPrizeQueryRes", base::Value());
    mark();
    selectTab(*other, 2);
    EXPECT_THAT(sent(), ElementsAre("19/3"));
    answer(19, 3);
    EXPECT_EQ(other->libaoView()->list()->numElements(), 4) << "the stand-in's 1 and 2 bought";
}

} // namespace
} // namespace ui_test
