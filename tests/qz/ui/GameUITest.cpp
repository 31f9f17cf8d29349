// The interface root: its start-up (data centre, shared atlases, music, layers, the login page),
// page switching with its refusals, the page cache and the instance cache across switches, the
// fight page, and the frame's bars.
#include "qz/ui/GameUIFixture.h"

#include "base/Error.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "kit/display/Scale9Image.h"
#include "qz/common/Constants.h"
#include "qz/common/GameUIAtlases.h"
#include "qz/common/ShellSettings.h"
#include "qz/common/SwitchConfig.h"
#include "qz/common/mp3/MP3Player.h"
#include "qz/net/data/fight/fight.h"
#include "qz/net/data/message/MessageRecords.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/displays/bottom/BottomPage.h"
#include "qz/ui/displays/bottom/BottomView.h"
#include "qz/ui/displays/fight/FightPage.h"
#include "qz/ui/displays/title/NoticeUI.h"
#include "qz/ui/displays/title/SystemNoticeView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace ui_test;
using qz::common::Constants;
using qz::ui::GameUI;
using qz::ui::common::Loading;
using qz::ui::components::QZKitControl;
using qz::ui::displays::title::SystemNoticeView;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Reads the live interface root for the switching tests: which pages stand on the board, which
// notice boxes stand on the stage, and a switch that runs to its end. The page helpers and go()
// reach the root through root(), so start() must come first; notices() needs only the stage. A
// test of the finished state uses go(). One of the state in the middle of a switch calls
// swapPage() itself and checks before run().
class GameUISwitchTest : public GameUITest {
protected:
    // The classes on the page board, bottom to top.
    static std::vector<std::string> board()
    {
        std::vector<std::string> names;
        const auto& pages = *root().pageBoard();
        for (int i = 0; i < pages.numChildren(); ++i) names.push_back(pages.pageAt(i)->className());
        return names;
    }

    // Searches from the bottom and gives the first page of that class, or null when none is on the
    // board. A page that is off the board but held in a cache also gives null, so tests keep the
    // pointer from before a switch to tell a kept page from a new one.
    static std::shared_ptr<QZKitControl> onBoard(const std::string& name)
    {
        const auto& pages = *root().pageBoard();
        for (int i = 0; i < pages.numChildren(); ++i) {
            if (pages.pageAt(i)->className() == name) return pages.pageAt(i);
        }
        return nullptr;
    }

    // The system notices on the stage, oldest first.
    std::vector<std::string> notices() const
    {
        // Notice boxes are direct children of the stage, beside the game root and not inside it,
        // so the cast picks them out from whatever else stands there.
        std::vector<std::string> texts;
        for (int i = 0; i < stage->numChildren(); ++i) {
            if (const auto box = std::dynamic_pointer_cast<SystemNoticeView>(stage->getChildAt(i)))
                texts.push_back(box->msg());
        }
        return texts;
    }

    // Switches and lets the pages report.
    void go(const std::string& code)
    {
        root().swapPage(code);
        // Three rounds of settling and a frame; without them the checks that follow would see a
        // switch still waiting for its pages.
        run();
    }
};

// The first trace line holding `part`, or -1.
int firstTrace(const std::vector<std::string>& traces, const std::string& part)
{
    // Matches anywhere in the line. The index serves as a time, so two results can be compared for
    // order.
    for (std::size_t i = 0; i < traces.size(); ++i) {
        if (traces[i].find(part) != std::string::npos) return int(i);
    }
    return -1;
}

