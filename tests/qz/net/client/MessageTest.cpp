// Chat against the stand-in: the requests as sent, the lines of action 0 handed to the operation of
// their position, the chat item and the server's error push.
#include "ModuleTable.h"

#include "qz/net/client/handlers/MessageProcessor.h"
#include "qz/net/client/listeners/IMessageListener.h"
#include "qz/net/data/message/MessageChatItem.h"
#include "qz/net/data/message/MessageRecords.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace netclient_test;
using namespace qz::net::data::message;
using qz::net::client::handlers::MessageProcessor;
using ::testing::AllOf;
using ::testing::InSequence;

namespace {

class MockMessageListener : public qz::net::client::listeners::IMessageListener {
public:
    MOCK_METHOD(void, onMessageChat, (const std::shared_ptr<MessageChat>&), (override));
    MOCK_METHOD(void, onMessageHint, (const std::shared_ptr<MessageChat>&), (override));
    MOCK_METHOD(void, onMessagePubNotice, (const std::shared_ptr<MessageChat>&), (override));
    MOCK_METHOD(void, onUpdateMessageItem, (const std::shared_ptr<MessageChatItem>&), (override));
    MOCK_METHOD(void, onMessageFamilyChat, (const std::shared_ptr<MessageChat>&), (override));
    MOCK_METHOD(void, onMessageError, (const std::shared_ptr<MessageError>&), (override));
};

using MessageTest = ModuleTable;

} // namespace

TEST_F(MessageTest, RequestsSendTheirKeys)
{
    checkRequests(*client->modMessage(),
                  {
                      {[](auto& p) { p.requestChat("你好"); }, query(10, 0), R"({"message":"你好"})"},
                      // An empty text goes out as it is.
                      {[](auto& p) { p.requestChat(""); }, query(10, 0), R"({"message":""})"},
                      {[](auto& p) { p.requestChat(std::nullopt); }, query(10, 0), R"({"message":null})"},
                      {[](auto& p) { p.requestChatItem(); }, query(10, 1), "{}"},
                  });
}

// The stand-in's answer to a chat line holds one line of each position, 0 to 5, and one without a
// position: the four known positions reach their operations in the order they came, the others
// are dropped without a trace of their own.
TEST_F(MessageTest, ChatLinesGoToTheOperationOfTheirPosition)
{
    auto& chat = listen<MockMessageListener>(*client->modMessage(), &MessageProcessor::listener);
    const auto line = [](std::int32_t position, const char* message) {
        return AllOf(At("position", std::to_string(position)), At("message", std::string("\"") + message + "\""),
                     At("rightNow", "false"));
    };
    const auto fourLinesInOrder = [&] {
        InSequence s;
        EXPECT_CALL(chat, onMessagePubNotice(AllOf(line(1, "本地一服 明日十二点维护"), At("err", "1"))));
        EXPECT_CALL(chat, onMessageChat(AllOf(line(2, "你好"), At("name", R"("忍者乙")"), At("vip", "3"))));
        EXPECT_CALL(chat, onMessageFamilyChat(line(3, "帮会战八点开始")));
        EXPECT_CALL(chat, onMessageHint(line(4, "体力已回满")));
    };
    checkReplies(*client->modMessage(), {{fixture(0), fourLinesInOrder}});
    std::vector<std::string> ownTraces;
    for (const auto& t : traces) {
        if (t.rfind("sendRequest_", 0) != 0 && t.rfind("tempURL:", 0) != 0) ownTraces.push_back(t);
    }
    ASSERT_EQ(ownTraces.size(), 7u) << ::testing::PrintToString(ownTraces);
    for (const auto& t : ownTraces) EXPECT_EQ(t.rfind("onPacket_10_0: ", 0), 0u) << t;
}

TEST_F(MessageTest, RepliesReachTheirListenerOperations)
{
    auto& chat = listen<MockMessageListener>(*client->modMessage(), &MessageProcessor::listener);
    checkReplies(*client->modMessage(),
                 {
                     // A line that carries rightNow keeps it; one without a name keeps none.
                     {data(0, R"({"position":2,"message":"hi","rightNow":true})"),
                      [&] { EXPECT_CALL(chat, onMessageChat(AllOf(At("rightNow", "true"), At("name", "null")))); }},
                     {fixture(1),
                      [&] { EXPECT_CALL(chat, onUpdateMessageItem(JsonIs(R"({"itemid":25000121,"quantity":12})"))); }},
                     {pushes({"10-4"}),
                      [&] {
                          EXPECT_CALL(chat, onMessageError(
                                                JsonIs(R"({"position":4,"err":2,"message":"你的账号已在别处登录"})")));
                      }},
                     {data(2, "{}"), [this] { expectTrace("Unknown action mod = 10, act = 2"); }},
                 });
}
