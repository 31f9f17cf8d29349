// The gate war against the stand-in: every request as sent, and every reply and push as it reaches
// the gate war listener, a gate's battle as the fight module's push. What its fight leaves in the
// battle skip delay is checked with the arena's (ArenaTest.cpp).
#include "ModuleTable.h"

#include "qz/net/client/handlers/BattleProcessor.h"
#include "qz/net/client/handlers/FightProcessor.h"
#include "qz/net/client/listeners/IBattleListener.h"
#include "qz/net/client/listeners/IFightListener.h"
#include "qz/net/data/battle/BattleRecords.h"
#include "qz/net/data/fight/fight.h"

#include <memory>
#include <string>

using namespace netclient_test;
using namespace qz::net::data::battle;
using qz::net::client::handlers::BattleProcessor;
using qz::net::client::handlers::FightProcessor;
using qz::net::data::fight::FightReport;
using ::testing::AllOf;
using ::testing::Field;
using ::testing::InSequence;

namespace {

// The matchers below see the shared_ptr the processor hands over, since each operation takes the
// record by pointer. Marking each mock method override ties it to the interface, so a changed
// signature there stops the build instead of leaving an expectation that nothing can meet.
class MockBattleListener : public qz::net::client::listeners::IBattleListener {
public:
    MOCK_METHOD(void, onOpenResult, (const std::shared_ptr<BattleOpenInfo>&), (override));
    MOCK_METHOD(void, onShowGate, (const std::shared_ptr<BattleGateInfo>&), (override));
    MOCK_METHOD(void, onBattleFail, (const std::shared_ptr<BattleResult>&), (override));
    MOCK_METHOD(void, onShowYestodayBuff, (const std::shared_ptr<BattleYestodayBuff>&), (override));
    MOCK_METHOD(void, onShowNodeBuff, (const std::shared_ptr<BattleNodeBuff>&), (override));
    MOCK_METHOD(void, onPaiHang, (const std::shared_ptr<BattlePaiHang>&), (override));
    MOCK_METHOD(void, onShowNodePrize, (const std::shared_ptr<BattleNodePrize>&), (override));
    MOCK_METHOD(void, onShowPaihangPrize, (const std::shared_ptr<BattlePaihangPrize>&), (override));
};

// Needed beside the gate war mock because a gate's battle is reported through another processor's
// listener, the one on modFight.
class MockFightListener : public qz::net::client::listeners::IFightListener {
public:
    MOCK_METHOD(void, onFight, (const std::shared_ptr<FightReport>&), (override));
};

using BattleTest = ModuleTable;

} // namespace

// Each row pairs a call on the processor with the module and action it must be sent under and the
// exact keys of its body. A request without arguments still sends an empty object.
TEST_F(BattleTest, RequestsSendTheirKeys)
{
    // Actions run from 1 to 9 without 7, which no request here uses: it is the push 24-7 in the
    // replies below. Both requestFight rows expect the same body, {"mobIndex":2}, so a flag that
    // leaked into the keys would fail one of them.
    checkRequests(*client->modBattle(),
                  {
                      {[](auto& p) { p.requestOpen(); }, query(24, 1), "{}"},
                      {[](auto& p) { p.requestShowGate(); }, query(24, 2), "{}"},
                      {[](auto& p) { p.requestSelectYestodayBuff("atk"); }, query(24, 3), R"({"type":"atk"})"},
                      {[](auto& p) { p.requestSeleteNodeBuff(2); }, query(24, 4), R"({"select":2})"},
                      // The skip flag is never sent.
                      {[](auto& p) { p.requestFight(2, true); }, query(24, 5), R"({"mobIndex":2})"},
                      {[](auto& p) { p.requestFight(2, false); }, query(24, 5), R"({"mobIndex":2})"},
                      {[](auto& p) { p.requestShowPaihang(6); }, query(24, 6), R"({"players":6})"},
                      {[](auto& p) { p.requestGainNodePrize(); }, query(24, 8), "{}"},
                      {[](auto& p) { p.requestGainPaihangPrize(); }, query(24, 9), "{}"},
                  });
}

// The prize actions do not mirror their requests. requestGainNodePrize goes out as action 8, yet
// the prize reaches onShowNodePrize by the push 24-7, and a reply under action 8 only leaves the
// unknown action trace. The ranking prize does come back under its own action, 9.
TEST_F(BattleTest, RepliesAndThePushReachTheirListenerOperations)
{
    // Both mocks have to be attached before the table runs: its closures hold them by reference,
    // and the row for action 5 sets expectations on both.
    auto& battle = listen<MockBattleListener>(*client->modBattle(), &BattleProcessor::listener);
    auto& fight = listen<MockFightListener>(*client->modFight(), &FightProcessor::listener);
    checkReplies(
        *client->modBattle(),
        {
            {fixture(1),
             [&] { EXPECT_CALL(battle, onOpenResult(JsonIs(R"({"enter":1,"gates":12,"stars":27,"paihang":25})"))); }},
            {fixture(2),
             [&] {
                 // A path given to At is split by dots and counts from zero, so npclist.2 is the
                 // third opponent. The expected value is written as JSON, which lets one matcher
                 // take a number such as 6 or a whole object.
                 EXPECT_CALL(battle,
                             onShowGate(AllOf(At("starsRemain", "6"), At("def", "5"),
                                              At("npclist.2", R"({"role_id":2003,"vs0":3200,"vs1":4100,"star":3})"))));
             }},
            {fixture(3),
             [&] { EXPECT_CALL(battle, onShowYestodayBuff(JsonIs(R"({"yestodayStars":27,"buffValue":15})"))); }},
            {fixture(4), [&] { EXPECT_CALL(battle, onShowNodeBuff(AllOf(At("atk", "30"), At("buff", "2")))); }},
            // The run's end, then the gate's battle as the fight module's push of the gate war's kind.
            {fixture(5),
             [&] {
                 // Expectations created while s lives must be met in the order written, even
                 // across two mocks. Without it the test would also pass if the battle were shown
                 // before the run's end. The order stays in force after s goes out of scope.
                 InSequence s;
                 EXPECT_CALL(battle, onBattleFail(JsonIs(R"({"gate":6,"star":13})")));
                 // Only the kind of the report is compared here; it tells a gate war battle from
                 // other reports that reach the same onFight.
                 EXPECT_CALL(fight, onFight(RecordWith(Field(&FightReport::type, FightReport::TYPE_BATTLE_FIGHT))));
             }},
            {fixture(6),
             [&] {
                 // The name's inner quotes belong to the expected value, because text is compared
                 // in its JSON form. Numbers such as players stand without them.
                 EXPECT_CALL(battle, onPaiHang(AllOf(At("players", "6"), At("newPaihang", "7"),
                                                     At("paihang.1.name", R"("林风")"))));
             }},
            // A fifth gate's prize comes unasked.
            {pushes({"24-7"}),
             [&] {
                 EXPECT_CALL(battle, onShowNodePrize(
                                         AllOf(At("gate", "5"), At("items.1.itemid", "20003"), At("maxStars", "11"))));
             }},
            {fixture(9),
             [&] {
                 EXPECT_CALL(battle,
                             onShowPaihangPrize(JsonIs(R"({"yinbi":30000,"yuanbao":100,"memberSize":6,"rank":7})")));
             }},
            {data(8, "{}"), [this] { expectTrace("Unknown action mod = 24, act = 8"); }},
        });
}
