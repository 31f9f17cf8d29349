// The stand-ins for the channel's account and payment service, the analytics extension and the
// store: what they record, and what they report from the loop.
#include "platform/ManualLoop.h"
#include "platform/StatusEvent.h"
#include "platform/native/AnalyticsNativeExtension.h"
#include "platform/native/KY_ChannelDelegate.h"
#include "platform/native/KY_ChannelSDK.h"
#include "platform/native/NativeCall.h"
#include "platform/native/ProductEvent.h"
#include "platform/native/ProductStore.h"
#include "platform/native/TransactionEvent.h"

#include <string>
#include <vector>

using namespace platform;
using Strings = std::vector<std::string>;

namespace {

struct Channel : ManualLoop {
    void TearDown() override
    {
        KY_ChannelSDK::resetForTests();
        AnalyticsNativeExtension::resetForTests();
        ManualLoop::TearDown();
    }
};

// Writes down each delegate operation with its arguments.
struct RecordingDelegate : base::Object, KY_ChannelDelegate {
    Strings heard;
    void loginCallBack(const std::string& t) override { heard.push_back("loginCallBack " + t); }
    void quickLogCallBack(const std::string& t) override { heard.push_back("quickLogCallBack " + t); }
    void gameLoginCallback(const std::string& u, const std::string& p) override
    {
        heard.push_back("gameLoginCallback " + u + " | " + p);
    }
    void logOutCallBack(const std::string& g) override { heard.push_back("logOutCallBack " + g); }
    void cancelUpdateCallBack() override { heard.push_back("cancelUpdateCallBack"); }
    void gameLoginSuc() override { heard.push_back("gameLoginSuc"); }
    void closePayCallback() override { heard.push_back("closePayCallback"); }
    void UPPayPluginResult(const std::string& s) override { heard.push_back("UPPayPluginResult " + s); }
    void backCheckDel(const std::vector<std::string>& r) override
    {
        std::string line = "backCheckDel";
        for (const auto& part : r) line += " [" + part + "]";
        heard.push_back(line);
    }
    void callBackForgetGamePwd() override { heard.push_back("callBackForgetGamePwd"); }
};

Transaction transaction(std::string id, std::string product = "YuanBaoQuorval60")
{
    Transaction t;
    t.identifier = std::move(id);
    t.productIdentifier = std::move(product);
    t.productQuantity = 1;
    t.receipt = "receipt-of-" + t.identifier;
    return t;
}

Strings identifiers(const std::vector<Transaction>& ts)
{
    Strings ids;
    for (const auto& t : ts) ids.push_back(t.identifier);
    return ids;
}

} // namespace

