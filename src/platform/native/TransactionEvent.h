#pragma once
// The store reports transactions: purchased, cancelled, failed, restored, or taken out of its
// queue.
#include "platform/Event.h"
#include "platform/native/Transaction.h"

#include <string>
#include <vector>

namespace platform {

class TransactionEvent : public Event {
public:
    static constexpr const char* PURCHASE_TRANSACTION_SUCCESS = "purchaseTransactionSuccess";
    static constexpr const char* PURCHASE_TRANSACTION_CANCEL = "purchaseTransactionCancel";
    static constexpr const char* PURCHASE_TRANSACTION_FAIL = "purchaseTransactionFail";
    static constexpr const char* RESTORE_TRANSACTION_SUCCESS = "restoreTransactionSuccess";
    static constexpr const char* RESTORE_TRANSACTION_FAIL = "restoreTransactionFail";
    static constexpr const char* RESTORE_TRANSACTION_COMPLETE = "restoreTransactionComplete";
    static constexpr const char* FINISH_TRANSACTION_SUCCESS = "finishTransactionSuccess";

    TransactionEvent(std::string type, bool bubbles = false, bool cancelable = false,
                     std::vector<Transaction> transactions = {});

    const std::vector<Transaction>& transactions() const { return transactions_; }

    std::unique_ptr<Event> clone() const override;
    // Names no transaction: receipts stay out of the trace.
    std::string toString() const override;

private:
    std::vector<Transaction> transactions_;
};

} // namespace platform
