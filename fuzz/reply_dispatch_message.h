/*
 * Each chat callback passes its record to checkRecord and keeps nothing, so messages, hints,
 * notices and errors may come in any order. Four of the callbacks share MessageChat, and a change
 * to that record therefore affects all four.
 */
#pragma once
// The chat module's listener in the reply-dispatch target: every record it is handed is read back
// as JSON.
#include "reply_dispatch_checks.h"

#include "qz/net/client/listeners/IMessageListener.h"
#include "qz/net/data/message/MessageChatItem.h"
#include "qz/net/data/message/MessageRecords.h"

#include <memory>

namespace reply_dispatch {

class MessageChecker final : public qz::net::client::listeners::IMessageListener {
public:
    template <class R>
    using Ptr = std::shared_ptr<R>;
    using MessageChat = qz::net::data::message::MessageChat;
    using MessageChatItem = qz::net::data::message::MessageChatItem;
    using MessageError = qz::net::data::message::MessageError;

    void onMessageChat(const Ptr<MessageChat>& r) override { checkRecord(r); }
    void onMessageHint(const Ptr<MessageChat>& r) override { checkRecord(r); }
    void onMessagePubNotice(const Ptr<MessageChat>& r) override { checkRecord(r); }
    // This is the one callback that checks a MessageChatItem directly; its neighbours take a
    // MessageChat or a MessageError.
    void onUpdateMessageItem(const Ptr<MessageChatItem>& r) override { checkRecord(r); }
    void onMessageFamilyChat(const Ptr<MessageChat>& r) override { checkRecord(r); }
    void onMessageError(const Ptr<MessageError>& r) override { checkRecord(r); }
};

} // namespace reply_dispatch
