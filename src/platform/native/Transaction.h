#pragma once
// One purchase in the store's queue, as its events report it. `receipt` is the store's proof of
// the purchase: a secret, never traced. A restored transaction names the purchase it restores in
// `originalTransaction`.
#include "base/Date.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace platform {

struct Transaction {
    std::string productIdentifier;
    std::int32_t productQuantity = 0;
    // The transaction's id at the store.
    std::string identifier;
    std::optional<base::Date> date;
    std::string receipt;
    std::optional<std::string> error;
    std::shared_ptr<const Transaction> originalTransaction;
};

} // namespace platform
