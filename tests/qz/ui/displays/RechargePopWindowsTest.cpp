// The recharge pop-ups over the real VIP data manager: the offers' VIP line and rows by
// first-recharge state (rebuilt in place), the claim requests, the 91 channels' price, the
// upsell and the payment roads against the stand-in's web API (an order on flag 1005, the balance
// and the recharge page on flags below 0, nothing after the opener closed), the channel's payment
// sheet its stand-in shows (paid or cancelled), the registered pop-up,
// the not-enough-ingots forms, the VIP cards, the month-card hint and the code windows.
#include "qz/ui/data/ManagerFixture.h"
#include "qz/ui/data/PayChannel.h"

#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "kit/controls/TextInput.h"
#include "kit/core/CurrentEngine.h"
#include "kit/core/PopUpManager.h"
#include "kit/core/PropertyProxy.h"
#include "platform/Loop.h"
#include "platform/native/KY_ChannelSDK.h"
#include "platform/stage/NativeStage.h"
#include "qz/channel/ChannelConfigLink.h"
#include "qz/channel/ChannelPaySheet.h"
#include "qz/channel/PlatformConfig.h"
#include "qz/channel/Platform_KY.h"
#include "qz/common/ChannelLink.h"
#include "qz/common/Constants.h"
#include "qz/common/GameUIAtlases.h"
#include "qz/common/LocalParamStore.h"
#include "qz/common/LocalParams.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/net/data/huodong/ConsumeHuodongRecords.h"
#include "qz/ui/common/InterfaceShellLink.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/common/layerScrollController/LayerScrollContainer.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/data/VipDataManager.h"
#include "qz/ui/displays/chongzhi/ChongZhiCenterPage.h"
#include "qz/ui/displays/chongzhi/ChongZhiPage.h"
#include "qz/ui/displays/pop/CDKeyResult.h"
#include "qz/ui/displays/pop/ChongZhiConfirmWindow.h"
#include "qz/ui/displays/pop/ChongZhiPopElementRender.h"
#include "qz/ui/displays/pop/ChongZhiPopWindow.h"
#include "qz/ui/displays/pop/CodeWindows.h"
#include "qz/ui/displays/pop/FirstChongZhiMoreWindow.h"
#include "qz/ui/displays/pop/MonthCardPopWindow.h"
#include "qz/ui/displays/pop/VipContentElementRender.h"
#include "qz/ui/displays/pop/VipContentPop.h"
#include "qz/ui/fonts/FontSize.h"
#include "tools/standin/Server.h"

#include <gmock/gmock.h>

#include <chrono>

namespace ui_test {
namespace {

using engine::events::Event;
using qz::common::Constants;
using qz::ui::common::Loading;
using qz::ui::common::QZPopUpManager;
using qz::ui::data::Screens;
using qz::ui::data::VipDataManager;
using namespace qz::ui::displays::pop;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Builds the first-recharge record that the tests hand to `VipDataManager::onFirstChargeResult`.
// The two fetched marks default to 0, so `state(0)` is a player who has neither recharged nor
// claimed anything, and `state(6, 1)` one who recharged 6 and still has the gift to claim.
std::shared_ptr<player::FirstChargeRes> state(std::int32_t charge, std::int32_t yuanbaoFetched = 0,
                                              std::int32_t libaoFetched = 0)
{
    auto res = base::make<player::FirstChargeRes>();
    res->charge = charge;
    res->yuanbaoFetched = yuanbaoFetched;
    res->libaoFetched = libaoFetched;
    return res;
}

class RechargePopWindowsTest : public ManagerTest {
protected:
    // The order matters: atlases and tables are written first, then the server starts because its
    // address goes into the shell settings, and the shell and channel are installed before
    // `start()`. The player is set after `start()`.
    void SetUp() override
    {
        ManagerTest::SetUp();
        for (const char* atlas :
             {"ui_chongzhi", "ui_vip", "ui_buy_pop", "ui_icon", "ui_charge_center", "ui_chongzhi_sure"})
            putContentAtlas(tmp / "storage", atlas);
        table("Role", R"({"sections": {"Role": {}}})");
        // The equipment and scroll names in the next two tables are the ones the "first" head row
        // is expected to show.
        table("LiBao", R"({"entries": {"23000015": {"info": {"name": "首充礼包"}}}})");
        table("ZhuangBei", R"({"entries": {"22030009": {"name": "火之符"}}})");
        table("TeShu", R"({"entries": {"25070001": {"info": {"name": "修炼卷轴"}}}})");
        // The bonus by tier, keyed by ingots at ten to the yuan: the 30 yuan tier gives 300 ingots
        // and 30 more, the 648 yuan tier 6480 and 800 more. Four entries here are why the offers
        // show four tier rows.
        table("CzHuodong", R"({"entries": {"cz": {"300": 30, "980": 110, "3280": 380, "6480": 800}}})");
        vipLevels(12);
        tools::standin::Options options;
        options.maxLifetime = std::chrono::seconds(30);
        server = std::make_unique<tools::standin::Server>(options);
        server->start();
        shell = std::make_shared<qz::common::ShellSettings>();
        // On this flag a tier asks for a channel order. Tests that need the balance road or
        // another channel's texts change the flag on this shared settings object.
        shell->flag = 1005;
        shell->api = server->baseUrl() + "account/";
        shell->session = "session-1";
        qz::common::ShellLink::install(shell);
        // Keeps the orders it is given, so a test can tell a payment that reached the channel from
        // one that never did.
        channel = std::make_shared<PayChannel>();
        qz::common::ChannelLink::install(channel);
        qz::common::LocalParams::getInstance().writeString(qz::common::LocalParamStore::PARAM_ACCOUNT, "abc", true);
        start();
        // The interface icon atlas, as the root loads it before the first page.
        icons = base::make<Probe>("icons", std::vector<std::string>{"ui_icon", "ui_chongzhi", "ui_vip"});
        stage->addChild(icons);
        // The probe needs these frames to load its atlases before the next line takes one from it.
        step();
        qz::common::GameUIAtlases::inst().atlas_icon = icons->getAtlas("ui_icon");
        data()->player = base::make<player::PlayerData>();
        player().vip = 3;
        player().vip_levelup_need = 100;
        // A player who has recharged before, so tapping a lower tier pays at once. Tests of the
        // upsell and of the first-recharge form set this to 0.
        player().yuanbao_charge = 500;
        // Leaves the traffic and log lines of the setup out of what the test reads later through
        // `sent()`, `notices()` and `log()`.
        mark();
    }

