// The catalogue's pop-ups as built so far: what OK does for each, their places in the screen
// directory and the interface shell's link opening the two notice pop-ups and the disconnect
// pop-up.
#include "qz/ui/displays/pop/PopWindows.h"
#include "engine/text/TextField.h"
#include "qz/common/InterfaceLink.h"
#include "qz/game/handlers/PlaceholderJournal.h"
#include "qz/game/handlers/ScreenDirectory.h"
#include "qz/game/handlers/UiLink.h"
#include "qz/ui/ContentAtlases.h"
#include "qz/ui/GameScreens.h"
#include "qz/ui/common/InterfaceShellLink.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/TouchFixture.h"
#include "qz/ui/displays/pop/CampaignPopWindows.h"
#include "qz/ui/displays/pop/ChongZhiConfirmWindow.h"
#include "qz/ui/displays/pop/ChongZhiPopWindow.h"
#include "qz/ui/displays/pop/DisconnectPop.h"
#include "qz/ui/displays/pop/GrowthPopWindows.h"
#include "qz/ui/displays/pop/LevelUpWindow.h"
#include "qz/ui/displays/pop/NoticePopWindow.h"
#include "qz/ui/displays/pop/newFunctionTip/NewFunctionTipPops.h"
#include "qz/ui/displays/subTeam/NoticePopWindow2.h"
#include "qz/ui/pages/PagePlaceholders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace ui_test {
namespace {

using qz::ui::displays::subTeam::NoticePopWindow2;

using qz::game::handlers::ScreenDirectory;
using qz::ui::common::QZPopUpManager;
using namespace qz::ui::displays::pop;

// Drives the catalogue's pop-ups through the real pop-up manager, screen directory and shell link,
// tapping OK through the stage and then reading back what the manager holds. The directory, the
// manager and the link are reached through static calls, so a test that finds windows by name
// first runs the tables' addTo, and one that uses the link calls install before asking for
// current(). Opening a window only registers it; settle() runs before its texts are read or its
// button is tapped.
class PopWindowsTest : public TouchTest {
protected:
    void SetUp() override
    {
        // The base set-up goes first, since the atlas below is put under the inherited tmp
        // directory.
        TouchTest::SetUp();
        measure(640, 960);
        putContentAtlas(tmp / "storage", "ui_popupwindow");
    }

    // Templated on the window's own class so that the caller gets back the type it passed in and
    // can reach members such as okButton() without a cast.
    template <class Window>
    std::shared_ptr<Window> shown(std::shared_ptr<Window> window)
    {
        QZPopUpManager::addPopUp(window);
        settle();
        return window;
    }

