// The meals (18), the feast (33), the exploration (22) and the wish tree (25) against the stand-in:
// every request as sent, and every reply as it reaches its module's listener.
#include "ModuleTable.h"

#include "qz/net/client/handlers/CanBaiProcessor.h"
#include "qz/net/client/handlers/ChijiProcessor.h"
#include "qz/net/client/handlers/TeaProcessor.h"
#include "qz/net/client/handlers/XuyuanProcessor.h"
#include "qz/net/client/listeners/ICanBaiListener.h"
#include "qz/net/client/listeners/IChiJiListener.h"
#include "qz/net/client/listeners/ITeaListener.h"
#include "qz/net/client/listeners/IXuyuanListener.h"
#include "qz/net/data/huodong/CanBaiRecords.h"
#include "qz/net/data/huodong/ChiJiRecords.h"
#include "qz/net/data/huodong/TeaRecords.h"
#include "qz/net/data/huodong/XuyuanRecords.h"

#include <memory>
#include <vector>

using namespace netclient_test;
using namespace qz::net::data::huodong;
using namespace qz::net::client::handlers;
using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::ResultOf;

namespace {

// The query reply and the eat reply carry the same ChiJiRes type, so nothing in the argument tells
// them apart; a test knows which act was routed only by which of the two methods gets the call.
class MockChiJiListener : public qz::net::client::listeners::IChiJiListener {
public:
    MOCK_METHOD(void, onQueryResult, (const std::shared_ptr<ChiJiRes>&), (override));
    MOCK_METHOD(void, onEatResult, (const std::shared_ptr<ChiJiRes>&), (override));
};

// All four feast replies arrive as the same TeaQueryResult, one method for each of the acts 1 to
// 4. A mix-up between two acts would still compile, so only the method named in each expectation
// shows it.
class MockTeaListener : public qz::net::client::listeners::ITeaListener {
public:
    MOCK_METHOD(void, onQueryTea, (const std::shared_ptr<TeaQueryResult>&), (override));
    MOCK_METHOD(void, onRequestChooseTeaBag, (const std::shared_ptr<TeaQueryResult>&), (override));
    MOCK_METHOD(void, onRequestDrink, (const std::shared_ptr<TeaQueryResult>&), (override));
    MOCK_METHOD(void, onRequestExchange, (const std::shared_ptr<TeaQueryResult>&), (override));
};

// Unlike the meals and the feast, the two acts here have record types of their own, since the sign
// reply carries an item and an again count that the query reply lacks.
class MockCanBaiListener : public qz::net::client::listeners::ICanBaiListener {
public:
    MOCK_METHOD(void, onQueryResult, (const std::shared_ptr<CanBaiQueryResult>&), (override));
    MOCK_METHOD(void, onSignResult, (const std::shared_ptr<CanBaiSignResult>&), (override));
};

// Two methods for three requests: the module also sends act 2, but the interface has no operation
// for its reply, and the wish test pins down what happens to that reply instead.
class MockXuyuanListener : public qz::net::client::listeners::IXuyuanListener {
public:
    MOCK_METHOD(void, onQueryResult, (const std::shared_ptr<XuyuanData>&), (override));
    MOCK_METHOD(void, onXuyuanResult, (const std::shared_ptr<XuyuanRes>&), (override));
};

using EventsHubTest = ModuleTable;

// The meals eaten, as the record holds them.
std::vector<base::Value> meals(const std::shared_ptr<ChiJiRes>& r)
{
    // Returns a copy whose elements are still base::Value, so ElementsAre(true, false) compares
    // against what the record holds and not against values already turned into bool.
    return r->eatUp.array;
}

} // namespace

// Each row pairs a call on the processor with the query, written as module and act, and the body
// it must send. The modules get a checkRequests call each because the generic lambdas take the
// type of the processor they are run on. A request without arguments still sends an empty object,
// never an empty body.
TEST_F(EventsHubTest, RequestsSendTheirKeys)
{
    checkRequests(*client->modChiji(), {
                                           {[](auto& p) { p.requestQuery(); }, query(18, 1), "{}"},
                                           {[](auto& p) { p.requestEat(); }, query(18, 2), "{}"},
                                       });
    // The argument's key changes with the act: 1 travels as isAverage in act 2 and as type in act
    // 4, and the role 1001 as roleId in act 3. isAverage goes out as the number 1, not as true.
    checkRequests(*client->modTea(),
                  {
                      {[](auto& p) { p.requestQuery(); }, query(33, 1), "{}"},
                      {[](auto& p) { p.requestDianCanQuery(1); }, query(33, 2), R"({"isAverage":1})"},
                      {[](auto& p) { p.requestKaiChiQuery(1001); }, query(33, 3), R"({"roleId":1001})"},
                      {[](auto& p) { p.requestDuiHuanQuery(1); }, query(33, 4), R"({"type":1})"},
                  });
    checkRequests(*client->modCanBai(), {
                                            {[](auto& p) { p.requestQuery(); }, query(22, 1), "{}"},
                                            {[](auto& p) { p.requestSign(); }, query(22, 2), "{}"},
                                        });
    // The role's key is role here, where the feast uses roleId for the same 1001, so the two
    // modules cannot share one body. The wish itself is act 3 and names no role; that was sent
    // beforehand by act 2.
    checkRequests(*client->modXuyuan(),
                  {
                      {[](auto& p) { p.requestQuery(); }, query(25, 1), "{}"},
                      {[](auto& p) { p.requestChangeRole(1001); }, query(25, 2), R"({"role":1001})"},
                      {[](auto& p) { p.requestXuyuan(); }, query(25, 3), "{}"},
                  });
}

