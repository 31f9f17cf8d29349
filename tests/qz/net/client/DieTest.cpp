// The dice treasure hunt against the stand-in: every request as sent, and every reply as it reaches
// the dice listener, unchanged.
#include "ModuleTable.h"

#include "qz/net/client/handlers/DieProcessor.h"
#include "qz/net/client/listeners/IDieListener.h"
#include "qz/net/data/huodong/DieRecords.h"

#include <memory>

using namespace netclient_test;
using namespace qz::net::data::huodong;
using qz::net::client::handlers::DieProcessor;
using ::testing::AllOf;

namespace {

class MockDieListener : public qz::net::client::listeners::IDieListener {
public:
    MOCK_METHOD(void, onOpenResult, (const std::shared_ptr<DieOpenRes>&), (override));
    MOCK_METHOD(void, onQueryResult, (const std::shared_ptr<Die>&), (override));
    MOCK_METHOD(void, onDieResult, (const std::shared_ptr<DieRes>&), (override));
    MOCK_METHOD(void, onGainResult, (const std::shared_ptr<DieGain>&), (override));
};

using DieTest = ModuleTable;

} // namespace

TEST_F(DieTest, RequestsSendTheirKeys)
{
    checkRequests(*client->ModDie(), {
                                         {[](auto& p) { p.requestOpen(); }, query(30, 1), "{}"},
                                         {[](auto& p) { p.requestQuery(); }, query(30, 2), "{}"},
                                         {[](auto& p) { p.requestDie(1); }, query(30, 3), R"({"count":1})"},
                                         {[](auto& p) { p.requestQueryGain(); }, query(30, 4), "{}"},
                                     });
}

TEST_F(DieTest, RepliesReachTheirListenerOperations)
{
    auto& die = listen<MockDieListener>(*client->ModDie(), &DieProcessor::listener);
    checkReplies(
        *client->ModDie(),
        {
            {fixture(1), [&] { EXPECT_CALL(die, onOpenResult(JsonIs(R"({"free":3})"))); }},
            // One prize-table entry per cell.
            {fixture(2),
             [&] {
                 EXPECT_CALL(die, onQueryResult(AllOf(At("pos", "3"), At("choices.7", "8"), At("choices.19", "0"))));
             }},
            // The cells hold what came, converted to nothing.
            {data(2, R"({"choices":[-1,2.5,null,"20001"]})"),
             [&] { EXPECT_CALL(die, onQueryResult(At("choices", R"([-1,2.5,null,"20001"])"))); }},
            {fixture(3),
             [&] {
                 // A taken prize keeps its -1 in place.
                 EXPECT_CALL(die, onDieResult(AllOf(At("oldPos", "3"), At("pos", "8"), At("msg", R"("银币x5000")"),
                                                    At("choices.8", "-1"), At("choices.9", "9"))));
             }},
            // Past the last cell and back to the start: nothing is derived from the two positions.
            {data(3, R"({"free":0,"pos":0,"oldPos":14,"msg":"m","choices":[]})"),
             [&] {
                 EXPECT_CALL(die, onDieResult(JsonIs(R"({"free":0,"pos":0,"msg":"m","oldPos":14,"choices":[]})")));
             }},
            {fixture(4),
             [&] {
                 EXPECT_CALL(die, onGainResult(AllOf(At("gains.0", "1"), At("gains.2", "3"), At("gains.19", "1"))));
             }},
            {data(5, "{}"), [this] { expectTrace("Unknown action mod = 30, act = 5"); }},
        });
}