    // Asks the manager about this very object, not about its class. The test's own shared_ptr
    // keeps the window alive after it closes, so the pointer stays valid and false means closed,
    // not destroyed.
    static bool isOpen(const std::shared_ptr<engine::display::DisplayObject>& window)
    {
        return QZPopUpManager::isPopUp(window.get());
    }
    // A player's tap at the middle of the OK button, through the stage.
    void pressOk(const std::shared_ptr<LeastPopWindow>& window) { tap(*window->okButton()); }
};

TEST_F(PopWindowsTest, OkWithoutAnActionCloses)
{
    // Made with no arguments, hence with no OK action: closing is all that is left for the button
    // to do.
    auto least = shown(base::make<TeamRoleAddExpResultPopWindow>());
    pressOk(least);
    EXPECT_FALSE(isOpen(least)) << "without an action OK closes";
}

TEST_F(PopWindowsTest, EachStandsInTheScreenDirectoryUnderItsName)
{
    auto& directory = ScreenDirectory::getInstance();
    PopWindows::addTo(directory);
    for (const char* name : {"TeamRoleAddExpResultPopWindow", "SkillInfoPanel"}) {
        SCOPED_TRACE(name);
        // The directory hands back a general display object; the cast gives null if the name leads
        // to anything but a least pop-up, and the assertion then stops before lines() is read.
        const auto made = std::dynamic_pointer_cast<LeastPopWindow>(directory.classOf(name).newInstance());
        ASSERT_TRUE(made);
        // A least pop-up's first line is its own name, which shows that each name made its own
        // window and not merely some window of the same class.
        EXPECT_EQ(made->lines()[0], name);
    }
}

TEST_F(PopWindowsTest, TheLeastFormsGiveTheirNamesToTheBuiltScreens)
{
    // Every least pop-up and frame screen stands in; a screen built later under the same name takes
    // the name whichever table runs first, and the tables may keep their lines.
    auto& directory = ScreenDirectory::getInstance();
    // All three tables must have run before the count below, because a name that stands in after
    // one table may be taken by a built screen from another.
    PopWindows::addTo(directory);
    qz::ui::GameScreens::addTo(directory);
    qz::ui::pages::PagePlaceholders::addTo(directory);
    // The names are gathered instead of counted, so that a failure can print the first one left
    // over.
    std::vector<std::string> standIns;
    for (const auto& name : directory.names()) {
        if (directory.standingOf(name) == ScreenDirectory::Standing::StandIn) standIns.push_back(name);
    }
    // Every pop-up, frame screen and hub cell is built: no stand-in is left.
    EXPECT_EQ(standIns.size(), 0u) << (standIns.empty() ? "" : standIns.front());
    // The loop above sees only names the directory holds, so a screen that dropped out of every
    // table would pass it unnoticed. Asking for each of these by name closes that gap.
    for (const char* name : {"ADPopWindow",
                             "NoticePopWindow",
                             "DisconnectPop",
                             "ItemInfoWindow",
                             "TeamRoleAddExpResultPopWindow",
                             "TeamCreateWindow",
                             "RoleCard",
                             "TeamRoleView",
                             "ShowTeamPopWindow",
                             "YuanPopWindow",
                             "RankPopWindow",
                             "TitleInfoUI",
                             "BottomView",
                             "NoticeUI",
                             "CanJuanFailPopWindow",
                             "PkPrizeGetResultPop",
                             "CanJuanSuccessPopWindow",
                             "CanJuanSuccessPopWindow2",
                             "XueZhanRankPrizeWindow",
                             "LiBaoInfoWindow",
                             "BaoXiangInfoWindow",
                             "TeamPage",
                             "TrainPage",
                             "TelantPopWindow",
                             "TanBaoCell",
                             "TeamRoleCellRender",
                             "ChengHaoCellRender",
                             "FirstPage",
                             "BugLaBaPopWindow",
                             "ChatPage",
                             "MailPage",
                             "LeaveMessegeWindow",
                             "EnYuanPage",
                             "FriendInfoWindow",
                             "EnemyInfoWindow",
                             "AttentionInfoWindow",
                             "LevelUpWindow",
                             "NewFunctionTipPop_XinFa",
                             "URLPopWindow",
                             "QuestTimePopWindow",
                             "RandomResPopWindow",
                             "RongHeHelpWindow",
                             "ZhaoCaiResultWindow",
                             "KouYeWindow",
                             "InfoPopWindow",
                             "TiLiAddPopWindow",
                             "BuyItemPop",
                             "CashShopBuyResult",
                             "XueZhanRankWindow",
                             "XueZhanCell",
                             "KouYeCell",
                             "XiuLianCell",
                             "BaMenCell",
                             "CanJuanCell2",
                             "XueZhanIndexCell",
                             "XueZhanTeamCell_IOS",
                             "XueZhanSelectedPropCell_IOS",
                             "XueZhanSelectedPropCell2_IOS",
                             "XueZhanPrizeCell_IOS",
                             "XueZhanResultCell",
                             "LeitaiTopPaiHangWindow",
                             "LeitaiCell",
                             "LeitaiShopWindow",
                             "LeitaiPaiHangWindow",
                             "UseItemWindow",
                             "HuiFuYiZhiWindow",
                             "FriendInviteView",
                             "EquipInfoPanel",
                             "EquipAdvanceHelpPopWindow",
                             "JiLiPopWindow",
                             "GemstoneItemInfoPopWindow",
                             "TaBenSelectPopWindow",
                             "RenDaoInfoPopWindow",
                             "JuQingView",
                             "SuZhanPopWindow",
                             "SubTeamCellRender",
                             "SubTeamPopWindow",
                             "BuyItemPopWindow",
                             "OtherTrainPage",
                             "ChengHaoCellRender",
                             "ChongZhiCenterPage",
                             "ChongZhiKaPage",
                             "ChongZhiSurePage",
                             "ChongZhiPage",
                             "NoticePopWindow2",
                             "RonghePopWindow",
                             "ZhiDianCell",
                             "ZhiDianResultWindow",
                             "LaMianCell",
                             "CanBaiCell",
                             "ZhaoCaiCell",
                             "XuYuanCell",
                             "XuYuanSelectRolePage",
                             "XuYuanResultWindow",
                             "JingLianReslutPopWindow",
                             "MonthCardCell",
                             "ConsumeRebateCell",
                             "InvPrizeCell"}) {
        // An expectation and not an assertion: one missing screen is reported with its name and
        // the rest are still checked.
        EXPECT_EQ(directory.standingOf(name), ScreenDirectory::Standing::Screen) << name << " is built";
    }
    // A built screen still takes a stand-in's name whichever table runs first: one made up here,
    // built over, then standing in again.
    const auto made = [] { return std::shared_ptr<engine::display::DisplayObject>(base::make<QZKitControl>()); };
    // Answers false for any object; the steps below compare only classes and standings.
    const auto none = [](const engine::display::DisplayObject&) { return false; };
    const std::string name = "LeastFormOfThisTest";
    // Both classes share the name, maker and predicate, so what differs between the adds below is
    // the standing passed with them.
    const ScreenDirectory::ScreenClass least(name, made, none);
    const ScreenDirectory::ScreenClass built(name, made, none);
    directory.add(least, ScreenDirectory::Standing::StandIn);
    EXPECT_EQ(directory.standingOf(name), ScreenDirectory::Standing::StandIn);
    directory.add(built, ScreenDirectory::Standing::Screen);
    directory.add(least, ScreenDirectory::Standing::StandIn);
    EXPECT_TRUE(directory.classOf(name) == built);
    EXPECT_EQ(directory.standingOf(name), ScreenDirectory::Standing::Screen);
    // The tables run a second time over names they have already entered, as happens whenever
    // several tests share the one directory; repeats must neither throw nor disturb the made-up
    // name's standing.
    EXPECT_NO_THROW(PopWindows::addTo(directory));
    EXPECT_NO_THROW(qz::ui::GameScreens::addTo(directory));
    EXPECT_EQ(directory.standingOf(name), ScreenDirectory::Standing::Screen);
}

TEST_F(PopWindowsTest, TheShellsLinkOpensTheNoticesModal)
{
    PopWindows::addTo(ScreenDirectory::getInstance());
    qz::ui::GameScreens::addTo(ScreenDirectory::getInstance()); // the item-count confirmation
    qz::ui::common::InterfaceShellLink::install();
    auto& link = qz::game::handlers::UiLink::current();
    // A dynamic_cast to void* yields the address of the complete object. The two references have
    // different interface types and may point at different parts of one object, so comparing them
    // directly would not settle whether it is the same one.
    EXPECT_EQ(dynamic_cast<void*>(&link), dynamic_cast<void*>(&qz::common::InterfaceLink::current()))
        << "one object is both links";

    using qz::game::handlers::PopUps;
    // Captured by reference in the action below, so it has to outlive the tap that runs it.
    int oks = 0;
    const qz::game::handlers::UiLink::OkAction ok([&] { ++oks; });
    // The arguments go by position: title, text, OK action, type. The checks below read back the
    // second as desc() and the fourth as type() 0.
    auto notice = link.openPopUp(PopUps::NoticePopWindow, base::Value::array({"提示", "文本", base::Value(ok), 0}));
    const auto first = std::dynamic_pointer_cast<NoticePopWindow>(notice);
    ASSERT_TRUE(first);
    // An overlay belonging to the window is what makes it modal.
    EXPECT_TRUE(QZPopUpManager::overlayOf(notice.get()));
    settle();
    EXPECT_EQ(first->desc()->text(), "文本");
    EXPECT_EQ(first->type(), 0);
    // Each tapped while it lies on top: the next one's overlay covers it.
    tap(*first->okButton());
    EXPECT_EQ(oks, 1) << "the action given by name";
    // Running the action does not replace closing: after one tap the count is 1 and the window is
    // gone too.
    EXPECT_TRUE(QZPopUpManager::popUps().empty());

    // Made by name with the constructor's arguments; those left out keep their defaults.
    auto confirm = link.openPopUp(PopUps::NoticePopWindow2, base::Value::array({"确认", "文本", nullptr, false, 7, 1}));
    auto second = std::dynamic_pointer_cast<NoticePopWindow2>(confirm);
    ASSERT_TRUE(second);
    // The six arguments land in order: after title, text and a null action, false is sureCloseWin,
    // 7 the itemId and 1 the poolId.
    EXPECT_FALSE(second->sureCloseWin());
    EXPECT_EQ(second->itemId(), 7);
    EXPECT_EQ(second->poolId(), 1);
    settle();
    tap(*second->okButton());
    // The first notice has already closed, so the one pop-up counted here is this confirmation.
    EXPECT_EQ(QZPopUpManager::popUps().size(), 1u) << "sureCloseWin false: OK leaves it open";
    // Only title and text are given, so the three values read below are the defaults: true, 0 and
    // -1.
    const auto bare = std::dynamic_pointer_cast<NoticePopWindow2>(
        link.openPopUp(PopUps::NoticePopWindow2, base::Value::array({"确认", "文本"})));
    ASSERT_TRUE(bare);
    EXPECT_TRUE(bare->sureCloseWin());
    EXPECT_EQ(bare->itemId(), 0);
    EXPECT_EQ(bare->poolId(), -1);
    // The confirmation that stayed open plus this one.
    EXPECT_EQ(QZPopUpManager::popUps().size(), 2u);
}

TEST_F(PopWindowsTest, TheShellsLinkOpensTheConnectionLostPopUpModal)
{
    PopWindows::addTo(ScreenDirectory::getInstance());
    qz::ui::common::InterfaceShellLink::install();
    // Opened beforehand so that there is something for the disconnect pop-up to clear away;
    // without it the isOpen check below would prove nothing.
    auto notice = shown(base::make<NoticePopWindow>("a", "b"));
    qz::game::handlers::UiLink::current().openPopUp(qz::game::handlers::PopUps::DisconnectPop,
                                                    base::Value::array({4, ""}));
    settle();
    // Fetched from the manager by class instead of from openPopUp's return value, which shows that
    // the window is really among the open ones.
    const auto lost = std::dynamic_pointer_cast<DisconnectPop>(
        QZPopUpManager::getPopUpByClassName(QZPopUpManager::PopUpClass::of<DisconnectPop>()));
    ASSERT_TRUE(lost);
    EXPECT_TRUE(QZPopUpManager::overlayOf(lost.get()));
    EXPECT_FALSE(isOpen(notice));
    EXPECT_EQ(lost->errCode(), 4);
    EXPECT_EQ(lost->text()->text(), "") << "its own text only for code 0";
}

TEST_F(PopWindowsTest, TheShellsLinkQueuesLevelUpsAndTipsAndRedrawsWhatIsOpen)
{
    auto& directory = ScreenDirectory::getInstance();
    PopWindows::addTo(directory);
    // StorePage is made by name at the end of this test, so the page table has to be in the
    // directory as well.
    qz::ui::pages::PagePlaceholders::addTo(directory);
    qz::ui::common::InterfaceShellLink::install();
    auto& link = qz::game::handlers::UiLink::current();

    using qz::game::handlers::PopUps;
    // The level-up is asked for first and the tip second, yet the tip is expected at index 0: a
    // tip goes in at the head of the queue and a level-up at its tail.
    link.openPopUp(PopUps::LevelUpWindow, base::Value::array({10}));
    link.openPopUp(PopUps::newFunctionTip("NewFunctionTipPop_XinFa"), base::Value::array());
    // An unknown tip name gives null and a trace line, and adds nothing: the queue still holds two
    // entries after three calls.
    EXPECT_EQ(link.openPopUp(PopUps::newFunctionTip("NoSuchTip"), base::Value::array()), nullptr);
    const auto& queue = QZPopUpManager::delayPopWindow();
    ASSERT_EQ(queue.size(), 2u) << "the tip at the head, the level-up at the tail";
    EXPECT_TRUE(std::dynamic_pointer_cast<newFunctionTip::NewFunctionTipPop_XinFa>(queue[0]));
    const auto levelUp = std::dynamic_pointer_cast<LevelUpWindow>(queue[1]);
    ASSERT_TRUE(levelUp);
    EXPECT_EQ(levelUp->level(), 10);
    EXPECT_TRUE(traced("no pop-up is named \"NoSuchTip\""));
    EXPECT_TRUE(QZPopUpManager::popUps().empty()) << "queued, not shown";

    // Unlike the level-up and the tip, this prompt is shown at once and does not wait behind the
    // queue.
    link.openPopUp(PopUps::ChongZhiConfirmWindow, base::Value::array());
    const auto prompt =
        QZPopUpManager::getPopUpByClassName(base::Class<engine::display::DisplayObject>::of<ChongZhiConfirmWindow>());
    ASSERT_TRUE(prompt);
    EXPECT_TRUE(QZPopUpManager::overlayOf(prompt.get()));

    // A pop-up that is no recharge pop-up is passed over (the recharge pop-up's own test redraws one).
    auto recharge = base::make<ChongZhiPopWindow>();
    // The prompt is of another class, so the call must leave it alone; the next call passes the
    // right class, but a window that was never shown and so has no text field yet.
    link.refreshChongZhiPop(prompt);
    link.refreshChongZhiPop(recharge);
    EXPECT_FALSE(recharge->descText()) << "not built: nothing to rewrite";

    // A placeholder page records the calls made on it in the journal, which is how the redraw can
    // be seen without a real store page.
    const auto store = directory.classOf("StorePage").newInstance();
    link.refreshStoreFirstPay(store);
    // The recharge pop-up is no store page. The journal's last entry is read after this call, so
    // an entry made for the wrong object would show there.
    link.refreshStoreFirstPay(recharge);
    const auto& journal = qz::game::handlers::PlaceholderJournal::entries();
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal.back().screen, "StorePage");
    EXPECT_EQ(journal.back().call, "refreshFirstPay");
}

} // namespace
} // namespace ui_test
