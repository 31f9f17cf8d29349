// The recharge confirmation and the web payment view over the real VIP data manager and the
// stand-in: the offers' choice between the confirmation and the centre by the balance, the
// confirmation's lines, its confirm and cancel with the next delayed pop-up, the recharge's roads
// through charge.php with the signing key in no trace or log; the web view's address, view port,
// stage and busy indicator, its completion address, the back key, a second show, a new instance
// after a payment, and a whole web payment from the centre to the game server's charge result.
#include "RechargeFixture.h"

#include "base/Rectangle.h"
#include "crypto/MD5.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "kit/controls/TextInput.h"
#include "kit/core/CurrentEngine.h"
#include "kit/core/PopUpManager.h"
#include "platform/Event.h"
#include "platform/native/StageWebView.h"
#include "platform/stage/NativeStage.h"
#include "qz/common/ClientSettings.h"
#include "qz/common/Constants.h"
#include "qz/common/ProductSettings.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/common/ReturnPanelHandler.h"
#include "qz/ui/components/Alert.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZKitControl.h"
#include "qz/ui/displays/chongzhi/ChongZhiPage.h"
#include "qz/ui/displays/chongzhi/ChongZhiZFBWebView.h"
#include "qz/ui/displays/pop/RechargePayment.h"
#include "tools/standin/Server.h"
#include "tools/standin/testing/HttpFetch.h"

#include <gmock/gmock.h>

#include <fstream>
#include <iterator>
#include <regex>

namespace ui_test {
namespace {

using engine::events::Event;
using qz::common::Constants;
using qz::ui::common::Loading;
using qz::ui::common::QZPopUpManager;
using qz::ui::common::ReturnPanelHandler;
using qz::ui::components::Alert;
using qz::ui::data::Screens;
using qz::ui::displays::chongzhi::ChongZhiCenterPage;
using qz::ui::displays::chongzhi::ChongZhiKaPage;
using qz::ui::displays::chongzhi::ChongZhiPage;
using qz::ui::displays::chongzhi::ChongZhiZFBWebView;
using qz::ui::displays::chongzhi::StageWebPayment;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Drives the recharge pop-ups through their buttons, then checks what reached the server, which
// pop-ups are open, the loading indicator and the trace. The fixture supplies a headless stage,
// the signing key and the payment addresses, and installs one StageWebPayment whose current
// instance and view the tests read. A test that sends a request pumps until none is under way and
// then steps the frames, because pages and alerts appear only after both. The client settings and
// the pop-up queues are shared beyond one test, so setup writes the settings anew and teardown
// disposes the web view.
constexpr const char* KEY = "5a4b3c2d1e0f98877665544332211aab";

class ChongZhiPageTest : public RechargePagesTest {
protected:
    // The order matters: the base setup comes first because the payment addresses are built from
    // server->baseUrl(), and the payment is made before install() hands it to the web view's
    // static side, which the tests call.
    void SetUp() override
    {
        RechargePagesTest::SetUp();
        native = platform::NativeStage::headless(640, 960, platform::NativeStage::HeadlessGpu::Recording);
        // The lambda captures the stage by value, so the engine's source holds its own reference
        // to it until TearDown replaces the source with an empty one.
        kit::core::CurrentEngine::setNativeSource([n = native] {
            return kit::core::CurrentEngine::Native{n, base::Rectangle(0, 0, 640, 960)};
        });
        auto& settings = qz::common::ClientSettings::values();
        settings.rechargeSigningKey = KEY;
        qz::common::ProductSettings::setProductName("忍界之旅");
        settings.zhiFuBaoUrl = server->baseUrl() + "alipay/alipayto.php";
        settings.zhiFuBaoCompleteUrl = server->baseUrl() + "alipay/callback";
        payment = std::make_shared<StageWebPayment>();
        ChongZhiZFBWebView::install(payment);
        mark();
    }
    // Undoes SetUp from the inside out: the web view goes while the native stage can still be
    // reached, then the source that holds the stage, then the server and managers of the base
    // fixture.
    void TearDown() override
    {
        ChongZhiZFBWebView::dispose();
        kit::core::CurrentEngine::setNativeSource({});
        RechargePagesTest::TearDown();
    }

