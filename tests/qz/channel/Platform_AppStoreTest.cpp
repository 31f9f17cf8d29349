// The store channel's adapter over the store stand-in, confirming purchases with the stand-in
// server's "paysuccess.php".
#include "qz/channel/Platform_AppStore.h"

#include "base/Date.h"
#include "base/Value.h"
#include "platform/native/NativeCall.h"
#include "platform/native/ProductEvent.h"
#include "platform/native/ProductStore.h"
#include "platform/native/TransactionEvent.h"
#include "qz/AppConfig.h"
#include "qz/channel/PlatformConfig.h"
#include "qz/common/Base64.h"
#include "qz/common/Constants.h"
#include "support/CommonServicesFixture.h"
#include "tools/standin/Server.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using platform::NativeCall;
using platform::Transaction;
using platform::TransactionEvent;
using Strings = std::vector<std::string>;

// The adapter's callbacks are made from a plain pointer to this object, so the fixture has to keep
// it alive as long as the store may call.
struct Game : base::Object {
    int pays = 0;
    int inits = 0;
    void onPay() { ++pays; }
    void onInit() { ++inits; }
};

// Builds a purchase whose receipt is derived from its id, so a test can work out the receipt that
// belongs to each post: "t1" gives "RECEIPT<t1>". The receipt has to be built from t.identifier,
// because id has been moved from by then. Date, error and original transaction stay unset.
Transaction purchase(std::string id)
{
    Transaction t;
    t.identifier = std::move(id);
    t.productIdentifier = "YuanBaoQuorval60";
    t.productQuantity = 1;
    t.receipt = "RECEIPT<" + t.identifier + ">";
    return t;
}

struct StoreAdapterTest : CommonServicesTest {
    std::unique_ptr<tools::standin::Server> server;
    std::shared_ptr<qz::Platform_AppStore> store = base::make<qz::Platform_AppStore>();
    std::shared_ptr<Game> game = base::make<Game>();

    void SetUp() override
    {
        CommonServicesTest::SetUp();
        tools::standin::Options options;
        options.maxLifetime = std::chrono::seconds(30);
        server = std::make_unique<tools::standin::Server>(options);
        server->start();
        // The script name is appended to this base, so the confirmations arrive at
        // "/account/paysuccess.php", the path under which the tests look them up and place the
        // fault.
        qz::AppConfig::values().ApiURL = server->baseUrl() + "account/";
        qz::AppConfig::values()._session = "sess-Q7e2";
        qz::common::Constants::setConfig_ServerID(3);
        store->setPayCallback(qz::IPlatform::Notify(game.get(), &Game::onPay));
    }
    void TearDown() override
    {
        // The adapter is released first, while the loop it works with still exists; the base
        // fixture is torn down last, mirroring SetUp.
        store.reset();
        platform::Loop::reset(); // the transfers go before the server
        server.reset();
        CommonServicesTest::TearDown();
    }

    // Turns the loop until the condition holds, for at most five seconds of real time. The
    // condition is tested before the clock, so one that already holds returns true without a turn
    // of the loop. The false result must be asserted, or a test would go on with a half finished
    // exchange.
    bool pumpUntil(const std::function<bool()>& done)
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            loop->runOnce(5);
        }
        return true;
    }

    // The store reports `transactions` as `type`.
    void report(const char* type, std::vector<Transaction> transactions)
    {
        // Injecting only hands the transactions over; the turn of the loop after it lets the
        // adapter hear the event. A server reply takes longer, so tests that need one go on with
        // pumpUntil().
        store->productStore->injectTransactions(type, std::move(transactions));
        loop->runOnce(0);
    }

    // Reads the ids from the store's record of calls, in call order and with repeats, so a
    // transaction finished twice shows up twice. The record runs from platformInit() on and is not
    // cleared between reports.
    Strings finished() const
    {
        Strings ids;
        for (const NativeCall& c : store->productStore->calls()) {
            if (c.name == "finishTransaction") ids.push_back(c.args[0].toString());
        }
        return ids;
    }

    // Lists what is still in the store's queue. A reported purchase stays there until
    // finishTransaction is called for it, so this list and finished() show the two sides of the
    // same step.
    Strings pending() const
    {
        Strings ids;
        for (const auto& t : store->productStore->pendingTransactions()) ids.push_back(t.identifier);
        return ids;
    }
};

