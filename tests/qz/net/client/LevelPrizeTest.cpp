// The level prizes, VIP packs and growth fund (19) and the limited-time events (37) against the
// stand-in: every request as sent, and every reply and push as it reaches its listener.
#include "ModuleTable.h"

#include "qz/net/client/handlers/LTHuodongProcessor.h"
#include "qz/net/client/handlers/LevelPrizeProcessor.h"
#include "qz/net/client/listeners/ILTHuodongListener.h"
#include "qz/net/client/listeners/IlevelPrizeListener.h"
#include "qz/net/data/huodong/LevelPrizeRecords.h"
#include "qz/net/data/huodong/lt/LTHuodongRecords.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

using namespace netclient_test;
using namespace qz::net::data::huodong;
using qz::net::client::handlers::LevelPrizeProcessor;
using qz::net::client::handlers::LTHuodongProcessor;
using qz::net::data::huodong::lt::LTHuodongRes;
using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::IsNan;
using ::testing::ResultOf;

namespace {

// Shortens the listener signatures below. Being an alias, it names the same type as the
// written-out shared_ptr, which `override` needs to match the interfaces.
template <class R>
using Ptr = std::shared_ptr<R>;

// Level prizes and VIP packs share their record types: one for both queries, one for both gains.
// Nothing in the record says which it was, so the operation called is the only thing that tells
// them apart.
class MockLevelPrizeListener : public qz::net::client::listeners::IlevelPrizeListener {
public:
    MOCK_METHOD(void, onQueryResult, (const Ptr<LevelPrizeQueryRes>&), (override));
    MOCK_METHOD(void, onGainResult, (const Ptr<LevelPrizeGainRes>&), (override));
    MOCK_METHOD(void, onQueryVipLibaoResult, (const Ptr<LevelPrizeQueryRes>&), (override));
    MOCK_METHOD(void, onBuyVipLibaoResult, (const Ptr<LevelPrizeGainRes>&), (override));
    MOCK_METHOD(void, onQueryGrowPrizeResult, (const Ptr<GrowHuodongQueryRes>&), (override));
};

// A query and a push carry the same record and differ only in the operation called. The two gain
// operations take plain values instead of a record, so there the conversion from the received data
// shows directly in the arguments.
class MockLTHuodongListener : public qz::net::client::listeners::ILTHuodongListener {
public:
    MOCK_METHOD(void, onLTQuery, (const Ptr<LTHuodongRes>&), (override));
    MOCK_METHOD(void, onLTUpdate, (const Ptr<LTHuodongRes>&), (override));
    // `id` and `index` are both plain integers, so swapping them would still compile; the rows use
    // 7 and 2 to show the order.
    MOCK_METHOD(void, handleLTGain, (bool ret, std::int32_t id, std::int32_t index), (override));
    MOCK_METHOD(void, handleLTGainNum, (std::int32_t num), (override));
};

using LevelPrizeTest = ModuleTable;

// The levels of a query, as the record holds them.
std::vector<base::Value> levels(const Ptr<LevelPrizeQueryRes>& r)
{
    // Returns a copy of the values still in their received form, so a matcher sees a text as a
    // text and not as the number it spells.
    return r->levels.array;
}

} // namespace

// Covers two processors with separate tables, since each table runs against one module: 19 first,
// then 37.
TEST_F(LevelPrizeTest, RequestsSendTheirKeys)
{
    // Gaining a prize, buying a pack and fetching from the fund all send just a level, so the
    // action number (2, 4 or 7) is what separates them.
    checkRequests(*client->modLevelPrize(),
                  {
                      {[](auto& p) { p.requestQuery(); }, query(19, 1), "{}"},
                      {[](auto& p) { p.requestGainPrize(3); }, query(19, 2), R"({"level":3})"},
                      {[](auto& p) { p.requestVipLibaoQuery(); }, query(19, 3), "{}"},
                      {[](auto& p) { p.requestBuyVipLibao(3); }, query(19, 4), R"({"level":3})"},
                      // The argument is not sent.
                      {[](auto& p) { p.requestQueryGrowPrize(12); }, query(19, 5), "{}"},
                      {[](auto& p) { p.requestBuyGrowPrize(); }, query(19, 6), "{}"},
                      {[](auto& p) { p.requestFetchGrowPrize(40); }, query(19, 7), R"({"level":40})"},
                  });
    // Action 3 has no row because it is not asked for: it arrives as a push, tested further down.
    checkRequests(*client->modLTHuodong(),
                  {
                      {[](auto& p) { p.requestLTQuery(); }, query(37, 1), "{}"},
                      // Both numbers as their decimal texts.
                      {[](auto& p) { p.requestLTGain(7, 2); }, query(37, 2), R"({"huodongId":"7","index":"2"})"},
                      {[](auto& p) { p.requestLTGainNum(); }, query(37, 4), "{}"},
                  });
}

