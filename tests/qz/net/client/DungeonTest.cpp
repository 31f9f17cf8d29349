// The dungeon module against the stand-in: its requests (a dungeon goes under "id"), its replies and
// mission push, the mission fight whose report comes as the fight module's push, and the reset
// reply that only writes a trace line.
#include "ModuleTable.h"

#include "base/Json.h"
#include "qz/idea/fb/FBProcessor.h"
#include "qz/idea/fb/IFBListener.h"
#include "qz/idea/fb/protocol/FBRecords.h"
#include "qz/idea/fb/protocol/GainEventRes.h"
#include "qz/net/client/handlers/FightProcessor.h"
#include "qz/net/client/listeners/IFightListener.h"
#include "qz/net/data/fight/fight.h"

#include <algorithm>
#include <memory>

using namespace netclient_test;
using namespace qz::idea::fb::protocol;
using qz::idea::fb::FBProcessor;
using qz::net::client::handlers::FightProcessor;
using qz::net::data::fight::FightReport;
using ::testing::AllOf;
using ::testing::Field;

namespace {

class MockFBListener : public qz::idea::fb::IFBListener {
public:
    MOCK_METHOD(void, onUpdateAll, (const std::shared_ptr<FBData>&), (override));
    MOCK_METHOD(void, onQuerySubFBResult, (const std::shared_ptr<FBSubData>&), (override));
    MOCK_METHOD(void, onRandomEvent, (const std::shared_ptr<GainEventRes>&), (override));
    MOCK_METHOD(void, onBuyTimes, (const std::shared_ptr<FBTimesRes>&), (override));
    MOCK_METHOD(void, onUpdateMission, (const std::shared_ptr<FBSubMission>&), (override));
};

class MockFightListener : public qz::net::client::listeners::IFightListener {
public:
    MOCK_METHOD(void, onFight, (const std::shared_ptr<FightReport>&), (override));
};

using DungeonTest = ModuleTable;

} // namespace

TEST_F(DungeonTest, RequestsSendTheirKeys)
{
    checkRequests(*client->fbProcessor(),
                  {
                      {[](auto& p) { p.requestOpen(); }, query(99, 1), "{}"},
                      {[](auto& p) { p.requestQuery(7); }, query(99, 2), R"({"id":7})"},
                      {[](auto& p) { p.requestFight(1, 2); }, query(99, 3), R"({"chapter":1,"mission":2})"},
                      {[](auto& p) { p.requestReset(7); }, query(99, 5), R"({"id":7})"},
                  });
}

TEST_F(DungeonTest, RepliesReachTheirListenerOperations)
{
    auto& fb = listen<MockFBListener>(*client->fbProcessor(), &FBProcessor::listener);
    auto& fight = listen<MockFightListener>(*client->modFight(), &FightProcessor::listener);
    checkReplies(
        *client->fbProcessor(),
        {
            {fixture(1),
             [&] {
                 EXPECT_CALL(fb,
                             onUpdateAll(AllOf(At("count", "2"),
                                               At("fbs.0", R"({"id":7,"free":true,"reTimes":1,"a":true,"re":false})"),
                                               At("fbs.1.re", "true"))));
             }},
            // A dungeon without `free` has no free run.
            {data(1, R"({"count":1,"fbs":[{"id":8}]})"),
             [&] { EXPECT_CALL(fb, onUpdateAll(At("fbs.0.free", "false"))); }},
            {fixture(2),
             [&] {
                 EXPECT_CALL(fb, onQuerySubFBResult(AllOf(At("id", "7"), At("chapters.0.missions.1.mission", "2"),
                                                          At("chapters.0.missions.0.star", "3"))));
             }},
            // The mission's fight: the report of a dungeon mission, as the fight module's push, then
            // the mission's update (its first star).
            {fixture(3),
             [&] {
                 EXPECT_CALL(fight, onFight(AllOf(RecordWith(Field(&FightReport::type, FightReport::TYPE_FBSUB)),
                                                  At("extra.id", "7"), At("rounds.2.isSpecial", "true"))));
                 EXPECT_CALL(fb, onUpdateMission(AllOf(At("mission", "2"), At("star", "1"))));
             }},
            {pushes({"99-4"}), [&] { EXPECT_CALL(fb, onUpdateMission(At("challenge", "0"))); }},
            {data(3, R"({"result":1})"), [&] { expectTrace("Unknown action mod = 99, act = 3"); }},
        });
}

TEST_F(DungeonTest, AResetReplyWritesOneTraceLineAndCallsNoListener)
{
    // With a listener (strict: any call fails) and the stand-in's answer...
    listen<MockFBListener>(*client->fbProcessor(), &FBProcessor::listener);
    checkReplies(*client->fbProcessor(), {{fixture(FBProcessor::ACT_RESET), [&] { expectTrace("重置返回"); }}});
    EXPECT_EQ(std::count(traces.begin(), traces.end(), "重置返回"), 1);

    // ...and without one, whatever the reply holds: the line alone, no trace of a reply to nobody.
    client->fbProcessor()->listener.reset();
    for (const char* reply : {"null", R"({"result":0,"id":7})", "[1,2]"}) {
        traces.clear();
        client->fbProcessor()->processAction(FBProcessor::ACT_RESET, base::Json::parse(reply));
        EXPECT_EQ(traces, std::vector<std::string>{"重置返回"}) << reply;
    }
}
