// The wish tree against the stand-in: every request as sent, and every reply as it reaches the wish
// listener (the member change has no reply of its own).
#include "ModuleTable.h"

#include "qz/net/client/handlers/XuyuanProcessor.h"
#include "qz/net/client/listeners/IXuyuanListener.h"
#include "qz/net/data/huodong/XuyuanRecords.h"

#include <memory>

using namespace netclient_test;
using namespace qz::net::data::huodong;
using qz::net::client::handlers::XuyuanProcessor;

namespace {

class MockXuyuanListener : public qz::net::client::listeners::IXuyuanListener {
public:
    MOCK_METHOD(void, onQueryResult, (const std::shared_ptr<XuyuanData>&), (override));
    MOCK_METHOD(void, onXuyuanResult, (const std::shared_ptr<XuyuanRes>&), (override));
};

using XuyuanTest = ModuleTable;

} // namespace

TEST_F(XuyuanTest, RequestsSendTheirKeys)
{
    checkRequests(*client->modXuyuan(),
                  {
                      {[](auto& p) { p.requestQuery(); }, query(25, 1), "{}"},
                      {[](auto& p) { p.requestChangeRole(1002); }, query(25, 2), R"({"role":1002})"},
                      {[](auto& p) { p.requestXuyuan(); }, query(25, 3), "{}"},
                  });
}

// Action 1 ends in onQueryResult and action 3 in onXuyuanResult. A reply under action 2 is traced
// as unknown, so giving it an operation means changing the last row too.
TEST_F(XuyuanTest, RepliesReachTheirListenerOperations)
{
    // The member pointer tells listen which slot of the processor takes the mock, and the
    // expectations below are set on the reference it returns.
    auto& wish = listen<MockXuyuanListener>(*client->modXuyuan(), &XuyuanProcessor::listener);
    checkReplies(
        *client->modXuyuan(),
        {
            {fixture(1),
             [&] { EXPECT_CALL(wish, onQueryResult(JsonIs(R"({"freeCount":0,"vipCount":0,"soulId":1001})"))); }},
            {fixture(3),
             [&] {
                 // JsonIs compares the whole record, where At picks out one path. The key souleGet
                 // is spelled as the record spells it, and any other spelling would fail here.
                 EXPECT_CALL(wish, onXuyuanResult(JsonIs(
                                       R"({"freeCount":1,"vipCount":1,"soulId":1001,"souleGet":30,"count":2})")));
             }},
            {data(2, "{}"), [this] { expectTrace("Unknown action mod = 25, act = 2"); }},
        });
}