TEST_F(GameUISwitchTest, StartsUpInOrderAndShowsTheLoginPageFullScreen)
{
    GameUI& ui = start();

    // The data centre is ready before the first atlas is read; the six atlases go in their order.
    const int dataReady = firstTrace(traces, "RoleDataManger.roleDats =");
    const int firstAtlas = firstTrace(traces, "QZUIAtlasManager: reading");
    // A missing line gives -1, which would pass the comparison below as "earlier", so the first
    // index is checked by itself. A missing atlas line needs no such check: no index from 0 up is
    // less than -1.
    ASSERT_GE(dataReady, 0);
    EXPECT_LT(dataReady, firstAtlas);
    const std::vector<std::string> read = reads();
    // Has to stop the test on failure, since begin() + 6 on a shorter list is undefined. Reads
    // after the sixth are left open.
    ASSERT_GE(read.size(), 6u);
    // The dot in "ui_icon." matters: without it the second place would also accept
    // ui_icon_jinglian, which belongs in the fourth.
    EXPECT_THAT(std::vector<std::string>(read.begin(), read.begin() + 6),
                ElementsAre(::testing::HasSubstr("ui_role_head"), ::testing::HasSubstr("ui_icon."),
                            ::testing::HasSubstr("ui_equip_icon"), ::testing::HasSubstr("ui_icon_jinglian"),
                            ::testing::HasSubstr("ui_czyl_icon"), ::testing::HasSubstr("ui_title")));
    EXPECT_NE(GameUI::atlas_icon(), nullptr);
    EXPECT_EQ(GameUI::atlas_icon(), qz::common::GameUIAtlases::inst().atlas_icon);
    EXPECT_NE(qz::common::GameUIAtlases::inst().atlas_equip_jinglian, nullptr);
    EXPECT_NE(GameUI::atlas_czyl_icon(), nullptr);
    EXPECT_EQ(GameUI::atlas_popupwindow2(), nullptr);
    EXPECT_THAT(qz::common::mp3::MP3Player::getInstance().url(), ::testing::EndsWith("bg.mp3"));

    // Layers: page board, frame board, bottom-menu holder; the full-screen login page put the board
    // on top.
    ASSERT_EQ(ui.numChildren(), 3);
    // Child order is drawing order, so index 2 of three puts the login page over the frame and the
    // bottom menu. With the home page the same board sits at index 1.
    EXPECT_EQ(ui.getChildAt(2), ui.pageBoard());
    EXPECT_EQ(ui.getChildAt(0), ui.frameBoard());
    EXPECT_EQ(ui.getChildAt(1), ui.bottomBoard());
    const auto& frame = *ui.frameBoard();
    ASSERT_EQ(frame.numChildren(), 3) << "main background, title background, notice bar";
    EXPECT_EQ(frame.getChildAt(1), ui.titleBackground());
    EXPECT_NE(std::dynamic_pointer_cast<qz::ui::displays::title::NoticeUI>(frame.getChildAt(2)), nullptr);
    const auto& bar = *ui.bottomBoard()->bar();
    EXPECT_EQ(bar.parent(), ui.bottomBoard().get());
    EXPECT_DOUBLE_EQ(bar.y(), 960 - 100);
    // On this 960-high stage the bar starts at 860, so the main board height is int(860 + 5) =
    // 865, five units into the bar.
    EXPECT_EQ(Constants::MainBoardHeight, int(bar.y() + 5));

    EXPECT_EQ(ui.nowPageIndex(), "00");
    EXPECT_THAT(board(), ElementsAre("LoginPage2"));
    EXPECT_TRUE(onBoard("LoginPage2")->isFullScreen);
    EXPECT_TRUE(onBoard("LoginPage2")->visible());
    EXPECT_FALSE(ui.barsShown());
    EXPECT_TRUE(Loading::isLoading()) << "platform 1005 without a player keeps the indicator for the login";
    EXPECT_TRUE(traced("swapPage startSwap _cachePage =  page = 00"));
}

TEST_F(GameUISwitchTest, TheTestSocketAndOneChannelsLoginPagesHideTheIndicatorThemselves)
{
    start();
    for (const std::int32_t flag : {999, -1, 100}) {
        auto shell = std::make_shared<qz::common::ShellSettings>();
        shell->flag = flag;
        // Installed before the switch, so that the login page opened next meets this round's flag.
        qz::common::ShellLink::install(shell);
        root().swapPage("0003");
        run();
        EXPECT_FALSE(Loading::isLoading()) << flag;
        // Goes back to "00" so that the next round's switch to "0003" is a real one: a switch to
        // the code already showing does nothing.
        root().swapPage("00");
        run();
    }
}

TEST_F(GameUISwitchTest, TheHomePageStacksItsTopBarAndPageWithTheBars)
{
    GameUI& ui = start();
    playerAt(10);
    go("01");

    // Bottom to top: the page lies over its top bar.
    EXPECT_THAT(board(), ElementsAre("TitleInfoUI", "FirstPage"));
    EXPECT_TRUE(onBoard("TitleInfoUI")->cached) << "the top bar is the instance cache's";
    EXPECT_TRUE(onBoard("FirstPage")->visible());
    EXPECT_EQ(ui.getChildIndex(ui.pageBoard().get()), 1);
    EXPECT_TRUE(ui.barsShown());
    EXPECT_TRUE(ui.titleBackground()->visible());
    EXPECT_FALSE(Loading::isLoading());
    EXPECT_TRUE(traced("swapPage time = "));

    go("0108");
    EXPECT_FALSE(ui.titleBackground()->visible());
}

