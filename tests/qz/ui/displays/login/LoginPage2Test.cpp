#include "LoginFixture.h"

#include "engine/text/TextField.h"
#include "kit/controls/TextInput.h"
#include "platform/native/KY_ChannelSDK.h"
#include "qz/channel/ChannelConfigLink.h"
#include "qz/channel/PlatformConfig.h"
#include "qz/common/Constants.h"
#include "qz/common/CredentialLink.h"
#include "qz/common/LocalParamStore.h"
#include "qz/common/LocalParams.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/game/handlers/RecordedUiRoot.h"
#include "qz/net/client/QzClient.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/UICacheManager2.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZKitControl.h"
#include "qz/ui/displays/login/SelectetChanelPage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace login_test {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using Strings = std::vector<std::string>;

// What the page shows and asked of the adapter, by flag and whether the adapter was initialised.
TEST_F(LoginTest, TheChannelSetUpFollowsTheFlagAndTheAdapter)
{
    struct Case {
        std::int32_t flag;
        bool ready;
        Strings calls;
        bool form, registers, forget;
        const char* logo; // "" for none
        int listens;      // the stage listener on: 0 none, 1 onTouchStage, 2 onTouchStage2
    };
    const Strings dk = {"initCallback null", "login"}; // onInitByDK
    // An adapter already initialised is not set up again: flag 1005 makes four set-up calls and
    // then dk when not ready, and dk alone when ready. Flag 4 turns on the same value: ready it
    // takes the channel's sign-in, not ready it builds the form and asks nothing. Flags 1004 and
    // 1504 do not call login by themselves but wait for a touch on the second listener. The order
    // of the calls is compared too.
    const std::vector<Case> cases = {
        {1005,
         false,
         {"initCallback", "loginCallback", "payCallback", "platformInit", dk[0], dk[1]},
         false,
         false,
         false,
         "logo",
         1},
        {1005, true, dk, false, false, false, "logo", 1},
        {1004, true, {"initCallback null"}, false, false, false, "logo", 2},
        {1504, true, {"initCallback null"}, false, false, false, "logo3", 2},
        {1002,
         false,
         {"initCallback", "loginCallback", "payCallback", "logoutCallback", "platformInit", dk[0], dk[1]},
         false,
         false,
         false,
         "logo",
         1},
        {7, false, {"loginCallback", "payCallback", "platformInit", dk[0], dk[1]}, false, false, false, "logo", 1},
        {4, true, {"loginCallback", "payCallback", dk[0], dk[1]}, false, false, false, "logo", 1},
        {4, false, {}, true, false, false, "logo", 0},
        {100, false, {"platformInit"}, true, true, false, "logo", 0},
        {-1, false, {}, true, false, false, "logo", 0},
        {1003, false, {"platformInit", "payCallback"}, true, true, true, "logo2", 0},
        {9002, false, {"payCallback"}, true, true, false, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("flag " + std::to_string(c.flag) + (c.ready ? ", initialised" : ""));
        channel->calls.clear();
        auto& shown = open(c.flag, c.ready);
        EXPECT_THAT(channel->calls, ElementsAreArray(c.calls));
        EXPECT_EQ(shown.loginBtn() != nullptr, c.form);
        EXPECT_EQ(shown.nameInput() != nullptr, c.form);
        // The button may exist without being on the page, so it counts only when it has a parent;
        // the first half keeps a null button from being asked.
        EXPECT_EQ(shown.registerBtn() && shown.registerBtn()->parent(), c.registers);
        EXPECT_EQ(shown.forgetBtn() != nullptr, c.forget);
        EXPECT_EQ(ui_test::regionOf(shown.logo().get(), shown.getAtlas("ui_login2")), c.logo);
        // The two listeners exclude each other, so each is compared with the row's number and 0
        // demands that both are off.
        EXPECT_EQ(shown.listensToStage(1), c.listens == 1);
        EXPECT_EQ(shown.listensToStage(2), c.listens == 2);
        EXPECT_EQ(shown.isTouchToLoginEnabled, c.listens != 0);
        page->dispose();
    }
}

TEST_F(LoginTest, ATouchReopensTheSignInAtMostOncePerLockTime)
{
    // The lock time depends on the flag: 3000 ms for 1005 and 1000 ms for 1002.
    for (const auto& [flag, lock] : {std::pair{1005, 3000.0}, std::pair{1002, 1000.0}}) {
        SCOPED_TRACE(flag);
        open(flag, true);
        // Building the page for a ready adapter already calls login once; cleared, the list holds
        // only what the touches cause.
        channel->calls.clear();
        touchStage();
        EXPECT_THAT(channel->calls, ElementsAre("login"));
        touchStage();
        // With flag 1005 the first touch locks at 0 ms, and touches at 0 and 2999 ms do nothing.
        // The lock still ends at 3000 ms, so a refused touch does not prolong it.
        wait(lock - 1);
        touchStage();
        EXPECT_THAT(channel->calls, ElementsAre("login")) << "locked";
        // This touch begins inside the lock and ends after it. Only its end counts, so it opens
        // the view although it began too early.
        processor->enqueue(0, "began", 100, 100);
        step();
        wait(1);
        EXPECT_THAT(channel->calls, ElementsAre("login")) << "a touch that has not ended";
        processor->enqueue(0, "ended", 100, 100);
        step();
        EXPECT_THAT(channel->calls, ElementsAre("login", "login"));
        page->dispose();
    }
}

TEST_F(LoginTest, AChannelLoginPostsItsValuesAndEndsTouchToLogin)
{
    server->setResponse("/account/auth.php", R"({"code": 5})");
    open(1005, false);
    touchStage(); // the lock timer runs
    // Plays the channel's answer. The two values go out as param1 and param2 as they are, the
    // empty one included.
    channel->loginCb({"", "kytoken"});
    EXPECT_FALSE(page->listensToStage(1));
    EXPECT_FALSE(page->isTouchToLoginEnabled);
    ASSERT_TRUE(answered());
    const auto posted = server->requestsTo("/account/auth.php");
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted.front().formFields, (tools::standin::Fields{{"param1", ""}, {"param2", "kytoken"}}));
    // Past the 3000 ms at which the lock timer would have enabled touch to login again.
    wait(3000);
    EXPECT_FALSE(page->isTouchToLoginEnabled) << "the lock timer went with the login";
    channel->calls.clear();
    touchStage();
    EXPECT_THAT(channel->calls, ElementsAre());
    EXPECT_FALSE(traced("kytoken"));

    // Flags 1 and 2 take one login from the channel.
    for (const std::int32_t flag : {1, 2}) {
        page->dispose();
        open(flag, false);
        channel->calls.clear();
        // Once the login is in, the page takes its callback off the adapter, so a second answer
        // has nowhere to go.
        channel->loginCb({"a", "b"});
        EXPECT_THAT(channel->calls, ElementsAre("loginCallback null"));
    }
}

