// The arena and the cross-server arena against the stand-in: every request as sent, every reply as
// it reaches the arena listener, the challenge's battle as the fight module's push, and the battle
// skip delay that the arena's and the gate war's fight requests leave behind.
#include "ModuleTable.h"

#include "base/Value.h"
#include "qz/common/WarDataLink.h"
#include "qz/net/client/handlers/ArenaProcessor.h"
#include "qz/net/client/handlers/BattleProcessor.h"
#include "qz/net/client/handlers/FightProcessor.h"
#include "qz/net/client/handlers/WorldBossProcessor.h"
#include "qz/net/client/listeners/IArenaListener.h"
#include "qz/net/client/listeners/IFightListener.h"
#include "qz/net/data/arena/ArenaRecords.h"
#include "qz/net/data/arena/ReportList.h"
#include "qz/net/data/fight/fight.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

using namespace netclient_test;
using namespace qz::net::data::arena;
using base::Value;
using qz::common::WarDataLink;
using qz::net::client::QzClient;
using qz::net::client::handlers::ArenaProcessor;
using qz::net::client::handlers::FightProcessor;
using qz::net::data::fight::FightReport;
using ::testing::AllOf;
using ::testing::Field;
using ::testing::InSequence;
using ::testing::IsNan;
using ::testing::SizeIs;

namespace {

// Receives the records that the arena processor decodes, so that a table row can state which
// operation a reply must reach and with what content. Several operations share a parameter type,
// so the compiler accepts a reply routed to the wrong one; only an expectation on the method
// itself notices that.
class MockArenaListener : public qz::net::client::listeners::IArenaListener {
public:
    MOCK_METHOD(void, onArenaPanel, (const std::shared_ptr<ArenaPanel>&), (override));
    MOCK_METHOD(void, onArenaScore, (const std::shared_ptr<ArenaScore>&), (override));
    MOCK_METHOD(void, onArenaFightResult, (const std::shared_ptr<ArenaFightResult>&), (override));
    // Takes the same record type as onArenaScore. The replies to acts 2 and 4 carry different
    // remaining times, 3600 and 1800, so a swap of the two operations shows up in the values as
    // well.
    MOCK_METHOD(void, onArenaPrizePanel, (const std::shared_ptr<ArenaScore>&), (override));
    MOCK_METHOD(void, onArenaGainPrizeResult, (const std::shared_ptr<ArenaPrize>&), (override));
    MOCK_METHOD(void, onArenaGainTzfResult, (const std::shared_ptr<ArenaChallenge>&), (override));
    MOCK_METHOD(void, onArenaQueryBuyYiZhiResult, (const std::shared_ptr<BuyYiZhiRes>&), (override));
    MOCK_METHOD(void, onOpenWorldPlayers, (const std::shared_ptr<ArenaPanel>&), (override));
    MOCK_METHOD(void, onOpenWorldReports, (const std::shared_ptr<ReportList>&), (override));
    // The report is the fight module's own type, the same one that onFight takes, so a single
    // decoded battle can be handed to both listeners.
    MOCK_METHOD(void, onOpenWorldReport, (const std::shared_ptr<FightReport>&), (override));
    MOCK_METHOD(void, onOpenWorldStatus, (const std::shared_ptr<Attributes>&), (override));
    MOCK_METHOD(void, onGainWorldPrizeRes, (const std::shared_ptr<WorldPrizeRes>&), (override));
};

// Stands on the fight module, not the arena's. Battles caused by arena acts 3, 23 and 25 arrive
// here, which is why an arena test needs a second listener.
class MockFightListener : public qz::net::client::listeners::IFightListener {
public:
    MOCK_METHOD(void, onFight, (const std::shared_ptr<FightReport>&), (override));
};

using ArenaTest = ModuleTable;

} // namespace

