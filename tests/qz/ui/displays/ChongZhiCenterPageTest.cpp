// The recharge centre over the real VIP data manager and the stand-in's web API: the figures of
// the price and the balance, the refresh on the test platform (the balance, or the failure's
// alert) and on another (the channel's order for the price), the grid of the seven methods, a
// method's touch by phase with the difference read at the touch, and its closing by the back
// button and the back key.
#include "RechargeFixture.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/events/TouchPhase.h"
#include "engine/text/TextField.h"
#include "kit/core/PopUpManager.h"
#include "platform/Loop.h"
#include "qz/common/ChannelLink.h"
#include "qz/common/LocalParamStore.h"
#include "qz/common/LocalParams.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/common/ReturnPanelHandler.h"
#include "qz/ui/components/Alert.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/data/VipDataManager.h"
#include "qz/ui/displays/chongzhi/ChongZhiCenterPage.h"
#include "qz/ui/displays/chongzhi/ChongZhiKaPage.h"
#include "qz/ui/displays/chongzhi/PayMethods.h"
#include "tools/standin/Server.h"

#include <gmock/gmock.h>

#include <chrono>

namespace ui_test {
namespace {

using engine::events::Event;
using qz::ui::common::Loading;
using qz::ui::common::QZPopUpManager;
using qz::ui::common::ReturnPanelHandler;
using qz::ui::data::Screens;
using qz::ui::data::VipDataManager;
using qz::ui::displays::chongzhi::ChongZhiCenterPage;
using qz::ui::displays::chongzhi::ChongZhiKaPage;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ChongZhiCenterPageTest : public RechargePagesTest {
protected:
    // The centre of a tier of 100 (bonus 10), opened by name as its openers open it, and built.
    std::shared_ptr<ChongZhiCenterPage> open()
    {
        auto page = std::dynamic_pointer_cast<ChongZhiCenterPage>(
            Screens::popUp("ChongZhiCenterPage", base::Value::array({100, 10})));
        Loading::hideLoading(); // as the openers do
        step();
        return page;
    }
    void answered()
    {
        EXPECT_TRUE(pumpUntil([] { return vip().requestsUnderWay() == 0; }));
        step();
    }
    // Closes the open card forms, as the player does before touching the next method: a form covers
    // the whole centre.
    static void closeForms()
    {
        const auto open = kit::core::PopUpManager::popUps();
        for (const auto& popUp : open) {
            if (const auto form = std::dynamic_pointer_cast<ChongZhiKaPage>(popUp)) form->closeWindow();
        }
    }
    // The open card forms, "ChongZhiKaPage.new [CODE,TOPAY]", oldest first.
    static std::vector<std::string> forms()
    {
        std::vector<std::string> out;
        for (const auto& popUp : kit::core::PopUpManager::popUps()) {
            const auto form = std::dynamic_pointer_cast<ChongZhiKaPage>(popUp);
            if (!form) continue;
            out.push_back("ChongZhiKaPage.new [\"" + form->code() + "\"," + std::to_string(form->toPay()) + "]");
        }
        return out;
    }
    static std::string alert()
    {
        const auto shown = qz::ui::components::Alert::shown();
        return shown ? shown->text() : std::string("(none)");
    }
};

TEST_F(ChongZhiCenterPageTest, ShowsTheAccountTheBalanceAndWhatIsStillToPay)
{
    const auto page = open();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->count(), 100);
    EXPECT_EQ(page->bonus(), 10);
    ASSERT_TRUE(page->toPayText());
    EXPECT_EQ(page->accountText()->text(), "abc");
    EXPECT_EQ(page->remainingText()->text(), "40");
    EXPECT_EQ(page->toPayText()->text(), "60");