TEST_F(StoreAdapterTest, InitAnnouncesTheSixProductsAndNothingElse)
{
    store->setInitCallback(qz::IPlatform::Notify(game.get(), &Game::onInit));
    store->pay(base::Value::object({{"CooOrderSerial", base::Value("S0")}, {"amount", base::Value(6)}}));
    EXPECT_TRUE(traced("no store yet")) << "pay before platformInit is traced and ignored";
    // The refused order must leave no trace in the shared settings either: the serial "S0" is not
    // kept.
    EXPECT_FALSE(qz::AppConfig::values()._cooOrderSerial);

    store->platformInit();
    ASSERT_TRUE(store->productStore);
    // The whole record is compared, so any further call would fail, and so would another order of
    // the ids: 1980 comes before 680 here.
    EXPECT_EQ(store->productStore->calls(),
              (std::vector<NativeCall>{
                  {"requestProductsDetails",
                   {base::Value::array({base::Value("YuanBaoQuorval60"), base::Value("YuanBaoQuorval300"),
                                        base::Value("YuanBaoQuorval1980"), base::Value("YuanBaoQuorval680"),
                                        base::Value("YuanBaoQuorval3280"), base::Value("YuanBaoQuorval6480")})}}}));
    EXPECT_FALSE(store->initialized());
    EXPECT_EQ(game->inits, 0);

    traces.clear();
    // Both answers are queued first and delivered by the one turn of the loop below, success
    // before failure, which is the order the trace list expects.
    store->productStore->injectProductDetails(
        {platform::Product{"60元宝", "sixty", "YuanBaoQuorval60", "zh_CN@currency=CNY", 6}});
    store->productStore->injectProductDetailsFail({"YuanBaoQuorval300"});
    loop->runOnce(0);
    // The texts are compared character by character, including uneven spacing and the identifier
    // that runs straight into "PriceLocale". A change to the trace wording has to be made here
    // too.
    EXPECT_EQ(traces,
              (Strings{"in productDetailsSucceeded " + platform::ProductEvent("productDetailsSuccess").toString(),
                       "\nTITLE: 60元宝\nDescription: sixty\nIdentifier : YuanBaoQuorval60PriceLocale : "
                       "zh_CN@currency=CNY\nPrice: 6",
                       "title : 60元宝", "description: sixty", "identifier: YuanBaoQuorval60",
                       "priceLocale: zh_CN@currency=CNY", "price :6",
                       "in productDetailsFailed" + platform::ProductEvent("productDetailsFail").toString(),
                       "YuanBaoQuorval300"}));
}

TEST_F(StoreAdapterTest, PayBuysTheProductOfTheAmountOnce)
{
    store->platformInit();
    // The amount is cut to a whole number first and then multiplied by ten: 198 gives 1980, and
    // 6.5 becomes 6 and gives 60, not 65. Text is read as a number, so "30" gives 300. Text that
    // is no number and null both count as 0, and the purchase is still requested under that id.
    const std::vector<std::pair<base::Value, const char*>> cases = {
        {base::Value(6), "YuanBaoQuorval60"},   {base::Value(198), "YuanBaoQuorval1980"},
        {base::Value(6.5), "YuanBaoQuorval60"}, {base::Value("30"), "YuanBaoQuorval300"},
        {base::Value("x"), "YuanBaoQuorval0"},  {base::Value(nullptr), "YuanBaoQuorval0"},
    };
    for (const auto& [amount, product] : cases) {
        SCOPED_TRACE(product);
        store->pay(base::Value::object(
            {{"CooOrderSerial", base::Value("S9")}, {"amount", amount}, {"roleId", base::Value(10001)}}));
        // Calls pile up over the cases, so only the last one belongs to this amount. The quantity
        // is 1 whatever the amount.
        EXPECT_EQ(store->productStore->calls().back(),
                  (NativeCall{"makePurchaseTransaction", {base::Value(product), base::Value(1)}}));
    }
    EXPECT_EQ(store->cooOrderSerial, "S9");
    EXPECT_EQ(qz::AppConfig::values()._cooOrderSerial, "S9");
    EXPECT_EQ(store->open_id, "10001");
    // An order without a serial or role id empties both fields instead of keeping those of the
    // order before, so a later purchase cannot be tied to the wrong order.
    store->pay(base::Value::object({{"amount", base::Value(6)}}));
    EXPECT_FALSE(store->cooOrderSerial);
    EXPECT_FALSE(store->open_id);
}

TEST_F(StoreAdapterTest, EachPurchaseIsConfirmedThenFinishedThenCharged)
{
    store->platformInit();
    report(TransactionEvent::PURCHASE_TRANSACTION_SUCCESS, {purchase("t1"), purchase("t2")});
    // The event has been heard but no reply handled yet: both purchases must still be queued,
    // because finishing one before the server confirms it would lose it if the confirmation
    // failed.
    EXPECT_EQ(pending(), (Strings{"t1", "t2"}));
    ASSERT_TRUE(pumpUntil([&] { return game->pays == 2; }));

    const auto posts = server->requestsTo("/account/paysuccess.php");
    ASSERT_EQ(posts.size(), 2u);
    // The two posts are on their way together and may arrive in either order, so ids are gathered
    // in a set here and the finished ones are sorted below.
    std::set<std::string> posted;
    for (const auto& post : posts) {
        EXPECT_EQ(post.method, "POST");
        const std::string id = post.formValue("identifier").value_or("?");
        posted.insert(id);
        EXPECT_EQ(post.formFields.size(), 4u);
        // The receipt is checked against the id in the same post, which catches two posts mixing
        // up their transactions. A post without an id gets "?" and fails here.
        EXPECT_EQ(post.formValue("receiptData"), qz::common::Base64::Encode("RECEIPT<" + id + ">"));
        EXPECT_EQ(post.formValue("serverId"), "3");
        // No pay() ran in this test, so the value comes from the session set in SetUp and not from
        // the adapter's own open_id.
        EXPECT_EQ(post.formValue("open_id"), "sess-Q7e2");
    }
    EXPECT_EQ(posted, (std::set<std::string>{"t1", "t2"}));
    // A sorted vector keeps repeats where a set would hide them, so a transaction finished twice
    // would make this comparison fail.
    Strings done = finished();
    std::sort(done.begin(), done.end());
    EXPECT_EQ(done, (Strings{"t1", "t2"})) << "each post finishes its own transaction, once";
    EXPECT_TRUE(pending().empty());
    EXPECT_TRUE(traced("LOAD COMPLETE: 0"));
    for (const auto& line : traces) {
        for (const char* secret : {"RECEIPT", "sess-Q7e2"}) EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }
}