    void press(const std::shared_ptr<qz::ui::components::QZButton>& button) { tapOn(*button); }
    // Null when no pop-up of that name is open, which lets the tests use the result as a yes or no
    // as well.
    static std::shared_ptr<ChongZhiPage> confirmation()
    {
        return std::dynamic_pointer_cast<ChongZhiPage>(Screens::openPopUp("ChongZhiPage"));
    }
    // The offer's road below flag 0 with this balance on the stand-in: the balance asked, then the
    // confirmation or the centre for 100 with the bonus 10.
    void offer(const char* balance)
    {
        shell->flag = -2;
        server->setResponse("/account/get_money.php", balance, "text/plain");
        // The callback drops the number it is given and passes on 100 and 10, so the count and the
        // bonus that the tests read from either page come from this line.
        qz::ui::displays::pop::rechargePayment::pay(
            100, [](std::int32_t) { qz::ui::displays::pop::rechargePayment::openPage(100, 10); });
        // Without this wait the step below could run before the balance has arrived, and neither
        // page would be open yet.
        EXPECT_TRUE(pumpUntil([] { return vip().requestsUnderWay() == 0; }));
        step();
    }
    // Skips the offer and its balance request: the page is built directly from the array of price
    // and bonus. The result is null if the name gives another type.
    std::shared_ptr<ChongZhiPage> open()
    {
        auto page =
            std::dynamic_pointer_cast<ChongZhiPage>(Screens::popUp("ChongZhiPage", base::Value::array({100, 10})));
        step();
        return page;
    }
    // A pop-up waiting in the delayed queue.
    static std::shared_ptr<qz::ui::components::QZKitControl> queuedPopUp()
    {
        // A bare control is enough, since the tests ask only whether it gets opened. It must be
        // queued before the page under test closes, because that closing is what serves the queue.
        auto next = base::make<qz::ui::components::QZKitControl>();
        QZPopUpManager::addDelayPop(next);
        return next;
    }
    // A fixture file of the stand-in's world as it lies.
    static std::string fixture(const char* relative)
    {
        // Binary mode keeps the bytes unchanged. A file that can't be opened gives an empty string
        // and no error.
        std::ifstream in(tools::standin::Options::defaultFixtures() / relative, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // A running total, so a test that charges more than once compares it with an earlier reading.
    std::size_t charges() const { return server->requestsTo("/account/charge.php").size(); }
    // The placeholder text turns a missing alert into a readable mismatch instead of a null
    // dereference.
    static std::string alert() { return Alert::shown() ? Alert::shown()->text() : std::string("(none)"); }

    // A live reference: it follows the payment to a new instance, or to null once the view closes.
    // A test that wants to look at a closed view has to copy view() beforehand.
    const std::shared_ptr<StageWebPayment::Instance>& instance() const { return payment->instance(); }
    std::shared_ptr<platform::StageWebView> view() const { return instance() ? instance()->view() : nullptr; }
    std::string page() const { return qz::common::ClientSettings::values().zhiFuBaoUrl; }
    std::string completion() const { return qz::common::ClientSettings::values().zhiFuBaoCompleteUrl; }
    // The recharge centre and the web payment's form over it, both in the back-key queue.
    void openRechargePages()
    {
        // Opened in this order so that the back key meets the form before the centre. A web view
        // shown afterwards stands in front of both.
        Screens::popUp("ChongZhiCenterPage", base::Value::array({100, 10}));
        step();
        Screens::popUp("ChongZhiKaPage", base::Value::array({"ZHIFUBAO", 60}));
        step();
    }
    static bool pageOpen(const char* name) { return Screens::openPopUp(name) != nullptr; }

    std::shared_ptr<platform::NativeStage> native;
    std::shared_ptr<StageWebPayment> payment;
};

TEST_F(ChongZhiPageTest, TheOfferOpensTheConfirmationWhenTheBalanceCoversThePrice)
{
    // The boundary case: a balance equal to the price is enough for the confirmation, while 99,
    // one short of 100, leads to the centre further down.
    offer("100");
    const auto page = confirmation();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->count(), 100);
    EXPECT_EQ(page->zengsong(), 10);
    EXPECT_FALSE(pageOpen("ChongZhiCenterPage"));
    EXPECT_FALSE(Loading::isLoading());
    EXPECT_EQ(ReturnPanelHandler::inst().size(), 0u) << "not in the back-key queue";
    // Clears the first confirmation away; otherwise the check after the second offer would find it
    // and fail.
    closeAll();

    offer("99");
    EXPECT_FALSE(confirmation());
    const auto centre = std::dynamic_pointer_cast<ChongZhiCenterPage>(Screens::openPopUp("ChongZhiCenterPage"));
    ASSERT_TRUE(centre);
    EXPECT_EQ(centre->count(), 100);
    EXPECT_EQ(centre->bonus(), 10);
}

TEST_F(ChongZhiPageTest, ItsLinesTheAccountTheBalanceAtItsBuildTheGameAndThePrice)
{
    // Has to be set before open(), because the label takes its text once, while the page is built.
    // The change to 5 at the end therefore never reaches it.
    data()->player->sorvelbi = 100;
    const auto page = open();
    ASSERT_TRUE(page && page->priceText());
    EXPECT_EQ(page->accountText()->text(), "abc");
    EXPECT_EQ(page->balanceText()->text(), "100");
    EXPECT_EQ(page->gameNameText()->text(), "忍界之旅");
    EXPECT_EQ(page->priceText()->text(), "100");
    const double u = Constants::uiScale();
    EXPECT_DOUBLE_EQ(page->width(), 508 * u);
    EXPECT_DOUBLE_EQ(page->height(), 716 * u);
    // Confirm and cancel keep the same margin from either side, on one line.
    const double margin = 40 * Constants::RationScreenWidth; // design units across
    // The margin uses the width ratio alone, while the page's size uses uiScale. The cancel button
    // is therefore measured by its right edge against the page's actual width.
    EXPECT_DOUBLE_EQ(page->confirmButton()->x(), margin);
    EXPECT_DOUBLE_EQ(page->cancelButton()->x() + page->cancelButton()->width(), page->width() - margin);
    EXPECT_EQ(page->cancelButton()->y(), page->confirmButton()->y());
    EXPECT_LT(page->accountText()->y(), page->balanceText()->y());
    EXPECT_LT(page->balanceText()->y(), page->gameNameText()->y());
    EXPECT_LT(page->gameNameText()->y(), page->priceText()->y());

    data()->player->sorvelbi = 5;
    step();
    EXPECT_EQ(page->balanceText()->text(), "100") << "the balance of its build";
}

TEST_F(ChongZhiPageTest, ConfirmRechargesAndCancelSendsNothingBothShowTheNextDelayedPopUp)
{
    auto page = open();
    auto next = queuedPopUp();
    // The tap alone must close the page and serve the queue: nothing is pumped or stepped before
    // the two checks that follow.
    press(page->confirmButton());
    EXPECT_FALSE(isOpen(page)) << "closed at once, before the answer";
    EXPECT_TRUE(isOpen(next));
    // The recharge's answer is in and told before anything else opens: arriving later, its alert
    // would cover the next confirmation and take the tap meant for its cancel button.
    EXPECT_TRUE(pumpUntil([&] { return charges() == 1 && vip().requestsUnderWay() == 0; }));
    step();
    EXPECT_EQ(alert(), "成功充值1010元宝");
    const auto form = server->requestsTo("/account/charge.php").back().formFields;
    // An assertion rather than an expectation, because the lines after it index into the fields
    // and a shorter form would be read past its end.
    ASSERT_EQ(form.size(), 5u);
    EXPECT_EQ(form[2].first + "=" + form[2].second, "amount=100");
    // Removed first so that the alert can't be the reason why the next tap sends nothing. The
    // local pointer keeps the closed page and its button alive for that tap.
    kit::core::PopUpManager::removePopUp(Alert::shown(), true);
    press(page->confirmButton());
    step();
    EXPECT_EQ(charges(), 1u) << "a closed pop-up sends nothing more";
    closeAll();

    // A second page and a second queued pop-up, so that cancel is judged by itself. The count of
    // charges must stay at the 1 left by the confirm above.
    page = open();
    next = queuedPopUp();
    press(page->cancelButton());
    step();
    EXPECT_FALSE(isOpen(page));
    EXPECT_TRUE(isOpen(next));
    EXPECT_EQ(charges(), 1u);
}

TEST_F(ChongZhiPageTest, TheRechargesRoadsOnTheStandInEachEndWithTheIndicatorHidden)
{
    struct Case {
        const char* road;
        const char* alert;
    };
    // The roads differ by case: "OK" keeps the server's own answer, "ok" replaces it with the
    // fixture text, which the client reports as an irregular recharge, and "fault" makes the
    // request fail with status 500.
    for (const Case& c :
         {Case{"OK", "成功充值1010元宝"}, Case{"ok", "充值异常"}, Case{"fault", "很抱歉，充值失败！"}}) {
        SCOPED_TRACE(c.road);
        closeAll();
        // Responses and faults set in one round would otherwise stay for the next, and the answer
        // set for "ok" could stand in the way of the fault.
        server->clearResponses();
        server->clearFaults();
        if (std::string(c.road) == "ok")
            server->setResponse("/account/charge.php", fixture("account/charge/ok.txt"), "text/plain");
        if (std::string(c.road) == "fault")
            server->setFault("/account/charge.php", tools::standin::Fault{.status = 500});
        // Read after the setup and just before the tap: the three rounds start from 0, 1 and 2 and
        // each must add exactly one, the failing request included.
        const std::size_t before = charges();
        press(open()->confirmButton());
        EXPECT_TRUE(pumpUntil([&] { return charges() == before + 1 && vip().requestsUnderWay() == 0; }));
        step();
        EXPECT_EQ(alert(), c.alert);
        EXPECT_FALSE(Loading::isLoading());
    }
    const auto form = server->requestsTo("/account/charge.php").back().formFields;
    ASSERT_EQ(form.size(), 5u);
    EXPECT_EQ(form[4].first, "md5");
    // Asked after the loop, when all three roads have written their traces. The value of the last
    // request's md5 field is held to the same rule as the key itself.
    EXPECT_FALSE(leaked(KEY));
    EXPECT_FALSE(leaked(form[4].second));
}

TEST_F(ChongZhiPageTest, TheViewLoadsThePageOverTheStageAndShowsItAtItsFirstCompletion)
{
    EXPECT_FALSE(ChongZhiZFBWebView::isShow());
    // The space in the account shows the escaping: it must arrive as %20 in the loaded address,
    // while the trace names the page without its query.
    ChongZhiZFBWebView::show("a b", "12", "75", page());
    ASSERT_TRUE(view());
    EXPECT_TRUE(ChongZhiZFBWebView::isShow()) << "loading counts as shown";
    EXPECT_THAT(view()->loadedUrls(), ElementsAre(page() + "?account=a%20b&server_id=12&amount=75"));
    EXPECT_EQ(view()->viewPort(), base::Rectangle(0, 0, Constants::StageWidth, Constants::StageHeight));
    EXPECT_TRUE(traced("ChongZhiZFBWebView: loading " + page()));
    EXPECT_FALSE(traced("a%20b"));
    EXPECT_TRUE(Loading::isLoading());
    EXPECT_FALSE(view()->stage());

    // The view's completion arrives during these frames. Until then it has no stage, so a page
    // that is still loading doesn't cover the game.
    step();
    EXPECT_EQ(view()->stage(), native) << "on the native stage";
    EXPECT_TRUE(instance()->isLoaded());
    EXPECT_FALSE(Loading::isLoading());

    // A later completion changes nothing.
    Loading::showLoading(10, "");
    platform::Event again(platform::Event::COMPLETE);
    view()->dispatchEvent(again);
    EXPECT_TRUE(Loading::isLoading());
    EXPECT_EQ(view()->stage(), native);
    Loading::hideLoading();
}

TEST_F(ChongZhiPageTest, TheCompletionAddressClosesTheViewAndEveryQueuedPanel)
{
    openRechargePages();
    ChongZhiZFBWebView::show("abc", "1", "75", page());
    step();
    // A copy, because instance() becomes null when the view closes and the closed view's state is
    // still to be checked.
    const auto shown = view();

    // Only an address that begins with the completion address counts.
    for (const std::string& elsewhere : {page() + "?step=2", "http://other.example/?next=" + completion()}) {
        shown->simulateLocationChange(elsewhere);
        EXPECT_TRUE(ChongZhiZFBWebView::isShow()) << elsewhere;
    }
    EXPECT_TRUE(pageOpen("ChongZhiKaPage"));

    // The added query shows that a prefix is enough and the addresses need not be equal.
    shown->simulateLocationChange(completion() + "?r=1");
    EXPECT_FALSE(ChongZhiZFBWebView::isShow());
    EXPECT_FALSE(instance());
    EXPECT_TRUE(shown->disposed());
    EXPECT_FALSE(shown->stage());
    step();
    EXPECT_FALSE(pageOpen("ChongZhiKaPage"));
    EXPECT_FALSE(pageOpen("ChongZhiCenterPage"));
    EXPECT_EQ(ReturnPanelHandler::inst().size(), 0u);

    // The next payment makes a new instance, on the stage at its first completion.
    ChongZhiZFBWebView::show("abc", "1", "20", page());
    ASSERT_TRUE(view());
    EXPECT_NE(view(), shown);
    EXPECT_FALSE(view()->stage());
    step();
    EXPECT_EQ(view()->stage(), native);
}

TEST_F(ChongZhiPageTest, TheBackKeyWhileLoadingClosesTheViewAloneAndHidesTheIndicator)
{
    openRechargePages();
    ChongZhiZFBWebView::show("abc", "1", "75", page());
    const auto loading = view();
    ASSERT_TRUE(Loading::isLoading());
    // Acts as the back key: it takes one entry from a queue of three, the web view in front of the
    // form and the centre, and leaves the two pages.
    EXPECT_TRUE(ReturnPanelHandler::inst().removeOne());
    EXPECT_FALSE(ChongZhiZFBWebView::isShow());
    EXPECT_TRUE(loading->disposed());
    EXPECT_FALSE(Loading::isLoading()) << "not 12 s behind the indicator";
    // Gives a completion that was already on its way the frames in which it would have arrived.
    step();
    EXPECT_FALSE(loading->stage()) << "its completion never comes";
    EXPECT_TRUE(pageOpen("ChongZhiKaPage"));
    EXPECT_TRUE(pageOpen("ChongZhiCenterPage"));
    EXPECT_EQ(ReturnPanelHandler::inst().size(), 2u);
}

TEST_F(ChongZhiPageTest, ASecondShowDisposesTheFirstViewWhichReachesNothingAfterwards)
{
    openRechargePages();
    ChongZhiZFBWebView::show("abc", "1", "75", page());
    const auto first = view();
    ChongZhiZFBWebView::show("abc", "1", "80", page());
    const auto second = view();
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_TRUE(first->disposed());
    EXPECT_FALSE(second->disposed());
    EXPECT_TRUE(Loading::isLoading()) << "the second one's";

    // What the first view would still send reaches nobody.
    platform::Event complete(platform::Event::COMPLETE);
    // Sent by hand to the disposed view. If the first instance still listened, it would put its
    // view on the stage or hide the indicator that now belongs to the second.
    first->dispatchEvent(complete);
    EXPECT_FALSE(instance()->isLoaded());
    EXPECT_FALSE(first->stage());
    EXPECT_TRUE(Loading::isLoading());

    step();
    EXPECT_EQ(second->stage(), native);
    EXPECT_FALSE(first->stage());
    EXPECT_TRUE(pageOpen("ChongZhiKaPage"));
}

TEST_F(ChongZhiPageTest, AWebPaymentFromTheCentreToTheChargeResult)
{
    useStandInGameServer();
    auto centre = std::dynamic_pointer_cast<ChongZhiCenterPage>(
        Screens::popUp("ChongZhiCenterPage", base::Value::array({100, 10})));
    step();
    centre->showKaPage("ZHIFUBAO");
    step();
    const auto form = std::dynamic_pointer_cast<ChongZhiKaPage>(Screens::openPopUp("ChongZhiKaPage"));
    ASSERT_TRUE(form && form->moneyInput());
    // Replaces the amount the form opened with, so the 75 in the address below is known to come
    // from the input.
    form->moneyInput()->setText("75");
    press(form->continueButton());
    ASSERT_TRUE(view());
    const std::string address = view()->loadedUrls().back();
    EXPECT_EQ(address, page() + "?account=abc&server_id=" + std::to_string(Constants::Config_Channel) + "&amount=75");
    step();
    EXPECT_EQ(view()->stage(), native);
    EXPECT_FALSE(Loading::isLoading());

    // The page as a browser gets it; its link is the completion address, which the browser follows.
    const auto shownPage = tools::standin::testing::get(address);
    ASSERT_EQ(shownPage.status, 200);
    std::smatch link;
    // Captures the text between the quotes of the page's first href. It is asserted because the
    // captured group is used right after.
    ASSERT_TRUE(std::regex_search(shownPage.body, link, std::regex("href=\"([^\"]+)\""))) << shownPage.body;
    const std::string next = link[1].str();
    EXPECT_EQ(next.rfind(completion(), 0), 0u) << next;
    // The server gets the completion request here, before the view hears of the same address, as
    // it would when a browser follows the link.
    EXPECT_EQ(tools::standin::testing::get(next).status, 200);
    mark();
    view()->simulateLocationChange(next);
    step();
    EXPECT_FALSE(ChongZhiZFBWebView::isShow());
    EXPECT_TRUE(kit::core::PopUpManager::popUps().empty()) << "every page closed";

    // The game server tells the charge's result with the client's next exchange.
    nextGameExchange();
    EXPECT_THAT(notices(), ElementsAre("充值成功，若到账延迟，您多体谅噢~"));
    EXPECT_FALSE(Loading::isLoading());
}

} // namespace
} // namespace ui_test
