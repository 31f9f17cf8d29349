// The recharge events (28) against the stand-in: every request as sent, and every reply and push
// as it reaches the recharge events listener.
#include "ModuleTable.h"

#include "qz/net/client/handlers/CzHuodongProcessor.h"
#include "qz/net/client/listeners/ICzHuodongListener.h"
#include "qz/net/data/huodong/ConsumeHuodongRecords.h"
#include "qz/net/data/huodong/ContinuousLoginQueryResult.h"
#include "qz/net/data/huodong/cz/CzAllPrizeData.h"
#include "qz/net/data/huodong/cz/CzHuodongRecords.h"

#include <memory>
#include <string>

using namespace netclient_test;
using namespace qz::net::data::huodong;
using namespace qz::net::data::huodong::cz;
using qz::net::client::handlers::CzHuodongProcessor;
using ::testing::AllOf;

namespace {

// The mocked argument lists have to name exactly the types the interface declares, so this alias
// only shortens them. It is still a plain shared_ptr, and `override` rejects a mock whose type
// differs.
template <class R>
using Ptr = std::shared_ptr<R>;

// Several operations take the same record type: ConsumeHuodongGainRes comes through four of them
// and ConsumeHuodongQueryRes through two. A reply routed to the wrong one would still compile and
// carry plausible data, so it is the operation named in an expectation that proves the routing,
// not the record.
class MockCzHuodongListener : public qz::net::client::listeners::ICzHuodongListener {
public:
    MOCK_METHOD(void, onQueryResult, (const Ptr<CzHuodongQueryRes>&), (override));
    MOCK_METHOD(void, onGainResult, (const Ptr<CzHuodongGainRes>&), (override));
    MOCK_METHOD(void, onQueryConsumeHuodongRes, (const Ptr<ConsumeHuodongQueryRes>&), (override));
    MOCK_METHOD(void, onGainGainConsumeAmountPrizeRes, (const Ptr<ConsumeHuodongGainRes>&), (override));
    MOCK_METHOD(void, onQueryInvPrize, (const Ptr<InvPrizeQueryRes>&), (override));
    MOCK_METHOD(void, onGainInvPrize, (const Ptr<ConsumeHuodongGainRes>&), (override));
    MOCK_METHOD(void, onQueryConsumeRankListRes, (const Ptr<ConsumeRankList>&), (override));
    MOCK_METHOD(void, onGainConsumeRankPrizeRes, (const Ptr<ConsumeHuodongGainRes>&), (override));
    MOCK_METHOD(void, onGainAllResult, (const Ptr<CzAllPrizeData>&), (override));
    MOCK_METHOD(void, onQueryMonthCardHuodongRes, (const Ptr<MonthCardHuodongQueryRes>&), (override));
    MOCK_METHOD(void, onGainGainMonthCardPrizeRes, (const Ptr<MonthCardHuodongGainRes>&), (override));
    MOCK_METHOD(void, onQueryRecruitHuodongRes, (const Ptr<ConsumeHuodongQueryRes>&), (override));
    MOCK_METHOD(void, onGainGainRecruitAmountPrizeRes, (const Ptr<ConsumeHuodongGainRes>&), (override));
    // Despite its name this operation receives the reply to the rank preview, action 45, and its
    // record is the one also used for continuous logins. That is why fields such as loginDay turn
    // up in the expectations for it.
    MOCK_METHOD(void, onGainRecruitRankPrizeRes, (const Ptr<ContinuousLoginQueryResult>&), (override));
    MOCK_METHOD(void, onQueryRecruitRankListRes, (const Ptr<ConsumeRankList>&), (override));
};

using CzHuodongTest = ModuleTable;

} // namespace

