// The mailbox against the stand-in: the requests as sent, and every reply and push as it reaches
// the mail listener, with the prizes the records make.
#include "ModuleTable.h"

#include "qz/net/client/handlers/MailProcessor.h"
#include "qz/net/client/listeners/IMailListener.h"
#include "qz/net/data/mail/MailRecords.h"

#include <memory>
#include <optional>

using namespace netclient_test;
using namespace qz::net::data::mail;
using qz::net::client::handlers::MailProcessor;
using ::testing::AllOf;

namespace {

class MockMailListener : public qz::net::client::listeners::IMailListener {
public:
    MOCK_METHOD(void, onMailList, (const std::shared_ptr<MailList>&), (override));
    MOCK_METHOD(void, onPushMail, (const std::shared_ptr<MailItem>&), (override));
    MOCK_METHOD(void, onMailLen, (const std::shared_ptr<MailLen>&), (override));
    MOCK_METHOD(void, onMailPrize, (const std::shared_ptr<PrizeRes>&), (override));
};

using MailTest = ModuleTable;

constexpr const char* kNoPrize = R"({"yuanbao":0,"yinbi":0,"items":[]})";

} // namespace

TEST_F(MailTest, RequestsSendTheirKeys)
{
    checkRequests(*client->modMail(),
                  {
                      {[](auto& p) { p.requestQueryMails(); }, query(15, 1), "{}"},
                      {[](auto& p) { p.requestSendMail(1, 2, "hi"); }, query(15, 2),
                       R"({"serverid":1,"playerid":2,"content":"hi"})"},
                      // A mail without a text is sent all the same.
                      {[](auto& p) { p.requestSendMail(1, 2, std::nullopt); }, query(15, 2),
                       R"({"serverid":1,"playerid":2,"content":null})"},
                      {[](auto& p) { p.requestQueryPrize(1, 2); }, query(15, 5), R"({"serverid":1,"playerid":2})"},
                  });
}

TEST_F(MailTest, RepliesReachTheirListenerOperations)
{
    auto& mail = listen<MockMailListener>(*client->modMail(), &MailProcessor::listener);
    checkReplies(
        *client->modMail(),
        {
            // The mails in order; only the system mail carries a prize, the others keep an empty one.
            {fixture(1),
             [&] {
                 EXPECT_CALL(mail, onMailList(AllOf(At("mails.0.type", "1"), At("mails.0.prize", kNoPrize),
                                                    At("mails.8.type", "4"), At("mails.8.prize.yinbi", "10000"),
                                                    At("mails.8.prize.items.1", R"({"itemid":20003,"quantity":1})"),
                                                    At("mails.11.type", "5"), At("mails.15.type", "9"),
                                                    At("mails.16", "undefined"))));
             }},
            {data(1, R"({"mails":[]})"), [&] { EXPECT_CALL(mail, onMailList(JsonIs(R"({"mails":[]})"))); }},
            // A prize without items keeps the list its record made, empty.
            {data(1, R"({"mails":[{"type":4,"prize":{"yuanbao":5}}]})"),
             [&] { EXPECT_CALL(mail, onMailList(At("mails.0.prize", R"({"yuanbao":5,"yinbi":0,"items":[]})"))); }},
            // Action 2 brings a single new mail, answering a mail sent or on its own.
            {fixture(2),
             [&] {
                 EXPECT_CALL(mail, onPushMail(AllOf(At("type", "3"), At("name", R"("忍者丙")"),
                                                    At("content", R"("收到")"), At("prize", kNoPrize))));
             }},
            {pushes({"15-4"}), [&] { EXPECT_CALL(mail, onMailLen(JsonIs(R"({"count":3})"))); }},
            {fixture(5),
             [&] {
                 EXPECT_CALL(mail, onMailPrize(AllOf(At("serverid", "0"), At("playerid", "9"), At("prize.yuanbao", "0"),
                                                     At("prize.yinbi", "500"), At("prize.items", "[]"))));
             }},
            {data(5, R"({"serverid":1,"playerid":2,"prize":{}})"),
             [&] {
                 EXPECT_CALL(
                     mail, onMailPrize(JsonIs(std::string(R"({"serverid":1,"playerid":2,"prize":)") + kNoPrize + "}")));
             }},
            {data(3, "{}"), [this] { expectTrace("Unknown action mod = 15, act = 3"); }},
        });
}
