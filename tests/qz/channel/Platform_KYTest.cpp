// The KY channel's adapter over the stand-ins of the channel's service and the analytics.
#include "qz/channel/Platform_KY.h"

#include "base/Value.h"
#include "platform/native/AnalyticsNativeExtension.h"
#include "platform/native/KY_ChannelSDK.h"
#include "platform/native/NativeCall.h"
#include "qz/AppConfig.h"
#include "qz/channel/PlatformConfig.h"
#include "qz/common/ClientSettings.h"
#include "support/CommonServicesFixture.h"

#include <string>
#include <vector>

namespace {

using platform::NativeCall;
using Strings = std::vector<std::string>;

// SetUp puts both keys into the settings. Later tests expect them in the records only as
// NativeCall::secret() values and search the traces for the plain text.
constexpr const char* kSigningKey = "Zq8PmW3nXc7Rt2Yb6Kd1Lf5Hg9Js4Va0";
constexpr const char* kAnalyticsKey = "5f3c9a1e7b2d4c6a8e0f1b3d";

// What the game's side hears from the adapter.
struct Game : base::Object {
    std::vector<Strings> logins;
    int inits = 0;
    int pays = 0;
    int logouts = 0;
    // Starts as true so that the check for false can pass only if onInit really ran and saw an
    // adapter that was not yet initialized.
    bool initializedAtInit = true;
    std::shared_ptr<qz::Platform_KY> adapter;

    void onInit()
    {
        ++inits;
        initializedAtInit = adapter->initialized();
    }
    void onLogin(const Strings& params) { logins.push_back(params); }
    void onPay() { ++pays; }
    void onLogout() { ++logouts; }
};

struct KYAdapterTest : CommonServicesTest {
    std::shared_ptr<qz::Platform_KY> ky;
    std::shared_ptr<Game> game = base::make<Game>();
    std::shared_ptr<platform::KY_ChannelSDK> sdk;

    void SetUp() override
    {
        CommonServicesTest::SetUp();
        auto& settings = qz::common::ClientSettings::values();
        settings.channelGameId = "4242";
        settings.bundleId = "org.example.ninja";
        settings.paySigningKey = kSigningKey;
        settings.analyticsKey = kAnalyticsKey;
        // No flag is set here; the default channel id selects this adapter. PlatformConfig keeps
        // the object too, so ky is a second owner and not the only one.
        ky = std::dynamic_pointer_cast<qz::Platform_KY>(qz::PlatformConfig::platform());
        // A failed ASSERT in SetUp skips the test body but still runs TearDown, which therefore
        // has to cope with ky and sdk being null.
        ASSERT_TRUE(ky) << "the build's channel is KY";
        game->adapter = ky;
        sdk = platform::KY_ChannelSDK::instance();
    }
    void TearDown() override
    {
        game->adapter.reset();
        ky.reset();
        sdk.reset();
        platform::KY_ChannelSDK::resetForTests();
        platform::AnalyticsNativeExtension::resetForTests();
        CommonServicesTest::TearDown();
    }

