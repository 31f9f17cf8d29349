#pragma once
// The record of a reply that reports a result code: the account module's account, character and
// password replies, the player module's rename reply, and the base of the login reply.
#include "qz/net/data/ProtoObj.h"

#include <cstdint>
#include <optional>
#include <string>

namespace qz::net::data::account {

class ErrorCode : public ProtoObj {
public:
    // The result code; the module's CONST_ constants name the values (1001: signed in).
    std::int32_t result = 0;
    // The error text of a refused operation.
    std::optional<std::string> err_msg;
    // The game token of a login reply (a secret: never traced in the clear).
    std::optional<std::string> token;
    // A flag of the login reply that the client keeps nothing of.
    std::int32_t popNotice = 0;

    static const base::PropertyTable& fields();
    const base::PropertyTable* propertyTable() const override { return &fields(); }
};

} // namespace qz::net::data::account
