// The arena's windows on the interface root: the challenge purchase window (its one road, the count
// badge following the bag, the use, the shop's buy pop-up over it, the shop's results while it is
// open, its removal by any road), the will recovery window (texts by VIP level and cups, the
// price, the buy and training buttons) and the invitation view in both forms (its requests and
// which touch phase each button acts on).
#include "qz/ui/displays/pk/PkFixture.h"

#include "engine/text/TextField.h"
#include "qz/common/Constants.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/net/data/arena/ArenaRecords.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/data/BagDataManager.h"
#include "qz/ui/data/CashShopDataManager.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/displays/friend/LeaveMessegeWindow.h"
#include "qz/ui/displays/pk/FriendInviteView.h"
#include "qz/ui/displays/pk/HuiFuYiZhiWindow.h"
#include "qz/ui/displays/pk/UseItemWindow.h"
#include "qz/ui/displays/pop/BuyItemPop.h"
#include "qz/ui/displays/pop/CanJuanFailPopWindow.h"
#include "qz/ui/displays/pop/ChongZhiConfirmWindow.h"
#include "tools/dattool/DatTableWriter.h"

#include <gmock/gmock.h>

#include <functional>
#include <utility>

namespace ui_test {
namespace {

using qz::ui::displays::pk::FriendInviteView;
using qz::ui::displays::pk::HuiFuYiZhiWindow;
using qz::ui::displays::pk::UseItemWindow;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Opens each window by the road the game uses and hands back the instance found on the interface
// root, so a test acts on what is really shown. The helpers that open a window call run() between
// opening and looking, expect exactly one window of the type, and return null when none is there.
// Callers therefore assert on the result before using it.
class ArenaWindowsTest : public PkFixture {
protected:
    // The tests read showBuyResult from it: the flag goes off when the purchase window brings up
    // the buy pop-up, and is back on once the purchase window itself is gone.
    static qz::ui::data::CashShopDataManager& shop()
    {
        return *qz::ui::data::manager<qz::ui::data::CashShopDataManager>();
    }
    // Sets the held number outright, it does not add to it: hold(id, 3) followed by hold(id, 2)
    // leaves 2, and 0 means none held. The change goes in through the bag's update call, so a
    // window that is already open hears of it too.
    static void hold(std::int32_t itemid, std::int32_t quantity)
    {
        auto item = base::make<qz::net::data::player::ItemData>();
        item->itemid = itemid;
        item->quantity = quantity;
        qz::ui::data::manager<qz::ui::data::BagDataManager>()->onItemUpdate(item);
    }
    // With nothing held beforehand this opens the window at a count of 0. A test that wants a
    // badge from the start has to call hold() first.
    std::shared_ptr<UseItemWindow> purchase()
    {
        UseItemWindow::showWindow();
        run();
        const auto windows = open<UseItemWindow>();
        EXPECT_EQ(windows.size(), 1u);
        return windows.empty() ? nullptr : windows.front();
    }
    std::shared_ptr<HuiFuYiZhiWindow> will(std::int32_t used, std::int32_t total, std::int32_t vip,
                                           std::int32_t gold = 100)
    {
        // The player's VIP level and gold are set before the window opens, because the text line
        // is written from the level and the buy button judges the gold. The default of 100 gold
        // lies above the 20 the buy asks for, so tests that do not care about gold never reach the
        // recharge prompt.
        data().player->vip = vip;
        data().player->yuanbao = gold;
        auto res = base::make<qz::net::data::arena::BuyYiZhiRes>();
        res->used = used;
        res->total = total;
        // The array carries the window's arguments, here the answer alone, with the cups taken and
        // the cups allowed.
        qz::ui::data::Screens::popUp("HuiFuYiZhiWindow", base::Value::array({base::Value(res)}));
        run();
        const auto windows = open<HuiFuYiZhiWindow>();
        EXPECT_EQ(windows.size(), 1u);
        return windows.empty() ? nullptr : windows.back();
    }
    std::shared_ptr<FriendInviteView> invitation(bool showInvite)
    {
        // The ids 1 and 10041 come back in the message window and in the body of every request the
        // view sends, so the expected texts below depend on this row.
        const base::Value row =
            base::Json::parse(R"({"name": "忍者丙", "serverid": 1, "playerid": 10041, "type": "attack"})");
        // showInvite picks the form: true gives the message button and a friendship request, false
        // gives no message button and an invite button that asks for the formation.
        qz::ui::data::Screens::popUp("FriendInviteView", base::Value::array({row, showInvite}));
        run();
        const auto windows = open<FriendInviteView>();
        EXPECT_EQ(windows.size(), 1u);
        return windows.empty() ? nullptr : windows.back();
    }
    // The shop's table holding one entry, of `itemid`; the purchase window opened with none
    // held and its use button tapped. The traces from before the tap start at from_.
    std::shared_ptr<UseItemWindow> useWithTheShopSelling(std::int32_t itemid)
    {
        // Stored before the window opens, so the tap looks the token up in this table and not in
        // the usual one. Selling 25000121 gives a shop that has an entry but none for the token;
        // selling ITEM_ID gives the matching one.
        putStorage("quillframe/dat/CashItems.dat", tools::dattool::DatTableWriter::buildFromJson(
                                                       R"({"entries": {"daoju": {"0": {"sn": 5, "itemid": )" +
                                                       std::to_string(itemid) + R"(, "onsale": 1, "price": 20}}}})"));
        const auto window = purchase();
        if (!window) return nullptr;
        // Taken after the opening, so requests sent while the window came up are not counted
        // against the tap.
        from_ = traces.size();
        tap(*window->useBtn());
        run();
        return window;
    }
    // Looks the pop-up up by its name, the same name it is made by, and reads null as not open.
    static bool buyPopUpOpen() { return qz::ui::data::Screens::openPopUp("BuyItemPop") != nullptr; }

