// The campaign module against the stand-in: every request as sent, every reply and the random-find
// push as they reach the campaign listener, and the fight, whose report comes as the fight module's
// push.
#include "ModuleTable.h"

#include "qz/net/client/handlers/FightProcessor.h"
#include "qz/net/client/handlers/QuestProcessor.h"
#include "qz/net/client/listeners/IFightListener.h"
#include "qz/net/client/listeners/IQuestListener.h"
#include "qz/net/data/fight/fight.h"
#include "qz/net/data/player/QuestRecords.h"

#include <memory>

using namespace netclient_test;
using namespace qz::net::data::player;
using qz::net::client::handlers::FightProcessor;
using qz::net::client::handlers::QuestProcessor;
using qz::net::data::fight::FightReport;
using ::testing::AllOf;
using ::testing::Field;

namespace {

// Two tables drive the campaign processor: one calls its request methods and compares the query
// and body sent, the other feeds messages in and expects calls on these mocks. An expectation has
// to be set before its message arrives, as gMock requires, so a row carries it as a lambda next to
// the message. The methods take decoded records, so the checks look at fields and not at the raw
// reply. `override` ties each mock to the interface: a signature changed there stops the build.
class MockQuestListener : public qz::net::client::listeners::IQuestListener {
public:
    MOCK_METHOD(void, onUpdateAll, (const std::shared_ptr<QuestData>&), (override));
    MOCK_METHOD(void, onUpdateChapter, (const std::shared_ptr<QuestChapter>&), (override));
    // Two rows land here: the reply to action 3, and the stage update that comes with a fight
    // under action 4.
    MOCK_METHOD(void, onUpdateMission, (const std::shared_ptr<QuestMission>&), (override));
    MOCK_METHOD(void, onUpdateChapterEat, (const std::shared_ptr<QuestChapterEat>&), (override));
    MOCK_METHOD(void, onRandomEvent, (const std::shared_ptr<RandEventRes>&), (override));
    MOCK_METHOD(void, onRefreshMission, (const std::shared_ptr<QuestRefreshRes>&), (override));
    // Reached from action 9, the query for purchases used and left; a reply to the purchase
    // itself, action 8, does not get here.
    MOCK_METHOD(void, onBuyTiliResult, (const std::shared_ptr<BuyTiliRes>&), (override));
    MOCK_METHOD(void, onSweepMissionRes, (const std::shared_ptr<SweepMissionRes>&), (override));
    MOCK_METHOD(void, onKillSweepCdRes, (const std::shared_ptr<KillSweepCdRes>&), (override));
};

// Needed beside the campaign mock because a campaign fight is reported through the fight module,
// whose listener is a separate one.
class MockFightListener : public qz::net::client::listeners::IFightListener {
public:
    MOCK_METHOD(void, onFight, (const std::shared_ptr<FightReport>&), (override));
};

using QuestTest = ModuleTable;

} // namespace

// A row is the call, the module and action it must go out under, and the JSON body. Calls without
// arguments still send an empty object. Chapter 1 with mission 2 makes a swap of the two keys
// visible. Action 6 has no request row, since the random find arrives as push 4-6.
TEST_F(QuestTest, RequestsSendTheirKeys)
{
    checkRequests(*client->modQuest(),
                  {
                      {[](auto& p) { p.requestOpen(); }, query(4, 1), "{}"},
                      {[](auto& p) { p.requestUpdateChapter(2); }, query(4, 2), R"({"chapter":2})"},
                      {[](auto& p) { p.requestUpdateMission(1, 2); }, query(4, 3), R"({"chapter":1,"mission":2})"},
                      {[](auto& p) { p.requestFight(1, 2); }, query(4, 4), R"({"chapter":1,"mission":2})"},
                      {[](auto& p) { p.requestEat(2); }, query(4, 5), R"({"chapter":2})"},
                      {[](auto& p) { p.requestRefreshMission(1, 2); }, query(4, 7), R"({"chapter":1,"mission":2})"},
                      {[](auto& p) { p.requestBuyTili(); }, query(4, 8), "{}"},
                      {[](auto& p) { p.requestQueryBuyTili(); }, query(4, 9), "{}"},
                      {[](auto& p) { p.requestSweepMission(1, 1); }, query(4, 10), R"({"chapter":1,"mission":1})"},
                      {[](auto& p) { p.requestKillSweepCd(); }, query(4, 11), "{}"},
                  });
}

