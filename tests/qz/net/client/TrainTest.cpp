// The training module against the stand-in: every request as sent, and every reply as it reaches
// the training listener (the practice room and a hero's gate practice).
#include "ModuleTable.h"

#include "qz/net/client/handlers/TrainProcessor.h"
#include "qz/net/client/listeners/ITrainListener.h"
#include "qz/net/data/train/TrainRecords.h"

#include <memory>

using namespace netclient_test;
using namespace qz::net::data::train;
using qz::net::client::handlers::TrainProcessor;
using ::testing::AllOf;
using ::testing::Field;

namespace {

class MockTrainListener : public qz::net::client::listeners::ITrainListener {
public:
    MOCK_METHOD(void, handleTrain, (const std::shared_ptr<TrainData>&), (override));
    MOCK_METHOD(void, handleContinue, (const std::shared_ptr<TrainData>&), (override));
    MOCK_METHOD(void, handlePractice, (const std::shared_ptr<PracticeData>&), (override));
    MOCK_METHOD(void, handleQueryTrain, (const std::shared_ptr<TrainData>&), (override));
    MOCK_METHOD(void, handleQueryTelant, (const std::shared_ptr<PracticeData>&), (override));
    MOCK_METHOD(void, handleAddTimes, (const std::shared_ptr<TrainData>&), (override));
};

using TrainTest = ModuleTable;

constexpr const char* kNoCounters = R"({"lastTimes":0,"incTimes":0,"doubleTimes":0,"doubleNum":0,"lastTime":0})";

} // namespace

TEST_F(TrainTest, RequestsSendTheirKeys)
{
    checkRequests(*client->modTrain(),
                  {
                      {[](auto& p) { p.requestTrain(); }, query(38, 1), "{}"},
                      {[](auto& p) { p.requestContinueTrain(2); }, query(38, 2), R"({"type":2})"},
                      {[](auto& p) { p.requestPractice(1001); }, query(38, 3), R"({"role_id":1001})"},
                      {[](auto& p) { p.requestQueryTrain(); }, query(38, 4), "{}"},
                      {[](auto& p) { p.requestQueryTelant(1003); }, query(38, 5), R"({"role_id":1003})"},
                      {[](auto& p) { p.requestAddTimes(); }, query(38, 6), "{}"},
                  });
}

TEST_F(TrainTest, RepliesReachTheirListenerOperations)
{
    auto& train = listen<MockTrainListener>(*client->modTrain(), &TrainProcessor::listener);
    checkReplies(
        *client->modTrain(),
        {
            {fixture(1),
             [&] { EXPECT_CALL(train, handleTrain(AllOf(At("trainInfo.lastTimes", "8"), At("double", "0")))); }},
            {fixture(2),
             [&] {
                 EXPECT_CALL(train, handleContinue(
                                        AllOf(RecordWith(Field(&TrainData::double_, 1), Field(&TrainData::gain, 120)),
                                              At("trainInfo.doubleNum", "2"))));
             }},
            // The doubling is read from "double"; without counters they are all zeros.
            {data(2, R"({"double":1,"gain":5})"),
             [&] {
                 EXPECT_CALL(train, handleContinue(AllOf(RecordWith(Field(&TrainData::double_, 1)),
                                                         At("trainInfo", kNoCounters), At("type", "null"))));
             }},
            {fixture(3),
             [&] {
                 EXPECT_CALL(train, handlePractice(AllOf(RecordWith(Field(&PracticeData::suc, 1)),
                                                         At("telantInfo.incAttr", "[30,12,8,8]"),
                                                         At("telantInfo.telants", "[101]"))));
             }},
            // Progress without talents keeps the empty list it was made with.
            {data(3, R"({"suc":1,"telantInfo":{"step":4,"level":2}})"),
             [&] {
                 EXPECT_CALL(train,
                             handlePractice(At("telantInfo", R"({"step":4,"level":2,"incAttr":[],"telants":[]})")));
             }},
            {fixture(4), [&] { EXPECT_CALL(train, handleQueryTrain(At("type", R"("timeroom_query")"))); }},
            {fixture(5),
             [&] { EXPECT_CALL(train, handleQueryTelant(AllOf(At("suc", "0"), At("telantInfo.step", "2")))); }},
            {fixture(6), [&] { EXPECT_CALL(train, handleAddTimes(At("trainInfo.lastTimes", "18"))); }},
            {data(7, "{}"), [this] { expectTrace("Unknown action mod = 38, act = 7"); }},
        });
}
