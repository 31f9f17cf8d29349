#pragma once
// The leave-a-message pop-up addressed to another team, opened modal by the interface root alone
// (GameUI::showLeaveMSGWindow): titled with the team's name, one text input of at most MAX_CHARS
// characters with DEFUALT_TEXT as its placeholder, send and close (MessageInputWindow). Send
// closes the window, then mails the text as typed to the team (15/2 {serverid, playerid,
// content}); nothing comes back to the window. The return key ends the input's focus (the native
// stage's focus cleared), which closes the keyboard.
//
// The package is "friend"; its namespace is friend_, since friend is a keyword.
#include "qz/ui/displays/chat/MessageInputWindow.h"

#include <cstdint>
#include <string>

namespace qz::ui::displays::friend_ {

class LeaveMessegeWindow : public chat::MessageInputWindow {
public:
    static constexpr const char* DEFUALT_TEXT = "留言";
    static constexpr std::int32_t MAX_CHARS = 200;

    explicit LeaveMessegeWindow(std::int32_t serverId = 0, std::int32_t playerId = 0, std::string playName = {});

    std::int32_t serverId() const { return _serverId; }
    std::int32_t playerId() const { return _playerId; }
    const std::string& playName() const { return _playName; }

    void enterHandler(engine::events::Event* event);

protected:
    void configUI() override;
    void send(const std::string& text) override;

private:
    std::int32_t _serverId;
    std::int32_t _playerId;
    std::string _playName;
};

} // namespace qz::ui::displays::friend_
