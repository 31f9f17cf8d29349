#pragma once
// The chat data manager.
// Reached as DataCenter::msgData; the data centre makes it once, through DataManagerFactory.
#include "qz/game/dataCenter/managers/ManagerRecords.h"

namespace qz::game::dataCenter::managers {

class IMessageDataManager {
public:
    virtual ~IMessageDataManager() = default;

    // Adds a world chat line, delivers "ChatListData" and feeds the home page's chat bar.
    virtual void onMessageChat(const Rec<message::MessageChat>& msg) = 0;

    // The same for guild chat ("[家族]" on the chat bar).
    virtual void onMessageFamilyChat(const Rec<message::MessageChat>& msg) = 0;

    // Delivers the record under "MessageChatItem".
    virtual void onUpdateMessageItem(const Rec<message::MessageChatItem>& item) = 0;
};

} // namespace qz::game::dataCenter::managers
