#pragma once
// The chat input pop-up "聊天", opened modal by a chat view and kept meanwhile as the chat data
// manager's msgPop (cleared on dispose while it names this window). Kind 0 sends a world line
// (10/0), kind 1 a guild line (34/14), each {"message": the text as typed}. Sending starts the
// cooldown of the chat page on the stage (none without one), sends and closes; no reply is awaited.
//
// The input: a multi-line text area of at most MAX_CHARS characters, "输入聊天内容,最多40字" as
// its placeholder; see MessageInputWindow for the rest.
#include "qz/ui/displays/chat/MessageInputWindow.h"

#include <cstdint>

namespace qz::ui::displays::chat {

class SendMessageWindow : public MessageInputWindow {
public:
    // The kinds: world chat, guild chat (not the server's chat positions).
    static constexpr std::int32_t MESSAGE_POS__CHAT = 0;
    static constexpr std::int32_t MESSAGE_POS__CHAT_FAMILY = 1;
    static constexpr std::int32_t MAX_CHARS = 40;
    static constexpr const char* PLACEHOLDER = "输入聊天内容,最多40字";
    static constexpr const char* TITLE = "聊天";

    explicit SendMessageWindow(std::int32_t kind = MESSAGE_POS__CHAT);

    std::int32_t chatType() const { return _chatType; }

    void dispose() override;

protected:
    void configUI() override;
    void send(const std::string& text) override;

private:
    std::int32_t _chatType;
};

} // namespace qz::ui::displays::chat