    // Windows go first, while the managers and atlases they use still exist. The atlas held by the
    // global is dropped together with the probe, then the services, and the server last, after the
    // loop.
    void TearDown() override
    {
        closeAll();
        // The payment sheet test sets a delegate on this process-wide instance; without the reset
        // it would carry over into the next test.
        platform::KY_ChannelSDK::resetForTests();
        qz::common::GameUIAtlases::inst().atlas_icon.reset();
        icons.reset();
        resetServices();
        platform::Loop::reset(); // the transfers go before the server
        server.reset();
        ManagerTest::TearDown();
    }

    // The table "Vip" with `count` levels; level 1 grants none of the numbered privileges.
    void vipLevels(int count)
    {
        std::string levels;
        for (int level = 1; level <= count; ++level) {
            // `n` counts up from 0, so level 1 holds the base values and later levels grow from
            // them. Level 2 gets strength 4, arenaEnter 6, buyTili 1, followsLimit 10, questReset
            // 1, friendsLimit 51, zhidianExtra 1 and xuyuanLimit 1.
            const int n = level - 1;
            levels += (level > 1 ? ", " : "") + ("\"" + std::to_string(level) + "\": ") + R"({"strength": )" +
                      std::to_string(2 + level) + R"(, "arenaEnter": )" + std::to_string(5 + n) + R"(, "buyTili": )" +
                      std::to_string(n) + R"(, "followsLimit": )" + std::to_string(9 + n) + R"(, "questReset": )" +
                      std::to_string(n > 0) + R"(, "friendsLimit": )" + std::to_string(50 + n) +
                      R"(, "zhidianExtra": )" + std::to_string(n) + R"(, "xuyuanLimit": )" + std::to_string(n) + "}";
        }
        table("Vip", "{\"entries\": {\"vip\": {" + levels + "}}}");
        // Tests replace this table midway; without the clearing a level list parsed earlier could
        // still be served.
        qz::common::dat::DatTool::clearCaches();
    }

    // The cast to a reference throws if the installed manager is of another type, so a wrong setup
    // fails here instead of at a later null.
    static VipDataManager& vip() { return dynamic_cast<VipDataManager&>(*data()->vipData); }
    // Valid once `SetUp` has put a player record in place. Tests change the fields of that record
    // directly, with no message from the game server.
    static player::PlayerData& player() { return *data()->player; }

    // Opens the window modal and runs three frames so its content is built, then hands it back,
    // which lets a test create, show and keep a window in one line.
    template <class Window>
    std::shared_ptr<Window> show(std::shared_ptr<Window> window)
    {
        QZPopUpManager::addPopUp(window, true);
        step();
        return window;
    }
    void step(int frames = 3)
    {
        // Pending work is settled before each frame is drawn. Several rounds are run because
        // building a window can take more than one.
        for (int i = 0; i < frames; ++i) {
            settle();
            frame();
        }
    }
    // Turns the loop until every web request has its reply.
    void answered()
    {
        // Returns at once when nothing is under way, so it may also follow a tap that is expected
        // to ask nothing. It waits for replies only; a window opened by a reply may still need
        // `step()`.
        EXPECT_TRUE(pumpUntil([] { return vip().requestsUnderWay() == 0; }));
    }
    static bool isOpen(const std::shared_ptr<engine::display::DisplayObject>& window)
    {
        return kit::core::PopUpManager::isPopUp(window.get());
    }
    static void closeAll()
    {
        // A copy of the list, since removing a pop-up changes the manager's own list while the
        // loop runs.
        const auto open = kit::core::PopUpManager::popUps();
        for (const auto& popUp : open) kit::core::PopUpManager::removePopUp(popUp, true);
    }
    // The first open pop-up of the given type, or null if there is none, which is how the tests
    // state that a window did not open.
    template <class Window>
    static std::shared_ptr<Window> openOf()
    {
        for (const auto& popUp : kit::core::PopUpManager::popUps()) {
            if (auto window = std::dynamic_pointer_cast<Window>(popUp)) return window;
        }
        return nullptr;
    }
    template <class Window>
    static std::size_t countOf()
    {
        std::size_t n = 0;
        // Each cast that succeeds adds one, so windows of other types count as 0.
        for (const auto& popUp : kit::core::PopUpManager::popUps())
            n += std::dynamic_pointer_cast<Window>(popUp) != nullptr;
        return n;
    }
    // The rows in list order, read afresh on each call because a new first-recharge state replaces
    // the list. A window without a list gives an empty vector, and an element of another type
    // gives a null entry.
    static std::vector<std::shared_ptr<ChongZhiPopElementRender>> rows(const ChongZhiPopWindow& window)
    {
        std::vector<std::shared_ptr<ChongZhiPopElementRender>> out;
        const auto& list = window.list();
        for (std::int32_t i = 0; list && i < list->numElements(); ++i) {
            out.push_back(std::dynamic_pointer_cast<ChongZhiPopElementRender>(list->getElementAt(i)));
        }
        return out;
    }
    // A player's tap on `button` at its middle.
    void tap(const std::shared_ptr<qz::ui::components::QZButton>& button)
    {
        // A failed assertion leaves only this helper; the test itself goes on with its next line.
        ASSERT_TRUE(button);
        tapOn(*button);
    }
    // The row of the tier of `value` yuan.
    static std::shared_ptr<ChongZhiPopElementRender> tier(const ChongZhiPopWindow& window, std::int32_t value)
    {
        for (const auto& row : rows(window)) {
            // The type is compared as well as the value, so a head row ("first", "getyuanbao",
            // "getlibao") is passed over even if its value matched.
            if (row->data().get("type").toString() == "chongzhi" && row->data().get("value").toInt() == value)
                return row;
        }
        return nullptr;
    }
    std::vector<std::string> notices() const
    {
        std::vector<std::string> out;
        for (const auto& line : log()) {
            // The prefix with its trailing space is 17 characters long, so the rest of the line is
            // the notice text alone.
            if (line.rfind("showSystemNotice ", 0) == 0) out.push_back(line.substr(17));
        }
        return out;
    }
    // The open recharge pages: the centres as "ChongZhiCenterPage [COUNT,BONUS]", the
    // confirmations as "ChongZhiPage [COUNT,BONUS]".
    std::vector<std::string> pages() const
    {
        std::vector<std::string> out;
        for (const auto& popUp : kit::core::PopUpManager::popUps()) {
            if (const auto centre = std::dynamic_pointer_cast<qz::ui::displays::chongzhi::ChongZhiCenterPage>(popUp)) {
                out.push_back("ChongZhiCenterPage [" + std::to_string(centre->count()) + "," +
                              std::to_string(centre->bonus()) + "]");
            }
            if (const auto sure = std::dynamic_pointer_cast<qz::ui::displays::chongzhi::ChongZhiPage>(popUp)) {
                out.push_back("ChongZhiPage [" + std::to_string(sure->count()) + "," +
                              std::to_string(sure->zengsong()) + "]");
            }
        }
        return out;
    }
    // The amounts of the channel orders asked for since `from` requests to get_money.php.
    std::vector<std::string> orderValues(std::size_t from) const
    {
        // Requests are counted from the start of the test, so `from` is an earlier `asked()`, and
        // the requests before it are skipped. The amounts are in yuan, in the order asked: "30",
        // then "648".
        std::vector<std::string> values;
        const auto asked = server->requestsTo("/account/get_money.php");
        for (std::size_t i = from; i < asked.size(); ++i) {
            for (const auto& [name, value] : asked[i].formFields) {
                if (name == "value") values.push_back(value);
            }
        }
        return values;
    }
    // Orders and balance queries go to the same address, so an unchanged count shows that neither
    // was sent.
    std::size_t asked() const { return server->requestsTo("/account/get_money.php").size(); }

