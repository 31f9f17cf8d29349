// The fight module against the stand-in: the fight report pushed after a battle, read back path by
// path, the same over HTTP (JSON) and over the socket (AMF3), and the lists of recorded fights.
#include "ModuleTable.h"

#include "base/Json.h"
#include "base/Value.h"
#include "qz/common/ShellLink.h"
#include "qz/net/client/handlers/FightProcessor.h"
#include "qz/net/client/handlers/QuestProcessor.h"
#include "qz/net/client/listeners/IFightListener.h"
#include "qz/net/data/arena/ReportList.h"
#include "qz/net/data/fight/fight.h"

#include <cmath>
#include <memory>
#include <vector>

using namespace netclient_test;
using namespace qz::net::data::fight;
using base::Json;
using base::Value;
using qz::net::client::handlers::FightProcessor;
using ::testing::_;
using ::testing::AllOf;
using ::testing::Field;
using ::testing::IsNan;
using ::testing::ResultOf;
using ::testing::SaveArg;

namespace {

// The fight module has this one operation, for act 0. The tests that use the mock cover one
// client; the comparison of two transports uses KeptReports instead, because it waits on a count
// and reads the reports later.
class MockFightListener : public qz::net::client::listeners::IFightListener {
public:
    MOCK_METHOD(void, onFight, (const std::shared_ptr<FightReport>&), (override));
};

// Keeps every report it is handed.
class KeptReports final : public qz::net::client::listeners::IFightListener {
public:
    // Shared pointers keep the reports alive after the call that delivered them. They stand in
    // order of arrival, which the transport test relies on: index 0 came over HTTP, index 1 over
    // the socket.
    std::vector<std::shared_ptr<FightReport>> reports;
    void onFight(const std::shared_ptr<FightReport>& report) override { reports.push_back(report); }
};

using FightTest = ModuleTable;

// stringify may yield nothing. The fallback word undefined is not JSON, so against an expected
// JSON literal such a value shows up as a readable mismatch and does not end in reading an empty
// result.
std::string json(const Value& v)
{
    return Json::stringify(v).value_or("undefined");
}

} // namespace

// The report is caught once and then checked in two ways: as a Value, path by path, which covers
// the names and nesting that toValue writes, and through the typed members, which covers what JSON
// text cannot show, such as NaN.
TEST_F(FightTest, TheReportReadsBackPathByPath)
{
    auto& fight = listen<MockFightListener>(*client->modFight(), &FightProcessor::listener);
    std::shared_ptr<FightReport> report;
    // SaveArg copies the shared pointer into the local variable, so the report can be examined
    // after checkReplies has returned.
    checkReplies(*client->modFight(), {{fixture(FightProcessor::ACT_FIGHT_RESULT),
                                        [&] { EXPECT_CALL(fight, onFight(_)).WillOnce(SaveArg<0>(&report)); }}});
    // Stops the test here if no report arrived, because the next statement goes through the
    // pointer.
    ASSERT_TRUE(report);

    const Value held = report->toValue();
    // A path is split at its dots and a number picks an array element:
    // rounds.0.team2.members.1.name is the second member of the second team in the first round.
    // The expected side is JSON text, so names carry their own quotes inside the raw literal.
    const struct {
        const char* path;
        const char* json;
    } table[] = {
        {"type", "4"},
        {"star", "3"},
        {"extra", R"({"chapter":1,"mission":2})"},
        {"rounds.0.isSpecial", "false"},
        {"rounds.2.isSpecial", "true"},
        {"rounds.0.team1.name", R"("林风")"},
        {"rounds.0.team2.members.1.name", R"("山贼")"},
        {"rounds.0.team1.members.0.passiveSkills", "[301,302]"},
        {"rounds.0.team1.members.0.curmp", "100"},
        // A member without curhp and curmp: NaN, which JSON writes as null.
        {"rounds.0.team1.members.1.curhp", "null"},
        {"rounds.0.fight.0.toList.1.damage", "-610"},
        {"rounds.0.fight.0.buffList.0.buffType", "1"},
        {"rounds.0.fight.1.talent", "3"},
        {"rounds.0.fight.1.Rebound", R"({"pos":1,"damage":-120,"effect":3,"buffType":0,"relife":0,"team":2})"},
        {"rounds.1.fight.0.removedBuff", "[1]"},
        {"rounds.1.fight.0.toList.0.buffType", "2"},
        // The showdown: one action on two targets, one of them revived.
        {"rounds.2.fight.0.toList.1.relife", "2050"},
        {"rounds.2.fight.0.toList.1.team", "1"},
        {"rounds.2.fight.0.removedBuff", "[2]"},
        {"result", R"({"winner":1,"round":3,"members":[{"role":1001,"rounds":3},{"role":1002,"rounds":2}]})"},
        {"reward", R"({"weiwang":0,"exp":120,"meso":860,"itemid":21000102,"quantity":2})"},
        {"expGains.1.level_after", "40"},
        {"expGains.1.level_before", "39"},
    };
    // EXPECT and not ASSERT, so one wrong path does not hide the others, and the streamed path
    // names the failing row. compactJson brings the expected text to one form, so spacing in the
    // table does not matter.
    for (const auto& row : table) EXPECT_EQ(jsonAt(held, row.path), compactJson(row.json)) << row.path;
    // ASSERT, because the next line indexes the third round.
    ASSERT_EQ(report->rounds.size(), 3u);
    EXPECT_EQ(report->rounds[2]->fight[0]->toList.size(), 2u);
    EXPECT_EQ(report->result->winner, 1);
    // isnan is needed since NaN equals nothing, itself included, and EXPECT_EQ could not confirm
    // it. Seen through JSON the same field would only read null.
    EXPECT_TRUE(std::isnan(report->rounds[0]->team1->members[1]->curmp));
    // Rebound is followed without a null check: the first action has the object too, with damage
    // 0, while the second action of this round has one with -120.
    EXPECT_EQ(report->rounds[0]->fight[0]->Rebound->damage, 0);
}

