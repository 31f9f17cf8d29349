/*
 * Carries its transactions by value, so a clone has its own list; only an `originalTransaction` is
 * shared between the copies. The text form gets just the class name.
 */
#include "platform/native/TransactionEvent.h"

namespace platform {

TransactionEvent::TransactionEvent(std::string type, bool bubbles, bool cancelable,
                                   std::vector<Transaction> transactions)
    : Event(std::move(type), bubbles, cancelable), transactions_(std::move(transactions))
{
}

std::unique_ptr<Event> TransactionEvent::clone() const
{
    return std::make_unique<TransactionEvent>(type(), bubbles(), cancelable(), transactions_);
}

std::string TransactionEvent::toString() const
{
    return formatToString("TransactionEvent");
}

} // namespace platform
