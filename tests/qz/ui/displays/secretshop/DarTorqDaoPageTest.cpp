// The secret shop page over the real shop manager: what it shows without a record and with one,
// the countdown on the manual clock (none for 0 or NaN, one registration however many records,
// "00:00:00" for a record older than its refresh time, nothing after dispose), the refresh labels
// with and without a token, the refresh's gold check, the rules, and the two ways in: from the home
// page (shown when the reply arrives) and from the skill page (the last record at once, then the
// new one).
#include "qz/ui/displays/secretshop/SecretShopFixture.h"

#include "engine/text/TextField.h"
#include "kit/core/PopUpManager.h"
#include "kit/data/ListCollection.h"
#include "qz/common/Lang.h"
#include "qz/common/TimerManager.h"
#include "qz/ui/components/QZHelpWindow.h"

#include <gmock/gmock.h>

#include <cmath>

namespace ui_test {
namespace {

using qz::common::TimerManager;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* kShop = R"({"yuanBaoNum": 5, "nextFreeTime": 7200000, "constYuanbao": 20, "goods": [
    {"id": 1, "state": 0, "itemId": -1, "num": 5000, "costId": -2, "costNum": 200},
    {"id": 2, "state": 1, "itemId": 24000092, "num": 1, "costId": 24000090, "costNum": 5}]})";

class DarTorqDaoPageTest : public SecretShopTest {
protected:
    static std::size_t rows(const DarTorqDaoPage& page)
    {
        const auto& provider = page.list()->dataProvider();
        return provider ? provider->length() : 0;
    }
    static std::size_t registrations() { return TimerManager::getInstance().registrations().size(); }
    static std::string text(const std::shared_ptr<engine::text::TextField>& field)
    {
        return field ? field->text() : "<none>";
    }
};

TEST_F(DarTorqDaoPageTest, WithoutARecordOnlyTheFrameBarsButtonsAndAnEmptyList)
{
    const auto page = openPage();
    ASSERT_TRUE(page->refresh());
    EXPECT_TRUE(page->helpBtn());
    EXPECT_GT(page->height(), 0);
    EXPECT_EQ(rows(*page), 0u);
    EXPECT_EQ(text(page->jifenTf()), "");
    EXPECT_EQ(text(page->refreshTime()), "");
    EXPECT_EQ(page->leftTf(), nullptr);
    EXPECT_EQ(page->rightTf(), nullptr);
    EXPECT_FALSE(page->counting());
}

TEST_F(DarTorqDaoPageTest, ARecordShowsItsOffersScrollsAndCountdownOnTheManualClock)
{
    hold(kScroll, 3);
    const auto page = openPage();
    shop().onOpenMystery(record(kShop));
    EXPECT_EQ(rows(*page), 2u);
    EXPECT_EQ(text(page->jifenTf()), "封印卷轴3");
    EXPECT_EQ(text(page->refreshTime()), "下次刷新时间：02:00:00");
    EXPECT_TRUE(page->counting());
    wait(1);
    EXPECT_EQ(text(page->refreshTime()), "下次刷新时间：01:59:59");

    // A second record after 10 s re-registers the one countdown, counting from its own arrival.
    wait(9);
    shop().onOpenMystery(record(R"({"nextFreeTime": 60000, "goods": []})"));
    EXPECT_EQ(registrations(), 1u);
    EXPECT_EQ(text(page->refreshTime()), "下次刷新时间：00:01:00");
    EXPECT_EQ(rows(*page), 0u) << "empty goods: an empty list";
    wait(60);
    EXPECT_EQ(text(page->refreshTime()), "下次刷新时间：00:00:00");
    EXPECT_FALSE(page->counting()) << "stopped at zero";
}

TEST_F(DarTorqDaoPageTest, NoCountdownForZeroOrNaNAndZeroForARecordOlderThanItsTime)
{
    for (const char* json : {R"({"nextFreeTime": 0})", "{}"}) {
        const auto page = openPage();
        shop().onOpenMystery(record(json));
        EXPECT_FALSE(page->counting()) << json;
        EXPECT_EQ(text(page->refreshTime()), "") << json;
        page->removeFromParent(true);
    }
    // Reopened an hour after a record with a minute to go: "00:00:00" at once, and no countdown.
    shop().onOpenMystery(record(R"({"nextFreeTime": 60000})"));
    clock->advance(3600000);
    const auto page = openPage();
    EXPECT_EQ(text(page->refreshTime()), "下次刷新时间：00:00:00");
    EXPECT_FALSE(page->counting());
}

TEST_F(DarTorqDaoPageTest, DisposedWhileCountingNothingTicksAfter)
{
    const auto page = openPage();
    shop().onOpenMystery(record(kShop));
    ASSERT_TRUE(page->counting());
    page->removeFromParent(true);
    EXPECT_EQ(registrations(), 0u);
    wait(2); // no tick reaches the disposed page
}

