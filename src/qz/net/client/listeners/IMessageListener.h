#pragma once
// What the chat module's replies and pushes are handed to (the game client's chat listener). The
// names and texts of chat lines are other players' words: the screens show them as plain text.
#include <memory>

namespace qz::net::data::message {
class MessageChat;
class MessageChatItem;
class MessageError;
} // namespace qz::net::data::message

namespace qz::net::client::listeners {

class IMessageListener {
public:
    virtual ~IMessageListener() = default;

    // A world chat line (position 2).
    virtual void onMessageChat(const std::shared_ptr<data::message::MessageChat>& chat) = 0;
    // A hint (position 4).
    virtual void onMessageHint(const std::shared_ptr<data::message::MessageChat>& chat) = 0;
    // A public notice (position 1).
    virtual void onMessagePubNotice(const std::shared_ptr<data::message::MessageChat>& chat) = 0;
    // The chat item and how many of it the player holds.
    virtual void onUpdateMessageItem(const std::shared_ptr<data::message::MessageChatItem>& item) = 0;
    // A guild chat line (position 3).
    virtual void onMessageFamilyChat(const std::shared_ptr<data::message::MessageChat>& chat) = 0;
    // An error message of the server (a push).
    virtual void onMessageError(const std::shared_ptr<data::message::MessageError>& error) = 0;
};

} // namespace qz::net::client::listeners