// The payment ends long after the sign-in disposed the page: its callback still asks the game
// server for the charge of the last order.
TEST_F(LoginTest, ThePaymentCallbackAsksForTheChargeResultAfterThePageIsGone)
{
    // The order serials of the charge requests the server has received, oldest first; here these
    // are the requests with module 3 and act 10.
    const auto charges = [&] {
        std::vector<std::string> serials;
        for (const auto& r : server->requests()) {
            if (r.moduleId == 3 && r.actId == 10) serials.push_back(r.data["cooOrderSerial"].toString());
        }
        return serials;
    };
    open(9002);
    ASSERT_TRUE(channel->pay);
    EXPECT_NO_THROW(channel->pay()) << "before a server is chosen there is no network client: nothing asked";
    page->dispose();
    // The address and the network client must both be there before the callback can send anything;
    // the call above, made without them, asked nothing.
    qz::common::Constants::setConfig_BaseURL(server->baseUrl() + "game/cmd.php");
    qz::game::GameClient::inst().init("127.0.0.1", 1);
    // One flag that builds the form and one that signs in through the channel: both install the
    // payment callback.
    for (const std::int32_t flag : {9002, 1005}) {
        SCOPED_TRACE(flag);
        open(flag);
        // A copy, so the call below does not depend on what the adapter still holds once the page
        // is gone.
        const auto pay = channel->pay;
        ASSERT_TRUE(pay);
        // Gone, as the page switch after the sign-in leaves it.
        const std::weak_ptr<qz::ui::displays::login::LoginPage2> gone = page;
        page->removeFromParent();
        page->dispose();
        page.reset();
        // Expired although `pay` is still held: the callback does not keep the page alive.
        ASSERT_TRUE(gone.expired());
        const std::string serial = "order-" + std::to_string(flag);
        // Set only after the page has gone, so the serial that arrives shows that the callback
        // reads the order when called, not when installed.
        shell->orderSerial = serial;
        pay();
        ASSERT_TRUE(pumpUntil([&] { return !charges().empty() && charges().back() == serial; }));
    }
    // Exactly two: the call made before there was a client left no request behind for later.
    EXPECT_THAT(charges(), ElementsAre("order-9002", "order-1005"));
    EXPECT_FALSE(traced("call to a callback whose object is gone"));
}