// One row of the gate table: the player's level and the guild switch go in, the notice and the
// outcome are expected. The two expectations are separate because a switch can be refused without
// a word, as with an unregistered code or the current one. The name also becomes part of the
// test's name, so it must be unique and made of letters and digits.
struct Refusal {
    std::string name;
    std::int32_t level;
    bool openFamily;
    std::string code;
    std::string notice; // "" : no notice
    bool opens;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Refusal. Without it a failure would print the row as raw bytes.
void PrintTo(const Refusal& r, std::ostream* os)
{
    *os << r.name;
}

// Adds only the parameter interface, because the fixture already derives from a GoogleTest test
// class; TestWithParam would bring in a second one.
class GameUIGateTest : public GameUISwitchTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(GameUIGateTest, OpensOrRefusesByLevelAndSwitch)
{
    const Refusal& r = GetParam();
    GameUI& ui = start();
    playerAt(r.level);
    // The switch values are shared, so each row writes its own, whether or not its outcome depends
    // on it.
    qz::common::SwitchConfig::values().openFamily = r.openFamily;
    go("01");
    // Taken once "01" has settled, so that any later difference comes from the switch under test.
    const std::vector<std::string> before = board();

    ui.swapPage(r.code);
    run();
    if (r.notice.empty()) {
        EXPECT_THAT(notices(), IsEmpty());
    } else {
        EXPECT_THAT(notices(), ElementsAre(r.notice));
    }
    if (r.opens) {
        EXPECT_EQ(ui.nowPageIndex(), r.code);
        EXPECT_NE(board(), before);
    } else {
        EXPECT_EQ(ui.nowPageIndex(), "01");
        EXPECT_EQ(board(), before);
        EXPECT_FALSE(Loading::isLoading());
        EXPECT_TRUE(ui.titleBackground()->visible()) << "a refused switch leaves the home page's title";
    }
}

// The levels stand on both sides of each limit: 4 is refused and 5 opens the arena, 14 is refused
// and 15 opens the guild, so the limit itself is enough. GuildSwitchedOff uses level 30 to show
// that the switch refuses even a player well past the level. Notices are compared as whole
// strings, punctuation included.
INSTANTIATE_TEST_SUITE_P(
    Gates, GameUIGateTest,
    ::testing::Values(Refusal{"ArenaAtLevel4", 4, false, "05", "竞技系统将在5级后开放，努力升级吧~", false},
                      Refusal{"ArenaAtLevel5", 5, false, "05", "", true},
                      Refusal{"GuildSwitchedOff", 30, false, "0506", "暂未开放，敬请期待", false},
                      Refusal{"GuildAtLevel14", 14, true, "0506", "家族系统将在15级后开放，努力升级吧~", false},
                      Refusal{"GuildAtLevel15", 15, true, "0506", "", true},
                      Refusal{"UnregisteredCode", 30, true, "0004", "", false},
                      Refusal{"CurrentCode", 30, true, "01", "", false}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return info.param.name; });

TEST_F(GameUISwitchTest, TheFightPageTakesItsDataWithinTheCallAndHidesTheBars)
{
    GameUI& ui = start();
    playerAt(10);
    go("01");
    const auto report = base::make<qz::net::data::fight::FightReport>();
    report->type = qz::net::data::fight::FightReport::TYPE_LEITAI;

    // No run() before the checks that follow: they describe what is true when the call returns,
    // with the page and its report in place but the switch not completed.
    ui.createFightView(base::Value(report));
    const auto page = std::dynamic_pointer_cast<qz::ui::displays::fight::FightPage>(onBoard("FightPage"));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->pageType, "07");
    EXPECT_EQ(page->fightReport(), report) << "handed over within the call";
    EXPECT_EQ(ui.getChildIndex(ui.pageBoard().get()), ui.numChildren() - 1) << "the board on top";
    EXPECT_TRUE(ui.barsShown()) << "until the fight page is ready";

    run();
    // Completion has taken the home page and its top bar off the board; only then do the bars go.
    EXPECT_THAT(board(), ElementsAre("FightPage"));
    EXPECT_FALSE(ui.barsShown());

    go("01");
    EXPECT_EQ(ui.getChildIndex(ui.pageBoard().get()), 1);
    EXPECT_TRUE(ui.barsShown());
}