// The smallest replies that still reach a given depth: a round without team1, a member with only a
// face, an action with one empty target. Numbers left out become 0, lists become empty and nested
// records exist with their defaults, so code that walks a report needs no null checks on these
// parts.
TEST_F(FightTest, PartsLeftOutKeepTheirFirstValues)
{
    auto& fight = listen<MockFightListener>(*client->modFight(), &FightProcessor::listener);
    // The matcher inside the table calls this helper through a reference, so it has to be a local
    // of the test that outlives checkReplies.
    const auto first = [](const auto& r) { return r->rounds[0]; };
    checkReplies(
        *client->modFight(),
        {
            // A round without team1: an empty team named "" rather than null.
            {data(0, R"({"rounds":[{"team2":{"name":null,"members":[{"face":7}]},"fight":[{"toList":[{}]}]}]})"),
             [&] {
                 // Two defaults differ from the plain zero. A name sent as null turns into an
                 // empty string, and a member without curhp gets NaN, which keeps "no value was
                 // sent" apart from a fighter who stands at 0.
                 EXPECT_CALL(
                     fight,
                     onFight(AllOf(At("rounds.0.team1",
                                      R"({"teamid":0,"serverId":0,"playerId":0,"qishi":0,"name":"","members":[]})"),
                                   At("rounds.0.team2.name", R"("")"),
                                   ResultOf([&](const auto& r) { return first(r)->team2->members[0]->curhp; }, IsNan()),
                                   At("rounds.0.fight.0.Rebound.damage", "0"), At("extra", "{}"),
                                   At("result", R"({"winner":0,"round":0,"members":[]})"), At("reward.quantity", "0"),
                                   At("expGains", "[]"))));
             }},
            // A defeat and the dungeon mission's kind, 92, are read as sent.
            {data(0, R"({"result":{"winner":2},"type":92})"),
             [&] {
                 EXPECT_CALL(fight, onFight(RecordWith(Field(&FightReport::type, FightReport::TYPE_FBSUB),
                                                       Field(&FightReport::result,
                                                             ResultOf([](const auto& r) { return r->winner; }, 2)))));
             }},
            {data(1, "{}"), [&] { expectTrace("Unknown action mod = 11, act = 1"); }},
        });
}