TEST_F(QuestTest, RepliesReachTheirListenerOperations)
{
    auto& quest = listen<MockQuestListener>(*client->modQuest(), &QuestProcessor::listener);
    // Attached before the table runs, so that the report in the action 4 row has somewhere to go.
    auto& fight = listen<MockFightListener>(*client->modFight(), &FightProcessor::listener);
    // Builds the expectation for an action with no handler: a trace line, not a listener call.
    // `unknown(8)` expects "Unknown action mod = 4, act = 8".
    const auto unknown = [&](int act) {
        // `act` is captured by value because the parameter is gone by the time the table runs the
        // lambda.
        return [this, act] { expectTrace("Unknown action mod = 4, act = " + std::to_string(act)); };
    };
    checkReplies(
        *client->modQuest(),
        {
            {fixture(1),
             [&] {
                 // Path steps that are numbers count from zero, so `chapters.0.missions.2` is the
                 // third mission of the first chapter.
                 EXPECT_CALL(quest, onUpdateAll(AllOf(At("cd", "0"), At("chapters.0.eated", "false"),
                                                      At("chapters.0.missions.2.refreshCount", "1"),
                                                      At("chapters.0.missions.2.challenge", "10"),
                                                      At("chapters.1.missions.0.star", "0"))));
             }},
            {fixture(2), [&] { EXPECT_CALL(quest, onUpdateChapter(At("missions.0.star", "1"))); }},
            {fixture(3), [&] { EXPECT_CALL(quest, onUpdateMission(At("challenge", "3"))); }},
            // The campaign's fight: no answer of its own, the battle as the fight module's push, then
            // the stage's update (chapter 2's first stage cleared with two stars).
            {fixture(4),
             [&] {
                 // Nothing here puts the two expectations in a sequence: the row needs both calls,
                 // whichever comes first.
                 EXPECT_CALL(fight, onFight(RecordWith(Field(&FightReport::type, FightReport::TYPE_QUEST),
                                                       Field(&FightReport::star, 0))));
                 // Mission and star both count from zero in this record: mission 0 is the first
                 // stage, and star 1 stands for two stars.
                 EXPECT_CALL(quest, onUpdateMission(AllOf(At("chapter", "2"), At("mission", "0"), At("star", "1"))));
             }},
            {fixture(5), [&] { EXPECT_CALL(quest, onUpdateChapterEat(JsonIs(R"({"chapter":2,"eated":true})"))); }},
            // Left out: the meal reads as not eaten.
            {data(5, R"({"chapter":2})"), [&] { EXPECT_CALL(quest, onUpdateChapterEat(At("eated", "false"))); }},
            {pushes({"4-6"}),
             [&] {
                 EXPECT_CALL(quest, onRandomEvent(RecordWith(Field(&RandEventRes::type, RandEventRes::T_ITEM),
                                                             Field(&RandEventRes::num, 2))));
             }},
            // A find without a count is one.
            {data(6, R"({"type":1})"),
             [&] {
                 // The missing count falls back to 1, not to the usual zero, which would announce
                 // a find of nothing. The type is still read from the reply: 1 gives T_ZHIDIAN.
                 EXPECT_CALL(quest, onRandomEvent(RecordWith(Field(&RandEventRes::type, RandEventRes::T_ZHIDIAN),
                                                             Field(&RandEventRes::num, 1))));
             }},
            {fixture(7), [&] { EXPECT_CALL(quest, onRefreshMission(JsonIs(R"({"chapter":1,"mission":2})"))); }},
            {fixture(9), [&] { EXPECT_CALL(quest, onBuyTiliResult(JsonIs(R"({"total":5,"used":2})"))); }},
            {fixture(10),
             [&] {
                 // Reaches into nested lists: `gains.1.expGains.1` is the second experience entry
                 // of the second gain, compared as a whole object.
                 EXPECT_CALL(quest, onSweepMissionRes(AllOf(At("cd", "600"), At("gains.1.itemid", "21000102"),
                                                            At("gains.1.expGains.1", R"({"role":1002,"exp":30})"))));
             }},
            // A sweep that gained nothing.
            {data(10, R"({"chapter":1,"mission":1,"cd":600,"challenge":0,"gains":[]})"),
             [&] { EXPECT_CALL(quest, onSweepMissionRes(At("gains", "[]"))); }},
            {fixture(11), [&] { EXPECT_CALL(quest, onKillSweepCdRes(JsonIs(R"({"cd":0})"))); }},
            // The fight and the stamina purchase have no handler: what comes back under them is dropped.
            {data(4, R"({"result":1})"), unknown(4)},
            {data(8, R"({"result":1})"), unknown(8)},
        });
}
