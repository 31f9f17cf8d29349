#pragma once
// Stand-in for the store's purchase service.
//
// It records what it is asked (`calls()`: "requestProductsDetails" with the list of identifiers,
// "makePurchaseTransaction", "finishTransaction") and answers only what a test (or a scripted run)
// injects, always from the loop: product details, or transaction events. The transactions of a
// purchase success, cancel or failure and of a restore success join the store's queue
// (`pendingTransactions`) when they are reported, once per identifier, and stay there until
// `finishTransaction` takes them out, which then reports "finishTransactionSuccess" with that
// transaction. Finishing an identifier that is not queued is traced and reports nothing. Receipts
// are never traced or recorded.
#include "platform/EventDispatcher.h"
#include "platform/native/NativeCall.h"
#include "platform/native/Product.h"
#include "platform/native/Transaction.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class ProductStore : public EventDispatcher {
public:
    ProductStore();
    ~ProductStore() override;

    static bool isSupported() { return true; }
    bool available() const { return true; }

    // Answered by a ProductEvent.
    void requestProductsDetails(const std::vector<std::string>& products);
    // Answered by TransactionEvents.
    void makePurchaseTransaction(const std::string& productId, std::int32_t quantity);
    // Takes the transaction out of the queue; answered by "finishTransactionSuccess".
    void finishTransaction(const std::string& transactionId);
    const std::vector<Transaction>& pendingTransactions() const { return pending_; }

    const std::vector<NativeCall>& calls() const { return calls_; }

    // Test hooks, delivered from the loop: "productDetailsSuccess" with these products,
    // "productDetailsFail" with these identifiers, and a TransactionEvent of `type`.
    void injectProductDetails(std::vector<Product> products);
    void injectProductDetailsFail(std::vector<std::string> invalidIdentifiers);
    void injectTransactions(std::string type, std::vector<Transaction> transactions);

private:
    // Dispatches `e` from the loop, after `joining` has joined the queue.
    void deliver(std::shared_ptr<Event> e, std::vector<Transaction> joining = {});

    std::vector<Transaction> pending_;
    std::vector<NativeCall> calls_;
};

} // namespace platform