// A row holds a call, the module and action it must go out under, and the JSON it must carry.
// Bodies alone do not tell requests apart: actions 12, 22, 23 and 42 each send just an `amount`,
// so the action number is an essential part of the row. A request without arguments is expected to
// send an empty object, not null.
TEST_F(CzHuodongTest, RequestsSendTheirKeys)
{
    checkRequests(*client->modCZHuoDong(),
                  {
                      {[](auto& p) { p.requestOpenCZHDWindow(false); }, query(28, 1), R"({"isQueryResource":false})"},
                      {[](auto& p) { p.requestOpenCZHDWindow(true); }, query(28, 1), R"({"isQueryResource":true})"},
                      // The event's id as text here, as a number in the claim-all.
                      {[](auto& p) { p.requestOpenCZHDGain(2, "total", 7); }, query(28, 2),
                       R"({"index":2,"type":"total","huoDongId":"7"})"},
                      {[](auto& p) { p.doActionGainAll(7); }, query(28, 3), R"({"huoDongId":7})"},
                      {[](auto& p) { p.requestOpenConsumeHuodong(); }, query(28, 11), "{}"},
                      {[](auto& p) { p.requestGainConsumeAmountPrize(500); }, query(28, 12), R"({"amount":500})"},
                      {[](auto& p) { p.requestOpenMonthCardHuodong(); }, query(28, 21), "{}"},
                      {[](auto& p) { p.requestBuyMonthCardHuodong(30); }, query(28, 22), R"({"amount":30})"},
                      {[](auto& p) { p.requestGainMonthCardPrize(30); }, query(28, 23), R"({"amount":30})"},
                      {[](auto& p) { p.requestOpenInvPrize(); }, query(28, 31), "{}"},
                      {[](auto& p) { p.requestGainInvPrize(1); }, query(28, 32), R"({"index":1})"},
                      {[](auto& p) { p.requestSetInvId("QZ7K2M"); }, query(28, 33), R"({"invid":"QZ7K2M"})"},
                      {[](auto& p) { p.requestOpenRecruitHuodong(); }, query(28, 41), "{}"},
                      {[](auto& p) { p.requestGainRecruitAmountPrize(10); }, query(28, 42), R"({"amount":10})"},
                      {[](auto& p) { p.requestOneRecruit(); }, query(28, 43), "{}"},
                      {[](auto& p) { p.requestTenRecruit(); }, query(28, 44), "{}"},
                      {[](auto& p) { p.requestOpenRecruitRankPreview(); }, query(28, 45), "{}"},
                      {[](auto& p) { p.requestOpenRecruitRankList(); }, query(28, 46), "{}"},
                  });
}