TEST_F(ArenaTest, RequestsSendTheirKeys)
{
    // Each row makes one call and states the module and act it must be sent under and the JSON
    // body. Spelling matters: act 3 sends "serverid" and "playerid", while act 26 sends "serverId"
    // and "playerId" for the same two arguments. The distinct values 1 and 2 make swapped
    // arguments visible.
    checkRequests(*client->modArena(),
                  {
                      {[](auto& p) { p.requestOpen(); }, query(13, 1), "{}"},
                      {[](auto& p) { p.requestUpdateScore(); }, query(13, 2), "{}"},
                      {[](auto& p) { p.requestFight(1, 2); }, query(13, 3), R"({"serverid":1,"playerid":2})"},
                      {[](auto& p) { p.requestOpenPrize(); }, query(13, 4), "{}"},
                      {[](auto& p) { p.requestGainPrize(3); }, query(13, 5), R"({"prizeId":3})"},
                      // Without its second argument the item's data is still sent, as null.
                      {[](auto& p) { p.requestUseItem(9); }, query(13, 6), R"({"itemid":9,"data":null})"},
                      {[](auto& p) {
                           // The argument must arrive as a nested object, {"n":2}, and not as a
                           // text holding JSON.
                           p.requestUseItem(9, Value::object({{"n", 2}}));
                       },
                       query(13, 6), R"({"itemid":9,"data":{"n":2}})"},
                      {[](auto& p) { p.requestBuyYiZhi(); }, query(13, 7), "{}"},
                      {[](auto& p) { p.requestQueryBuyYiZhi(); }, query(13, 8), "{}"},
                      {[](auto& p) { p.requestQueryWorldPlayers(); }, query(13, 21), "{}"},
                      {[](auto& p) { p.requestQueryWorldReports(); }, query(13, 22), "{}"},
                      {[](auto& p) { p.requestQueryWorldReport(501); }, query(13, 23), R"({"reportId":501})"},
                      {[](auto& p) { p.requestQueryWorldStatus(); }, query(13, 24), "{}"},
                      {[](auto& p) { p.requestWorldFight(12); }, query(13, 25), R"({"rank":12})"},
                      {[](auto& p) { p.requestViewTeam(1, 2); }, query(13, 26), R"({"serverId":1,"playerId":2})"},
                      {[](auto& p) { p.requestEncourage(2, 1); }, query(13, 27), R"({"attr":2,"type":1})"},
                      {[](auto& p) { p.requestWorldGainPrize(4); }, query(13, 28), R"({"prizeId":4})"},
                  });
}