    // Plays a report from the channel's service: the injected status is delivered to the adapter
    // by the turn of the loop, so its effects can be checked right after this call.
    void status(const std::string& code, const std::string& level)
    {
        sdk->injectStatus(code, level);
        loop->runOnce(0);
    }
};

TEST_F(KYAdapterTest, InitStartsTheServiceEachTimeAndTheAnalyticsOnce)
{
    ky->setInitCallback(qz::IPlatform::Notify(game.get(), &Game::onInit));
    ky->platformInit();
    EXPECT_EQ(game->inits, 1);
    EXPECT_FALSE(game->initializedAtInit) << "the init callback runs before the adapter counts as initialized";
    EXPECT_TRUE(ky->initialized());
    ky->platformInit();
    EXPECT_EQ(game->inits, 2);

    const NativeCall setDelegate{"ky_setDelegate", {}};
    const NativeCall forgetPwd{"ky_setISShowForgetGamePwd", {base::Value("1")}};
    const NativeCall init{"ky_init", {}};
    // Each platformInit() repeats the same three calls, with the delegate set before ky_init.
    EXPECT_EQ(sdk->calls(), (std::vector<NativeCall>{setDelegate, forgetPwd, init, setDelegate, forgetPwd, init}));
    // One entry after two platformInit() calls: the analytics start is not repeated, and justOne
    // is true afterwards. The last argument is "AppStore_" followed by the channel id 1005.
    EXPECT_EQ(platform::AnalyticsNativeExtension::manager()->calls(),
              (std::vector<NativeCall>{
                  {"startWithAppKeyAndReportPolicyAndChannelId",
                   {base::Value(NativeCall::secret(kAnalyticsKey)), base::Value(0), base::Value("AppStore_1005")}}}));
    EXPECT_TRUE(ky->justOne);
    EXPECT_TRUE(ky->needUserCenterMenu());
    EXPECT_FALSE(ky->needSwitchAccountMenu());
    EXPECT_FALSE(ky->needBBSMenu());
    EXPECT_FALSE(ky->islogin());

    // Without an init callback the adapter still starts.
    ky->setInitCallback({});
    ky->platformInit();
    EXPECT_EQ(game->inits, 2);

    // Drops the calls of the three starts, so the list below holds only what login() and
    // userCenter() cause.
    sdk->clearCalls();
    ky->login();
    ky->userCenter();
    EXPECT_EQ(sdk->calls(),
              (std::vector<NativeCall>{
                  {"ky_changeLogOption", {base::Value("1")}}, {"ky_showUserView", {}}, {"ky_setUpUser", {}}}));
}

TEST_F(KYAdapterTest, PayOpensThePaymentViewWithTheOrderAndTheWholePrice)
{
    struct Case {
        const char* what;
        base::Value order;
        base::Value dealseq;
        const char* fee;
    };
    const Case cases[] = {
        {"a price with a fraction",
         base::Value::object({{"CooOrderSerial", base::Value("S1")}, {"productPrice", base::Value(6.9)}}),
         base::Value("S1"), "6"},
        {"a price as text",
         base::Value::object({{"CooOrderSerial", base::Value("S2")}, {"productPrice", base::Value("30")}}),
         base::Value("S2"), "30"},
        {"a price that is no number",
         base::Value::object({{"CooOrderSerial", base::Value("S3")}, {"productPrice", base::Value("x")}}),
         base::Value("S3"), "0"},
        {"no order number and no price", base::Value::object({{"productCount", base::Value(3)}}), base::Value(nullptr),
         "0"},
        {"a numeric order number",
         base::Value::object({{"CooOrderSerial", base::Value(77)}, {"productPrice", base::Value(12)}}),
         base::Value("77"), "12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sdk->clearCalls();
        ky->pay(c.order);
        ASSERT_EQ(sdk->calls().size(), 1u);
        // The price is passed as text and cut to whole units, not rounded: 6.9 gives "6". A price
        // that is missing or no number gives "0" and the view opens all the same. A numeric order
        // number is turned into text, 77 into "77", while a missing one stays null.
        EXPECT_EQ(sdk->calls()[0], (NativeCall{"ky_showPayView",
                                               {c.dealseq, base::Value(c.fee), base::Value("4242"), base::Value(""),
                                                base::Value("购买元宝"), base::Value(NativeCall::secret(kSigningKey)),
                                                base::Value("org.example.ninja")}}))
            << sdk->calls()[0].toString();
        // The kept serial is optional, so an empty one is turned into a null value to compare with
        // dealseq. The case without an order number follows others that had one, so it also shows
        // that the old serial is cleared.
        const auto& kept = qz::AppConfig::values()._cooOrderSerial;
        EXPECT_EQ(kept ? base::Value(*kept) : base::Value(nullptr), c.dealseq);
    }
}

TEST_F(KYAdapterTest, TheChannelsReportsReachTheGamesCallbacks)
{
    ky->setLoginCallback(qz::IPlatform::LoginCallback(game.get(), &Game::onLogin));
    ky->setPayCallback(qz::IPlatform::Notify(game.get(), &Game::onPay));
    ky->platformInit();

    status("loginCallBack", "T-login");
    status("quickLogCallBack", "T-quick");
    // Both kinds of login report take the same path: the token is the second element of the list
    // given to the game, and tokenKey holds the latest one.
    EXPECT_EQ(game->logins, (std::vector<Strings>{{"", "T-login"}, {"", "T-quick"}}));
    EXPECT_EQ(ky->tokenKey, "T-quick");

    // The state "0" is the one that triggers the pay callback; with "1" the count must not move.
    status("UPPayPluginResult", "0");
    EXPECT_EQ(game->pays, 1);
    traces.clear();
    status("UPPayPluginResult", "1");
    EXPECT_EQ(game->pays, 1);
    EXPECT_EQ(traces, Strings{"1"}) << "any other state is only traced";

    status("logOutCallBack", "guid-1"); // no logout callback: nothing
    EXPECT_EQ(game->logouts, 0);
    ky->setLogoutCallback(qz::IPlatform::Notify(game.get(), &Game::onLogout));
    status("logOutCallBack", "guid-1");
    EXPECT_EQ(game->logouts, 1);

    // A login while no login callback is set keeps the token only.
    ky->setLoginCallback({});
    status("loginCallBack", "T-late");
    // The count stays at 2 because nobody was listening, yet the token is stored, so a callback
    // set later will not be told about this login.
    EXPECT_EQ(game->logins.size(), 2u);
    EXPECT_EQ(ky->tokenKey, "T-late");

    traces.clear();
    for (const char* code : {"cancelUpdateCallBack", "gameLoginSuc", "closePayCallback", "callBackForgetGamePwd"})
        status(code, "");
    // The level is split at "&" and its parts are traced joined by a comma, so "a&b" comes out as
    // "a,b".
    status("backCheckDel", "a&b");
    EXPECT_EQ(traces, (Strings{"asdasdssss", "sdsdsd", "wwwwwww", "callBackForgetGamePwd", "a,b"}));
}

TEST_F(KYAdapterTest, NoSecretReachesTheTraceOrTheRecords)
{
    ky->setLoginCallback(qz::IPlatform::LoginCallback(game.get(), &Game::onLogin));
    ky->platformInit();
    ky->login();
    // This report carries two parts joined by "&", and the second must not appear in any traced
    // line.
    status("gameLoginCallback", "u1&s3cret-pw");
    status("loginCallBack", "T-secret-token");
    ky->pay(base::Value::object({{"CooOrderSerial", base::Value("S1")}, {"productPrice", base::Value(6)}}));
    for (const auto& line : traces) {
        for (const char* secret : {"s3cret-pw", kSigningKey, kAnalyticsKey, "T-secret-token"})
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }
    std::vector<NativeCall> records = sdk->calls();
    for (const auto& c : platform::AnalyticsNativeExtension::manager()->calls()) records.push_back(c);
    for (const auto& c : records) {
        for (const char* secret : {kSigningKey, kAnalyticsKey}) EXPECT_EQ(c.toString().find(secret), std::string::npos);
    }
}

} // namespace
