/*
 * Turns chat replies into calls on the game handle, the interface link and the pop-ups. Each
 * handler traces first, then reads fields of the record, so the record must not be null.
 */
#include "qz/game/mod/ModMessage.h"

#include "qz/common/InterfaceLink.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/game/handlers/UiLink.h"

namespace qz::game::mod {

namespace {

// The err of a hint or a notice that ends the request's wait.
constexpr std::int32_t kErrEndsWait = 1;
// The error position that asks for the connection-lost pop-up.
constexpr std::int32_t kDisconnectPosition = 4;

} // namespace

void ModMessage::onMessageHint(const std::shared_ptr<net::data::message::MessageChat>& chat)
{
    trace("ModMessage.onMessageHint ", chat);
    // Only the text goes on, and a missing message becomes an empty string; the public notice
    // below hands over the whole record.
    handlers::GameHandle::getInstance().addSystemNotice(chat->message.value_or(""));
    if (chat->err == kErrEndsWait) common::InterfaceLink::current().hideLoading();
}

void ModMessage::onMessagePubNotice(const std::shared_ptr<net::data::message::MessageChat>& chat)
{
    trace("ModMessage.onMessagePubNotice ", chat);
    handlers::GameHandle::getInstance().onMessagePubNotice(chat);
    if (chat->err == kErrEndsWait) common::InterfaceLink::current().hideLoading();
}

void ModMessage::onMessageError(const std::shared_ptr<net::data::message::MessageError>& error)
{
    trace("ModMessage.onMessageError ", error);
    // Position 4 goes on to the pop-up; an error at position 3, say, leaves only its trace.
    if (error->position != kDisconnectPosition) return;
    // The pop-up's arguments are positional: [4, text], with "" for a missing text.
    handlers::UiLink::current().openPopUp(handlers::PopUps::DisconnectPop,
                                          base::Value::array({error->position, error->message.value_or("")}));
}

} // namespace qz::game::mod