    std::unique_ptr<tools::standin::Server> server;
    std::shared_ptr<qz::common::ShellSettings> shell;
    std::shared_ptr<PayChannel> channel;
    // Holds the atlases for rows and cards that a test creates by itself, outside any window.
    std::shared_ptr<Probe> icons;
};

// The same four lines are checked twice, on an open window that is refreshed and on a window built
// with the values already in place, so both ways of writing the text must agree.
TEST_F(RechargePopWindowsTest, TheVipLineWhenBuiltAndRefreshed)
{
    struct Case {
        std::int32_t vip, need;
        const char* line;
    };
    // The second half names the next level and goes away in two cases: at VIP 13 although 100 is
    // still given as needed, and at VIP 5 when the need is 0. VIP 12 still names VIP 13 although
    // the table ends at 12, so no record of the next level is required.
    const Case cases[] = {{3, 100, "充值额度越高，越实惠！\n您是VIP3再充100元宝可享受VIP4特权"},
                          {12, 50, "充值额度越高，越实惠！\n您是VIP12再充50元宝可享受VIP13特权"},
                          {13, 100, "充值额度越高，越实惠！\n您是VIP13"},
                          {5, 0, "充值额度越高，越实惠！\n您是VIP5"}};
    qz::ui::common::InterfaceShellLink link;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Start values that none of the cases use, so the expected line can appear only if the
        // refresh rewrites it.
        player().vip = 1;
        player().vip_levelup_need = 1;
        const auto window = show(base::make<ChongZhiPopWindow>());
        EXPECT_EQ(window->width(), Constants::StageWidth);
        EXPECT_EQ(window->height(), 800 * Constants::uiScale());
        EXPECT_EQ(window->titleField()->text(), "充值");
        player().vip = c.vip;
        player().vip_levelup_need = c.need;
        link.refreshChongZhiPop(window); // the player-state update
        EXPECT_EQ(window->descText()->text(), c.line) << "refreshed";
        // Closed before the second window is built, so that one shows its text from its own
        // construction.
        Screens::close(window);
        EXPECT_EQ(show(base::make<ChongZhiPopWindow>())->descText()->text(), c.line) << "built";
        closeAll();
    }
}

// One window stays open through all four states; each state goes to the manager, which must reach
// the open window by itself.
TEST_F(RechargePopWindowsTest, RowsFollowTheFirstRechargeStateAndRebuildInPlace)
{
    const double u = Constants::uiScale();
    const auto window = show(base::make<ChongZhiPopWindow>());
    struct Case {
        std::shared_ptr<player::FirstChargeRes> res;
        const char* head; // "" without a head row
        const char* claim;
    };
    // The head row follows the claims in order: never recharged, then the ingots to claim (3/12),
    // then the gift (3/13), and no head row once both are fetched.
    const Case cases[] = {{state(0), "first", nullptr},
                          {state(6, 0, 0), "getyuanbao", "3/12"},
                          {state(6, 1, 0), "getlibao", "3/13"},
                          {state(6, 1, 1), "", nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.head);
        // Taken before the state arrives, to show that the list is replaced and not merely
        // refilled.
        const auto before = window->list();
        vip().onFirstChargeResult(c.res);
        ASSERT_NE(window->list(), before) << "a new list";
        EXPECT_EQ(window->list()->parent(), window.get());
        const auto list = rows(*window);
        const bool head = *c.head;
        // Four tiers from the bonus table, plus the head row when there is one.
        ASSERT_EQ(list.size(), head ? 5u : 4u);
        // Adds up the expected position: with a head row the rows start at 0, 318 and 468 units
        // (313 + 5, then 145 + 5), without one at 0, 150 and 300, all times the interface scale.
        double y = 0;
        for (std::size_t i = 0; i < list.size(); ++i) {
            const bool isHead = head && i == 0;
            EXPECT_EQ(list[i]->renderHeight(), (isHead ? 313 : 145) * u) << i;
            EXPECT_NEAR(list[i]->y(), y, 0.01) << i;
            y += list[i]->renderHeight() + 5 * u;
        }
        const auto& first = list[0];
        if (!head) {
            EXPECT_EQ(first->data().get("value").toInt(), 648) << "the largest tier first";
            continue;
        }
        EXPECT_EQ(first->data().get("type").toString(), c.head);
        EXPECT_EQ(list[1]->data().get("value").toInt(), 648);
        std::vector<std::string> names;
        for (const auto& text : first->texts()) names.push_back(text->text());
        EXPECT_FALSE(names.empty());
        // The case without a head row has already moved on, so a missing claim here means the
        // "first" row, which shows what a first recharge brings and has nothing to tap.
        if (!c.claim) {
            EXPECT_FALSE(first->button()) << "no button on a first row";
            EXPECT_THAT(names, ElementsAre("元宝翻倍", "银币百万", "火之符", "100修炼卷轴"));
            continue;
        }
        // Clears the record so that `sent()` holds the request of this tap alone.
        mark();
        tap(first->button());
        EXPECT_THAT(sent(), ElementsAre(c.claim));
    }
    // After four rebuilds the manager still knows the same window, as only its list was exchanged.
    EXPECT_EQ(vip().chongzhiPop(), window);
}

TEST_F(RechargePopWindowsTest, TheNinetyOneChannelsPriceReadsInTheirBeans)
{
    // Three flags read in beans and three do not; 1005 is among the plain ones although 1004 is
    // not.
    for (const std::int32_t flag : {1, 1004, 1504, 1005, 0, -2}) {
        shell->flag = flag;
        const bool beans = flag == 1 || flag == 1004 || flag == 1504;
        EXPECT_EQ(ChongZhiPopElementRender::priceText(30), beans ? "30个91豆" : "30") << flag;
    }
    // Set before the window is built, so the row texts are made under this flag.
    shell->flag = 1004;
    const auto window = show(base::make<ChongZhiPopWindow>());
    const auto row = tier(*window, 30);
    ASSERT_TRUE(row);
    // The texts read from left to right as price, equals sign, ingots and bonus: 30 yuan, 300
    // ingots and 30 more from the bonus table.
    ASSERT_EQ(row->texts().size(), 4u);
    EXPECT_EQ(row->texts()[0]->text(), "30个91豆");
    EXPECT_EQ(row->texts()[1]->text(), "=");
    EXPECT_EQ(row->texts()[2]->text(), "300");
    EXPECT_EQ(row->texts()[3]->text(), "另送30");
    EXPECT_LT(row->texts()[0]->x(), row->texts()[1]->x());
    EXPECT_LT(row->texts()[1]->x(), row->texts()[2]->x());
    EXPECT_LT(row->texts()[2]->x(), row->texts()[3]->x());
}

TEST_F(RechargePopWindowsTest, ANeverRechargedPlayerPaysTheLargestTierAndIsOfferedItForAnyOther)
{
    // Zero is what marks the player as never recharged, which is the condition for offering the
    // largest tier in place of a smaller one.
    player().yuanbao_charge = 0;
    const auto window = show(base::make<ChongZhiPopWindow>());
    // Counted before the tap, so the amounts read afterwards belong to this tap alone.
    std::size_t from = asked();
    tap(tier(*window, 648)->button());
    answered();
    EXPECT_THAT(orderValues(from), ElementsAre("648"));
    EXPECT_EQ(channel->orders.size(), 1u);
    EXPECT_FALSE(openOf<FirstChongZhiMoreWindow>());

    from = asked();
    tap(tier(*window, 30)->button());
    step();
    const auto upsell = openOf<FirstChongZhiMoreWindow>();
    ASSERT_TRUE(upsell);
    EXPECT_EQ(asked(), from) << "nothing asked yet";
    // The first recharge doubles the ingots but not the bonus: 12960 + 800 = 13760.
    EXPECT_EQ(upsell->desc()->text(), "充648，您将获得13760元宝") << "2 x 6480 + 800";
    EXPECT_EQ(upsell->leftLabel()->text(), "充30");
    EXPECT_EQ(upsell->rightLabel()->text(), "充648");
    EXPECT_EQ(upsell->iconLabel()->fontSize(), qz::ui::fonts::FontSize::NORMAL());
    EXPECT_EQ(upsell->desc()->fontSize(), qz::ui::fonts::FontSize::H2());
    // The first order is finished before the second button is tapped, so the two requests reach
    // the server in a known order.
    tap(upsell->leftButton());
    answered();
    tap(upsell->rightButton());
    answered();
    EXPECT_THAT(orderValues(from), ElementsAre("30", "648"));
    EXPECT_TRUE(isOpen(upsell)) << "an order leaves it open";
    EXPECT_TRUE(isOpen(window));

    // A tier that is not the manager's own object is not the largest: a rule of the row's trigger,
    // checked on a row that no window shows, so no tap can reach it.
    closeAll();
    // Equal in content to the largest tier but a separate object, so a comparison by value would
    // pay at once while a comparison by identity opens the upsell.
    const base::Value copy =
        base::Value::object({{"type", "chongzhi"}, {"value", 648}, {"yuanbao", "6480"}, {"zengsong", 800}});
    auto stray = ChongZhiPopElementRender::create(copy, icons->getAtlas("ui_chongzhi"), 0);
    stray->button()->dispatchEventWith(Event::TRIGGERED);
    step();
    // The earlier windows were all closed, so an upsell found here can only come from the stray
    // row.
    EXPECT_TRUE(openOf<FirstChongZhiMoreWindow>());
}

// With the build's channel a tier starts the channel's payment, and the channel's stand-in shows
// it as a channel does: its own sheet over the game with the order's amount, pay and cancel; paying
// reports the payment to the adapter, whose pay callback asks the game server for the charge, and
// either way the sheet goes.
TEST_F(RechargePopWindowsTest, ATierStartsTheChannelsPaymentSheetWhichPaysOrCancels)
{
    // Counts the adapter's pay callbacks, which stand for payments reported as done.
    struct Payer : base::Object {
        int pays = 0;
        void onPay() { ++pays; }
    };
    // The callback below is bound through the raw pointer, so this handle has to keep the object
    // alive for the whole test.
    const auto payer = base::make<Payer>();
    qz::ChannelConfigLink::install();
    const auto ky = std::dynamic_pointer_cast<qz::Platform_KY>(qz::PlatformConfig::platform());
    ASSERT_TRUE(ky) << "the build's channel is KY";
    platform::KY_ChannelSDK::instance()->setDelegate(ky);
    qz::ChannelPaySheet::install();
    ky->setPayCallback(qz::IPlatform::Notify(payer.get(), &Payer::onPay));

    const auto window = show(base::make<ChongZhiPopWindow>());
    int orders = 0;
    // Paying comes first: the count rises to 1 on the first pass and must still be 1 after the
    // second, which shows that cancelling reports nothing.
    for (const bool pay : {true, false}) {
        SCOPED_TRACE(pay ? "paid" : "cancelled");
        ++orders;
        tap(tier(*window, 98)->button());
        // The order's reply must arrive before the sheet can open; the frames after it build the
        // sheet.
        answered();
        step();
        const auto sheet = openOf<qz::ChannelPaySheet>();
        ASSERT_TRUE(sheet) << "the channel's payment shows";
        EXPECT_EQ(sheet->subjectText()->text(), "商品：购买元宝");
        EXPECT_EQ(sheet->amountText()->text(), "金额：98元") << "the order of the tier tapped";
        EXPECT_EQ(sheet->orderText()->text(), "订单号：standin-order-" + std::to_string(orders)) << "its own order";
        tapOn(pay ? *sheet->payButton() : *sheet->cancelButton());
        step();
        EXPECT_FALSE(isOpen(sheet)) << "the payment ended";
        EXPECT_EQ(payer->pays, 1) << "paid once, cancelled without a charge";
        EXPECT_TRUE(isOpen(window));
    }
}

TEST_F(RechargePopWindowsTest, TheUpsellsLowerTextsAreSmallerOnTheTbAndAppStoreBuilds)
{
    for (const std::int32_t flag : {1002, 1003}) {
        shell->flag = flag;
        // Fills the tier array that the next line indexes, as this test opens no offers window
        // first. `at()` throws if the array is shorter than expected.
        vip().getChonZhiList();
        const auto upsell = show(base::make<FirstChongZhiMoreWindow>(vip().chongzhiObjectArr.at(3)));
        EXPECT_EQ(upsell->iconLabel()->fontSize(), qz::ui::fonts::FontSize::LITTLE_SMALL()) << flag;
        EXPECT_EQ(upsell->desc()->fontSize(), qz::ui::fonts::FontSize::NORMAL()) << flag;
        closeAll();
    }
}

// Covers the road where the price is compared with the account's balance: enough leads to the
// confirmation, too little to the recharge centre, and the channel gets no order either way.
TEST_F(RechargePopWindowsTest, BelowFlagZeroTheBalanceChoosesTheRechargePage)
{
    shell->flag = -2;
    struct Case {
        const char* balance;
        const char* page;
    };
    // For the 98 yuan tier, 50 is too little and opens the centre, while 98 and 500 open the
    // confirmation, so a balance equal to the price is enough. The pages are given the price and
    // its bonus, 98 and 110.
    for (const Case& c : {Case{"50", "ChongZhiCenterPage [98,110]"}, Case{"98", "ChongZhiPage [98,110]"},
                          Case{"500", "ChongZhiPage [98,110]"}}) {
        SCOPED_TRACE(c.balance);
        // Replaces the server's reply with the bare balance as text.
        server->setResponse("/account/get_money.php", c.balance, "text/plain");
        const auto window = show(base::make<ChongZhiPopWindow>());
        mark();
        tap(tier(*window, 98)->button());
        // Checked before the loop turns: the loading sign goes up with the tap itself and is gone
        // once the reply has been handled.
        EXPECT_TRUE(Loading::isLoading());
        answered();
        EXPECT_THAT(pages(), ElementsAre(c.page));
        EXPECT_FALSE(Loading::isLoading());
        EXPECT_TRUE(channel->orders.empty());
        closeAll();
    }

    // Flag -1 has no address: the data manager says so and nothing is asked or opened.
    shell->flag = -1;
    {
        const auto window = show(base::make<ChongZhiPopWindow>());
        // The earlier cases have already asked this address, so the check compares with the count
        // so far instead of with zero.
        const std::size_t from = asked();
        mark();
        tap(tier(*window, 98)->button());
        answered();
        EXPECT_THAT(notices(), ElementsAre("支付请求错误"));
        EXPECT_EQ(asked(), from);
        EXPECT_THAT(pages(), IsEmpty());
        closeAll();
    }
    // Back to the balance road, which the remaining checks need.
    shell->flag = -2;

    // A balance that arrives after the window closed opens nothing.
    const auto window = show(base::make<ChongZhiPopWindow>());
    // The tap sends the query and the window closes while it is still under way; the reply is then
    // let in with its opener gone.
    mark();
    tap(tier(*window, 98)->button());
    Screens::close(window);
    answered();
    EXPECT_THAT(pages(), IsEmpty());

    // The upsell on the balance road: the page opens and the upsell closes.
    player().yuanbao_charge = 0;
    // A balance of 10 is below 648, so the centre is the page to expect.
    server->setResponse("/account/get_money.php", "10", "text/plain");
    vip().getChonZhiList();
    const auto upsell = show(base::make<FirstChongZhiMoreWindow>(vip().chongzhiObjectArr.at(3)));
    mark();
    tap(upsell->rightButton());
    answered();
    EXPECT_THAT(pages(), ElementsAre("ChongZhiCenterPage [648,800]"));
    // Unlike an order, which leaves the upsell open, opening a recharge page closes it.
    EXPECT_FALSE(isOpen(upsell));
    EXPECT_EQ(upsell->value(), 648);
}

// The manager keeps one offers window to refresh. These checks open and close windows in different
// orders to show that it never holds a closed one and does not lose one that is still open.
TEST_F(RechargePopWindowsTest, OnlyTheNewestOpenRechargePopUpIsRegistered)
{
    const auto older = show(base::make<ChongZhiPopWindow>());
    const auto newer = show(base::make<ChongZhiPopWindow>());
    EXPECT_EQ(vip().chongzhiPop(), newer);
    Screens::close(older);
    EXPECT_EQ(vip().chongzhiPop(), newer) << "the older one closing leaves the open one known";
    Screens::close(newer);
    // Closing the registered window clears the entry, even though an older one was registered
    // before it.
    EXPECT_FALSE(vip().chongzhiPop());

    // Counted with no offers window open, so the same count after two more are opened and closed
    // shows that they gave back what they took.
    const std::size_t pools = qz::common::image::ResTexturePool::getInstance().pools().size();
    const auto again = show(base::make<ChongZhiPopWindow>());
    Screens::close(again);
    const auto last = show(base::make<ChongZhiPopWindow>());
    EXPECT_EQ(vip().chongzhiPop(), last);
    EXPECT_EQ(countOf<ChongZhiPopWindow>(), 1u);
    Screens::close(last);
    EXPECT_EQ(qz::common::image::ResTexturePool::getInstance().pools().size(), pools) << "each pool released";

    // The VIP button opens the privileges.
    const auto window = show(base::make<ChongZhiPopWindow>());
    tap(window->vipButton());
    step();
    EXPECT_TRUE(openOf<VipContentPop>());
}

TEST_F(RechargePopWindowsTest, NotEnoughIngotsByRechargeHistory)
{
    player().yuanbao_charge = 0;
    // The state stays at 0 for the rest of the test while the player's own total changes, so the
    // later switch of form comes from the player record.
    vip().onFirstChargeResult(state(0));
    const std::size_t pools = qz::common::image::ResTexturePool::getInstance().pools().size();
    auto first = show(base::make<ChongZhiConfirmWindow>());
    EXPECT_TRUE(first->firstRecharge());
    EXPECT_EQ(first->titleField()->text(), "元宝不足");
    // Not multiplied by the interface scale, unlike the offers window's height of 800 times the
    // scale.
    EXPECT_EQ(first->height(), 700) << "pixels as they stand";
    EXPECT_EQ(first->width(), Constants::StageWidth);
    EXPECT_EQ(first->desc()->text(), "您的元宝不足，首次充值元宝翻倍");
    ASSERT_TRUE(first->list());
    // This form shows just the head row of the offers, with no tiers below it.
    ASSERT_EQ(first->list()->numElements(), 1);
    const auto row = std::dynamic_pointer_cast<ChongZhiPopElementRender>(first->list()->getElementAt(0));
    EXPECT_EQ(row->data().get("type").toString(), "first");
    tap(first->exitButton());
    EXPECT_FALSE(isOpen(first));
    EXPECT_FALSE(openOf<ChongZhiPopWindow>()) << "exit only closes";
    EXPECT_EQ(qz::common::image::ResTexturePool::getInstance().pools().size(), pools);

    // Any earlier recharge, here 6, gives the short form: 300 high, another text and no list.
    player().yuanbao_charge = 6;
    auto recharged = show(base::make<ChongZhiConfirmWindow>());
    EXPECT_FALSE(recharged->firstRecharge());
    EXPECT_EQ(recharged->height(), 300);
    EXPECT_EQ(recharged->desc()->text(), "队长，您的元宝不足，通过充值可获得元宝。");
    EXPECT_FALSE(recharged->list());
    // Paying closes this window and leads to the offers, which are looked for after a few frames.
    tap(recharged->payButton());
    EXPECT_FALSE(isOpen(recharged));
    step();
    EXPECT_TRUE(openOf<ChongZhiPopWindow>());
    closeAll();

    // With the "CZ" setting at 0 recharging is turned off: the pay button gives a notice, and the
    // window still closes but no offers follow.
    data()->gameConfig = base::Value::object({{"CZ", 0}});
    auto closed = show(base::make<ChongZhiConfirmWindow>());
    mark();
    tap(closed->payButton());
    EXPECT_THAT(notices(), ElementsAre("暂未开放，敬请期待"));
    EXPECT_FALSE(isOpen(closed));
    EXPECT_FALSE(openOf<ChongZhiPopWindow>());

    // The data centre's shortage check opens it by name.
    qz::ui::common::InterfaceShellLink::install();
    player().yuanbao = 5;
    // 5 ingots against a price of 10: the check answers false and also opens the window, so its
    // caller need not do so.
    EXPECT_FALSE(data()->checkYuanBaoEnough(10));
    step();
    EXPECT_TRUE(openOf<ChongZhiConfirmWindow>());
}

TEST_F(RechargePopWindowsTest, TheVipLevelLineAndItsCards)
{
    struct Case {
        std::int32_t vip, need;
        const char* line;
    };
    // Below the top of the table the line names the next level and the amount missing. At level
    // 12, the last in the table, it names the player's own level and leaves out the amount,
    // although 3000 is set as needed.
    for (const Case& c :
         {Case{11, 2000, "您是VIP11 再充值2000元宝享受VIP12特权"}, Case{12, 3000, "您是VIP12 享受VIP12特权"},
          Case{0, 60, "您是VIP0 再充值60元宝享受VIP1特权"}}) {
        player().vip = c.vip;
        player().vip_levelup_need = c.need;
        EXPECT_EQ(VipContentPop::levelLine(), c.line);
    }
    // Shortening the table makes 11 the top level, so the same player now gets the form without an
    // amount.
    vipLevels(11);
    player().vip = 11;
    EXPECT_EQ(VipContentPop::levelLine(), "您是VIP11 享受VIP11特权") << "no level-12 record";

    // Level 1 grants none of the numbered privileges: those lines go and the rest move up.
    EXPECT_THAT(VipContentElementRender::privileges(vip().getVipContent().at(0), 1),
                ElementsAre("可以购买VIP1礼包", "强化可出现暴击，随机提高装备等级2-3级"));
    // Every numbered line appears at level 2, since each value is one above its base. Strength 4
    // reads as "2-4", the upper end of the range being the strength itself.
    EXPECT_THAT(VipContentElementRender::privileges(vip().getVipContent().at(1), 2),
                ElementsAre("可以购买VIP2礼包", "强化可出现暴击，随机提高装备等级2-4级", "每日初始竞技次数6次",
                            "每日体力可以使用回复次数1次", "最多可关注10人", "精英、BOSS关卡可用元宝清除战斗次数",
                            "好友上限增加到51人", "队员受到指点后，最多有1个队员获得额外经验",
                            "每日可以使用许愿星许愿次数1次"));
    // Mixes values that grant something with values that do not. arenaEnter 5, followsLimit 9 and
    // friendsLimit 50 are not zero yet give no line, as they are the base amounts; buyTili 2,
    // questReset 1 and xuyuanLimit 4 each give one.
    table("Vip", R"({"entries": {"vip": {"1": {"strength": 3, "arenaEnter": 5, "buyTili": 2, "followsLimit": 9,
        "questReset": 1, "friendsLimit": 50, "zhidianExtra": 0, "xuyuanLimit": 4}}}})");
    // Needed by hand here, because the table is written directly and not through `vipLevels()`.
    qz::common::dat::DatTool::clearCaches();
    const double u = Constants::uiScale();
    const auto card = VipContentElementRender::create(vip().getVipContent().at(0), icons->getAtlas("ui_vip"), 0);
    std::vector<std::string> texts;
    for (const auto& line : card->lines()) texts.push_back(line->text());
    EXPECT_THAT(texts,
                ElementsAre("可以购买VIP1礼包", "强化可出现暴击，随机提高装备等级2-3级", "每日体力可以使用回复次数2次",
                            "精英、BOSS关卡可用元宝清除战斗次数", "每日可以使用许愿星许愿次数4次"));
    // The lines are 35 units apart from 75 on, so the fifth sits at 215. Skipped privileges leave
    // no gap.
    for (std::size_t i = 0; i < card->lines().size(); ++i) {
        EXPECT_NEAR(card->lines()[i]->y(), (75 + 35 * double(i)) * u, 0.01) << i;
    }
    EXPECT_EQ(card->renderHeight(), 440 * u);

    struct Levels {
        int inTable;
        std::int32_t cards;
    };
    player().vip = 4;
    // Up to 19 levels are shown: 8 in the table give 8 cards, 25 give 19.
    for (const Levels& l : {Levels{8, 8}, Levels{25, 19}}) {
        vipLevels(l.inTable);
        const auto window = show(base::make<VipContentPop>());
        EXPECT_EQ(window->titleField()->text(), "VIP特权");
        ASSERT_EQ(window->list()->numElements(), l.cards);
        for (std::int32_t i = 0; i < l.cards; ++i) {
            const auto c = std::dynamic_pointer_cast<VipContentElementRender>(window->list()->getElementAt(i));
            // Cards run from level 1, so for a VIP 4 player the card at index 3 is the selected
            // one and no other.
            EXPECT_EQ(c->selected(), c->level() == 4) << i;
            EXPECT_EQ(c->level(), i + 1);
        }
        // Scrolled away from the top first, as a position of 0 would look the same whether it was
        // kept or reset.
        window->list()->setVerticalScrollPosition(300);
        window->rebuildList();
        EXPECT_EQ(window->list()->verticalScrollPosition(), 300) << "a rebuild keeps the scroll";
        closeAll();
    }
}