TEST_F(StoreAdapterTest, AFailedConfirmationLeavesThePurchasePendingUntilTheStoreReportsItAgain)
{
    store->platformInit();
    tools::standin::Fault fault;
    fault.status = 500;
    // Only the first post fails; the second report further down is answered normally without
    // removing the fault.
    fault.times = 1;
    server->setFault("/account/paysuccess.php", fault);
    report(TransactionEvent::PURCHASE_TRANSACTION_SUCCESS, {purchase("t1")});
    // The pay callback does not run on failure, so the trace is the sign that the reply was
    // handled. Checking earlier would prove nothing about the purchase staying queued.
    ASSERT_TRUE(pumpUntil([&] { return traced("stays in the store's queue"); }));
    EXPECT_EQ(server->requestsTo("/account/paysuccess.php").size(), 1u);
    EXPECT_EQ(game->pays, 0);
    EXPECT_TRUE(finished().empty());
    EXPECT_EQ(pending(), Strings{"t1"});

    // The same id is accepted again: the adapter must not skip a transaction because it has posted
    // it before, since this repeat is how the purchase gets confirmed. The server's count rises to
    // 2, while the finish and the charge happen once.
    report(TransactionEvent::PURCHASE_TRANSACTION_SUCCESS, {purchase("t1")});
    ASSERT_TRUE(pumpUntil([&] { return game->pays == 1; }));
    EXPECT_EQ(server->requestsTo("/account/paysuccess.php").size(), 2u);
    EXPECT_EQ(finished(), Strings{"t1"});
    EXPECT_TRUE(pending().empty());
}

TEST_F(StoreAdapterTest, CancelledFailedAndRestoredPurchasesAreFinishedSilently)
{
    store->platformInit();
    for (const char* type : {TransactionEvent::PURCHASE_TRANSACTION_CANCEL, TransactionEvent::PURCHASE_TRANSACTION_FAIL,
                             TransactionEvent::RESTORE_TRANSACTION_SUCCESS}) {
        SCOPED_TRACE(type);
        traces.clear();
        // The id carries the event type, so the last finished id can only come from this round.
        report(type, {purchase(std::string("x-") + type)});
        EXPECT_EQ(finished().back(), std::string("x-") + type);
        EXPECT_TRUE(pending().empty());
        loop->runOnce(0); // the store reports the finish, heard once (the cancel adds no second listener)
        EXPECT_EQ(std::count_if(traces.begin(), traces.end(),
                                [](const std::string& t) { return t.starts_with("in finishTransactionSucceeded"); }),
                  1);
    }
    // Answers that only trace.
    report(TransactionEvent::RESTORE_TRANSACTION_FAIL, {});
    report(TransactionEvent::RESTORE_TRANSACTION_COMPLETE, {});
    EXPECT_TRUE(traced("in restoreTransactionFailed"));
    EXPECT_TRUE(traced("in restoreTransactionCompleted"));
    // Gives a wrongly sent confirmation time to reach the server before the check that nothing was
    // posted.
    loop->runOnce(20);
    EXPECT_TRUE(server->requests().empty());
    EXPECT_EQ(game->pays, 0);
}

TEST_F(StoreAdapterTest, ARestoredTransactionPrintsTheOneItRestoresInsideItsBlock)
{
    Transaction inner = purchase("t-orig");
    inner.date = base::Date(0);
    Transaction outer = purchase("t-rest");
    outer.error = "none";
    // The outer transaction holds its own copy of the inner one, so inner has to be complete
    // before this line.
    outer.originalTransaction = std::make_shared<const Transaction>(inner);
    traces.clear();
    store->printTransaction(outer);
    const std::string header = "-------------------in Print Transaction----------------------";
    const std::string footer = "---------end of print transaction----------------------------";
    // The original is printed by a nested pass with its own header and footer, before the outer
    // footer, hence the two footers at the end. The nesting stops at the transaction whose
    // original is null. Unset fields print as "null".
    EXPECT_EQ(
        traces,
        (Strings{header, "identifier :t-rest", "productIdentifier: YuanBaoQuorval60", "productQuantity: 1",
                 "date: null", "error: none", "originalTransaction: [object Transaction]", header, "identifier :t-orig",
                 "productIdentifier: YuanBaoQuorval60", "productQuantity: 1", "date: " + base::Date(0).toString(),
                 "error: null", "originalTransaction: null", footer, footer}));
}

} // namespace
