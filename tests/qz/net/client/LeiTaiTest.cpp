// The arena ring against the stand-in: every request as sent, and every reply as it reaches the
// ring listener; a ware's id above 2^31 survives both ways.
#include "ModuleTable.h"

#include "qz/net/client/handlers/LeiTaiProcessor.h"
#include "qz/net/client/listeners/ILeiTaiListener.h"
#include "qz/net/data/arena/ArenaRecords.h"
#include "qz/net/data/arena/ReportList.h"
#include "qz/net/data/banghui/BangWarRecords.h"
#include "qz/net/data/fight/fight.h"
#include "qz/net/data/worldboss/WorldBossRecords.h"

#include <memory>
#include <optional>
#include <string>

using namespace netclient_test;
using qz::net::client::handlers::LeiTaiProcessor;
using qz::net::data::arena::leitaiShopData;
using qz::net::data::arena::ReportList;
using qz::net::data::banghui::BangPrizes;
using qz::net::data::fight::FightReport;
using qz::net::data::worldboss::RankList;
using qz::net::data::worldboss::WorldLeitaiOpenInfo;
using ::testing::AllOf;
using ::testing::Field;
using ::testing::SizeIs;

namespace {

// Stands in for the ring's listener. The request test sends without it. The reply test attaches it
// to the processor, then states for each reply which operation must be called and what the record
// must hold. The operations take different record types, so a reply decoded as the wrong record
// cannot reach the expected one.
class MockLeiTaiListener : public qz::net::client::listeners::ILeiTaiListener {
public:
    MOCK_METHOD(void, onOpenLeitaiResult, (const std::shared_ptr<WorldLeitaiOpenInfo>&), (override));
    MOCK_METHOD(void, onLeitaiWarReplay, (const std::shared_ptr<FightReport>&), (override));
    MOCK_METHOD(void, onOpenShop, (const std::shared_ptr<leitaiShopData>&), (override));
    // Ranks by fight report, expected for action 5; the top ranks of action 6 come as a RankList
    // through the next operation.
    MOCK_METHOD(void, onLeitaiWarRankList, (const std::shared_ptr<ReportList>&), (override));
    MOCK_METHOD(void, onLeitaiWarTopRankList, (const std::shared_ptr<RankList>&), (override));
    // No row below expects this call: a reply to action 7, the prize request, ends in the
    // unknown-action trace instead.
    MOCK_METHOD(void, onLeitaiPrizeList, (const std::shared_ptr<BangPrizes>&), (override));
};

using LeiTaiTest = ModuleTable;

} // namespace

// An empty optional must still send its key, as null. The ware id 3000000001 is above 2147483647,
// so a signed 32-bit step on the way would turn it into -1294967295 and fail the row.
TEST_F(LeiTaiTest, RequestsSendTheirKeys)
{
    // A player id is a text when joining a war but a number when viewing a team, so the two bodies
    // cannot share one form.
    checkRequests(
        *client->modLeiTai(),
        {
            {[](auto& p) { p.requestLeitaiOpen(); }, query(40, 1), "{}"},
            // The player id travels as a text, the member as a number.
            {[](auto& p) { p.requestJoinWar(1, "10001", 1001); }, query(40, 2),
             R"({"serverId":1,"playerId":"10001","role_id":1001})"},
            {[](auto& p) { p.requestJoinWar(1, std::nullopt, 1001); }, query(40, 2),
             R"({"serverId":1,"playerId":null,"role_id":1001})"},
            {[](auto& p) { p.requestWarShop(); }, query(40, 3), "{}"},
            {[](auto& p) { p.requestWatchWarReplay("701"); }, query(40, 4), R"({"reportId":"701"})"},
            {[](auto& p) { p.requestWatchWarReplay(std::nullopt); }, query(40, 4), R"({"reportId":null})"},
            {[](auto& p) { p.requestViewWarRank(); }, query(40, 5), "{}"},
            {[](auto& p) { p.requestViewWarTopRank(); }, query(40, 6), "{}"},
            {[](auto& p) { p.requestDistributeWarPrize(3000000001, 1); }, query(40, 7), R"({"id":3000000001,"num":1})"},
            {[](auto& p) { p.requestViewTeam(3, 30021); }, query(40, 8), R"({"serverId":3,"playerId":30021})"},
        });
}

TEST_F(LeiTaiTest, RepliesReachTheirListenerOperations)
{
    // Comes before the table, because the expectations in its rows are set on this very mock.
    auto& ring = listen<MockLeiTaiListener>(*client->modLeiTai(), &LeiTaiProcessor::listener);
    // Hands back a function for the row to run later, so `act` is captured by copy: the parameter
    // itself is gone by then. For 2 the text is "Unknown action mod = 40, act = 2".
    const auto unknown = [this](int act) {
        return [this, act] { expectTrace("Unknown action mod = 40, act = " + std::to_string(act)); };
    };
    // Covers all eight actions the requests use: 1, 3, 4, 5 and 6 reach an operation, while 2, 7
    // and 8 leave only a trace.
    checkReplies(
        *client->modLeiTai(),
        {
            {fixture(1),
             [&] {
                 EXPECT_CALL(ring, onOpenLeitaiResult(AllOf(At("time", "3600"), At("status", "0"),
                                                            At("events.2.memberName", R"("寒霜")"))));
             }},
            // The ware id above 2^31 is the number sent, not a wrapped one; `extra` as it came.
            {fixture(3),
             [&] {
                 // An `extra` of null stays null here, while the next row's absent one is
                 // undefined; the two must not be merged.
                 EXPECT_CALL(ring, onOpenShop(AllOf(At("goods.0.id", "3000000001"), At("goods.1.id", "2"),
                                                    At("goods.0.extra", R"({"tag":"new"})"),
                                                    At("goods.1.extra", "null"), At("info", R"("擂台商店")"))));
             }},
            // A ware without `extra` leaves it undefined; one without an id, NaN (null as JSON).
            {data(3, R"({"goods":[{"itemId":5}]})"),
             [&] { EXPECT_CALL(ring, onOpenShop(AllOf(At("goods.0.extra", "undefined"), At("goods.0.id", "null")))); }},
            {fixture(4),
             [&] {
                 // Matched on the record's own members, so the type is compared with the named
                 // constant and the rounds by their count.
                 EXPECT_CALL(ring,
                             onLeitaiWarReplay(AllOf(RecordWith(Field(&FightReport::type, FightReport::TYPE_LEITAI),
                                                                Field(&FightReport::rounds, SizeIs(3))))));
             }},
            {fixture(5),
             [&] {
                 // The report id is a bare number here, though a replay is requested with the text
                 // "701".
                 EXPECT_CALL(ring, onLeitaiWarRankList(AllOf(At("reports.0.reportId", "701"),
                                                             At("reports.0.defender.name", R"("水影")"))));
             }},
            {fixture(6),
             [&] {
                 // `faces` is one text with a comma inside, not a list of two ids.
                 EXPECT_CALL(ring,
                             onLeitaiWarTopRankList(AllOf(At("reports.1.faces", R"("1001,1002")"),
                                                          At("reports.0.sid", "3"), At("info", R"("擂台排行")"))));
             }},
            {data(2, "{}"), unknown(2)},
            {data(7, "{}"), unknown(7)},
            {data(8, "{}"), unknown(8)},
        });
}
