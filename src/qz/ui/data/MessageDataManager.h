#pragma once
// The chat data (DataCenter::msgData): the last world and guild chat lines, each stamped with the
// local time of its arrival, for the chat page; every new line also goes to the home page while it
// is on the page board (its chat ticker shows it), a guild line with "[家族]" written in front of
// the sender's name on the record itself; the chat item count is handed to the chat page.
//
// Each channel keeps at most CHAT_LINES lines, oldest first, and beside it one entry per line,
// {content: the line, time: "HH:MM:SS"}. The four lists are made with the manager and never
// replaced: the chat views read the entry lists directly, and "ChatListData" delivers the entry
// list of the channel that grew (the chat page redraws its shown tab from the manager's own lists).
//
// It also holds two pieces of the chat screens' state: the tab the chat page opens on and the chat
// input window a chat view opened last (held weakly, and only while it is open).
//
// Ownership: holds the lines and their entries; holds no screen.
#include "qz/game/dataCenter/managers/IMessageDataManager.h"
#include "qz/ui/data/KeptPopUp.h"

#include "base/Object.h"
#include "base/Value.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace base {
class Date;
}

namespace qz::ui::data {

namespace managers = game::dataCenter::managers;

class MessageDataManager final : public base::Object, public managers::IMessageDataManager {
public:
    using Line = managers::Rec<managers::message::MessageChat>;

    // The lines each channel keeps.
    static constexpr std::size_t CHAT_LINES = 12;
    // What a guild line's sender gets in front of his name on its way to the home page.
    static constexpr const char* FAMILY_PREFIX = "[家族]";

    // The tab the chat page opens on: 0 world (the start), 1 guild. The guild home sets it before
    // it switches to the chat page.
    std::int32_t chatIndex = 0;
    // The chat input window a chat view opened last, while it is open.
    KeptPopUp<engine::display::DisplayObject> msgPop;

    MessageDataManager();

    void onMessageChat(const Line& msg) override;
    void onMessageFamilyChat(const Line& msg) override;
    void onUpdateMessageItem(const managers::Rec<managers::message::MessageChatItem>& item) override;

    // The world lines and their entries ({content, time}), oldest first.
    const std::vector<Line>& chatList() const { return chatList_; }
    const base::Value& chatListAndTime() const { return chatListAndTime_; }
    // The guild lines and their entries.
    const std::vector<Line>& familyChatList() const { return familyChatList_; }
    const base::Value& familyChatListAndTime() const { return familyChatListAndTime_; }

    // "HH:MM:SS" of the date's local time.
    static std::string timeText(const base::Date& date);

private:
    // Steps 1 to 4 of either channel: stamps, trims, appends and delivers "ChatListData".
    static void addLine(const Line& msg, std::vector<Line>& lines, const base::Value& entries);
    // The home page on the page board takes the line; a guild line's sender gets the prefix first.
    static void toFirstPage(const Line& msg, bool family);

    std::vector<Line> chatList_;
    base::Value chatListAndTime_;
    std::vector<Line> familyChatList_;
    base::Value familyChatListAndTime_;
};

} // namespace qz::ui::data