// Each row gives a reply and a lambda that sets up what must follow from it. The expectations sit
// inside lambdas so that building the table registers none of them. The last row is an act the
// module does not know: it has to leave a trace naming module and act, and reaches no listener
// method.
TEST_F(EventsHubTest, MealRepliesHandOverTheMealsAsReceived)
{
    // The pointer to member tells listen which listener slot of the processor to fill. The rows
    // capture the returned mock by reference and use it until checkReplies returns.
    auto& meal = listen<MockChiJiListener>(*client->modChiji(), &ChijiProcessor::listener);
    checkReplies(*client->modChiji(),
                 {
                     {fixture(1),
                      [&] {
                          // The second argument of At is JSON text, so 1700022600 without inner
                          // quotes means the number; a string would need quotes of its own, as in
                          // the raw literals elsewhere.
                          EXPECT_CALL(meal, onQueryResult(AllOf(ResultOf(meals, ElementsAre(false, false)),
                                                                At("nowTime", "1700022600"))));
                      }},
                     {fixture(2), [&] { EXPECT_CALL(meal, onEatResult(ResultOf(meals, ElementsAre(true, false)))); }},
                     // Kept as received: numbers stay numbers.
                     {data(1, R"({"eatUp":[1,0],"nowTime":5})"),
                      [&] { EXPECT_CALL(meal, onQueryResult(JsonIs(R"({"eatUp":[1,0],"nowTime":5})"))); }},
                     // Without eatUp the list stays as the record made it: empty.
                     {data(1, R"({"nowTime":5})"),
                      [&] { EXPECT_CALL(meal, onQueryResult(JsonIs(R"({"eatUp":[],"nowTime":5})"))); }},
                     {data(3, "{}"), [this] { expectTrace("Unknown action mod = 18, act = 3"); }},
                 });
}

// The first row spells out the whole record and the later rows only the fields that tell their
// reply from it: choosing shows chooseCount 2 and pos 3 where the query had 1 and 2, drinking
// shows drinkCount 0 where it had 1, and exchanging shows teaBagCount 3 where it had 8.
TEST_F(EventsHubTest, FeastRepliesCarryTheWholeState)
{
    auto& feast = listen<MockTeaListener>(*client->modTea(), &TeaProcessor::listener);
    checkReplies(
        *client->modTea(),
        {
            {fixture(1),
             [&] {
                 EXPECT_CALL(feast, onQueryTea(JsonIs(R"({"teaBagCount":8,"teaBagCountToday":2,"chooseCount":1,
                                                          "drinkCount":1,"yuanbaoCost":20,"pos":2})")));
             }},
            {fixture(2),
             [&] { EXPECT_CALL(feast, onRequestChooseTeaBag(AllOf(At("chooseCount", "2"), At("pos", "3")))); }},
            {fixture(3), [&] { EXPECT_CALL(feast, onRequestDrink(At("drinkCount", "0"))); }},
            {fixture(4), [&] { EXPECT_CALL(feast, onRequestExchange(At("teaBagCount", "3"))); }},
            {data(5, "{}"), [this] { expectTrace("Unknown action mod = 33, act = 5"); }},
        });
}

// A sign reply without an item still gives the listener an item object, with both numbers 0. Code
// behind onSignResult therefore tells a missing reward by its zero itemid or quantity, not by
// null.
TEST_F(EventsHubTest, ExplorationRepliesReachTheirOperations)
{
    auto& canbai = listen<MockCanBaiListener>(*client->modCanBai(), &CanBaiProcessor::listener);
    checkReplies(
        *client->modCanBai(),
        {
            {fixture(1), [&] { EXPECT_CALL(canbai, onQueryResult(JsonIs(R"({"id":3,"days":4,"can":true})"))); }},
            {fixture(2),
             [&] {
                 // Next to the query row, the same id 3 has moved from 4 days to 5 and can has
                 // turned from true to false, so the record must take both from the sign reply
                 // itself.
                 EXPECT_CALL(canbai, onSignResult(JsonIs(R"({"id":3,"days":5,"can":false,
                                                                      "item":{"itemid":30002,"quantity":3},"again":0})")));
             }},
            // No reward: an item of zeros, never a missing one.
            {data(2, R"({"id":3,"days":6})"),
             [&] { EXPECT_CALL(canbai, onSignResult(At("item", R"({"itemid":0,"quantity":0})"))); }},
            {data(3, "{}"), [this] { expectTrace("Unknown action mod = 22, act = 3"); }},
        });
}

// Act 2 is a request the client does send, yet its reply is traced with the same words as an act
// that does not exist. Giving that reply an operation means adding a method to the listener and
// the mock, and changing this row along with them.
TEST_F(EventsHubTest, WishRepliesReachTheirOperationsAndPlacingAMemberHasNone)
{
    auto& wish = listen<MockXuyuanListener>(*client->modXuyuan(), &XuyuanProcessor::listener);
    checkReplies(
        *client->modXuyuan(),
        {
            {fixture(1),
             [&] { EXPECT_CALL(wish, onQueryResult(JsonIs(R"({"freeCount":0,"vipCount":0,"soulId":1001})"))); }},
            {data(2, R"({"role":1001})"), [this] { expectTrace("Unknown action mod = 25, act = 2"); }},
            {fixture(3),
             [&] {
                 // Both counters stand at 1 where the query row had 0, and soulId is still 1001.
                 // souleGet and count appear only in this record, so onXuyuanResult cannot be
                 // handed the query's type.
                 EXPECT_CALL(wish, onXuyuanResult(JsonIs(
                                       R"({"freeCount":1,"vipCount":1,"soulId":1001,"souleGet":30,"count":2})")));
             }},
        });
}