// One report is asked for twice, over HTTP and over the socket, and compared as JSON text. Both
// clients share one listener, so the number of kept reports tells which exchange has finished: 1
// after HTTP, 2 after the socket.
TEST_F(FightTest, TheReportIsTheSameOverHttpAndOverTheSocket)
{
    auto kept = std::make_shared<KeptReports>();
    client->modFight()->listener = kept;
    client->modQuest()->requestFight(1, 2);
    ASSERT_TRUE(pumpUntil([&] { return kept->reports.size() == 1; }));
    // Turned into text before the second client exists, so nothing the socket exchange does can
    // alter the side it is compared with.
    const std::string overHttp = json(kept->reports[0]->toValue());

    // The game server of the socket platform: the same fixture answer, framed and written as AMF3.
    tools::standin::Options options;
    options.maxLifetime = std::chrono::seconds(30);
    options.socket = true;
    auto socketServer = std::make_unique<tools::standin::Server>(options);
    socketServer->start();
    // Switched only after the HTTP report is in and before the socket client is built, so the
    // first exchange runs under the earlier flag and the second client's whole life falls under
    // the new one.
    shell->flag = qz::common::ShellLink::PLATFORM_SV;
    auto socketClient = base::make<qz::net::client::QzClient>("127.0.0.1", socketServer->socketPort());
    socketClient->setClientListener(clientListener);
    socketClient->modFight()->listener = kept;
    // Set before connect, since gmock needs an expectation in place before the call it describes.
    EXPECT_CALL(*clientListener, onConnection());
    socketClient->connect();
    // The request may go out only once the connection stands, so the test pumps until then and
    // gives up here if it never does.
    ASSERT_TRUE(pumpUntil([&] { return socketClient->connected(); }));
    socketClient->modQuest()->requestFight(1, 2);
    ASSERT_TRUE(pumpUntil([&] { return kept->reports.size() == 2; }));
    // Shows that the second report really came through the socket server; without this, a client
    // that went on using HTTP would pass the comparison below.
    ASSERT_EQ(socketServer->requestsTo("/socket").size(), 1u);
    // As text, a NaN is null on both sides and compares equal, which a comparison of the numbers
    // themselves would not allow.
    EXPECT_EQ(json(kept->reports[1]->toValue()), overHttp);
    // Equal text alone would also hold for two equally empty reports; the three rounds rule that
    // out.
    EXPECT_EQ(kept->reports[1]->rounds.size(), 3u);

    // Closing down may or may not report a lost connection, so up to one call is allowed. The
    // client goes first, while its server is still there, and the server after it.
    EXPECT_CALL(*clientListener, onConnectionLost(_)).Times(::testing::AtMost(1));
    socketClient.reset();
    socketServer.reset();
}

// A plain TEST without the fixture: the list is filled straight from parsed JSON and needs no
// client or server. The first entry is nearly complete, the second holds only rank1, so it shows
// the defaults.
TEST(ReportList, FillsItsRecordsAndKeepsWhatIsLeftOut)
{
    auto list = base::make<qz::net::data::arena::ReportList>();
    EXPECT_TRUE(list->fromObject(Json::parse(R"({
        "reports": [
            {"challenger": {"sid": 1, "pid": 10001, "name": "林风", "level": 40, "faces": "1001,1002"},
             "defender": {"sid": 2, "pid": 20002, "name": "山贼", "level": 38},
             "rank1": 12, "rank2": 9, "reportId": 5501},
            {"rank1": 3}
        ],
        "info": "本周"
    })")));
    ASSERT_EQ(list->reports.size(), 2u);
    const auto& first = *list->reports[0];
    EXPECT_EQ(first.challenger->faces, std::optional<std::string>("1001,1002"));
    // A missing optional text stays without a value and is written as null. This differs from a
    // team name in the fight report, where null becomes an empty string, so the two kinds of
    // record must not be read alike.
    EXPECT_EQ(first.defender->faces, std::nullopt) << "a player without faces keeps null";
    EXPECT_EQ(first.defender->pid, 20002);
    EXPECT_EQ(first.reportId, 5501);
    // An entry without players still has both, empty.
    EXPECT_EQ(json(list->reports[1]->toValue()),
              R"({"challenger":{"sid":0,"pid":0,"name":null,"level":0,"faces":null},)"
              R"("defender":{"sid":0,"pid":0,"name":null,"level":0,"faces":null},"rank1":3,"rank2":0,"reportId":0})");
    EXPECT_EQ(list->info, std::optional<std::string>("本周"));
}
