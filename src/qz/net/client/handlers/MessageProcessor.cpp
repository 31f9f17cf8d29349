/*
 * Sends world chat and stock queries, and spreads incoming chat over several listener operations.
 * Stock and error replies have one callback each and are bound directly, while a chat line passes
 * through handleChat, which picks the callback from the line's position.
 */
#include "qz/net/client/handlers/MessageProcessor.h"

#include "qz/net/client/ModuleCodes.h"
#include "qz/net/client/listeners/IMessageListener.h"
#include "qz/net/data/message/MessageChatItem.h"
#include "qz/net/data/message/MessageRecords.h"

namespace qz::net::client::handlers {

using listeners::IMessageListener;
using namespace data::message;

MessageProcessor::MessageProcessor() : AbstractProcessor(ModuleCodes::MOD_MESSAGE) {}

void MessageProcessor::onInit()
{
    // One action serves four callbacks, so the decoded record goes to a method of this class
    // instead of straight to the listener.
    registerRecordAction<MessageChat>(ACT_CHAT, &MessageProcessor::handleChat);
    registerRecord<MessageChatItem>(ACT_CHAT_ITEM, &MessageProcessor::listener, &IMessageListener::onUpdateMessageItem);
    registerRecord<MessageError>(ACT_ERROR, &MessageProcessor::listener, &IMessageListener::onMessageError);
}

void MessageProcessor::requestChat(const std::optional<std::string>& message)
{
    sendWithKeys(ACT_CHAT, {{"message", text(message)}});
}

void MessageProcessor::requestChatItem()
{
    sendWithKeys(ACT_CHAT_ITEM, {});
}

void MessageProcessor::handleChat(std::int32_t act, const std::shared_ptr<MessageChat>& chat)
{
    void (IMessageListener::*operation)(const std::shared_ptr<MessageChat>&) = nullptr;
    // Position 3, for instance, selects onMessageFamilyChat. A new position needs a case here as
    // well as its constant; otherwise the default returns before the listener is even looked up.
    switch (chat->position) {
    case MESSAGE_POS__PUB_NOTICE: operation = &IMessageListener::onMessagePubNotice; break;
    case MESSAGE_POS__CHAT: operation = &IMessageListener::onMessageChat; break;
    case MESSAGE_POS__CHAT_FAMILY: operation = &IMessageListener::onMessageFamilyChat; break;
    case MESSAGE_POS__HINT: operation = &IMessageListener::onMessageHint; break;
    default: return;
    }
    // The lookup happens once for all positions, and l holds the listener for the duration of the
    // call.
    if (const auto l = reach(listener, act)) ((*l).*operation)(chat);
}

} // namespace qz::net::client::handlers
