// The chat data: each channel keeps its last twelve lines with their arrival times, the lists
// stay apart, every line is delivered as the channel's entry list, and the chat item goes through
// untouched. (The home page's part, the guild prefix and the ticker, is in FirstPageTest.)
#include "qz/ui/data/ManagerFixture.h"

#include "base/Date.h"
#include "qz/common/DateUtil.h"
#include "qz/net/data/message/MessageChatItem.h"
#include "qz/net/data/message/MessageRecords.h"
#include "qz/ui/ChatLine.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/MessageDataManager.h"

#include <gmock/gmock.h>

namespace ui_test {
namespace {

using qz::net::data::message::MessageChat;
using qz::ui::data::MessageDataManager;
using ::testing::ElementsAre;

// Feeds chat lines in through the data centre's msgData and reads the results back from the
// concrete manager. Each line joins its channel's list, and an entry pairing it with its arrival
// time joins a parallel list, which is what a watched screen receives. Times come from DateUtil's
// clock, which at() pins, so the expected stamps are exact.
class MessageDataManagerTest : public ManagerTest {
protected:
    void SetUp() override
    {
        ManagerTest::SetUp();
        table("Role", R"({"sections": {"Role": {}}})");
        start();
        at(9, 5, 7);
    }

    // The cast to a reference throws if another class is installed, so a wrong manager fails at
    // once.
    static MessageDataManager& chat() { return dynamic_cast<MessageDataManager&>(*data()->msgData); }
    static void at(int hours, int minutes, int seconds)
    {
        // Built from local parts, so the expected hour does not depend on the machine's time zone.
        // The moment is captured by value: the clock stands still until the next at().
        const double ms = base::Date::fromLocal(2026, 11, 18, hours, minutes, seconds).getTime();
        qz::common::DateUtil::setClock([ms] { return ms; });
    }
    static std::vector<std::string> names(const std::vector<MessageDataManager::Line>& lines)
    {
        std::vector<std::string> out;
        for (const auto& l : lines) out.push_back(l->name.value_or(""));
        return out;
    }
};

TEST_F(MessageDataManagerTest, InstalledWithTheChatScreensStateAtItsStart)
{
    auto* manager = qz::ui::data::manager<MessageDataManager>();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->chatIndex, 0) << "the world tab";
    EXPECT_FALSE(manager->msgPop);
    EXPECT_EQ(manager->chatListAndTime().length(), 0u);
    EXPECT_EQ(manager->familyChatListAndTime().length(), 0u);
}

TEST_F(MessageDataManagerTest, TheThirteenthLineDropsTheFirstAndItsEntry)
{
    // Taken before the first line arrives. The handle shares the manager's array, so it sees later
    // lines only while the manager edits that array in place.
    const base::Value entries = chat().chatListAndTime();
    for (int i = 1; i <= 13; ++i) data()->msgData->onMessageChat(chatLine("p" + std::to_string(i), "hi"));
    ASSERT_EQ(chat().chatList().size(), 12u);
    EXPECT_EQ(chat().chatList().front()->name, "p2");
    EXPECT_EQ(chat().chatList().back()->name, "p13");
    ASSERT_EQ(entries.length(), 12u) << "the very list the chat views read, never replaced";
    // Compares the line objects themselves, not their text: a line and its entry must leave the
    // front together.
    EXPECT_EQ(entries.get(std::size_t(0)).get("content").asObject<MessageChat>(), chat().chatList().front());
    EXPECT_EQ(entries.get(std::size_t(11)).get("content").asObject<MessageChat>(), chat().chatList().back());
    EXPECT_TRUE(chat().familyChatList().empty());
}

TEST_F(MessageDataManagerTest, GuildAndWorldListsStayApart)
{
    // Twelve guild lines fill that list exactly. If the world line counted against the same limit,
    // g0 would be gone.
    for (int i = 0; i < 12; ++i) data()->msgData->onMessageFamilyChat(chatLine("g" + std::to_string(i), "x"));
    data()->msgData->onMessageChat(chatLine("w", "y"));
    EXPECT_EQ(chat().familyChatList().size(), 12u);
    EXPECT_EQ(chat().familyChatListAndTime().length(), 12u);
    EXPECT_THAT(names(chat().chatList()), ElementsAre("w"));
    EXPECT_EQ(chat().chatListAndTime().length(), 1u);
    EXPECT_EQ(chat().familyChatList().front()->name, "g0") << "no home page on the board: no prefix";
}

TEST_F(MessageDataManagerTest, EachLineIsStampedWithTheLocalTimeItArrived)
{
    struct Case {
        int h, m, s;
        const char* text;
    };
    // The cases cover zero padding, an afternoon hour in 24-hour form, midnight as 00 and the last
    // second of a day.
    for (const Case& c : {Case{9, 5, 7, "09:05:07"}, Case{14, 3, 0, "14:03:00"}, Case{0, 0, 9, "00:00:09"},
                          Case{23, 59, 59, "23:59:59"}}) {
        at(c.h, c.m, c.s);
        data()->msgData->onMessageChat(chatLine("A", "t"));
        const base::Value entries = chat().chatListAndTime();
        EXPECT_EQ(entries.get(entries.length() - 1).get("time").toString(), c.text);
    }
    at(14, 3, 0);
    data()->msgData->onMessageFamilyChat(chatLine("B", "t"));
    // Entry 0 is the guild's first, because the four earlier lines went to the world list.
    EXPECT_EQ(chat().familyChatListAndTime().get(std::size_t(0)).get("time").toString(), "14:03:00");
}

TEST_F(MessageDataManagerTest, EveryLineDeliversItsChannelsEntriesAndTheItemGoesThroughUntouched)
{
    watch({"ChatListData", "MessageChatItem"});
    mark();
    data()->msgData->onMessageChat(chatLine("A", "hi", 5));
    data()->msgData->onMessageFamilyChat(chatLine("B", "yo"));
    auto item = base::make<qz::net::data::message::MessageChatItem>();
    item->itemid = 25010001;
    item->quantity = 0;
    data()->msgData->onUpdateMessageItem(item);
    // Both channels deliver under ChatListData, each with its own list, so the second delivery
    // holds B without A.
    EXPECT_THAT(log(), ElementsAre(R"(setData ChatListData [{"content":{"position":0,"name":"A","vip":5,)"
                                   R"("message":"hi","err":0,"rightNow":false},"time":"09:05:07"}])",
                                   R"(setData ChatListData [{"content":{"position":0,"name":"B","vip":0,)"
                                   R"("message":"yo","err":0,"rightNow":false},"time":"09:05:07"}])",
                                   R"(setData MessageChatItem {"itemid":25010001,"quantity":0})"));
    // The data centre keeps the very item passed in, not a copy.
    EXPECT_EQ(data()->getDataByType("MessageChatItem").asObject<qz::net::data::message::MessageChatItem>(), item);
    EXPECT_EQ(chat().chatList().size(), 1u) << "the item changes no list";
    EXPECT_EQ(chat().familyChatList().size(), 1u);
}

TEST_F(MessageDataManagerTest, ANullLineIsSkipped)
{
    // Nulls stay out of both lists, so readers such as names() can dereference each line without a
    // check.
    data()->msgData->onMessageChat(nullptr);
    data()->msgData->onMessageFamilyChat(nullptr);
    EXPECT_TRUE(chat().chatList().empty());
    EXPECT_TRUE(chat().familyChatList().empty());
}

} // namespace
} // namespace ui_test
