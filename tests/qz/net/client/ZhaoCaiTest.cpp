// The lucky cat against the stand-in: every request as sent, and every reply and push as it reaches
// the lucky-cat listener.
#include "ModuleTable.h"

#include "qz/net/client/handlers/ZhaoCaiProcessor.h"
#include "qz/net/client/listeners/IZhaoCaiListener.h"
#include "qz/net/data/huodong/ZhaoCaiRecords.h"

#include <memory>

using namespace netclient_test;
using namespace qz::net::data::huodong;
using qz::net::client::handlers::ZhaoCaiProcessor;
using ::testing::AllOf;

namespace {

class MockZhaoCaiListener : public qz::net::client::listeners::IZhaoCaiListener {
public:
    MOCK_METHOD(void, onQueryResult, (const std::shared_ptr<ZhaoCaiRes>&), (override));
    MOCK_METHOD(void, onZhaoCaiResult, (const std::shared_ptr<ZhaoCaiResult>&), (override));
    MOCK_METHOD(void, onZhaoCaiMessege, (const std::shared_ptr<ZhaoCaiMessege>&), (override));
};

using ZhaoCaiTest = ModuleTable;

} // namespace

TEST_F(ZhaoCaiTest, RequestsSendTheirKeys)
{
    checkRequests(*client->modZhaocai(), {
                                             {[](auto& p) { p.requestQuery(); }, query(26, 1), "{}"},
                                             {[](auto& p) { p.requestZhaoCai(); }, query(26, 2), "{}"},
                                         });
}

TEST_F(ZhaoCaiTest, RepliesReachTheirListenerOperations)
{
    auto& cat = listen<MockZhaoCaiListener>(*client->modZhaocai(), &ZhaoCaiProcessor::listener);
    checkReplies(
        *client->modZhaocai(),
        {
            // The server sends no receipt time: it reads 0 until the game client's listener stamps it.
            {fixture(1),
             [&] {
                 EXPECT_CALL(
                     cat, onQueryResult(AllOf(At("endTime", "86400"), At("msg.1", R"("本地一服 忍者乙 获得 60 元宝")"),
                                              At("initTime", "0"))));
             }},
            // The messages are kept as they came; a time sent along is copied like any field.
            {data(1, R"({"left":1,"msg":["a",7],"initTime":5})"),
             [&] { EXPECT_CALL(cat, onQueryResult(AllOf(At("msg", R"(["a",7])"), At("initTime", "5")))); }},
            {fixture(2),
             [&] {
                 EXPECT_CALL(cat, onZhaoCaiResult(
                                      JsonIs(R"({"left":4,"ybCount":35,"nextCost":40,"endTime":86300,"cost":20})")));
             }},
            // The ticker's push, with no request of its own.
            {pushes({"26-3"}),
             [&] { EXPECT_CALL(cat, onZhaoCaiMessege(JsonIs(R"({"msg":"本地一服 忍者丙 获得 200 元宝"})"))); }},
            {data(4, "{}"), [this] { expectTrace("Unknown action mod = 26, act = 4"); }},
        });
}