    // A member and not a local because the tap happens inside useWithTheShopSelling, while the
    // callers check the traces afterwards. It stays 0 if the window never opened, and the callers'
    // assertion stops them before they use it.
    std::size_t from_ = 0;
};

TEST_F(ArenaWindowsTest, WithThreeHeldThePurchaseWindowShowsThemAndUseSendsOneUseAndCloses)
{
    // Held before the opening, so the badge must come from the bag's present content and not from
    // an update.
    hold(UseItemWindow::ITEM_ID, 3);
    const auto window = purchase();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->titleField()->text(), "购买挑战令");
    EXPECT_EQ(window->label()->text(), "队长，挑战令能增加竞技次数，请购买");
    EXPECT_EQ(window->nameTxt()->text(), "挑战令");
    EXPECT_EQ(window->descTxt()->text(), "使用后增加5次竞技场挑战次数。");
    ASSERT_NE(window->countField(), nullptr);
    EXPECT_EQ(window->countField()->text(), "3");
    // Both sides are turned into plain addresses because parent() and itemCell() hand out
    // different pointer types.
    EXPECT_EQ(static_cast<const void*>(window->countField()->parent()),
              static_cast<const void*>(window->itemCell().get()))
        << "the badge lies on the cell";
    EXPECT_EQ(UseItemWindow::window(), window);