TEST_F(LoginTest, AnAdapterCallbackAfterThePageIsGoneDoesNothing)
{
    open(1005, false);
    // Copied before the dispose, like an answer already on its way when the page closes.
    const auto login = channel->loginCb;
    page->dispose();
    login({"", "late"});
    loop->runOnce(0);
    EXPECT_EQ(qz::game::GameClient::inst().accountRequestsInFlight(), 0u);
    EXPECT_TRUE(server->requestsTo("/account/auth.php").empty());
}

TEST_F(LoginTest, TheFormChecksTheAccountAndThePassword)
{
    struct Case {
        std::string account, password;
        const char* notice; // nullptr: passes
    };
    const std::string a6 = "abcdef", p6 = "secret";
    // The account takes 6 to 23 characters and the password 6 to 20, both ends included. The
    // account is checked first: with both fields empty, only its notice appears.
    const std::vector<Case> cases = {
        {"", "", "请输入您的用户名"},
        {"abcde", p6, "用户名的长度不能小于6位"},
        {a6, p6, nullptr},
        {std::string(23, 'a'), p6, nullptr},
        {std::string(24, 'a'), p6, "用户名的长度不能超过23位"},
        {"1忍者忍者忍", p6, nullptr}, // characters, not bytes; a leading digit passes
        {a6, "", "请输入您的密码"},
        {a6, "12345", "密码的长度不能小于6位"},
        {a6, std::string(20, 'p'), nullptr},
        {std::string(23, 'a'), std::string(21, 'p'), "密码的长度不能超过20位"},
    };
    auto& shown = open(-1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.account + " / " + c.password);
        // Notices pile up over the rows, so each row looks at what it added: exactly one for a
        // refusal, none for a pass.
        const std::size_t before = notices().size();
        shown.nameInput()->setText(c.account);
        shown.passwordInput()->setText(c.password);
        EXPECT_EQ(shown.validateInput(), c.notice == nullptr);
        const auto now = notices();
        if (c.notice) {
            ASSERT_EQ(now.size(), before + 1);
            EXPECT_EQ(now.back(), c.notice);
        } else {
            EXPECT_EQ(now.size(), before);
        }
    }
}

