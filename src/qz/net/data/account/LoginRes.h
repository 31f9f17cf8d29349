#pragma once
// The login reply of the account module: the result code, error text and game token of ErrorCode,
// the character's id and the feature switches.
#include "qz/net/data/account/ErrorCode.h"

#include "base/Value.h"

#include <cstdint>

namespace qz::net::data::account {

class LoginRes : public ErrorCode {
public:
    // The id of the player's character on this server.
    std::int32_t player_id = 0;
    // The feature switches: one key per switch, a truthy value opening the feature.
    base::Value setting = base::Value::object();

    static const base::PropertyTable& fields();
    const base::PropertyTable* propertyTable() const override { return &fields(); }
};

} // namespace qz::net::data::account
