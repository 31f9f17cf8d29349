// Tutoring against the stand-in: every request as sent, and every reply as it reaches the tutoring
// listener.
#include "ModuleTable.h"

#include "qz/net/client/handlers/ZhidianProcessor.h"
#include "qz/net/client/listeners/IZhidianListener.h"
#include "qz/net/data/huodong/RoleExp.h"
#include "qz/net/data/huodong/ZhidianRecords.h"

#include <memory>
#include <string>

using namespace netclient_test;
using namespace qz::net::data::huodong;
using qz::net::client::handlers::ZhidianProcessor;
using ::testing::AllOf;
using ::testing::Field;
using ::testing::ResultOf;

namespace {

class MockZhidianListener : public qz::net::client::listeners::IZhidianListener {
public:
    MOCK_METHOD(void, onQueryResult, (const std::shared_ptr<ZhidianQueryResult>&), (override));
    MOCK_METHOD(void, onGainResult, (const std::shared_ptr<ZhidianGainResult>&), (override));
};

using ZhidianTest = ModuleTable;

} // namespace

TEST_F(ZhidianTest, RequestsSendTheirKeys)
{
    // The two requestGain rows differ only in the second argument: doubling travels as the number
    // 1 or 0, not as true or false.
    checkRequests(*client->modZhidian(),
                  {
                      {[](auto& p) { p.requestQuery(); }, query(23, 1), "{}"},
                      {[](auto& p) { p.requestGain(1, 1); }, query(23, 2), R"({"index":1,"doubling":1})"},
                      {[](auto& p) { p.requestGain(1, 0); }, query(23, 2), R"({"index":1,"doubling":0})"},
                  });
}

TEST_F(ZhidianTest, RepliesReachTheirListenerOperations)
{
    auto& zhidian = listen<MockZhidianListener>(*client->modZhidian(), &ZhidianProcessor::listener);
    // Each member's levels, read from the typed experience records.
    const auto levels = [](const std::shared_ptr<ZhidianGainResult>& r) {
        // Each record adds its role, the level before, the level after and a space, so role 1001
        // rising from 35 to 36 gives "1001:35>36 ". The last record leaves its space too, and the
        // expected text must end with one.
        std::string s;
        for (const auto& e : r->expGains)
            s += std::to_string(e->role) + ":" + std::to_string(e->level_before) + ">" +
                 std::to_string(e->level_after) + " ";
        return s;
    };
    // gmock wants an expectation in place before the call it covers, so each row carries its own
    // as a lambda. Set while the table is built, the expectations of all rows would be active
    // together.
    checkReplies(
        *client->modZhidian(),
        {
            {fixture(1),
             [&] {
                 EXPECT_CALL(zhidian, onQueryResult(AllOf(At("now", "1700000000"), At("zhidians.0.time", "0"),
                                                          At("zhidians.1", R"({"id":2,"exp":800,"time":1800})"))));
             }},
            {fixture(2),
             [&] {
                 // Role 1001 gains a level while role 1002 stays at 30. levels and Field read the
                 // typed members of the result and At reads its JSON form, so both views of the
                 // record are covered.
                 EXPECT_CALL(zhidian,
                             onGainResult(AllOf(ResultOf(levels, "1001:35>36 1002:30>30 "), At("expGains.0.exp", "500"),
                                                RecordWith(Field(&ZhidianGainResult::succ, true)))));
             }},
            // A refused thanks is passed on like a success.
            {data(2, R"({"index":1,"npc":2,"succ":false})"),
             [&] { EXPECT_CALL(zhidian, onGainResult(JsonIs(R"({"index":1,"npc":2,"succ":false,"expGains":[]})"))); }},
            {data(3, "{}"), [this] { expectTrace("Unknown action mod = 23, act = 3"); }},
        });
}
