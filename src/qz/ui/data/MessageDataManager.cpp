/*
 * Takes each chat line through two steps in a fixed order: addLine stores and delivers it, then
 * toFirstPage hands the same record to the home page. Both channels share these helpers and differ
 * only in the lists passed in and the prefix flag. The record list and the entry list of a channel
 * are trimmed and extended together, so index i in one always matches index i in the other.
 */
#include "qz/ui/data/MessageDataManager.h"

#include "base/Date.h"
#include "qz/common/DateUtil.h"
#include "qz/game/dataCenter/ClientDataType.h"
#include "qz/net/data/message/MessageChatItem.h"
#include "qz/net/data/message/MessageRecords.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/ScreenCalls.h"
#include "qz/ui/data/Screens.h"

#include <cstdio>

namespace qz::ui::data {

namespace {

using Key = game::dataCenter::ClientDataType;

} // namespace

MessageDataManager::MessageDataManager()
    : chatListAndTime_(base::Value::array()), familyChatListAndTime_(base::Value::array())
{
}

std::string MessageDataManager::timeText(const base::Date& date)
{
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(date.getHours()),
                  static_cast<int>(date.getMinutes()), static_cast<int>(date.getSeconds()));
    return text;
}

void MessageDataManager::addLine(const Line& msg, std::vector<Line>& lines, const base::Value& entries)
{
    const std::string time = timeText(common::DateUtil::now());
    // With 12 lines held, 12 > 11 drops the oldest from both lists, and the append below brings
    // them back to 12.
    if (lines.size() > CHAT_LINES - 1) {
        lines.erase(lines.begin());
        entries.removeAt(0);
    }
    lines.push_back(msg);
    entries.push(base::Value::object({{"content", base::Value(msg)}, {"time", time}}));
    ManagerSupport::deliver(Key::CHAT_LIST, entries);
}

void MessageDataManager::toFirstPage(const Line& msg, bool family)
{
    const auto home = Screens::onStage("FirstPage");
    if (!home) return;
    // Comes after the page check, so a guild line arriving while the home page is off the board
    // keeps its plain name. A missing name counts as empty.
    if (family) msg->name = FAMILY_PREFIX + msg->name.value_or("");
    if (const auto calls = Screens::calls<FirstPageCalls>(home)) calls->onMessageChat(msg);
}

void MessageDataManager::onMessageChat(const Line& msg)
{
    if (!msg) return;
    addLine(msg, chatList_, chatListAndTime_);
    toFirstPage(msg, false);
}

void MessageDataManager::onMessageFamilyChat(const Line& msg)
{
    if (!msg) return;
    addLine(msg, familyChatList_, familyChatListAndTime_);
    toFirstPage(msg, true);
}

void MessageDataManager::onUpdateMessageItem(const managers::Rec<managers::message::MessageChatItem>& item)
{
    ManagerSupport::deliver(Key::CHAT_ITEM, base::Value(item));
}

} // namespace qz::ui::data
