#pragma once
// The chat module's records: a chat line, notice or hint, and the server's error messages. The chat
// item stock is a MessageChatItem (MessageChatItem.h).
#include "qz/net/data/Record.h"

#include <cstdint>
#include <optional>
#include <string>

namespace qz::net::data::message {

// One line of chat, a public notice or a hint; `position` says which (MessageProcessor's
// MESSAGE_POS__ constants). Names and texts are other players' words, shown as plain text.
class MessageChat : public Record<MessageChat> {
public:
    std::int32_t position = 0;
    // The sender's name.
    std::optional<std::string> name;
    // The sender's VIP level.
    std::int32_t vip = 0;
    std::optional<std::string> message;
    // A code; the public notices' receiver treats 1 apart.
    std::int32_t err = 0;
    // Set by the notices the client makes itself; the server does not send it.
    bool rightNow = false;

    QZ_FIELDS(position, name, vip, message, err, rightNow);
};

// An error message of the server (a push). Position 4 asks for the disconnect window with the text.
class MessageError : public Record<MessageError> {
public:
    std::int32_t position = 0;
    std::int32_t err = 0;
    std::optional<std::string> message;

    QZ_FIELDS(position, err, message);
};

} // namespace qz::net::data::message