TEST_F(Channel, TheChannelServiceRecordsNativeCallsWithTheKeyOnlyAsItsMark)
{
    auto sdk = KY_ChannelSDK::instance();
    EXPECT_EQ(sdk, KY_ChannelSDK::instance());
    sdk->setISShowForgetGamePwd("1");
    sdk->initSDK();
    sdk->changeLogOption("1");
    sdk->showUserView();
    sdk->setUpUser();
    sdk->showPay("S1", "6", "4242", "", "购买元宝", "0123456789abcdefABCDEF0123456789", "org.example.game");
    sdk->showPay(std::nullopt, "0", "4242", "", "购买元宝", "k", "b");
    const std::vector<NativeCall> expected = {
        {"ky_setISShowForgetGamePwd", {base::Value("1")}},
        {"ky_init", {}},
        {"ky_changeLogOption", {base::Value("1")}},
        {"ky_showUserView", {}},
        {"ky_setUpUser", {}},
        {"ky_showPayView",
         {base::Value("S1"), base::Value("6"), base::Value("4242"), base::Value(""), base::Value("购买元宝"),
          base::Value(NativeCall::secret("0123456789abcdefABCDEF0123456789")), base::Value("org.example.game")}},
        {"ky_showPayView",
         {base::Value(nullptr), base::Value("0"), base::Value("4242"), base::Value(""), base::Value("购买元宝"),
          base::Value(NativeCall::secret("k")), base::Value("b")}},
    };
    ASSERT_EQ(sdk->calls().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(sdk->calls()[i], expected[i]) << sdk->calls()[i].toString();
    EXPECT_EQ(sdk->calls()[5].toString().find("0123456789abcdef"), std::string::npos);
    EXPECT_NE(NativeCall::secret("k"), NativeCall::secret("K"));
}

TEST_F(Channel, StatusEventsCallTheDelegateOperationTheirCodeNamesFromTheLoop)
{
    auto sdk = KY_ChannelSDK::instance();
    auto delegate = base::make<RecordingDelegate>();
    sdk->setDelegate(delegate);
    const std::vector<std::pair<std::pair<std::string, std::string>, std::string>> cases = {
        {{"loginCallBack", "T1"}, "loginCallBack T1"},
        {{"quickLogCallBack", "T2"}, "quickLogCallBack T2"},
        {{"gameLoginCallback", "u1&pw&with&amps"}, "gameLoginCallback u1 | pw&with&amps"},
        {{"gameLoginCallback", "nobody"}, "gameLoginCallback nobody | "},
        {{"logOutCallBack", "guid-7"}, "logOutCallBack guid-7"},
        {{"cancelUpdateCallBack", "x"}, "cancelUpdateCallBack"},
        {{"gameLoginSuc", ""}, "gameLoginSuc"},
        {{"closePayCallback", ""}, "closePayCallback"},
        {{"UPPayPluginResult", "0"}, "UPPayPluginResult 0"},
        {{"backCheckDel", "a&&b"}, "backCheckDel [a] [] [b]"},
        {{"callBackForgetGamePwd", ""}, "callBackForgetGamePwd"},
    };
    Strings expected;
    for (const auto& [status, heard] : cases) {
        sdk->injectStatus(status.first, status.second);
        expected.push_back(heard);
    }
    EXPECT_TRUE(delegate->heard.empty()) << "nothing inside injectStatus";
    loop->runOnce(0);
    EXPECT_EQ(delegate->heard, expected);

    traces.clear();
    sdk->injectStatus("noSuchCallBack", "secret-level");
    loop->runOnce(0);
    EXPECT_TRUE(traced("noSuchCallBack"));
    EXPECT_FALSE(traced("secret-level"));

    delegate.reset(); // held weakly: the status finds no delegate
    sdk->injectStatus("loginCallBack", "T3");
    loop->runOnce(0);
    EXPECT_TRUE(traced("no delegate"));
    EXPECT_FALSE(traced("T3"));
    EXPECT_EQ(StatusEvent("status", false, false, "gameLoginCallback", "u&pw").toString().find("pw"),
              std::string::npos);
}

TEST_F(Channel, AnalyticsRecordsEachStartWithTheKeyOnlyAsItsMark)
{
    auto analytics = AnalyticsNativeExtension::manager();
    EXPECT_EQ(analytics, AnalyticsNativeExtension::manager());
    analytics->startWithAppKeyAndReportPolicyAndChannelId("0123456789abcdef01234567", 0, "AppStore_1005");
    ASSERT_EQ(analytics->calls().size(), 1u);
    EXPECT_EQ(analytics->calls()[0], (NativeCall{"startWithAppKeyAndReportPolicyAndChannelId",
                                                 {base::Value(NativeCall::secret("0123456789abcdef01234567")),
                                                  base::Value(0), base::Value("AppStore_1005")}}));
}

TEST_F(Channel, TheStoreQueuesReportedPurchasesUntilTheyAreFinished)
{
    auto store = base::make<ProductStore>();
    Strings events;
    std::vector<Transaction> finished;
    for (const char* type : {"purchaseTransactionSuccess", "purchaseTransactionCancel", "purchaseTransactionFail",
                             "restoreTransactionSuccess", "restoreTransactionFail", "restoreTransactionComplete"}) {
        store->addEventListener(type, EventDispatcher::Listener([&](Event& e) {
                                    events.push_back(
                                        e.type() + " " +
                                        std::to_string(static_cast<TransactionEvent&>(e).transactions().size()));
                                }));
    }
    store->addEventListener("finishTransactionSuccess", EventDispatcher::Listener([&](Event& e) {
                                const auto& ts = static_cast<TransactionEvent&>(e).transactions();
                                finished.insert(finished.end(), ts.begin(), ts.end());
                            }));

    store->makePurchaseTransaction("YuanBaoQuorval60", 1);
    store->injectTransactions("purchaseTransactionSuccess", {transaction("t1"), transaction("t2")});
    EXPECT_TRUE(store->pendingTransactions().empty()) << "queued when reported, from the loop";
    loop->runOnce(0);
    store->injectTransactions("purchaseTransactionSuccess", {transaction("t1")}); // reported again: queued once
    store->injectTransactions("purchaseTransactionCancel", {transaction("t3")});
    store->injectTransactions("purchaseTransactionFail", {transaction("t4")});
    store->injectTransactions("restoreTransactionSuccess", {transaction("t5")});
    store->injectTransactions("restoreTransactionFail", {transaction("t6")});
    store->injectTransactions("restoreTransactionComplete", {});
    loop->runOnce(0);
    EXPECT_EQ(events,
              (Strings{"purchaseTransactionSuccess 2", "purchaseTransactionSuccess 1", "purchaseTransactionCancel 1",
                       "purchaseTransactionFail 1", "restoreTransactionSuccess 1", "restoreTransactionFail 1",
                       "restoreTransactionComplete 0"}));
    EXPECT_EQ(identifiers(store->pendingTransactions()), (Strings{"t1", "t2", "t3", "t4", "t5"}));

    store->finishTransaction("t2");
    store->finishTransaction("t9");
    EXPECT_EQ(identifiers(store->pendingTransactions()), (Strings{"t1", "t3", "t4", "t5"}));
    EXPECT_TRUE(finished.empty()) << "reported from the loop";
    EXPECT_TRUE(traced("t9"));
    loop->runOnce(0);
    EXPECT_EQ(identifiers(finished), Strings{"t2"});
    EXPECT_EQ(finished[0].receipt, "receipt-of-t2");

    const std::vector<NativeCall> expected = {
        {"makePurchaseTransaction", {base::Value("YuanBaoQuorval60"), base::Value(1)}},
        {"finishTransaction", {base::Value("t2")}},
        {"finishTransaction", {base::Value("t9")}},
    };
    EXPECT_EQ(store->calls(), expected);
    for (const auto& line : traces) EXPECT_EQ(line.find("receipt"), std::string::npos) << line;
    EXPECT_EQ(
        TransactionEvent("purchaseTransactionSuccess", false, false, {transaction("t1")}).toString().find("receipt"),
        std::string::npos);
}

TEST_F(Channel, TheStoreAnswersProductDetailsFromTheLoop)
{
    auto store = base::make<ProductStore>();
    EXPECT_TRUE(ProductStore::isSupported());
    EXPECT_TRUE(store->available());
    Strings heard;
    const EventDispatcher::Listener listener([&](Event& e) {
        const auto& p = static_cast<ProductEvent&>(e);
        std::string line = e.type();
        for (const auto& product : p.products()) line += " " + product.identifier;
        for (const auto& id : p.invalidIdentifiers()) line += " !" + id;
        heard.push_back(line);
    });
    store->addEventListener("productDetailsSuccess", listener);
    store->addEventListener("productDetailsFail", listener);
    store->requestProductsDetails({"YuanBaoQuorval60", "YuanBaoQuorval300"});
    EXPECT_EQ(store->calls(),
              (std::vector<NativeCall>{
                  {"requestProductsDetails",
                   {base::Value::array({base::Value("YuanBaoQuorval60"), base::Value("YuanBaoQuorval300")})}}}));
    store->injectProductDetails({Product{"60", "sixty", "YuanBaoQuorval60", "zh_CN", 6}});
    store->injectProductDetailsFail({"YuanBaoQuorval300"});
    EXPECT_TRUE(heard.empty());
    loop->runOnce(0);
    EXPECT_EQ(heard, (Strings{"productDetailsSuccess YuanBaoQuorval60", "productDetailsFail !YuanBaoQuorval300"}));

    // A store that is gone reports nothing.
    store->injectProductDetails({});
    store.reset();
    loop->runOnce(0);
    EXPECT_EQ(heard.size(), 2u);
}
