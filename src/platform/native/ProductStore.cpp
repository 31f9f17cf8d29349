#include "platform/native/ProductStore.h"

#include "base/Callback.h"
#include "base/Trace.h"
#include "platform/Loop.h"
#include "platform/TimerQueue.h"
#include "platform/native/ProductEvent.h"
#include "platform/native/TransactionEvent.h"

#include <algorithm>

namespace platform {

ProductStore::ProductStore() = default;
ProductStore::~ProductStore() = default;

void ProductStore::requestProductsDetails(const std::vector<std::string>& products)
{
    std::vector<base::Value> ids(products.begin(), products.end());
    calls_.push_back(NativeCall{"requestProductsDetails", {base::Value::array(std::move(ids))}});
}

void ProductStore::makePurchaseTransaction(const std::string& productId, std::int32_t quantity)
{
    calls_.push_back(NativeCall{"makePurchaseTransaction", {base::Value(productId), base::Value(quantity)}});
}

void ProductStore::finishTransaction(const std::string& transactionId)
{
    calls_.push_back(NativeCall{"finishTransaction", {base::Value(transactionId)}});
    const auto it = std::find_if(pending_.begin(), pending_.end(),
                                 [&](const Transaction& t) { return t.identifier == transactionId; });
    if (it == pending_.end()) {
        base::trace("[platform] store: no queued transaction " + transactionId + " to finish");
        return;
    }
    Transaction finished = *it;
    pending_.erase(it);
    deliver(std::make_shared<TransactionEvent>(TransactionEvent::FINISH_TRANSACTION_SUCCESS, false, false,
                                               std::vector<Transaction>{std::move(finished)}));
}

void ProductStore::injectProductDetails(std::vector<Product> products)
{
    deliver(std::make_shared<ProductEvent>(ProductEvent::PRODUCT_DETAILS_SUCCESS, false, false, std::move(products)));
}

void ProductStore::injectProductDetailsFail(std::vector<std::string> invalidIdentifiers)
{
    deliver(std::make_shared<ProductEvent>(ProductEvent::PRODUCT_DETAILS_FAIL, false, false, std::vector<Product>{},
                                           std::move(invalidIdentifiers)));
}

void ProductStore::injectTransactions(std::string type, std::vector<Transaction> transactions)
{
    const bool queues = type == TransactionEvent::PURCHASE_TRANSACTION_SUCCESS ||
                        type == TransactionEvent::PURCHASE_TRANSACTION_CANCEL ||
                        type == TransactionEvent::PURCHASE_TRANSACTION_FAIL ||
                        type == TransactionEvent::RESTORE_TRANSACTION_SUCCESS;
    std::vector<Transaction> joining = queues ? transactions : std::vector<Transaction>{};
    deliver(std::make_shared<TransactionEvent>(std::move(type), false, false, std::move(transactions)),
            std::move(joining));
}

void ProductStore::deliver(std::shared_ptr<Event> e, std::vector<Transaction> joining)
{
    base::Callback<void()> report(this, [this, e, joining = std::move(joining)] {
        for (const Transaction& t : joining) {
            const bool queued = std::any_of(pending_.begin(), pending_.end(),
                                            [&](const Transaction& p) { return p.identifier == t.identifier; });
            if (!queued) pending_.push_back(t);
        }
        dispatchEvent(*e);
    });
    Loop::instance().timers()->add(0, false, TimerQueue::Task{report.target(), [report] { report(); }, nullptr});
}

} // namespace platform
