#pragma once
// The records of the account module's replies (and of the player module's rename reply).
#include "base/Value.h"
#include "qz/net/data/Record.h"

#include <cstdint>
#include <optional>
#include <string>

namespace qz::net::data::account {

// The record of a reply that reports a result code: the account module's account, character and
// password replies, the player module's rename reply, and the base of the login reply.
class ErrorCode : public Record<ErrorCode> {
public:
    // The result code; the module's CONST_ constants name the values (1001: signed in).
    std::int32_t result = 0;
    // The error text of a refused operation.
    std::optional<std::string> err_msg;
    // The game token of a login reply (a secret: never traced in the clear).
    std::optional<std::string> token;
    // A flag of the login reply that the client keeps nothing of.
    std::int32_t popNotice = 0;

    QZ_FIELDS(result, err_msg, token, popNotice);
};

// The login reply: the result code, error text and game token of ErrorCode, the character's id
// and the feature switches.
class LoginRes : public Record<LoginRes, ErrorCode> {
public:
    // The id of the player's character on this server.
    std::int32_t player_id = 0;
    // The feature switches: one key per switch, a truthy value opening the feature. A reply
    // without them leaves the field undefined, so that nothing is taken from switches never sent.
    base::Value setting;

    QZ_FIELDS(player_id, setting);
};

} // namespace qz::net::data::account
