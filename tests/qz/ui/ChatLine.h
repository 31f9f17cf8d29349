#pragma once
// A chat line as the message module hands it over: the sender, the text and the sender's VIP level.
#include "qz/net/data/message/MessageRecords.h"

#include <cstdint>
#include <memory>
#include <string>

namespace ui_test {

inline std::shared_ptr<qz::net::data::message::MessageChat> chatLine(const std::string& name, const std::string& text,
                                                                     std::int32_t vip = 0)
{
    auto chat = base::make<qz::net::data::message::MessageChat>();
    chat->name = name;
    chat->message = text;
    chat->vip = vip;
    return chat;
}

} // namespace ui_test