// Rows set their expectations in a lambda instead of up front because several rows expect the same
// operation; onQueryConsumeHuodongRes alone appears in four. gMock tries the newest matching
// expectation first and lets it match once by default, so expectations set together could catch
// each other's messages.
TEST_F(CzHuodongTest, RepliesAndPushesReachTheirOperations)
{
    // The pointer to member names the field of the processor that receives the mock. The rows then
    // set their expectations through the returned reference, which their lambdas capture.
    auto& cz = listen<MockCzHuodongListener>(*client->modCZHuoDong(), &CzHuodongProcessor::listener);
    // The inner lambda runs after the outer one has returned, so it must copy `act`; a reference
    // would dangle. unknown(33), for example, expects the trace "Unknown action mod = 28, act =
    // 33". It serves the rows for 33, 43 and 44, which the client sends as requests but has no
    // reply handler for.
    const auto unknown = [this](int act) {
        return [this, act] { expectTrace("Unknown action mod = 28, act = " + std::to_string(act)); };
    };
    checkReplies(
        *client->modCZHuoDong(),
        {
            {fixture(1),
             [&] {
                 // Paths step through keys and list indexes, and the expected value is JSON text.
                 // An unquoted 7 is therefore a number, while a string needs its own quotes inside
                 // the literal, as `invid` has further down.
                 EXPECT_CALL(cz, onQueryResult(AllOf(At("huoDongId", "7"), At("resultGainInfo.total.1.value", "0"),
                                                     At("resource.actions.every.1.cash", "60"))));
             }},
            // Without its definition the event has no resource at all, not a null one.
            {data(1, R"({"huoDongId":8,"chargeTotal":0})"),
             [&] {
                 // The reply leaves out resultGainInfo too, and in this record it also reads as
                 // undefined. The claim record below shows the same missing key as null, so code
                 // that tests for one of the two does not cover the other.
                 EXPECT_CALL(cz, onQueryResult(AllOf(At("resource", "undefined"), At("resultGainInfo", "undefined"))));
             }},
            {fixture(2),
             [&] {
                 EXPECT_CALL(cz, onGainResult(AllOf(At("success", "true"), At("resultGainInfo.total.0.value", "2"))));
             }},
            {data(2, R"({"success":false})"),
             [&] {
                 // Only `success` came in the reply. Comparing the whole record pins what the
                 // missing keys turn into: chargeTotal becomes 0 and resultGainInfo becomes null.
                 EXPECT_CALL(cz, onGainResult(JsonIs(R"({"chargeTotal":0,"success":false,"resultGainInfo":null})")));
             }},
            {fixture(3), [&] { EXPECT_CALL(cz, onGainAllResult(At("items.1.itemid", "30002"))); }},
            {fixture(11),
             [&] {
                 EXPECT_CALL(
                     cz, onQueryConsumeHuodongRes(AllOf(At("nodes.1.prizes.1.quantity", "3"), At("remain", "86400"))));
             }},
            {data(11, R"({"remain":0})"), [&] { EXPECT_CALL(cz, onQueryConsumeHuodongRes(At("nodes", "[]"))); }},
            {fixture(12), [&] { EXPECT_CALL(cz, onGainGainConsumeAmountPrizeRes(At("amount", "500"))); }},
            {pushes({"28-13"}),
             [&] {
                 // The requests above include no action 13 or 14: the rank list and the rank prize
                 // arrive as pushes, without a call from the client.
                 EXPECT_CALL(cz,
                             onQueryConsumeRankListRes(AllOf(At("players.0.name", R"("风之翼")"), At("myrank", "3"))));
             }},
            {pushes({"28-14"}), [&] { EXPECT_CALL(cz, onGainConsumeRankPrizeRes(At("amount", "3"))); }},
            {fixture(21), [&] { EXPECT_CALL(cz, onQueryMonthCardHuodongRes(At("amount", "0"))); }},
            // A purchase is answered as the month card's state.
            {fixture(22), [&] { EXPECT_CALL(cz, onQueryMonthCardHuodongRes(At("amount", "30"))); }},
            {fixture(23), [&] { EXPECT_CALL(cz, onGainGainMonthCardPrizeRes(At("amount", "30"))); }},
            // The timed reward cells' other states.
            {pushes({"timed_reward/28-11_claim_period"}),
             [&] {
                 // `remain` keeps its sign. In the claim period it reaches the listener as -3600
                 // rather than being clamped to 0, which is what the finished event below reports,
                 // so the two states stay distinguishable.
                 EXPECT_CALL(cz, onQueryConsumeHuodongRes(AllOf(At("remain", "-3600"), At("nodes.1.amount", "500"))));
             }},
            {pushes({"timed_reward/28-11_over"}),
             [&] { EXPECT_CALL(cz, onQueryConsumeHuodongRes(At("remain", "0"))); }},
            {pushes({"timed_reward/28-21_card50_claimed"}),
             [&] { EXPECT_CALL(cz, onQueryMonthCardHuodongRes(AllOf(At("amount", "50"), At("value", "true")))); }},
            {pushes({"timed_reward/28-23_failed"}),
             [&] { EXPECT_CALL(cz, onGainGainMonthCardPrizeRes(At("amount", "0"))); }},
            {pushes({"timed_reward/28-23_claimed"}),
             [&] { EXPECT_CALL(cz, onGainGainMonthCardPrizeRes(At("amount", "100"))); }},
            {fixture(31),
             [&] { EXPECT_CALL(cz, onQueryInvPrize(AllOf(At("invid", R"("QZ7K2M")"), At("nodes.0.tasknum", "5")))); }},
            {fixture(32), [&] { EXPECT_CALL(cz, onGainInvPrize(At("amount", "2"))); }},
            {fixture(41),
             [&] {
                 EXPECT_CALL(cz, onQueryRecruitHuodongRes(AllOf(At("remain", "90061"), At("latestRole", "10000401"))));
             }},
            {fixture(42), [&] { EXPECT_CALL(cz, onGainGainRecruitAmountPrizeRes(At("amount", "9600"))); }},
            // Only the welfare module names the events: the preview's stays null.
            {fixture(45),
             [&] {
                 // `actions` is nested two levels deep here, so the path needs two indexes before
                 // it reaches an entry's `type`.
                 EXPECT_CALL(cz, onGainRecruitRankPrizeRes(
                                     AllOf(At("huoDongId", "null"), At("actions.2.2.type", R"("yinBi")"))));
             }},
            {fixture(46),
             [&] {
                 EXPECT_CALL(
                     cz, onQueryRecruitRankListRes(AllOf(At("myconsume", "10500"), At("players.2.name", R"("水月")"))));
             }},
            {data(45, "null"),
             [&] {
                 // Null data still reaches the listener, as a record with its defaults: loginDay
                 // is 0 and the other fields are null. A listener must therefore check the fields,
                 // not just the pointer.
                 EXPECT_CALL(cz, onGainRecruitRankPrizeRes(JsonIs(
                                     R"({"huoDongId":null,"loginDay":0,"info":null,"gainInfo":null,"actions":null})")));
             }},
            {data(33, "{}"), unknown(33)},
            {data(43, "{}"), unknown(43)},
            {data(44, "{}"), unknown(44)},
        });
}