    const std::size_t from = traces.size();
    // The touch is sent in its two phases here, with no run() after it, so that the next check
    // sees the state right at the end of the touch.
    touch(*window->useBtn(), "began");
    touch(*window->useBtn(), "ended");
    // Checked before run(): the loading state is on as soon as the touch ends, while the request
    // still waits for its answer.
    EXPECT_TRUE(qz::ui::common::Loading::isLoading());
    run();
    // One request for one piece, although three are held: the 1 is the number used, not the number
    // in the bag.
    EXPECT_THAT(bodies(from), ElementsAre(R"(13/6 {"itemid":25040001,"data":1})"));
    EXPECT_THAT(open<UseItemWindow>(), IsEmpty());
    // The static pointer has to be cleared with the window, otherwise the next bag update would go
    // to a window that is no longer shown.
    EXPECT_EQ(UseItemWindow::window(), nullptr);
}

TEST_F(ArenaWindowsTest, WithNoneHeldTheShopsBuyPopUpOpensOverItAndTheBagRaisesTheBadge)
{
    const auto window = purchase();
    ASSERT_NE(window, nullptr);
    // There are two ways to show no badge. While the count has never been above 0 it is not made
    // at all and countIcon() is null; once made, it is only hidden when the count falls back to 0,
    // as checked further down.
    EXPECT_EQ(window->countIcon(), nullptr) << "no badge at 0";

    const std::size_t from = traces.size();
    tap(*window->useBtn());
    run();
    // With none held nothing may be sent, since there is no piece to use; the tap leads to the
    // shop instead.
    EXPECT_THAT(bodies(from), IsEmpty());
    EXPECT_TRUE(buyPopUpOpen());
    bool made = false;
    for (std::size_t i = from; i < traces.size(); ++i) {
        // The trace prints the whole shop entry, so only three parts are matched: the start of the
        // call, the token's id inside the entry, and the end, where the entry's closing brace is
        // followed by the empty title. Other fields of the entry can change without breaking this.
        if (traces[i].find("[ui] BuyItemPop.new [{\"itemData\":{") != std::string::npos &&
            traces[i].find("\"itemid\":25040001") != std::string::npos &&
            traces[i].find("},\"\"]") != std::string::npos)
            made = true;
    }
    EXPECT_TRUE(made) << "made by name with the shop's entry and an empty title";
    EXPECT_FALSE(shop().showBuyResult) << "the shop's own result stays away";
    EXPECT_THAT(open<UseItemWindow>(), ElementsAre(window)) << "the window stays";

    // The badge is made on the first rise above 0 while the window is open, which is why the field
    // is asserted before it is read.
    hold(UseItemWindow::ITEM_ID, 2);
    ASSERT_NE(window->countField(), nullptr);
    EXPECT_EQ(window->countField()->text(), "2");
    EXPECT_EQ(window->count(), 2);
    // Every item's update passes through the same call, so the window has to compare the id;
    // without that the count would jump to 4.
    hold(25000121, 4);
    EXPECT_EQ(window->count(), 2) << "another item";
    hold(UseItemWindow::ITEM_ID, 0);
    // Still there but hidden, so countField() and countIcon() can be read without a null check
    // from here on.
    EXPECT_FALSE(window->countField()->visible());
    EXPECT_FALSE(window->countIcon()->visible());

    // The buy pop-up lies over the window: closed first, then the window's own close.
    const auto buy =
        std::dynamic_pointer_cast<qz::ui::displays::pop::BuyItemPop>(qz::ui::data::Screens::openPopUp("BuyItemPop"));
    // Asserted because the cast gives null both when no pop-up is open and when it is of another
    // type.
    ASSERT_TRUE(buy);
    tap(*buy->exitButton());
    EXPECT_FALSE(buyPopUpOpen());
    // Closing the pop-up must not take the window beneath it along.
    EXPECT_THAT(open<UseItemWindow>(), ElementsAre(window));
    tap(*window->guanbiBtn());
    run();
    EXPECT_THAT(open<UseItemWindow>(), IsEmpty());
    // Leaving the purchase window turns the shop's results on again; if the flag stayed off, later
    // purchases in the shop would show no result.
    EXPECT_TRUE(shop().showBuyResult);
}

TEST_F(ArenaWindowsTest, WithoutAShopEntryTheUseButtonDoesNothing)
{
    const auto window = useWithTheShopSelling(25000121);
    ASSERT_NE(window, nullptr);
    EXPECT_THAT(bodies(from_), IsEmpty());
    EXPECT_FALSE(buyPopUpOpen());
    // The flag goes off only together with the pop-up. Without an entry no pop-up comes, so it
    // must still be on.
    EXPECT_TRUE(shop().showBuyResult);
    EXPECT_THAT(open<UseItemWindow>(), ElementsAre(window));
}

// The same tap with the token's own entry in the shop opens the buy pop-up over the window.
TEST_F(ArenaWindowsTest, WithTheTokensShopEntryTheSameUseOpensTheBuyPopUp)
{
    // Differs from the test before it only in the id on sale, which shows that the earlier silence
    // came from the missing entry and not from a tap that never arrived.
    const auto window = useWithTheShopSelling(UseItemWindow::ITEM_ID);
    ASSERT_NE(window, nullptr);
    EXPECT_THAT(bodies(from_), IsEmpty());
    EXPECT_TRUE(buyPopUpOpen());
    EXPECT_FALSE(shop().showBuyResult);
    EXPECT_THAT(open<UseItemWindow>(), ElementsAre(window));
}

TEST_F(ArenaWindowsTest, ASecondWindowReplacesTheFirstAndAWindowRemovedByAnotherRoadIsForgotten)
{
    // Keeping the first window in a shared pointer holds its memory, so the second cannot be
    // created at the same address and the comparison of the two is sound.
    const auto first = purchase();
    UseItemWindow::showWindow();
    run();
    // The first is gone without anyone closing it: opening again replaces it and does not stack a
    // second window on top.
    ASSERT_EQ(open<UseItemWindow>().size(), 1u);
    const auto second = open<UseItemWindow>().front();
    EXPECT_NE(second, first);
    EXPECT_EQ(UseItemWindow::window(), second);

    // The buy pop-up turns the shop's results off; the disconnect pop-up removes every pop-up.
    tap(*second->useBtn());
    run();
    EXPECT_FALSE(shop().showBuyResult);
    // No button is touched here, so the clean-up has to hang on the window's removal. Were it tied
    // to the close button, both checks below would fail.
    closeAll();
    EXPECT_EQ(UseItemWindow::window(), nullptr);
    EXPECT_TRUE(shop().showBuyResult);
    // Nothing is expected after this line. It passes if the update gets through with no window
    // registered.
    hold(UseItemWindow::ITEM_ID, 1); // reaches no window
}

TEST_F(ArenaWindowsTest, TheWillWindowCountsTheCupsWithTheVipHintAndTheNextPrice)
{
    struct Case {
        std::int32_t vip;
        const char* hint;
    };
    // Each step is tested at both ends: 0 to 4 point to VIP5, 5 and 6 to VIP7, 7 and 8 to VIP9.
    // From 9 up there is no higher step to offer and the hint is empty.
    const Case cases[] = {{0, "成为VIP5,每天可以喝6杯牛奶哦~"},
                          {4, "成为VIP5,每天可以喝6杯牛奶哦~"},
                          {5, "成为VIP7,每天可以喝21杯牛奶哦~"},
                          {6, "成为VIP7,每天可以喝21杯牛奶哦~"},
                          {7, "成为VIP9,每天可以喝46杯牛奶哦~"},
                          {8, "成为VIP9,每天可以喝46杯牛奶哦~"},
                          {9, ""},
                          {12, ""}};
    for (const Case& c : cases) EXPECT_EQ(HuiFuYiZhiWindow::vipHint(c.vip), c.hint) << c.vip;

    const auto window = will(3, 21, 6);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->titleField()->text(), "意志不足");
    EXPECT_EQ(window->desc()->text(), "队长，您的意志不足，不能再继续了。要不要来杯牛奶，能恢复8点意志哦~");
    EXPECT_EQ(window->labelTxt()->text(), "补意志");
    // The hint is put straight behind the count with no separator, so an empty hint leaves the
    // count text alone, as the VIP 9 window below shows.
    EXPECT_EQ(window->countTxt()->text(), "已喝3杯（最多21杯）成为VIP7,每天可以喝21杯牛奶哦~");
    // The price shown is that of the next cup: with 3 taken it is number 4, so the index is used +
    // 1.
    EXPECT_EQ(window->priceTxt()->text(), "价格：" + HuiFuYiZhiWindow::price(4) + "元宝");
    // Pins the number itself, since the line above compares the window only with the function it
    // is built from.
    EXPECT_EQ(HuiFuYiZhiWindow::price(4), "40") << "\"tili\"[4]";
    // will() expects exactly one window, so the first is removed before the second is opened.
    closeAll();