TEST_F(GameUISwitchTest, CachedPagesComeBackAndTheSharedTopBarStaysOnTheBoard)
{
    GameUI& ui = start();
    playerAt(30);
    // With guide steps still to do, the busiest pages would not be kept when left, and the checks
    // for the same instance below would fail.
    finishGuide();
    go("01");
    const auto home = onBoard("FirstPage");
    const auto bar = onBoard("TitleInfoUI");
    go("02");
    EXPECT_FALSE(home->disposed());
    EXPECT_EQ(home->parent(), nullptr);
    EXPECT_FALSE(home->inStage());

    // Cleared so that the "cached = true" line can only come from this return to "01".
    traces.clear();
    go("01");
    EXPECT_EQ(onBoard("FirstPage"), home) << "taken back from the page cache";
    EXPECT_TRUE(traced("page = 01 cached = true"));

    // The top bar is shared by "01" and "03": it never leaves the board.
    // (The count outlives the test: the bar leaves the stage again when the fixture ends.)
    const auto barRemovals = std::make_shared<int>(0);
    bar->addEventListener("removedFromStage",
                          engine::events::EventDispatcher::Listener(
                              [barRemovals](engine::events::Event*, const base::Value&) { ++*barRemovals; }));
    // The count shows what the pointer check alone can't: a bar taken off and put back would be
    // the same object but would have left the stage once.
    go("03");
    EXPECT_EQ(onBoard("TitleInfoUI"), bar);
    EXPECT_EQ(*barRemovals, 0);
    EXPECT_EQ(ui.nowPageIndex(), "03");
}

TEST_F(GameUISwitchTest, PagesOfTheInstanceCacheAreHiddenUntilTheSwitchCompletes)
{
    GameUI& ui = start();
    playerAt(30);
    go("01");
    const auto bar = onBoard("TitleInfoUI");
    ASSERT_TRUE(bar && bar->atlasLoadComplete());
    ui.createFightView(base::Value(base::make<qz::net::data::fight::FightReport>())); // the fight page alone:
    run();                                                                            // the bar leaves the board
    ASSERT_EQ(onBoard("TitleInfoUI"), nullptr);

    // Again no run(), so that the checks see the switch half done, with the old page and the new
    // ones on the board together.
    ui.swapPage("01");
    EXPECT_EQ(onBoard("TitleInfoUI"), bar);
    EXPECT_FALSE(bar->visible()) << "built long ago, yet hidden until the switch completes";
    // A new page whose atlases are in builds as it is added, and is not hidden: only a page still
    // loading is (the home page's own atlases went with the page the fight replaced).
    const auto home = onBoard("FirstPage");
    ASSERT_TRUE(home);
    // Compares the two states instead of expecting one, since the page may or may not have its
    // atlases by now. After run() both must be true.
    EXPECT_EQ(home->visible(), home->atlasLoadComplete());
    EXPECT_TRUE(onBoard("FightPage")->visible()) << "the page being left shows until then";
    run();
    EXPECT_TRUE(bar->visible());
    EXPECT_TRUE(home->atlasLoadComplete() && home->visible());
    EXPECT_EQ(onBoard("FightPage"), nullptr);
}

TEST_F(GameUISwitchTest, ACompletionThatKeepsAPageAsksForAForcedCollection)
{
    GameUI& ui = start();
    playerAt(30);
    auto& h = handle();
    // A limit far above the calls made here, so that each request shows in gcCount().
    h.gcRequryTimes = 1000; // counted only, first
    const auto before = h.gcCount();
    go("01"); // two pages, each reports once
    EXPECT_EQ(h.gcCount(), before + 2);
    ui.swapComplete(false); // a report again finds the pages of "01" kept
    EXPECT_EQ(h.gcCount(), before + 3);
    // A completion that keeps no page asks for nothing.
    root().pageBoard()->removeChildren();
    ui.swapComplete(false);
    EXPECT_EQ(h.gcCount(), before + 3);

    // At the game handle's limit, every fourth forced call collects.
    h.gcRequryTimes = 3;
    traces.clear();
    for (const char* code : {"02", "03", "02", "03", "02", "03"}) go(code);
    // A lower bound, because the number of calls depends on how often each page reports.
    // std::count compares whole lines, so the trace must be exactly this text.
    EXPECT_GE(std::count(traces.begin(), traces.end(), "系统强制GC"), 2);
}

TEST_F(GameUISwitchTest, ASecondSwitchBeforeTheFirstCompletesDisposesNothingTwice)
{
    GameUI& ui = start();
    playerAt(30);
    finishGuide();
    go("01");
    go("02");
    const auto team = onBoard("TeamPage");
    go("01");
    const auto home = onBoard("FirstPage");
    ASSERT_NE(home, nullptr);

    // "02" comes back from the cache, and before it completes "03" begins: "01" and "02" both leave.
    ui.swapPage("02");
    // Begins with no run() after the switch to "02", so the pages of both "01" and "02" have to be
    // cleared by one completion.
    ui.swapPage("03");
    run();
    EXPECT_EQ(ui.nowPageIndex(), "03");
    EXPECT_FALSE(home->disposed());
    EXPECT_FALSE(team->disposed()) << "the page cache holds it: it is only taken off";
    EXPECT_EQ(team->parent(), nullptr);

    // Coming back to both pages proves that the cache still holds usable instances, not just that
    // nothing was disposed at the time.
    go("02");
    EXPECT_EQ(onBoard("TeamPage"), team);
    EXPECT_TRUE(team->visible());
    go("01");
    EXPECT_EQ(onBoard("FirstPage"), home);
}

