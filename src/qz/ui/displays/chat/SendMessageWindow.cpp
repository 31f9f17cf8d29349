/*
 * Gives the shared input window its chat form and forwards the accepted text unchanged as a world
 * or guild request, chosen by the kind. When done it closes itself, and its dispose clears the
 * manager's record of it.
 */
#include "qz/ui/displays/chat/SendMessageWindow.h"

#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/BanghuiProcessor.h"
#include "qz/net/client/handlers/MessageProcessor.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/MessageDataManager.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/displays/chat/ChatPage.h"

namespace qz::ui::displays::chat {

SendMessageWindow::SendMessageWindow(std::int32_t kind)
    : MessageInputWindow({PLACEHOLDER, 180, 0x000000, MAX_CHARS, true}), _chatType(kind)
{
}

void SendMessageWindow::configUI()
{
    setTitle(TITLE);
    MessageInputWindow::configUI();
}

void SendMessageWindow::send(const std::string& text)
{
    if (const auto page = std::dynamic_pointer_cast<ChatPage>(data::Screens::onStage("ChatPage"))) page->timeGo();
    // Only kind 1 goes to the guild; any other value, 2 for example, is sent as world chat.
    if (_chatType == MESSAGE_POS__CHAT_FAMILY) {
        if (const auto client = data::ManagerSupport::client("requestBanghuiChat"))
            client->modBanghui()->requestBanghuiChat(text);
    } else if (const auto client = data::ManagerSupport::client("requestChat")) {
        client->modMessage()->requestChat(text);
    }
    closeWindow();
}

void SendMessageWindow::dispose()
{
    if (auto* handle = data::manager<data::MessageDataManager>()) {
        // Compared by identity, so a different window kept there by now is not forgotten.
        if (handle->msgPop.open().get() == this) handle->msgPop.forget();
    }
    MessageInputWindow::dispose();
}

} // namespace qz::ui::displays::chat