TEST_F(DarTorqDaoPageTest, TheRefreshLabelsFollowTheTokensHeld)
{
    hold(kToken, 1);
    const auto page = openPage();
    shop().onOpenMystery(record(kShop));
    EXPECT_TRUE(page->lingpai());
    EXPECT_EQ(text(page->leftTf()), "需1个");
    EXPECT_EQ(text(page->rightTf()), "当前有1令牌");
    EXPECT_LT(page->leftTf()->x() + page->leftTf()->width(), page->refresh()->x());

    hold(kToken, 0);
    shop().onOpenMystery(record(kShop));
    EXPECT_EQ(page->lingpai(), nullptr);
    EXPECT_EQ(text(page->leftTf()), "需20元宝");
    EXPECT_EQ(text(page->rightTf()), "剩余元宝\n刷新5次");
    EXPECT_DOUBLE_EQ(page->leftTf()->x() + page->leftTf()->width(), page->refresh()->x());
    EXPECT_GT(page->rightTf()->x(), page->refresh()->x() + page->refresh()->width());
}

TEST_F(DarTorqDaoPageTest, TheRefreshChecksGoldOnlyWithoutAToken)
{
    const auto page = openPage();
    struct Case {
        std::int32_t gold, tokens;
        const char* record;
        bool sent;
    } cases[] = {
        {20, 0, kShop, true},                                      // gold equal to the price
        {19, 0, kShop, false},                                     // one short
        {20, 0, R"({"yuanBaoNum": 0, "constYuanbao": 20})", true}, // no gold refreshes left: still sent
        {0, 1, kShop, true},                                       // a token, no gold
    };
    for (const Case& c : cases) {
        data()->player->yuanbao = c.gold;
        hold(kToken, c.tokens);
        shop().onOpenMystery(record(c.record));
        mark();
        tapOn(*page->refresh());
        EXPECT_EQ(sentWithBodies(), c.sent ? std::vector<std::string>{"17/6 {}"} : std::vector<std::string>{})
            << c.gold << " gold, " << c.tokens << " tokens";
        EXPECT_EQ(lines("showSystemNotice").size(), c.sent ? 0u : 1u);
        if (!c.sent) {
            EXPECT_THAT(lines("showSystemNotice"), ElementsAre("showSystemNotice 您的元宝不足，通过充值可获得元宝。"));
        }
    }
}

TEST_F(DarTorqDaoPageTest, TheRulesOpenTheHelpWindowWithSixParagraphs)
{
    const auto page = openPage();
    tapOn(*page->helpBtn());
    std::shared_ptr<qz::ui::components::QZHelpWindow> help;
    for (const auto& popUp : kit::core::PopUpManager::popUps())
        if (auto found = std::dynamic_pointer_cast<qz::ui::components::QZHelpWindow>(popUp)) help = found;
    ASSERT_TRUE(help);
    EXPECT_EQ(help->helpData().title, "规则介绍");
    const std::string& rules = help->helpData().text;
    EXPECT_EQ(rules.rfind("\n\n1.\t每3小时拍卖行自动刷新1次", 0), 0u);
    for (const char* paragraph :
         {"\n\n2.\t点击刷新按钮时", "\n\n3.\t手动刷新", "\n\n4.\tVIP等级越高", "\n\n5.\t可以使用封印卷轴",
          "\n\n6.\t封印卷轴可以在澜屿拍卖行中兑换或者通过售卖其他封印获取。"})
        EXPECT_NE(rules.find(paragraph), std::string::npos) << paragraph;
}

TEST_F(DarTorqDaoPageTest, FromTheHomePageThePageShowsWhenTheReplyArrives)
{
    // The home page's button: nothing is switched to until the reply.
    shop().requestOpenMystery();
    EXPECT_THAT(sentWithBodies(), ElementsAre("17/5 {}"));
    EXPECT_THAT(lines("swapPage"), IsEmpty());
    answer(5);
    EXPECT_THAT(lines("swapPage"), ElementsAre(::testing::HasSubstr("0902")));
    // The switch builds the page, which shows the reply: the stand-in's nine offers.
    const auto page = openPage();
    EXPECT_EQ(rows(*page), 9u);
    EXPECT_EQ(text(page->refreshTime()), "下次刷新时间：02:00:00");
}

TEST_F(DarTorqDaoPageTest, FromTheSkillPageTheLastRecordAtOnceThenTheNewOne)
{
    shop().onOpenMystery(record(kShop));
    // The skill page's go-to button switches first: the page shows the last record when built.
    const auto page = openPage();
    EXPECT_EQ(rows(*page), 2u);
    mark();
    shop().requestOpenMystery();
    answer(5);
    EXPECT_EQ(rows(*page), 9u);
    // A refresh answered by the stand-in's push (17/8) replaces it again.
    data()->player->yuanbao = 100;
    tapOn(*page->refresh());
    answer(6);
    EXPECT_EQ(shop().data->goods.size(), rows(*page));
    EXPECT_EQ(lines("swapPage").size(), 2u) << "every reply switches to the shop";
}

} // namespace
} // namespace ui_test