// Feeds replies to the arena module one row at a time. A row pairs the reply, from a fixture or
// written inline, with a function that sets the expectations; gMock needs those in place before
// the call they describe, so the setup is passed as a function and not run while the table is
// built.
TEST_F(ArenaTest, RepliesReachTheirListenerOperations)
{
    // The two mocks sit on different processors of the same client. The member pointer names the
    // slot to fill, and without the fight module's mock the battle half of a challenge could not
    // be observed.
    auto& arena = listen<MockArenaListener>(*client->modArena(), &ArenaProcessor::listener);
    auto& fight = listen<MockFightListener>(*client->modFight(), &FightProcessor::listener);
    // Builds the setup for an act that has no operation of its own: unknown(7) expects the trace
    // "Unknown action mod = 13, act = 7". The inner lambda copies act because the parameter is
    // gone by the time the setup runs.
    const auto unknown = [this](int act) {
        return [this, act] { expectTrace("Unknown action mod = 13, act = " + std::to_string(act)); };
    };
    checkReplies(
        *client->modArena(),
        {
            {fixture(1),
             [&] {
                 // Paths count list entries from 0, so showPlayers.1 is the second player. The
                 // expected side is JSON text: numbers stand bare, while a name keeps its quotes
                 // inside the raw string.
                 EXPECT_CALL(arena, onArenaPanel(AllOf(At("rank", "57"), At("showPlayers.1.name", R"("忍者乙")"),
                                                       At("enemyPlayers.0.enemy", "true"),
                                                       At("challengePlayers.1.playerid", "10042"),
                                                       At("weakPlayers.0.faces", "[1001,1002,1003]"))));
             }},
            // A rank left out is NaN, not 0, on the panel and on each player.
            {data(1, R"({"score":3,"showPlayers":[{"playerid":5}]})"),
             [&] {
                 // NaN is unequal even to itself, so the panel's rank needs IsNan and not an
                 // equality check. The player's rank is read through JSON, which has no NaN, and
                 // therefore shows as null.
                 EXPECT_CALL(arena, onArenaPanel(AllOf(RecordWith(Field(&ArenaPanel::rank, IsNan())),
                                                       At("showPlayers.0.rank", "null"))));
             }},
            // One record, two operations: the points' update and the prize page.
            {fixture(2),
             [&] { EXPECT_CALL(arena, onArenaScore(AllOf(At("remain", "3600"), At("gainedPrize", "[1,2]")))); }},
            {fixture(4),
             [&] { EXPECT_CALL(arena, onArenaPrizePanel(AllOf(At("remain", "1800"), At("gainedPrize", "[1]")))); }},
            // The challenge: its outcome, then the battle as the fight module's push of the arena kind.
            {fixture(3),
             [&] {
                 // Expectations made while this object lives must be met in the order written:
                 // outcome first, battle second. Without it gMock would accept either order.
                 InSequence s;
                 EXPECT_CALL(arena, onArenaFightResult(JsonIs(R"({"win":true,"challenge":7,"rank":52})")));
                 // The kind tells the receiver where the battle came from, so it is checked along
                 // with the three rounds.
                 EXPECT_CALL(fight, onFight(RecordWith(Field(&FightReport::type, FightReport::TYPE_ARENA_FIGHT),
                                                       Field(&FightReport::rounds, SizeIs(3)))));
             }},
            {fixture(5),
             [&] {
                 EXPECT_CALL(arena, onArenaGainPrizeResult(JsonIs(R"({"prizeId":2,"itemId":25070001,"itemCount":3})")));
             }},
            {fixture(6), [&] { EXPECT_CALL(arena, onArenaGainTzfResult(JsonIs(R"({"remainCount":13})"))); }},
            {fixture(8), [&] { EXPECT_CALL(arena, onArenaQueryBuyYiZhiResult(JsonIs(R"({"total":10,"used":3})"))); }},
            // The cross-server list is the arena page's record.
            {fixture(21),
             [&] {
                 // The empty enemy list must read as [], an empty list, and not as null.
                 EXPECT_CALL(arena, onOpenWorldPlayers(AllOf(At("rank", "12"), At("challengePlayers.0.serverid", "3"),
                                                             At("enemyPlayers", "[]"))));
             }},
            {fixture(22),
             [&] {
                 EXPECT_CALL(arena, onOpenWorldReports(AllOf(At("reports.0.defender.name", R"("水影")"),
                                                             At("reports.1.reportId", "502"))));
             }},
            // A replay is a whole report, pushed on the fight module too (as the challenge's is).
            {fixture(23),
             [&] {
                 // The arena listener must hear of the replay before the fight listener does. Both
                 // expectations ask for the same kind and the same three rounds.
                 InSequence s;
                 EXPECT_CALL(arena,
                             onOpenWorldReport(RecordWith(Field(&FightReport::type, FightReport::TYPE_KUAFU_ZHANKUANG),
                                                          Field(&FightReport::rounds, SizeIs(3)))));
                 EXPECT_CALL(fight, onFight(RecordWith(Field(&FightReport::type, FightReport::TYPE_KUAFU_ZHANKUANG),
                                                       Field(&FightReport::rounds, SizeIs(3)))));
             }},
            // The cross-server challenge is answered by its battle on the fight module only.
            {fixture(25),
             [&] {
                 // No arena expectation is set here. Act 25 comes up again below with a body of
                 // {}, where the unknown-action trace is expected instead.
                 EXPECT_CALL(fight, onFight(RecordWith(Field(&FightReport::type, FightReport::TYPE_KUAFU_ZHANKUANG),
                                                       Field(&FightReport::rounds, SizeIs(3)))));
             }},
            // The inspiration's values are texts, whatever came.
            {fixture(24),
             [&] {
                 // The four values are quoted, such as "3:15", while left stays a number.
                 EXPECT_CALL(arena, onOpenWorldStatus(
                                        JsonIs(R"({"hp":"3:15","mp":"0:0","atk":"10:50","def":"1:5","left":1200})")));
             }},
            {data(24, R"({"hp":10,"left":5})"),
             [&] {
                 // A plain number is turned into text, so hp 10 becomes "10". The three values
                 // left out are null and not "0" or an empty text, and left remains the number 5.
                 EXPECT_CALL(arena,
                             onOpenWorldStatus(JsonIs(R"({"hp":"10","mp":null,"atk":null,"def":null,"left":5})")));
             }},
            {fixture(28),
             [&] { EXPECT_CALL(arena, onGainWorldPrizeRes(JsonIs(R"({"itemid":20005,"count":2,"kuafuScore":15})"))); }},
            {data(7, "{}"), unknown(7)},
            {data(25, "{}"), unknown(25)},
            {data(26, "{}"), unknown(26)},
            {data(27, "{}"), unknown(27)},
        });
}