    // Seven methods, four on the first row and three on the second, left-aligned in the columns.
    const auto& icons = page->icons();
    ASSERT_EQ(icons.size(), 7u);
    for (int i = 1; i < 4; ++i) {
        EXPECT_EQ(icons[i]->y(), icons[0]->y());
        EXPECT_GT(icons[i]->x(), icons[i - 1]->x());
    }
    for (int i = 4; i < 7; ++i) {
        EXPECT_GT(icons[i]->y(), icons[0]->y());
        EXPECT_EQ(icons[i]->x(), icons[i - 4]->x()) << i;
    }
    EXPECT_TRUE(icons[0]->touchable());
}

TEST_F(ChongZhiCenterPageTest, TheUpdatedBalanceNeverLeavesLessThanNothingToPay)
{
    const auto page = open();
    struct Case {
        std::int32_t balance;
        const char* toPay;
    };
    for (const Case& c : {Case{150, "0"}, Case{100, "0"}, Case{99, "1"}, Case{-20, "120"},
                          Case{INT32_MIN, "2147483647"}}) { // no wrap past the end of an int
        page->updateCount(c.balance);
        EXPECT_EQ(page->remainingText()->text(), std::to_string(c.balance));
        EXPECT_EQ(page->toPayText()->text(), c.toPay) << c.balance;
    }
}

TEST_F(ChongZhiCenterPageTest, RefreshAsksTheBalanceOnTheTestPlatformAndTheChannelElsewhere)
{
    const auto page = open();
    server->setResponse("/account/get_money.php", "150", "text/plain");
    tapOn(*page->refreshButton());
    EXPECT_TRUE(Loading::isLoading());
    answered();
    EXPECT_FALSE(Loading::isLoading());
    EXPECT_EQ(page->remainingText()->text(), "150");
    EXPECT_EQ(page->toPayText()->text(), "0");
    EXPECT_EQ(data()->player->sorvelbi, 150);

    // A failed query: the alert, the figures as they were.
    server->setFault("/account/get_money.php", tools::standin::Fault{.status = 500});
    tapOn(*page->refreshButton());
    answered();
    EXPECT_EQ(alert(), "很抱歉，查询失败！");
    EXPECT_FALSE(Loading::isLoading());
    EXPECT_EQ(page->remainingText()->text(), "150");
    EXPECT_EQ(page->toPayText()->text(), "0");
    server->clearFault("/account/get_money.php");
    qz::ui::components::Alert::shown()->closeWindow(); // dismissed, as the player does before the next tap

    // Any other flag (negative ones too): the channel's order for the price, no figure changes.
    for (const std::int32_t flag : {1005, -2}) {
        SCOPED_TRACE(flag);
        shell->flag = flag;
        server->setResponse("/account/get_money.php", R"({"CooOrderSerial": "o-1", "productPrice": 6})",
                            "application/json");
        const std::size_t from = server->requestsTo("/account/get_money.php").size();
        tapOn(*page->refreshButton());
        answered();
        const auto asked = server->requestsTo("/account/get_money.php");
        ASSERT_EQ(asked.size(), from + 1);
        std::string value = "(none)";
        for (const auto& [name, field] : asked.back().formFields) {
            if (name == "value") value = field;
        }
        EXPECT_EQ(value, "100");
        EXPECT_EQ(page->remainingText()->text(), "150");
    }
}

TEST_F(ChongZhiCenterPageTest, AMethodOpensItsFormWhenTheTouchEndsWithTheDifferenceOfThatMoment)
{
    using engine::events::TouchPhase;
    const auto page = open();
    const auto& icons = page->icons();
    ASSERT_EQ(icons.size(), 7u);
    frame();
    const base::Point telecom = middleOf(*icons[3]);
    touchStep(TouchPhase::BEGAN, telecom);
    touchStep(TouchPhase::MOVED, telecom);
    EXPECT_THAT(forms(), IsEmpty());
    touchStep(TouchPhase::ENDED, telecom);
    EXPECT_THAT(forms(), ElementsAre(R"(ChongZhiKaPage.new ["TELECOM",60])"));
    closeForms();

    // The balance changed since the figures were drawn: the form gets the new difference, negative too.
    data()->player->sorvelbi = 150;
    mark();
    tapOn(*icons[1]);
    EXPECT_THAT(forms(), ElementsAre(R"(ChongZhiKaPage.new ["SZX",-50])"));
    EXPECT_EQ(page->toPayText()->text(), "60") << "the figures change only through updateCount";
    closeForms();

    // Every icon names its own method, in the table's order.
    mark();
    std::vector<std::string> opened;
    for (const auto& icon : icons) {
        tapOn(*icon);
        for (const auto& form : forms()) opened.push_back(form);
        closeForms();
    }
    std::vector<std::string> expected;
    for (const auto& method : qz::ui::displays::chongzhi::payMethods::offered())
        expected.push_back("ChongZhiKaPage.new [\"" + std::string(method.code) + "\",-50]");
    EXPECT_EQ(opened, expected);
}

TEST_F(ChongZhiCenterPageTest, TheBackButtonAndTheBackKeyCloseIt)
{
    const auto first = open();
    ASSERT_TRUE(isOpen(first));
    tapOn(*first->backButton());
    EXPECT_FALSE(isOpen(first));
    EXPECT_TRUE(first->disposed());
    EXPECT_FALSE(ReturnPanelHandler::inst().removeOne()) << "it left the back-key queue";

    const auto second = open();
    ASSERT_TRUE(ReturnPanelHandler::inst().removeOne());
    EXPECT_FALSE(isOpen(second));
    EXPECT_FALSE(ReturnPanelHandler::inst().removeOne());

    // A balance that arrives after the close writes nothing and breaks nothing.
    const auto third = open();
    server->setResponse("/account/get_money.php", "7", "text/plain");
    tapOn(*third->refreshButton());
    third->returnToLastPnl();
    answered();
    EXPECT_EQ(data()->player->sorvelbi, 7);
}

} // namespace
} // namespace ui_test
