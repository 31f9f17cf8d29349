#pragma once
// The adapter of the store purchase channel (1003). The channel has no login of its own (players
// use the game's account login); the adapter sells yuanbao as store products.
//
// A purchase's receipt is confirmed with the game's web service (a form POST to the account
// service's "paysuccess.php": receiptData, serverId, open_id, identifier) before the transaction
// is finished at the store and the pay callback asks the game server for the charge. A
// confirmation that fails (no answer, or an error status) leaves the transaction in the store's
// queue without a callback; the store reports it again later and it is posted again. Cancelled,
// failed and restored transactions are finished without a post or a callback. Receipts and the
// session are never traced.
#include "qz/channel/PlatformBase.h"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class Event;
class ProductEvent;
class ProductStore;
class TransactionEvent;
struct Transaction;
} // namespace platform

namespace qz {

class Platform_AppStore : public PlatformBase {
public:
    // The products, in the order they are announced: "YuanBaoQuorval" and the yuanbao they give.
    static constexpr const char* kProducts[] = {"YuanBaoQuorval60",  "YuanBaoQuorval300",  "YuanBaoQuorval1980",
                                                "YuanBaoQuorval680", "YuanBaoQuorval3280", "YuanBaoQuorval6480"};

    Platform_AppStore();
    ~Platform_AppStore() override;

    // Makes the store, listens to it and asks for the products' details. It neither marks the
    // adapter as initialized nor calls the init callback.
    void platformInit() override;
    void login() override {}
    void userCenter() override {}
    // Buys the product of the order's "amount" (whole money; "YuanBaoQuorval" + amount x 10), once.
    // Keeps "CooOrderSerial" as the pending order and "roleId" in open_id. Before platformInit
    // there is no store: traced and ignored.
    void pay(const base::Value& data) override;

    // The store's events, registered by initEvent.
    void initEvent();
    void productDetailsSucceeded(const platform::ProductEvent& e);
    void productDetailsFailed(const platform::ProductEvent& e);
    void purchaseTransactionSucceeded(const platform::TransactionEvent& e);
    void purchaseTransactionCanceled(const platform::TransactionEvent& e);
    void purchaseTransactionFailed(const platform::TransactionEvent& e);
    void restoreTransactionSucceeded(const platform::TransactionEvent& e);
    void getPendingTransaction(const std::shared_ptr<platform::ProductStore>& prdStore);
    void restoreTransactionFailed(const platform::TransactionEvent& e);
    void restoreTransactionCompleted(const platform::TransactionEvent& e);
    void finishTransactionSucceeded(const platform::TransactionEvent& e);
    // Traces the transaction's fields (never its receipt), and the transaction it restores inside
    // its block.
    void printTransaction(const platform::Transaction& t);

    // Null until platformInit.
    std::shared_ptr<platform::ProductStore> productStore;
    // The payment-confirmation page of the store channel; not read.
    std::string URL;
    // The order number and the role id of the last pay; stored only.
    std::optional<std::string> cooOrderSerial;
    std::optional<std::string> open_id;

private:
    // A store listener: `Handler` with the event as its own class (an event of another class is
    // traced and dropped).
    template <class E, void (Platform_AppStore::*Handler)(const E&)>
    void on(platform::Event& e);
    // That listener; equal each time it is made, so adding it again adds nothing.
    template <class E, void (Platform_AppStore::*Handler)(const E&)>
    base::Callback<void(platform::Event&)> listener();
    // Finishes the cancelled, failed or restored transactions of `e` without confirming them.
    void finishUnconfirmed(const char* what, const platform::TransactionEvent& e);
    void postConfirmation(const platform::Transaction& t);
};

} // namespace qz
