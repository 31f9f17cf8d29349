// The world boss against the stand-in: every request as sent, and every reply and push as it
// reaches the world boss listener.
#include "ModuleTable.h"

#include "qz/net/client/handlers/WorldBossProcessor.h"
#include "qz/net/client/listeners/IWorldBossListener.h"
#include "qz/net/data/worldboss/WorldBossRecords.h"

#include <memory>
#include <string>

using namespace netclient_test;
using namespace qz::net::data::worldboss;
using qz::net::client::handlers::WorldBossProcessor;
using ::testing::AllOf;
using ::testing::Field;
using ::testing::InSequence;
using ::testing::NotNull;

namespace {

// Stands in for a real listener, so that a test can name the operation each message must reach.
// Since every method says override, a changed signature in IWorldBossListener stops the build
// here.
class MockWorldBossListener : public qz::net::client::listeners::IWorldBossListener {
public:
    MOCK_METHOD(void, onOpenResult, (const std::shared_ptr<WorldBossOpenInfo>&), (override));
    MOCK_METHOD(void, onEnterFight, (const std::shared_ptr<WorldBossPlayerInfo>&), (override));
    MOCK_METHOD(void, onPlayerFight, (const std::shared_ptr<WorldBossAttackInfo>&), (override));
    MOCK_METHOD(void, onActivePaiHang, (const std::shared_ptr<WorldBossActivePaiHang>&), (override));
    MOCK_METHOD(void, onPaiHang, (const std::shared_ptr<WorldBossPaiHang>&), (override));
    MOCK_METHOD(void, onShowFightPrize, (const std::shared_ptr<WorldBossFightPrize>&), (override));
    MOCK_METHOD(void, onShowPaihangPrize, (const std::shared_ptr<WorldBossPaihangPrize>&), (override));
    MOCK_METHOD(void, onShowSummary, (const std::shared_ptr<WorldBossSummary>&), (override));
};

using WorldBossTest = ModuleTable;

// How lastHit looks when a message names no killing blow: the record is there, its numbers are 0
// and its name is null. Actions 5 and 10 both fall back to it.
constexpr const char* kNobody = R"({"serverid":0,"playerid":0,"level":0,"damage":0,"name":null})";

} // namespace

TEST_F(WorldBossTest, RequestsSendTheirKeys)
{
    // Each row holds the call, the module and action it must go out under, and the JSON it must
    // carry. A request without arguments still sends an empty object.
    checkRequests(
        *client->modWorldBoss(),
        {
            {[](auto& p) { p.requestOpen(); }, query(27, 1), "{}"},
            {[](auto& p) { p.requestEnterFight(); }, query(27, 2), "{}"},
            // The attack's kind is a text, never a number.
            {[](auto& p) { p.requestFight("0"); }, query(27, 3), R"({"type":"0"})"},
            {[](auto& p) { p.requestFight("2"); }, query(27, 3), R"({"type":"2"})"},
            {[](auto& p) { p.requestShowPaihang(); }, query(27, 5), "{}"},
            {[](auto& p) { p.requestGainPaihangPrize(); }, query(27, 7), "{}"},
            {[](auto& p) { p.requestLeave(); }, query(27, 8), "{}"},
            {[](auto& p) { p.requestTuoguan("apply_yuanbao"); }, query(27, 11), R"({"type":"apply_yuanbao"})"},
            {[](auto& p) { p.requestTuoguan("cancel"); }, query(27, 11), R"({"type":"cancel"})"},
        });
}

// Action 1 leads to onOpenResult, 2 to onEnterFight, 4 to onPlayerFight, 5 to onPaiHang, 6 to
// onShowFightPrize, 7 to onShowPaihangPrize, 9 to onActivePaiHang and 10 to onShowSummary. Actions
// 3, 8 and 11 can be requested, but data coming back under them is expected to be traced as
// unknown.
TEST_F(WorldBossTest, RepliesAndPushesReachTheirListenerOperations)
{
    auto& boss = listen<MockWorldBossListener>(*client->modWorldBoss(), &WorldBossProcessor::listener);
    // Returns a second lambda instead of setting the expectation at once, so that the trace is
    // awaited in its own row and not while the table is being built. act is captured by value
    // because the outer call is over when the inner lambda runs.
    const auto unknown = [this](int act) {
        return [this, act] { expectTrace("Unknown action mod = 27, act = " + std::to_string(act)); };
    };
    checkReplies(
        *client->modWorldBoss(),
        {
            {fixture(1),
             [&] {
                 // At takes a path into the record and the value there as JSON text, so a number
                 // stands bare while a string keeps its quotes.
                 EXPECT_CALL(boss, onOpenResult(AllOf(At("sec", "-125"), At("lastHitName", R"("青山")"),
                                                      At("bossLevel", "40"))));
             }},
            // A boss that retreated: nobody's name, and not a missing one.
            {data(1, R"({"sec":0,"lastHitName":""})"),
             [&] { EXPECT_CALL(boss, onOpenResult(AllOf(At("lastHitName", R"("")"), At("top3Name", "null")))); }},
            {fixture(2),
             [&] { EXPECT_CALL(boss, onEnterFight(AllOf(At("buyCount", "1"), At("bossCurHp", "4213000")))); }},
            {fixture(5),
             [&] {
                 // Numbers in a path count from 0, so paihang.1 is the second entry.
                 EXPECT_CALL(boss,
                             onPaiHang(AllOf(At("lastHit.name", R"("忍者乙")"), At("paihang.1.damage", "18500"))));
             }},
            // No killing blow named: an empty line, never null.
            {data(5, R"({"paihang":[]})"),
             [&] {
                 // The first matcher looks at the typed pointer itself, the second at the fields
                 // of the record behind it.
                 EXPECT_CALL(boss, onPaiHang(AllOf(RecordWith(Field(&WorldBossPaiHang::lastHit, NotNull())),
                                                   At("lastHit", kNobody))));
             }},
            {fixture(7),
             [&] {
                 EXPECT_CALL(boss, onShowPaihangPrize(JsonIs(R"({"yinbi":20000,"yuanbao":50,"quantity":2,"rank":2})")));
             }},
            // The four pushes, queued behind one reply, arrive as they were sent.
            {fixture(1).then("27-4").then("27-6").then("27-9").then("27-10"),
             [&] {
                 // Without this object gmock would accept the five calls below in any order.
                 // Expectations made while it is alive must be met from top to bottom, which ties
                 // 27-4, 27-6, 27-9 and 27-10 to the order in which they were queued.
                 InSequence s;
                 EXPECT_CALL(boss, onOpenResult(At("sec", "-125")));
                 EXPECT_CALL(boss, onPlayerFight(JsonIs(R"({"name":"忍者甲","count":3,"hp":4180000,"damage":33000})")));
                 EXPECT_CALL(boss, onShowFightPrize(JsonIs(R"({"quantity":1,"yinbi":1850})")));
                 EXPECT_CALL(
                     boss, onActivePaiHang(AllOf(At("ranks.0.name", R"("忍者甲")"), At("ranks.1.playerid", "10001"))));
                 EXPECT_CALL(boss, onShowSummary(AllOf(At("rank", "2"), At("lastHit.playerid", "10022"),
                                                       At("paihang.0.damage", "98000"))));
             }},
            {data(10, R"({"rank":4})"),
             [&] { EXPECT_CALL(boss, onShowSummary(AllOf(At("rank", "4"), At("lastHit", kNobody)))); }},
            {data(3, "{}"), unknown(3)},
            {data(8, "{}"), unknown(8)},
            {data(11, "{}"), unknown(11)},
        });
}