TEST_F(RechargePopWindowsTest, TheMonthCardHintTellsWhatIsMissingAndOffersTheRecharge)
{
    auto status = base::make<qz::net::data::huodong::MonthCardHuodongQueryRes>();
    status->consume = 120;
    // Opened by name with its arguments in one array: the status, the card's price in yuan and the
    // ingots still missing. 120 recharged and 180 missing make the 300 ingots of a 30 yuan card.
    const auto made = Screens::popUp("MonthCardPopWindow", base::Value::array({status, 30, 180}));
    step();
    const auto hint = std::dynamic_pointer_cast<MonthCardPopWindow>(made);
    ASSERT_TRUE(hint);
    EXPECT_EQ(hint->titleField()->text(), "提示");
    EXPECT_EQ(hint->desc()->text(), "已充值 120元宝，再充值180元宝\n可购买30元月卡.");
    tap(hint->exitButton());
    EXPECT_FALSE(isOpen(hint));
    EXPECT_FALSE(openOf<ChongZhiPopWindow>()) << "exit only closes";

    // Here the status is a plain value object instead of a record, and the window reads its
    // "consume" all the same. 320 and 180 make the 500 ingots of the 50 yuan card.
    const auto again = show(base::make<MonthCardPopWindow>(base::Value::object({{"consume", 320}}), 50, 180));
    EXPECT_EQ(again->desc()->text(), "已充值 320元宝，再充值180元宝\n可购买50元月卡.");
    tap(again->okButton());
    EXPECT_FALSE(isOpen(again));
    step();
    EXPECT_TRUE(openOf<ChongZhiPopWindow>());
}

