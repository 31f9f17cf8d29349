#pragma once
// The chat module's listener: world and guild chat lines and item lines go to the chat manager; a
// hint becomes a short system notice, a public notice goes to the notice bar (each hiding the busy
// indicator when its err is 1); an error at position 4 opens the connection-lost pop-up. The
// processor hands over only the chat positions 1 to 4.
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/IMessageDataManager.h"
#include "qz/game/mod/ModBase.h"
#include "qz/net/client/listeners/IMessageListener.h"
#include "qz/net/data/message/MessageChatItem.h"
#include "qz/net/data/message/MessageRecords.h"

namespace qz::game::mod {

class ModMessage final : public ModBase, public net::client::listeners::IMessageListener {
public:
    void onMessageChat(const std::shared_ptr<net::data::message::MessageChat>& chat) override
    {
        data().msgData->onMessageChat(traced("ModMessage.onMessageChat ", chat));
    }
    void onMessageHint(const std::shared_ptr<net::data::message::MessageChat>& chat) override;
    void onMessagePubNotice(const std::shared_ptr<net::data::message::MessageChat>& chat) override;
    void onUpdateMessageItem(const std::shared_ptr<net::data::message::MessageChatItem>& item) override
    {
        data().msgData->onUpdateMessageItem(item);
    }
    void onMessageFamilyChat(const std::shared_ptr<net::data::message::MessageChat>& chat) override
    {
        data().msgData->onMessageFamilyChat(traced("ModMessage.onMessageFamilyChat ", chat));
    }
    void onMessageError(const std::shared_ptr<net::data::message::MessageError>& error) override;
};

} // namespace qz::game::mod
