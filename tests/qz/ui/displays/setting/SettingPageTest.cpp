// The system page on the interface root: its rows by feature switch, channel flag and adapter, the
// rows' tap rule, the sound switches, every row's action (the board, the feedback page and its
// address, the code windows, the channel's user centre and forum, the account switch with the
// logout sequence, also after the page closed, the password change), the messenger's layout, and
// the help view built one row per frame.
#include "qz/ui/displays/setting/SettingFixture.h"

#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "platform/native/StageWebView.h"
#include "platform/net/NavigateToURL.h"
#include "qz/common/ClientSettings.h"
#include "qz/common/Constants.h"
#include "qz/common/LocalParams.h"
#include "qz/common/QZGameSetting.h"
#include "qz/common/QZUtil.h"
#include "qz/common/Services.h"
#include "qz/common/SwitchConfig.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/ui/common/UICacheManager2.h"
#include "qz/ui/common/layerScrollController/Layer.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZTitlePanel.h"
#include "qz/ui/displays/login/LoginPage2.h"
#include "qz/ui/displays/notice/GongGaoPopWindow.h"
#include "qz/ui/displays/pop/CodeWindows.h"
#include "qz/ui/displays/pop/URLPopWindow.h"
#include "qz/ui/displays/setting/HelpPage.h"
#include "qz/ui/displays/title/SystemNoticeView.h"

#include <gmock/gmock.h>