// The battle skip delay is set by the call, before the request leaves, and stays whatever becomes
// of the request: here the stand-in fails every one.
TEST_F(ArenaTest, FightRequestsSetTheSkipDelayBeforeSendingAndKeepItWhenTheyFail)
{
    // One request and the delay it must leave. The call takes the whole client, not one processor,
    // because the rows span the arena, battle and world boss modules.
    struct Row {
        const char* name;
        std::function<void(QzClient&)> call;
        std::int32_t jumpRound; // what the request leaves, from 4
    };
    // The starting value 4 differs from both values the fight requests set, 0 and 1, so a row that
    // expects 4 proves the delay was not touched.
    const Row rows[] = {
        {"arena challenge", [](QzClient& c) { c.modArena()->requestFight(1, 2); }, 1},
        {"cross-server challenge", [](QzClient& c) { c.modArena()->requestWorldFight(12); }, 1},
        {"gate that may be skipped", [](QzClient& c) { c.modBattle()->requestFight(2, true); }, 0},
        {"gate that may not", [](QzClient& c) { c.modBattle()->requestFight(2, false); }, 1},
        // The module's other requests and the world boss's attack leave it alone.
        {"arena page", [](QzClient& c) { c.modArena()->requestOpen(); }, 4},
        {"team view", [](QzClient& c) { c.modArena()->requestViewTeam(1, 2); }, 4},
        {"world boss attack", [](QzClient& c) { c.modWorldBoss()->requestFight("0"); }, 4},
    };
    tools::standin::Fault failure;
    failure.status = 500;
    // Set once ahead of the loop, since each row below waits for its request to fail.
    server->setFault(kCmdPath, failure);
    // Must be a reference: the client's calls change this shared object, and a copy would keep
    // showing the old delay.
    auto& war = WarDataLink::current();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Undoes what the previous row left; otherwise a row expecting 4 would see the 0 or 1 of
        // an earlier fight request.
        war.setJumpRound(4);
        // The value as the request is traced on its way out.
        std::optional<std::int32_t> atSend;
        // Swaps in a sink that samples the delay and keeps the former one for later. A delay set
        // only after the request was traced would leave the old 4 in atSend.
        auto previous = base::setTraceSink([&](std::string_view line) {
            // Searching backwards from position 0 can match only at the start of the line, so this
            // is a prefix test and other trace lines are ignored.
            if (line.rfind("sendRequest_", 0) == 0) atSend = war.jumpRound();
        });
        // Requests and notices of the previous row are dropped first, or the two waits below could
        // be satisfied by them at once.
        server->clearRequests();
        notices->notices.clear();
        row.call(*client);
        ASSERT_TRUE(waitForRequests(1));
        // Waiting for the failure notice makes the last check read the delay after the failure has
        // been handled, not while the request is still under way.
        ASSERT_TRUE(pumpUntil([&] { return !notices->notices.empty(); })) << "the request did not fail";
        // The sink refers to atSend, which ends with this pass of the loop, so the former sink
        // goes back before then.
        base::setTraceSink(std::move(previous));
        // An empty optional equals no number, so this also fails when no matching trace line was
        // seen.
        EXPECT_EQ(atSend, row.jumpRound);
        EXPECT_EQ(war.jumpRound(), row.jumpRound);
    }
}