TEST_F(LoginTest, TheFormSignsInByFlagAndRemembersTheAccount)
{
    shell->channelId = "c7";
    server->setResponse("/account/auth.php", R"({"code": 5})");
    struct Case {
        std::int32_t flag;
        tools::standin::Fields form;
    };
    // The flag decides the names of the posted fields: -1 sends account, an empty server_id and
    // password, while 100 sends param1 to param3 with the shell's channel id last.
    const std::vector<Case> cases = {
        {-1, {{"account", "player1"}, {"server_id", ""}, {"password", "pw-123456"}}},
        {100, {{"param1", "player1"}, {"param2", "pw-123456"}, {"param3", "c7"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flag);
        // Without this the second row would find two posts and fail the count.
        server->clearRequests();
        auto& shown = open(c.flag);
        shown.nameInput()->setText("player1");
        shown.passwordInput()->setText("pw-123456");
        tapOn(*shown.loginBtn());
        ASSERT_TRUE(answered());
        const auto posted = server->requestsTo("/account/auth.php");
        ASSERT_EQ(posted.size(), 1u);
        EXPECT_EQ(posted.front().formFields, c.form);
        // The account goes to the plain parameter store and the password to the credential store;
        // the trace must hold no password.
        EXPECT_EQ(qz::common::LocalParams::getInstance().readString(qz::common::LocalParamStore::PARAM_ACCOUNT),
                  "player1");
        EXPECT_EQ(qz::common::CredentialLink::current().getItem(qz::common::LocalParamStore::PARAM_PASSWORD),
                  "pw-123456");
        EXPECT_FALSE(traced("pw-123456"));
        page->dispose();
    }
}

TEST_F(LoginTest, TheFormFillsFromTheRememberedAccountAndSwitchesToRegistration)
{
    qz::common::LocalParams::getInstance().writeString(qz::common::LocalParamStore::PARAM_ACCOUNT, "player1", true);
    auto& shown = open(100);
    // The fill is due at exactly 100 ms: nothing at 99, the account at 100. Only a filled field
    // loses its prompt, so the password's stays.
    wait(99);
    EXPECT_EQ(shown.nameInput()->text(), "") << "filled 100 ms after the build";
    wait(1);
    EXPECT_EQ(shown.nameInput()->text(), "player1");
    EXPECT_FALSE(shown.namePrompt()->visible());
    EXPECT_TRUE(shown.passwordPrompt()->visible()) << "no remembered password";

    // Registration is the same page with other buttons: the name is emptied, submit and return
    // replace login and register, and return reads the account back from the store.
    tapOn(*shown.registerBtn());
    EXPECT_EQ(shown.nameInput()->text(), "");
    EXPECT_TRUE(shown.submitBtn()->visible());
    EXPECT_TRUE(shown.returnBtn()->visible());
    EXPECT_FALSE(shown.loginBtn()->visible());
    EXPECT_FALSE(shown.registerBtn()->visible());
    tapOn(*shown.returnBtn());
    EXPECT_EQ(shown.nameInput()->text(), "player1") << "the remembered account again";
    EXPECT_TRUE(shown.loginBtn()->visible());
    EXPECT_FALSE(shown.submitBtn()->visible());
}

TEST_F(LoginTest, TheServerListReplacesTheFormWithTheVersionLineAndThePanel)
{
    auto& params = qz::common::LocalParams::getInstance();
    params.writeString(qz::common::LocalParamStore::PARAM_CURRENT_VERSION, "1.3.0", true);
    // An empty new version leaves the current one alone on the line; otherwise the new one follows
    // after a tab.
    for (const auto& [newer, line] :
         {std::pair{"", "当前版本:1.3.0"}, std::pair{"1.4.0", "当前版本:1.3.0\t最新版本:1.4.0"}}) {
        params.writeString(qz::common::LocalParamStore::PARAM_NEW_VERSION, newer, true);
        auto& shown = open(1003);
        shown.showChanelView(base::Value::object({{"servers", base::Value::object()}}));
        // The controls have different types, so they are compared as plain addresses. Null is
        // asked for rather than hidden: the page must let go of the whole form when the server
        // list comes.
        for (const auto* control : {static_cast<const void*>(shown.loginBtn().get()),
                                    (const void*)shown.registerBtn().get(), (const void*)shown.submitBtn().get(),
                                    (const void*)shown.returnBtn().get(), (const void*)shown.nameInput().get(),
                                    (const void*)shown.passwordInput().get(), (const void*)shown.namePrompt().get(),
                                    (const void*)shown.passwordPrompt().get(), (const void*)shown.forgetBtn().get()})
            EXPECT_EQ(control, nullptr);
        ASSERT_TRUE(shown.versionTxt());
        EXPECT_EQ(shown.versionTxt()->text(), line);
        ASSERT_TRUE(shown.channelPanel());
        EXPECT_EQ(shown.channelPanel()->parent(), page.get());
        // 397, counted up from the bottom of the 960 high stage.
        EXPECT_DOUBLE_EQ(shown.channelPanel()->y(), 960 - 523 - 40);
        page->dispose();
    }
}

TEST_F(LoginTest, AChannelLogoutOnTheStartScreenAwaitsATouchAndElsewhereBuildsANewOne)
{
    auto& shown = open(1004, false);
    ASSERT_TRUE(channel->logout);
    shown.showChanelView(base::Value::object({{"servers", base::Value::object()}}));
    settle();
    // Held here because the page may let go of the panel in the logout, and its parent is asked
    // afterwards.
    const auto panel = shown.channelPanel();
    channel->logout();
    EXPECT_EQ(panel->parent(), nullptr);
    EXPECT_TRUE(shown.listensToStage(2));
    channel->calls.clear();
    touchStage();
    EXPECT_THAT(channel->calls, ElementsAre("login"));

    // The page index of the root decides what a logout does. Up to here it ran on the start
    // screen; with "01" the same callback marks the logout and asks for a new page "00".
    dynamic_cast<qz::game::handlers::RecordedUiRoot&>(*qz::game::handlers::GameHandle::getInstance().ui()).pageIndex =
        "01";
    channel->logout();
    EXPECT_TRUE(qz::game::GameClient::inst().nineOneZhuXiao);
    EXPECT_EQ(ui->lines().back(), "swapPage 00");
}

// A refused channel sign-in lets a touch reopen the channel's view again, on the listener that was
// on; a refused sign-in of the form changes nothing.
TEST_F(LoginTest, ARefusedChannelSignInReArmsTouchToLogin)
{
    for (const auto& [flag, which] : {std::pair{1005, 1}, std::pair{1004, 2}}) {
        SCOPED_TRACE(flag);
        open(flag, true);
        // Called directly, without the adapter, to leave the page as it is while a sign-in is
        // under way: its listener off.
        page->onLoginByDK({"", "kytoken"});
        EXPECT_FALSE(page->listensToStage(which));
        page->loginRefused();
        EXPECT_TRUE(page->listensToStage(which));
        // 3 - which is the other listener: 2 for 1, and 1 for 2. Arming the wrong one would fail
        // here.
        EXPECT_FALSE(page->listensToStage(3 - which));
        channel->calls.clear();
        touchStage();
        EXPECT_THAT(channel->calls, ElementsAre("login"));
        page->loginRefused();
        EXPECT_TRUE(page->listensToStage(which)) << "once is enough";
        page->dispose();
    }
    // A form page never had a listener on, so a refusal has none to bring back.
    open(-1);
    page->loginRefused();
    EXPECT_FALSE(page->listensToStage(1));
    EXPECT_FALSE(page->isTouchToLoginEnabled);
}

// The shipped channel with its own adapter: the set-up reaches the channel's login view, hides the
// busy indicator and builds no form.
TEST_F(LoginTest, TheKYChannelOpensItsLoginViewAndHidesTheIndicator)
{
    qz::PlatformConfig::values().platformFlag = 1005;
    // This takes the place of the fixture's recording adapter, so the calls are read from the
    // SDK's instance and not from channel->calls.
    qz::ChannelConfigLink::install();
    const auto sdk = platform::KY_ChannelSDK::instance();
    sdk->clearCalls();
    // Shown beforehand, or the check that the page hides it would pass without the page doing
    // anything.
    qz::ui::common::Loading::showLoading(10, "");
    ASSERT_TRUE(qz::ui::common::Loading::isLoading());
    auto& shown = open(1005, false);
    std::vector<std::string> names;
    for (const auto& call : sdk->calls()) names.push_back(call.name);
    EXPECT_THAT(names, testing::Contains("ky_showUserView"));
    EXPECT_FALSE(qz::ui::common::Loading::isLoading());
    EXPECT_EQ(shown.nameInput(), nullptr);
    EXPECT_EQ(shown.loginBtn(), nullptr);
    EXPECT_TRUE(shown.listensToStage(1));
    page->dispose();
    // The instance is shared by the whole process; the reset keeps these calls out of later tests.
    platform::KY_ChannelSDK::resetForTests();
}

// A channel logout off the start screen empties the page cache and the keyed store and disconnects
// without the connection-lost pop-up.
TEST_F(LoginTest, AChannelLogoutElsewhereEmptiesTheCachesAndTheStore)
{
    open(1004, false);
    ASSERT_TRUE(channel->logout);
    auto& handle = qz::game::handlers::GameHandle::getInstance();
    // One entry in the keyed store, one cached page and a network client are set up first, so that
    // each has something to lose in the logout.
    handle.data()->saveClintData("someKey", base::Value(7));
    auto& cache = qz::ui::common::UICacheManager2::getInstance();
    auto kept = base::make<qz::ui::components::QZKitControl>();
    kept->pageType = "05";
    cache.cachePage(kept);
    ASSERT_FALSE(cache.cacheKeys().empty());
    qz::game::GameClient::inst().init("127.0.0.1", 1);
    dynamic_cast<qz::game::handlers::RecordedUiRoot&>(*handle.ui()).pageIndex = "01";
    channel->logout();
    // The logout ends the cache itself; the one asked for now is a new, empty one.
    EXPECT_TRUE(qz::ui::common::UICacheManager2::getInstance().cacheKeys().empty());
    // `kept` still owns the object, so it can be asked whether the cache disposed it or merely
    // dropped it.
    EXPECT_TRUE(kept->disposed());
    EXPECT_TRUE(handle.data()->getDataByType("someKey").isUndefined());
    EXPECT_FALSE(qz::game::GameClient::inst().client()->engaged());
    // One turn of the loop gives a pop-up put off by the disconnect the chance to appear before
    // the lines are searched.
    loop->runOnce(0);
    for (const auto& line : ui->lines()) EXPECT_EQ(line.find("DisconnectPop"), std::string::npos) << line;
    EXPECT_EQ(ui->lines().back(), "swapPage 00");
}

TEST_F(LoginTest, TheTimersAndListenersEndWithThePage)
{
    auto& shown = open(1005, true);
    // Starts the lock timer, so the page is disposed with both a timer and a stage listener alive.
    touchStage();
    shown.dispose();
    channel->calls.clear();
    wait(3000);
    touchStage();
    EXPECT_THAT(channel->calls, ElementsAre());
    // The stage outlives the page, so the listener must be taken off the stage itself.
    EXPECT_FALSE(stage->hasEventListener("touch"));

    // A form page has another timer, the fill due after 100 ms; the page goes before it and the
    // wait reaches that moment.
    open(-1);
    page->dispose();
    EXPECT_NO_THROW(wait(100)) << "the inputs' fill never runs on a disposed page";
}

} // namespace
} // namespace login_test