TEST_F(RechargePopWindowsTest, CodesAreCheckedThenSent)
{
    // Exactly as long as is allowed. With one letter more the code is refused, so the cases stand
    // on both sides of the limit.
    const std::string longest(CodeWindow::MAX_CODE_LENGTH, 'a');
    // `name` is the code's length for the failure message; `notice` is the refusal expected.
    struct Case {
        const char* name;
        std::string code;
        const char* notice; // nullptr: sent
    };
    // The gift code: the request goes to the manager, the window stays.
    for (const Case& c : {Case{"empty", "", "输入兑换码不能为空!"}, Case{"65", longest + "b", "兑换码长度过长!"},
                          Case{"64", longest, nullptr}}) {
        SCOPED_TRACE(c.name);
        const auto window = show(base::make<CDKeyWindow>());
        EXPECT_EQ(window->titleField()->text(), "兑换礼包");
        EXPECT_EQ(window->label()->text(), "请输入要兑换的兑换码：");
        mark();
        // Set directly on the input, so the length is judged by the button's handler and not by
        // what typing would let in.
        window->input()->setText(c.code);
        tap(window->buyButton());
        // Read before the loop turns: an accepted code counts as one request under way, and a
        // refused one never starts any.
        EXPECT_EQ(vip().requestsUnderWay(), c.notice ? 0u : 1u);
        EXPECT_EQ(notices(), c.notice ? std::vector<std::string>{c.notice} : std::vector<std::string>{});
        EXPECT_TRUE(isOpen(window));
        // Lets an accepted code's request finish before the next case, whose count would otherwise
        // include it.
        answered();
        closeAll();
    }
    // The invitation code: 28/33, and the window closes at once.
    for (const Case& c : {Case{"empty", "", "输入邀请码不能为空!"}, Case{"65", longest + "b", "邀请码长度过长!"},
                          Case{"64", longest, nullptr}}) {
        SCOPED_TRACE(c.name);
        const auto window = show(base::make<InvitationCodeWindow>());
        EXPECT_EQ(window->titleField()->text(), "邀请码");
        mark();
        window->input()->setText(c.code);
        tap(window->buyButton());
        EXPECT_EQ(notices(), c.notice ? std::vector<std::string>{c.notice} : std::vector<std::string>{});
        // A refused code leaves the window open so that it can be corrected; an accepted one
        // closes it without waiting for the reply.
        EXPECT_EQ(isOpen(window), c.notice != nullptr);
        if (!c.notice) {
            EXPECT_THAT(sentWithBodies(), ElementsAre("28/33 {\"invid\":\"" + longest + "\"}"));
        }
        closeAll();
    }
    // The input takes letters and digits only; close only closes.
    const auto window = show(base::make<CDKeyWindow>());
    // The pattern and size handed to the text editor. The typing below shows the pattern at work.
    const auto props = window->input()->textEditorProperties();
    EXPECT_EQ(props->get("restrict").toString(), "[A-Za-z0-9]");
    EXPECT_EQ(props->get("fontSize").toInt(), qz::ui::fonts::FontSize::H2());
    // Typed on the native text, with the input's editor given the focus.
    auto native = platform::NativeStage::headless(640, 960, platform::NativeStage::HeadlessGpu::Recording);
    const base::Rectangle viewPort{0, 0, 640, 960};
    // Gives the inputs a native stage to type on, without a real screen. It is set before the
    // typing window opens, so that window's input finds it when it takes the focus.
    kit::core::CurrentEngine::setNativeSource([native, viewPort] {
        return kit::core::CurrentEngine::Native{native, viewPort};
    });
    {
        const auto typing = show(base::make<CDKeyWindow>());
        typing->input()->setFocus();
        // Frames for the editor to take up the focus; text injected earlier might find no editor
        // to receive it.
        step();
        // The dash and the space do not match the pattern and are dropped one by one, while the
        // letters around them stay: "a-b c" becomes "abc".
        native->injectText("a-b c");
        EXPECT_EQ(typing->input()->text(), "abc");
        Screens::close(typing);
    }
    // The source is global, so it is cleared before the local stage goes out of use.
    kit::core::CurrentEngine::setNativeSource({});
    mark();
    // The window opened before the typing part is still there; its exit button closes it and sends
    // no code.
    tap(window->exitButton());
    EXPECT_FALSE(isOpen(window));
    EXPECT_EQ(vip().requestsUnderWay(), 0u);
}

TEST_F(RechargePopWindowsTest, TheRedeemedGiftOpensTheBag)
{
    const auto result = show(base::make<CDKeyResult>());
    EXPECT_EQ(result->titleField()->text(), "兑换成功");
    EXPECT_EQ(result->text()->text(), "队长，您兑换的礼包已经放入包裹，可在【首页-背包】中查看");
    // From here on a single tap must do three things: close the window, ask for 5/1 and swap to
    // page 0105.
    mark();
    tap(result->viewButton());
    EXPECT_FALSE(isOpen(result));
    EXPECT_THAT(sent(), ElementsAre("5/1"));
    EXPECT_THAT(log(), ::testing::Contains("swapPage 0105"));
}

} // namespace
} // namespace ui_test