TEST_F(GameUISwitchTest, SystemNoticesRiseFadeAndGoAndPublicNoticesRunInTheBar)
{
    // Before the shared atlases nothing can be drawn: no box.
    handle().addSystemNotice("early");
    EXPECT_THAT(notices(), IsEmpty());

    start();
    handle().addSystemNotice("第一条");
    // An empty text makes no box, so the list still holds one.
    handle().addSystemNotice("");
    ASSERT_THAT(notices(), ElementsAre("第一条"));
    std::shared_ptr<SystemNoticeView> box;
    for (int i = 0; i < stage->numChildren(); ++i) {
        if (auto found = std::dynamic_pointer_cast<SystemNoticeView>(stage->getChildAt(i))) box = found;
    }
    EXPECT_EQ(box->my(), 200);
    const double startY = box->y();
    EXPECT_EQ(box->alpha(), 0);
    EXPECT_EQ(box->frame()->width(), 600 * Constants::uiScale());

    // The box's life in steps: after 1 s it has risen 60 design units and is opaque, at 2 s it is
    // still visible, and at 3.01 s it is gone. The extra 0.01 carries the clock past the end at 3
    // s. The local pointer keeps the object alive for the last check.
    juggler->advanceTime(1.0);
    EXPECT_DOUBLE_EQ(box->y(), startY - 60 * Constants::uiScale());
    EXPECT_DOUBLE_EQ(box->alpha(), 1);
    juggler->advanceTime(1.0);
    EXPECT_GT(box->alpha(), 0);
    juggler->advanceTime(1.01);
    EXPECT_THAT(notices(), IsEmpty());
    EXPECT_TRUE(box->disposed());

    // A long text wraps, and the frame grows with it.
    handle().addSystemNotice(std::string(40, 'W') + " " + std::string(40, 'W') + " " + std::string(40, 'W'));
    std::shared_ptr<SystemNoticeView> wide;
    for (int i = 0; i < stage->numChildren(); ++i) {
        if (auto found = std::dynamic_pointer_cast<SystemNoticeView>(stage->getChildAt(i))) wide = found;
    }
    ASSERT_NE(wide, nullptr);
    EXPECT_GT(wide->frame()->height(), 40 * Constants::uiScale());

    auto msg = base::make<qz::net::data::message::MessageChat>();
    msg->message = std::string("公告\n第二行");
    handle().onMessagePubNotice(msg);
    // Fetched from the handle's instance cache; the parent check below ties this instance to the
    // one on the root's frame board.
    const auto bar = std::dynamic_pointer_cast<qz::ui::displays::title::NoticeUI>(
        handle().getUiFromCache(qz::game::handlers::GameHandle::ScreenClass::of<qz::ui::displays::title::NoticeUI>()));
    ASSERT_NE(bar->txt1(), nullptr);
    EXPECT_EQ(bar->txt1()->text(), "公告\n第二行");
    EXPECT_TRUE(bar->isStart());
    EXPECT_EQ(bar->parent(), root().frameBoard().get());
}

TEST_F(GameUISwitchTest, TheBottomBarIsAHundredDesignUnitsHighBeforeAndAfterItIsBuilt)
{
    // Replaces the 640 by 960 measure from SetUp, and must come before start() so that the root is
    // laid out at this size.
    measure(750, 1334);
    const double s = Constants::uiScale();
    // Never put on the stage, so its height is the one reported before anything is built.
    qz::ui::displays::bottom::BottomView fresh;
    EXPECT_DOUBLE_EQ(fresh.height(), 100 * s);

    GameUI& ui = start();
    const auto& bar = *ui.bottomBoard()->bar();
    EXPECT_DOUBLE_EQ(bar.height(), 100 * s);
    EXPECT_DOUBLE_EQ(bar.y(), 1334 - 100 * s);
    // The bar's y can be fractional at this scale; the board height drops the fraction after the
    // five units are added.
    EXPECT_EQ(Constants::MainBoardHeight, int(bar.y() + 5));
    ASSERT_NE(bar.background(), nullptr);
    EXPECT_DOUBLE_EQ(bar.background()->width(), 750);
}

} // namespace