    EXPECT_EQ(will(3, 21, 9)->countTxt()->text(), "已喝3杯（最多21杯）");
    // A cup number beyond the list gives an empty text and not an error.
    EXPECT_EQ(HuiFuYiZhiWindow::price(1000), "") << "past the prices";
}

TEST_F(ArenaWindowsTest, TheWillWindowsBuyChecksTwentyGoldThenTheCupsAndEveryButtonCloses)
{
    struct Case {
        const char* name;
        std::int32_t used, total, gold;
        std::vector<std::string> sent;
        const char* notice;
        bool recharge;
    };
    // The gold is held against a fixed 20, not against the price shown. In the first case the next
    // cup is number 4 at 40 gold and the player has 20, yet the request goes out; 19 gold leads to
    // the recharge prompt. All cases run at VIP 9.
    const Case cases[] = {
        {"cups left", 3, 21, 20, {"13/7 {}"}, nullptr, false},
        {"every cup taken", 21, 21, 20, {}, "本日补充意志次数已用完~", false},
        {"under 20 gold", 3, 21, 19, {}, nullptr, true},
        {"a price above the gold held", 40, 46, 20, {"13/7 {}"}, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto window = will(c.used, c.total, 9, c.gold);
        ASSERT_NE(window, nullptr);
        const std::size_t from = traces.size();
        tap(*window->huifuBtn());
        run();
        // An empty list means that nothing at all was sent, not only that 13/7 is absent.
        EXPECT_EQ(bodies(from), c.sent);
        if (c.notice) {
            EXPECT_TRUE(noticeShown(c.notice));
        }
        EXPECT_EQ(open<qz::ui::displays::pop::ChongZhiConfirmWindow>().size(), c.recharge ? 1u : 0u);
        // Holds for the refusals as well: the window closes whether a request, a notice or the
        // recharge prompt follows.
        EXPECT_THAT(open<HuiFuYiZhiWindow>(), IsEmpty());
        // Takes the recharge prompt away, because the next case counts those prompts from none.
        closeAll();
    }
}

TEST_F(ArenaWindowsTest, TheTrainingButtonOpensTheCampaignAndClosesTheRobberyFailure)
{
    // Opened first, so that the training button has a failure window to clear. Its one argument is
    // null.
    qz::ui::data::Screens::popUp("CanJuanFailPopWindow", base::Value::array({nullptr}));
    const auto window = will(1, 6, 0);
    ASSERT_NE(window, nullptr);
    // Shows that the failure window was really up; without this its absence at the end would prove
    // nothing.
    ASSERT_EQ(open<qz::ui::displays::pop::CanJuanFailPopWindow>().size(), 1u);
    tap(*window->lilianBtn());
    run();
    EXPECT_EQ(root().nowPageIndex(), "03");
    EXPECT_THAT(open<qz::ui::displays::pop::CanJuanFailPopWindow>(), IsEmpty());
    EXPECT_THAT(open<HuiFuYiZhiWindow>(), IsEmpty());
}

TEST_F(ArenaWindowsTest, EveryButtonClosesTheWillWindowAndGivesItsPoolBack)
{
    auto& pools = qz::common::image::ResTexturePool::getInstance();
    using Button = std::function<qz::ui::components::QZButton*(HuiFuYiZhiWindow&)>;
    // The getters are wrapped to return a plain pointer, which the window owns. It stays valid
    // after the tap because the test still holds the window.
    const std::pair<const char*, Button> buttons[] = {
        {"training", [](HuiFuYiZhiWindow& w) { return w.lilianBtn().get(); }},
        {"buy", [](HuiFuYiZhiWindow& w) { return w.huifuBtn().get(); }},
        {"corner close", [](HuiFuYiZhiWindow& w) { return w.closeButton().get(); }},
    };
    for (const auto& [name, button] : buttons) {
        SCOPED_TRACE(name);
        // With all 21 cups taken and 100 gold the buy button takes its notice branch and sends
        // nothing, so the three buttons can be compared on closing alone.
        const auto window = will(21, 21, 9);
        ASSERT_NE(window, nullptr);
        // Read before the tap, since the id is needed after the window has closed.
        const std::int32_t pool = window->poolid();
        EXPECT_NE(pools.getPoolByIndex(pool), nullptr) << "its pool, for the head and the drink";
        ASSERT_NE(button(*window), nullptr);
        tap(*button(*window));
        // There is no run() between the tap and this check: the closing happens within the touch.
        EXPECT_THAT(open<HuiFuYiZhiWindow>(), IsEmpty());
        // The window is still alive through the test's pointer, so the pool must go back on
        // closing and not wait for the destructor.
        EXPECT_EQ(pools.getPoolByIndex(pool), nullptr);
        closeAll();
    }
}

TEST_F(ArenaWindowsTest, TheInvitationLeavesAMessageOrAsksForFriendshipOnceTheTouchEnds)
{
    auto view = invitation(true);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->titleField()->text(), "忍者丙");
    ASSERT_NE(view->msgBtn(), nullptr);
    // The buttons stand in one column, from the top: message, invite, close.
    EXPECT_EQ(view->msgBtn()->x(), view->inviteBtn()->x());
    EXPECT_EQ(view->guanbiBtn()->x(), view->inviteBtn()->x());
    EXPECT_LT(view->msgBtn()->y(), view->inviteBtn()->y());
    EXPECT_LT(view->inviteBtn()->y(), view->guanbiBtn()->y());
    EXPECT_EQ(view->closeButton(), nullptr) << "no corner close";

    // Only the first phase is sent, and run() gives a button that acted on it the chance to show
    // it.
    touch(*view->msgBtn(), "began");
    run();
    EXPECT_THAT(open<FriendInviteView>(), ElementsAre(view)) << "a touch that has not ended";
    touch(*view->msgBtn(), "ended");
    run();
    EXPECT_THAT(open<FriendInviteView>(), IsEmpty());
    // The namespace ends in an underscore because friend is a keyword in C++.
    const auto message = open<qz::ui::displays::friend_::LeaveMessegeWindow>();
    ASSERT_EQ(message.size(), 1u);
    EXPECT_EQ(message[0]->serverId(), 1);
    EXPECT_EQ(message[0]->playerId(), 10041);
    EXPECT_EQ(message[0]->playName(), "忍者丙");
    closeAll();

    // The message button closed the earlier view, so each further button needs a newly opened one.
    view = invitation(true);
    const std::size_t from = traces.size();
    tap(*view->inviteBtn());
    EXPECT_THAT(bodies(from), ElementsAre(R"(21/5 {"sid":1,"pid":10041})"));
    EXPECT_THAT(open<FriendInviteView>(), IsEmpty());

    view = invitation(true);
    // No end of the touch is ever sent, so the closing can only come from its beginning, unlike
    // the other two buttons.
    touch(*view->guanbiBtn(), "began");
    run();
    EXPECT_THAT(open<FriendInviteView>(), IsEmpty()) << "the close acts at once";
}

TEST_F(ArenaWindowsTest, TheCrossServerFormAsksForTheFormation)
{
    const auto view = invitation(false);
    ASSERT_NE(view, nullptr);
    // The button is not hidden but missing in this form, so code that works with both forms has to
    // check msgBtn() for null.
    EXPECT_EQ(view->msgBtn(), nullptr);
    EXPECT_EQ(view->guanbiBtn()->x(), view->inviteBtn()->x());
    const std::size_t from = traces.size();
    tap(*view->inviteBtn());
    // The ids travel as serverId and playerId here, while the friendship request calls them sid
    // and pid.
    EXPECT_THAT(bodies(from), ElementsAre(R"(13/26 {"serverId":1,"playerId":10041})"));
    EXPECT_THAT(open<FriendInviteView>(), IsEmpty());
}

} // namespace
} // namespace ui_test
