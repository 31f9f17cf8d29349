#pragma once
// What a mail or a gift gives: currencies and item stacks. Carried by mails and mail prizes, and
// pushed by the player module when a media gift is gained.
#include "qz/net/data/ArrayObj.h"
#include "qz/net/data/Record.h"
#include "qz/net/data/message/MessageChatItem.h"

#include <cstdint>

namespace qz::net::data::mail {

class Prize : public Record<Prize> {
public:
    std::int32_t yuanbao = 0;
    std::int32_t yinbi = 0;
    ArrayObj<message::MessageChatItem> items;

    QZ_FIELDS(yuanbao, yinbi, items);
};

} // namespace qz::net::data::mail