namespace ui_test {
namespace {

using qz::common::Constants;
using qz::common::SwitchConfig;
using qz::ui::displays::setting::HelpItemRender;
using qz::ui::displays::setting::HelpPage;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// Checks the system page by what a player would see and cause. A test first sets the shared state
// (shell flag, channel adapter, switches, stored settings), then leaves for page "01" and opens
// the page, so that it looks at a view built under those values. It then finds a row by its label,
// taps it and reads the effect from the channel's call list, the open pop-ups, the page index or
// the stored parameters. That state outlives a round of a loop, so call lists are cleared and
// windows closed between the steps that are compared.
class SettingPageTest : public SettingTest {
protected:
    // The system notices on the stage.
    std::vector<std::string> notices() const
    {
        // Looks at the stage's direct children alone and keeps their order, so two results can be
        // compared as a whole to show that nothing was added between them.
        std::vector<std::string> texts;
        for (int i = 0; i < stage->numChildren(); ++i) {
            if (const auto box =
                    std::dynamic_pointer_cast<qz::ui::displays::title::SystemNoticeView>(stage->getChildAt(i)))
                texts.push_back(box->msg());
        }
        return texts;
    }
    // Null while the page shows its settings list, because the content is then of another type;
    // callers assert the result before they use it.
    static std::shared_ptr<HelpPage> help(const SettingPage& shown)
    {
        return std::dynamic_pointer_cast<HelpPage>(shown.content());
    }
    // A drag on the row's background: began at its centre, moved sideways by each of `moves` in
    // turn, ended `endDx` sideways (and `endDy` down) of where it began.
    void drag(const SettingItemRender& target, std::vector<double> moves, double endDx, double endDy = 0)
    {
        // The centre is taken once, before the touch begins, so the offsets are measured from the
        // start and do not add up: moves {5} with endDx 9 touches x + 5 and then x + 9. The moves
        // stay level; the vertical offset comes in at the end of the touch.
        const base::Point at = centre(*target.background());
        step("began", at.x, at.y);
        for (const double dx : moves) step("moved", at.x + dx, at.y);
        step("ended", at.x + endDx, at.y + endDy);
    }
};

TEST_F(SettingPageTest, TheRowsFollowTheFeatureSwitchesTheChannelFlagAndTheAdapter)
{
    struct Case {
        const char* name;
        std::int32_t flag;
        bool adapter;
        bool menus; // the adapter asks for its three menus
        bool feedback, invitation, cdKeyShow;
        std::vector<std::string> labels;
    };
    // These four rows lead the list in all the cases below. The helper appends to a copy, so one
    // case cannot lengthen the list of the next.
    const std::vector<std::string> first{"音乐", "游戏音效", "游戏公告", "帮助"};
    auto with = [&first](std::vector<std::string> more) {
        std::vector<std::string> all = first;
        all.insert(all.end(), more.begin(), more.end());
        return all;
    };
    // Flag 1003 brings the password row and hides the gift code row until its own switch is on,
    // while 1005 shows gift codes with that switch off. Without an adapter the user centre and the
    // account switch appear although no menu is asked for, but the forum does not. With an adapter
    // on 1005 those three rows follow its menus.
    for (const Case& c : {
             Case{"App Store, nothing asked", 1003, true, false, false, false, false, with({"修改密码与绑定邮箱"})},
             Case{"App Store, gift codes on", 1003, true, false, false, false, true,
                  with({"礼包兑换码", "修改密码与绑定邮箱"})},
             Case{"another channel", 1005, true, false, false, false, false, with({"礼包兑换码"})},
             Case{"no adapter", -1, false, false, false, false, false, with({"礼包兑换码", "用户中心", "切换账号"})},
             Case{"every switch and menu", 1005, true, true, true, true, false,
                  with({"意见反馈", "邀请码", "礼包兑换码", "用户中心", "切换账号", "玩家论坛"})},
         }) {
        SCOPED_TRACE(c.name);
        shell->flag = c.flag;
        channel->adapter = c.adapter;
        channel->userCenterMenu = channel->switchAccountMenu = channel->bbsMenu = c.menus;
        auto& switches = SwitchConfig::values();
        switches.openFeedback = c.feedback;
        switches.openInvPrizeKeyShow = c.invitation;
        switches.openCDKeyShow = c.cdKeyShow;
        // The page of the previous round is left before the next is opened, so the labels come
        // from a list built under this round's values.
        go("01");
        const auto shown = open();
        ASSERT_TRUE(shown && shown->atlasLoadComplete());
        EXPECT_THAT(labels(*shown), ElementsAreArray(c.labels));
        // The static type list has to be asked while this round's switches still hold, since it
        // must agree with the rows just built.
        EXPECT_THAT(SettingItemRender::GetTypes().size(), c.labels.size());
    }

    // The rows follow each other across the stage, less 10 design units each side.
    const auto shown = page();
    // This is the page the last round left open, the one with all the optional rows of 1005. It
    // has ten rows, so the row at index 9 must start exactly nine row heights down, with no gap
    // between rows.
    const auto all = rows(*shown);
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_DOUBLE_EQ(all[i]->x(), 10);
        EXPECT_DOUBLE_EQ(all[i]->y(), double(i) * all[i]->renderHeight());
        EXPECT_DOUBLE_EQ(all[i]->renderWidth(), 620);
    }
    const auto list =
        std::dynamic_pointer_cast<qz::ui::common::layerScrollController::LayerScrollContainer>(shown->content());
    // The background takes the row's tap and the button layer takes the sound switches. The text
    // layer is kept out of touch, so a label lying over the background does not catch the finger.
    EXPECT_TRUE(list->getLayerTouchable(SettingItemRender::LAYER_BG));
    EXPECT_TRUE(list->getLayerTouchable(SettingItemRender::LAYER_BTN));
    EXPECT_FALSE(list->getLayerTouchable(SettingItemRender::LAYER_TEXT));
}

// Two limits work together. A move of more than 10 to either side cancels the tap for good, even
// if the finger comes back, and an end 10 or more away cancels it as well. So moving 10 and
// returning still taps, while ending at 10 does not. Vertical travel is not counted: 30 down with
// 3 sideways is a tap.
TEST_F(SettingPageTest, ARowIsTappedByTheSidewaysTravelAlone)
{
    struct Case {
        const char* name;
        std::vector<double> moves;
        double endDx;
        double endDy;
        bool taps;
    };
    const auto shown = open();
    const auto target = row(*shown, "游戏公告");
    std::vector<std::string> tapped;
    // Replaces the row's own action with a recorder, so a tap does not open the board over the
    // page and the same row can serve all the rounds. The string handed over is the row's type,
    // not its label.
    target->touchFun = SettingItemRender::TouchFunction([&tapped](const std::string& type) { tapped.push_back(type); });
    for (const Case& c : {
             Case{"still", {}, 0, 0, true},
             Case{"9 to the right", {5}, 9, 0, true},
             Case{"9 to the left", {-5}, -9, 0, true},
             Case{"ending 10 away", {10}, 10, 0, false},
             Case{"ending 11 away", {}, 11, 0, false},
             Case{"moved 10, back", {10}, 0, 0, true},
             Case{"moved 11, back", {11}, 0, 0, false},
             Case{"moved 11 to the left, back", {-11}, 0, 0, false},
             Case{"30 down", {}, 3, 30, true},
         }) {
        SCOPED_TRACE(c.name);
        tapped.clear();
        drag(*target, c.moves, c.endDx, c.endDy);
        EXPECT_EQ(tapped, c.taps ? std::vector<std::string>{"systemNotice"} : std::vector<std::string>{});
        // Checked after refused drags too: a touch id left behind would carry over into the next
        // round, which uses the same row.
        EXPECT_EQ(target->touchPointID, -1) << "the touch is forgotten at its end";
    }
}

TEST_F(SettingPageTest, ASwitchTappedTwiceIsBackWhereItWasAndShowsOneButtonAtATime)
{
    struct Case {
        const char* label;
        const char* param;
        bool musicSwitch;
    };
    auto& setting = qz::common::QZGameSetting::getInstance();
    // The two settings have opposite senses: music is kept as "muted" and the click sound as
    // "open". Both start audible here, which is stored as 0 for the first and 1 for the second.
    setting.set_bgm_mute(false);
    setting.set_clickSoundOpen(true);
    // Cleared after the setters, so that anything they caused in the music player does not count
    // towards the four calls expected at the end.
    music->calls.clear();
    for (const Case& c : {Case{"音乐", qz::common::LocalParams::PARAM_BGM_MUTE, true},
                          Case{"游戏音效", qz::common::LocalParams::PARAM_BTN_SOUND_OPEN, false}}) {
        SCOPED_TRACE(c.label);
        const auto shown = open();
        const auto target = row(*shown, c.label);
        // Brings both settings to one sense, true for audible, so the same steps can run for
        // either row.
        auto on = [&] { return c.musicSwitch ? !setting.bgm_mute() : setting.clickSoundOpen(); };
        // Reads the stored parameter apart from the setting's getter, which shows that a tap is
        // written and not just remembered. Muting the music must store 1, switching the click
        // sound off must store 0.
        auto stored = [&] { return qz::common::LocalParams::getInstance().readInt(c.param); };
        const bool first = on();
        ASSERT_TRUE(first);
        EXPECT_TRUE(target->btnOpen()->visible());
        EXPECT_FALSE(target->btnOff()->visible());

        tap(*target->btnOpen());
        EXPECT_FALSE(on());
        EXPECT_EQ(stored(), c.musicSwitch ? 1 : 0) << c.param << " is written";
        // Exactly one of the two buttons may show. With both visible they would compete for the
        // tap, and with neither the row could not be switched back.
        EXPECT_NE(target->btnOpen()->visible(), target->btnOff()->visible());
        EXPECT_TRUE(target->btnOff()->visible());

        tap(*target->btnOff());
        EXPECT_EQ(on(), first);
        EXPECT_EQ(stored(), c.musicSwitch ? 0 : 1);
        EXPECT_TRUE(target->btnOpen()->visible());
        EXPECT_FALSE(target->btnOff()->visible());

        // A list built anew shows the setting as it is stored.
        tap(*target->btnOpen());
        // The tap before this leaves the sound off, which differs from the starting state, so a
        // list that ignored the stored value would be noticed. The old row belongs to the replaced
        // list and has to be looked up again.
        shown->showSettingView();
        run();
        const auto again = row(*shown, c.label);
        EXPECT_FALSE(again->btnOpen()->visible());
        EXPECT_TRUE(again->btnOff()->visible());
        tap(*again->btnOff());
        EXPECT_EQ(on(), first);
    }
    // The music row is tapped four times: off, on, off to prepare the rebuild, and on again. The
    // four taps on the click sound row must add nothing to this list.
    EXPECT_THAT(music->calls, ElementsAre("stop", "play", "stop", "play")) << "only the music switch reaches it";
    for (const char* label : {"游戏公告", "帮助"}) EXPECT_FALSE(row(*page(), label)->btnOpen()) << label;
}

TEST_F(SettingPageTest, TheBoardAndTheCodeWindowsOpenModal)
{
    struct Case {
        const char* label;
        std::function<std::shared_ptr<engine::display::DisplayObject>()> opened;
    };
    const auto shown = open();
    for (const Case& c : {
             Case{"游戏公告", [] { return openOf<qz::ui::displays::notice::GongGaoPopWindow>(); }},
             Case{"邀请码", [] { return openOf<qz::ui::displays::pop::InvitationCodeWindow>(); }},
             Case{"礼包兑换码", [] { return openOf<qz::ui::displays::pop::CDKeyWindow>(); }},
         }) {
        SCOPED_TRACE(c.label);
        // Has to be set before the page is opened again, because the invitation row exists only
        // with this switch on.
        SwitchConfig::values().openInvPrizeKeyShow = true;
        go("01");
        open();
        tapRow(c.label);
        const auto window = c.opened();
        ASSERT_TRUE(window);
        EXPECT_TRUE(kit::core::PopUpManager::overlayOf(window.get())) << "modal";
        // Counts all open pop-ups, which works because each round closes its window; one left over
        // would make the next round count two.
        EXPECT_EQ(kit::core::PopUpManager::popUps().size(), 1U);
        closeAll();
        run();
    }
    go("01");
    open();
    tapRow("游戏公告");
    EXPECT_EQ(openOf<qz::ui::displays::notice::GongGaoPopWindow>()->title(), "公 告");
}

TEST_F(SettingPageTest, FeedbackOpensTheEncodedAddressAndTheSessionReachesNoTrace)
{
    SwitchConfig::values().openFeedback = true;
    Constants::setConfig_Base("http://127.0.0.1:18005/game/");
    // The server id comes back as the last parameter of the address expected below.
    Constants::setConfig_ServerID(7);
    open();
    tapRow("意见反馈");
    const auto web = openOf<qz::ui::displays::pop::URLPopWindow>();
    ASSERT_TRUE(web);
    // In the session "/" becomes %2F, the space %20, "+" %2B and "&" %26. Left as it is, the "&"
    // would end the _session value and start another parameter.
    EXPECT_EQ(web->url(), "http://127.0.0.1:18005/game/faqin.php?_session=s%2F1%20%2Bx%26y&server_id=7")
        << "the session percent-encoded, the address unchanged by its title";
    EXPECT_EQ(web->title(), "意见反馈");
    EXPECT_TRUE(kit::core::PopUpManager::overlayOf(web.get()));
    ASSERT_TRUE(web->view());
    // The view has loaded this address and no other, so opening the window causes a single load.
    EXPECT_THAT(web->view()->loadedUrls(), ElementsAre(web->url()));
    // Comes before the two negative checks on purpose: without a written record they would pass
    // for lack of any trace. The session is then looked for both raw and percent-encoded.
    EXPECT_TRUE(traced("URLPopWindow.new")) << "the record is written";
    EXPECT_FALSE(traced(SESSION));
    EXPECT_FALSE(traced("s%2F1%20%2Bx%26y"));
    // The stored base address must come out as it went in; the script name and parameters belong
    // to the window's address alone.
    EXPECT_EQ(Constants::Config_Base(), std::optional<std::string>("http://127.0.0.1:18005/game/"));
}

TEST_F(SettingPageTest, TheUserCentreAndTheForumGoToTheAdapter)
{
    struct Case {
        std::int32_t flag;
        bool adapter;
        std::vector<std::string> calls;
    };
    // The flag decides whether a logout callback follows the user centre call: 1005, 1001 and 24
    // register one after it, 3 does not. Without an adapter the row is still there to be tapped,
    // but no call reaches the channel.
    for (const Case& c :
         {Case{1005, true, {"userCenter", "logoutCallback"}}, Case{1001, true, {"userCenter", "logoutCallback"}},
          Case{24, true, {"userCenter", "logoutCallback"}}, Case{3, true, {"userCenter"}}, Case{-1, false, {}}}) {
        SCOPED_TRACE(c.flag);
        shell->flag = c.flag;
        channel->adapter = c.adapter;
        channel->userCenterMenu = true;
        // Emptied in each round, otherwise a callback from an earlier flag would make the check
        // for flag 3 fail.
        channel->logout = nullptr;
        go("01");
        open();
        // Cleared once the page is open, so that calls made while it was built are not taken for
        // the tap's.
        channel->calls.clear();
        tapRow("用户中心");
        EXPECT_EQ(channel->calls, c.calls);
        EXPECT_EQ(bool(channel->logout), c.calls.size() == 2);
    }
    channel->adapter = true;
    channel->bbsMenu = true;
    go("01");
    open();
    channel->calls.clear();
    tapRow("玩家论坛");
    EXPECT_THAT(channel->calls, ElementsAre("bbs"));

    shell->flag = 1003;
    go("01");
    open();
    tapRow("修改密码与绑定邮箱");
    EXPECT_EQ(root().nowPageIndex(), "0001");
}

TEST_F(SettingPageTest, TheAccountSwitchOnTheSocketPlatformLogsOutAtOnce)
{
    shell->flag = -1;
    finishGuide();
    go("01");
    // Held weakly, so the test itself does not keep the cached page alive and can see whether it
    // was dropped.
    const auto home = onBoardOf("FirstPage");
    open();
    ASSERT_TRUE(qz::common::Services::find<qz::ui::common::UICacheManager2>());
    // The cache must hold the home page beforehand; otherwise its being empty after the switch
    // would prove nothing.
    EXPECT_THAT(qz::ui::common::UICacheManager2::getInstance().cacheKeys(), ElementsAre("01"));
    const auto startScreen = onBoardOf("LoginPage2");
    // A marker in the keyed store, whose absence afterwards shows that the logout emptied the
    // store.
    handle().data()->saveClintData("teamRes", 1);
    channel->calls.clear();

    tapRow("切换账号");
    EXPECT_THAT(channel->calls, IsEmpty()) << "no adapter is asked";
    EXPECT_THAT(notices(), IsEmpty()) << "the lost connection is silent";
    EXPECT_FALSE(qz::game::GameClient::inst().nineOneZhuXiao) << "the loss came and took the flag";
    EXPECT_TRUE(handle().data()->getDataByType("teamRes").isUndefined()) << "the keyed store is empty";
    EXPECT_TRUE(home.expired() || home.lock()->disposed()) << "the cached home page is dropped";
    EXPECT_THAT(qz::ui::common::UICacheManager2::getInstance().cacheKeys(), IsEmpty());
    EXPECT_EQ(root().nowPageIndex(), "00");
    const auto shown = onBoardOf("LoginPage2");
    ASSERT_FALSE(shown.expired());
    // The old start screen may be gone by now. Its lock is then null, which still differs from the
    // new screen that the line above found alive.
    EXPECT_NE(shown.lock(), startScreen.lock()) << "a new start screen";
    EXPECT_FALSE(page()) << "the system page is gone";
}

TEST_F(SettingPageTest, AChannelAccountSwitchLogsOutThroughTheAdapterAlsoAfterThePageClosed)
{
    shell->flag = 1005;
    channel->adapter = true;
    channel->switchAccountMenu = true;
    open();
    channel->calls.clear();
    tapRow("切换账号");
    // The order matters: the callback is in place before the channel is asked to switch, so a
    // channel that reports at once would find it.
    EXPECT_THAT(channel->calls, ElementsAre("logoutCallback", "switchAccount"));
    EXPECT_EQ(root().nowPageIndex(), "0108") << "nothing more until the channel has logged out";
    ASSERT_TRUE(channel->logout);

    // The player leaves the page; the channel reports the logout later.
    go("01");
    EXPECT_FALSE(page());
    handle().data()->saveClintData("teamRes", 1);
    channel->calls.clear();
    // A copy is needed because the logout begins by clearing the channel's callback. Called in
    // place, the function would be destroyed while it is still running.
    const auto logout = channel->logout;
    // Compared before and after instead of with an empty list, so notices from the earlier steps
    // do not matter.
    const auto before = notices();
    logout();
    run();
    ASSERT_FALSE(channel->calls.empty());
    EXPECT_EQ(channel->calls.front(), "logoutCallback null") << "the callback is cleared first";
    EXPECT_EQ(notices(), before) << "the lost connection is silent";
    EXPECT_TRUE(handle().data()->getDataByType("teamRes").isUndefined());
    EXPECT_EQ(root().nowPageIndex(), "00");
    EXPECT_FALSE(onBoardOf("LoginPage2").expired());
}

TEST_F(SettingPageTest, TheMessengerMovesTheBarAndTheViewsAndOpensItsPage)
{
    struct Case {
        bool weiXin;
        double tabMy;
        double gap;
    };
    qz::common::ClientSettings::values().weiXinId = "quillframe_ninja";
    std::vector<std::string> opened;
    // Installing the recorder returns the opener used so far. It is put back before the test ends,
    // because the recorder refers to a local vector that is gone afterwards.
    const auto before =
        platform::setUrlOpener([&opened](const std::string& url, const std::string&) { opened.push_back(url); });
    // The content starts at bar plus gap: 111 + 70 = 181 without the messenger and 130 + 190 = 320
    // with it. Its height is the board less that start and 45 more, so both views lose 139 units
    // to the messenger.
    for (const Case& c : {Case{false, 111, 70}, Case{true, 130, 190}}) {
        SCOPED_TRACE(c.weiXin);
        SwitchConfig::values().openWeiXin = c.weiXin;
        go("01");
        const auto shown = open();
        EXPECT_DOUBLE_EQ(shown->tabPanel()->y(), c.tabMy);
        EXPECT_DOUBLE_EQ(shown->btnReturn()->y(), 111) << "placed before the messenger moves the bar";
        EXPECT_FALSE(shown->btnReturn()->visible());
        EXPECT_DOUBLE_EQ(shown->content()->y(), c.tabMy + c.gap);
        EXPECT_DOUBLE_EQ(shown->content()->height(), Constants::MainBoardHeight - (c.tabMy + c.gap) - 45);
        EXPECT_EQ(bool(shown->weixinBtn()), c.weiXin);
        EXPECT_EQ(bool(shown->weixinText()), c.weiXin);
        shown->showHelpPage();
        EXPECT_DOUBLE_EQ(shown->content()->y(), c.tabMy + c.gap) << "the help view starts there too";
        EXPECT_TRUE(shown->btnReturn()->visible());
        // Without the messenger there is neither a button nor a text, so the checks that follow
        // would read through null pointers.
        if (!c.weiXin) continue;
        EXPECT_EQ(shown->weixinText()->text(), "获取游戏最新情报\n关注微信：quillframe_ninja");
        EXPECT_DOUBLE_EQ(shown->weixinBtn()->x(), 70);
        EXPECT_DOUBLE_EQ(shown->weixinBtn()->y(), 210);
        tap(*shown->weixinBtn());
    }
    platform::setUrlOpener(before);
    // One address in the list means one tap, made in the second round.
    EXPECT_THAT(opened, ElementsAre(qz::common::ClientSettings::values().weiXinUrl));
}

TEST_F(SettingPageTest, TheHelpViewAddsOneEntryPerFrameThenOnlyScrolls)
{
    const auto shown = open();
    shown->showHelpPage();
    const auto view = help(*shown);
    ASSERT_TRUE(view);
    // The view starts empty, since its entries come with the enter-frame event and not with the
    // call that shows it.
    EXPECT_EQ(view->numElements(), 0);
    const auto entries = HelpItemRender::GetHelpItemDatas();
    ASSERT_EQ(entries.size(), 25U);
    EXPECT_EQ(entries.front().name, "队伍等级");
    EXPECT_EQ(entries.back().name, "好友");
    for (int i = 1; i <= 25; ++i) {
        frame();
        ASSERT_EQ(view->numElements(), i) << "the entry of frame " << i;
        // Drawing ends within the frame that adds entry 25, not one frame later.
        EXPECT_EQ(view->drawing(), i < 25);
    }
    const double gap = qz::common::QZUtil::numberDPITransPC(3);
    for (int i = 0; i < 25; ++i) {
        const auto entry = std::dynamic_pointer_cast<HelpItemRender>(view->getElementAt(i));
        EXPECT_EQ(entry->itemName(), entries[std::size_t(i)].name);
        EXPECT_EQ(entry->nameField()->text(), entries[std::size_t(i)].name);
        EXPECT_EQ(entry->itemContent(), entries[std::size_t(i)].content);
        // Entries are stacked by their own height plus the converted gap, so entry i starts at i *
        // (190 + gap) and the first at 0.
        EXPECT_DOUBLE_EQ(entry->y(), i * (entry->renderHeight() + gap));
        EXPECT_DOUBLE_EQ(entry->renderHeight(), 190) << "the texture's height x the ratio";
    }
    EXPECT_FALSE(view->hasEventListener(engine::events::Event::ENTER_FRAME));
    for (const char* layer : {HelpItemRender::LAYER_BG, HelpItemRender::LAYER_TEXT})
        EXPECT_FALSE(view->getLayerTouchable(layer)) << layer;
    // Only the background layer is flattened, which is done once its pictures are complete; the
    // text layer stays as it is.
    EXPECT_TRUE(view->layerNamed(HelpItemRender::LAYER_BG)->isFlattened());
    EXPECT_FALSE(view->layerNamed(HelpItemRender::LAYER_TEXT)->isFlattened());
    EXPECT_DOUBLE_EQ(view->height(), Constants::MainBoardHeight - view->y() - 1);

    // The longest text runs past its row: its field ends with the row, so the rest is not drawn.
    const auto longest = std::dynamic_pointer_cast<HelpItemRender>(view->getElementAt(18));
    // Index 18 is the nineteenth entry. The field's height is limited to the row while its text
    // bounds are larger, and that difference is the part cut off.
    const auto& text = *longest->contentField();
    const double top = text.y() - longest->y(); // placed in the shared layer at the row's y
    EXPECT_DOUBLE_EQ(top + text.height(), longest->renderHeight());
    EXPECT_GT(top + longest->contentField()->textBounds().height, longest->renderHeight());

    // The return button shows the list again.
    tap(*shown->btnReturn());
    EXPECT_EQ(labels(*shown).front(), "音乐");
    EXPECT_FALSE(shown->btnReturn()->visible());
    EXPECT_FALSE(view->parent());
}

TEST_F(SettingPageTest, LeavingTheHelpViewEarlyStopsItsBuilding)
{
    const auto shown = open();
    tapRow("帮助"); // the row's own tap; three frames
    const auto view = help(*shown);
    ASSERT_TRUE(view);
    // The exact number depends on how many frames the tap took, so the test asks just for a view
    // caught part of the way.
    const std::int32_t built = view->numElements();
    EXPECT_GT(built, 0);
    EXPECT_LT(built, 25);
    // The handler is called directly with a null event, so it has to work without reading the
    // event.
    shown->ontouchBtnReturn(nullptr);
    EXPECT_FALSE(view->parent());
    EXPECT_FALSE(view->drawing());
    EXPECT_FALSE(view->hasEventListener(engine::events::Event::ENTER_FRAME));
    // Thirty frames are more than the 25 a whole build takes, so a listener left behind would have
    // had time to add entries again.
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_EQ(view->drawIndex(), 0);
    // The entries made before leaving are removed too: the count was above 0 and is back at 0.
    EXPECT_EQ(view->numElements(), 0) << "no entry made after it left";

    // The page goes while its help view builds: nothing stays listening either.
    shown->showHelpPage();
    // The shared pointer keeps the view alive after its page is disposed, so its listener can
    // still be checked.
    const auto second = help(*shown);
    frame();
    go("01");
    EXPECT_TRUE(shown->disposed());
    EXPECT_FALSE(second->parent());
    EXPECT_FALSE(second->hasEventListener(engine::events::Event::ENTER_FRAME));
}

} // namespace
} // namespace ui_test
