#pragma once
// Module 10, chat: world and guild chat lines, public notices and hints, all arriving under action 0
// and told apart by their position, the chat item stock, and the server's error messages (a push).
// Guild chat is sent through the guild module and received here.
#include "qz/net/client/AbstractProcessor.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace qz::net::data::message {
class MessageChat;
}

namespace qz::net::client::listeners {
class IMessageListener;
}

namespace qz::net::client::handlers {

class MessageProcessor : public AbstractProcessor {
public:
    static constexpr std::int32_t ACT_CHAT = 0;
    static constexpr std::int32_t ACT_CHAT_ITEM = 1;
    static constexpr std::int32_t ACT_ERROR = 4;

    // Where a line of action 0 belongs (MessageChat::position).
    static constexpr std::int32_t MESSAGE_POS__PUB_NOTICE = 1;
    static constexpr std::int32_t MESSAGE_POS__CHAT = 2;
    static constexpr std::int32_t MESSAGE_POS__CHAT_FAMILY = 3;
    static constexpr std::int32_t MESSAGE_POS__HINT = 4;

    MessageProcessor();

    std::weak_ptr<listeners::IMessageListener> listener;

    // {"message"}: a world chat line.
    void requestChat(const std::optional<std::string>& message);
    // {}.
    void requestChatItem();

protected:
    void onInit() override;

private:
    // Hands a line to the operation of its position; a line of any other position is dropped
    // without a trace.
    void handleChat(std::int32_t act, const std::shared_ptr<data::message::MessageChat>& chat);
};

} // namespace qz::net::client::handlers