// The same levels, 10 and 20, are sent under actions 1 and 3 and must arrive at different
// operations. Actions 2 and 4 are split in the same way for the gains.
TEST_F(LevelPrizeTest, LevelRepliesTellTheLevelPrizesFromTheVipPacksByAction)
{
    auto& prize = listen<MockLevelPrizeListener>(*client->modLevelPrize(), &LevelPrizeProcessor::listener);
    // Builds the check for an action without a reply of its own. It returns a function that runs
    // later, so it must hold its own copy of `act`.
    const auto unknown = [this](int act) {
        return [this, act] { expectTrace("Unknown action mod = 19, act = " + std::to_string(act)); };
    };
    // For the fund, null data must give the same record as a fund without purchases: an empty list
    // and 0. Actions 6 and 7 can be requested, but their replies end in the unknown-action trace.
    checkReplies(
        *client->modLevelPrize(),
        {
            {fixture(1), [&] { EXPECT_CALL(prize, onQueryResult(ResultOf(levels, ElementsAre(10, 20)))); }},
            {data(3, R"({"levels":[10,20]})"),
             [&] { EXPECT_CALL(prize, onQueryVipLibaoResult(ResultOf(levels, ElementsAre(10, 20)))); }},
            // Both lists keep their values as received.
            {data(1, R"({"levels":[10,"20"]})"),
             [&] { EXPECT_CALL(prize, onQueryResult(JsonIs(R"({"levels":[10,"20"]})"))); }},
            {data(5, R"({"fetchedLevels":[30,"40",2.5],"canFetch":1})"),
             [&] {
                 // Three forms in one list show that nothing is converted: read as integers, "40"
                 // would lose its quotes and 2.5 its fraction.
                 EXPECT_CALL(prize, onQueryGrowPrizeResult(JsonIs(R"({"fetchedLevels":[30,"40",2.5],"canFetch":1})")));
             }},
            {fixture(2).asking(R"({"level":30})"),
             [&] { EXPECT_CALL(prize, onGainResult(JsonIs(R"({"level":30,"suc":true})"))); }},
            {data(4, R"({"level":3,"suc":false})"),
             [&] { EXPECT_CALL(prize, onBuyVipLibaoResult(JsonIs(R"({"level":3,"suc":false})"))); }},
            // The stand-in's fund before any purchase.
            {fixture(5),
             [&] { EXPECT_CALL(prize, onQueryGrowPrizeResult(JsonIs(R"({"fetchedLevels":[],"canFetch":0})"))); }},
            {data(5, "null"),
             [&] { EXPECT_CALL(prize, onQueryGrowPrizeResult(JsonIs(R"({"fetchedLevels":[],"canFetch":0})"))); }},
            {data(6, "{}"), unknown(6)},
            {data(7, "{}"), unknown(7)},
        });
}

// Checks that incomplete data still reaches the listener with defaults, and that numbers sent as
// texts arrive as integers.
TEST_F(LevelPrizeTest, LimitedTimeRepliesAndTheirPush)
{
    auto& lt = listen<MockLTHuodongListener>(*client->modLTHuodong(), &LTHuodongProcessor::listener);
    // Runs its check at once, unlike the helper for unknown actions, so it is called inside a
    // row's function next to the expected call. For 2 it expects "No data mod = 37, act = 2, read
    // as {}".
    const auto noData = [this](int act) {
        expectTrace("No data mod = 37, act = " + std::to_string(act) + ", read as {}");
    };
    checkReplies(
        *client->modLTHuodong(),
        {
            {fixture(1),
             [&] {
                 // Paths count from zero, so `prizes.3` is the fourth prize. The first prize shows
                 // both defaults: a missing cost becomes a list that can be walked, while a
                 // missing extra stays undefined.
                 EXPECT_CALL(lt, onLTQuery(AllOf(At("huodongs.0.remainTime", "3600000"),
                                                 At("huodongs.0.prizes.3.prize.0.extra.name", R"("神秘礼包")"),
                                                 At("huodongs.0.prizes.1.cost.0.num", "10"),
                                                 // No cost: an empty list; no extra: nothing at all.
                                                 At("huodongs.0.prizes.0.cost", "[]"),
                                                 At("huodongs.0.prizes.0.prize.0.extra", "undefined"))));
             }},
            {data(1, "null"), [&] { EXPECT_CALL(lt, onLTQuery(JsonIs(R"({"huodongs":[]})"))); }},
            {data(1, R"({"huodongs":[{"id":8}]})"),
             [&] {
                 // The event has an id but no remaining time, which reads as NaN, not 0. NaN
                 // equals nothing, itself included, so the field is taken out and tested with
                 // IsNan.
                 EXPECT_CALL(
                     lt, onLTQuery(ResultOf(
                             [](const Ptr<LTHuodongRes>& r) { return r->huodongs.array.at(0)->remainTime; }, IsNan())));
             }},
            // A pushed list is an update, never a query's answer.
            {pushes({"37-3"}), [&] { EXPECT_CALL(lt, onLTUpdate(At("huodongs.0.remainTime", "43200000"))); }},
            {fixture(2), [&] { EXPECT_CALL(lt, handleLTGain(true, 7, 2)); }},
            {data(2, R"({"ret":0,"id":"7","index":"2"})"), [&] { EXPECT_CALL(lt, handleLTGain(false, 7, 2)); }},
            // `ret` as a Boolean: any other number and any non-empty text are true.
            {data(2, R"({"ret":2,"id":7,"index":1})"), [&] { EXPECT_CALL(lt, handleLTGain(true, 7, 1)); }},
            {data(2, R"({"ret":"true","id":7,"index":1})"), [&] { EXPECT_CALL(lt, handleLTGain(true, 7, 1)); }},
            {data(2, R"({"id":7})"), [&] { EXPECT_CALL(lt, handleLTGain(false, 7, 0)); }},
            {data(2, "null"),
             [&] {
                 // Null data does not silence the call: it is read as an empty object, giving
                 // false, 0 and 0, and the trace is left as well. Both must happen.
                 EXPECT_CALL(lt, handleLTGain(false, 0, 0));
                 noData(2);
             }},
            {fixture(4), [&] { EXPECT_CALL(lt, handleLTGainNum(2)); }},
            {data(4, "null"),
             [&] {
                 // The count falls back to 0 in the same way, so the listener cannot tell missing
                 // data from a real 0; only the trace does.
                 EXPECT_CALL(lt, handleLTGainNum(0));
                 noData(4);
             }},
            {data(5, "{}"), [this] { expectTrace("Unknown action mod = 37, act = 5"); }},
        });
}
