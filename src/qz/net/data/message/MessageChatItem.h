#pragma once
// An item stack: the chat module's chat-item reply, and the element of a prize's items.
#include "qz/net/data/Record.h"

#include <cstdint>

namespace qz::net::data::message {

class MessageChatItem : public Record<MessageChatItem> {
public:
    std::int32_t itemid = 0;
    std::int32_t quantity = 0;

    QZ_FIELDS(itemid, quantity);
};

} // namespace qz::net::data::message
