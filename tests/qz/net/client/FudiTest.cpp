// The welfare module (20) against the stand-in: the blessed-land draw and the continuous-login
// events, every request as sent and every reply as it reaches one of the module's two listeners.
#include "ModuleTable.h"

#include "qz/net/client/handlers/FudiProcessor.h"
#include "qz/net/client/listeners/IContinunousLoginListener.h"
#include "qz/net/client/listeners/IFudiListener.h"
#include "qz/net/data/huodong/ContinuousLoginQueryResult.h"
#include "qz/net/data/huodong/FudiRecords.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace netclient_test;
using namespace qz::net::data::huodong;
using qz::net::client::handlers::FudiProcessor;
using ::testing::_;
using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::IsEmpty;
using ::testing::ResultOf;

namespace {

// Spells the parameter type of the login listener's list operations; the overrides in the mock
// compile only while it matches the interface exactly.
template <class R>
using List = std::vector<std::shared_ptr<R>>;

class MockFudiListener : public qz::net::client::listeners::IFudiListener {
public:
    MOCK_METHOD(void, onQueryResult, (const std::shared_ptr<FudiQueryResult>&), (override));
    MOCK_METHOD(void, onGainResult, (const std::shared_ptr<FudiGainResult>&), (override));
};

// onQueryResult and onGainResult exist on both listeners of the module, with different records.
// The draw's replies bring one record each, the login's bring lists, and only the home-screen push
// hands over a single ContinuousLoginState.
class MockLoginListener : public qz::net::client::listeners::IContinunousLoginListener {
public:
    MOCK_METHOD(void, onQueryResult, (const List<ContinuousLoginQueryResult>&), (override));
    MOCK_METHOD(void, onGainResult, (const List<ContinuousLoginPrizeResult>&), (override));
    MOCK_METHOD(void, onFirstPageQueryResult, (const std::shared_ptr<ContinuousLoginState>&), (override));
};

// The events of a continuous-login list, by the key each was filed under.
std::vector<std::optional<std::string>> events(const List<ContinuousLoginQueryResult>& list)
{
    // Keeps the order of the list, which the tests depend on. The ids stay optional, so an event
    // that was given none would appear as an empty entry and not drop out of the comparison.
    std::vector<std::optional<std::string>> ids;
    for (const auto& r : list) ids.push_back(r->huoDongId);
    return ids;
}

// Gives every test both listeners, each in its own slot of the one processor. They are strict
// mocks, so a call nobody expected fails the test; a login reply that landed on the draw's
// listener would be noticed without a row saying so.
class FudiTest : public ModuleTable {
protected:
    void SetUp() override
    {
        // gtest runs only the overriding SetUp, so the base class is set up through this call
        // alone. It comes first because the lines below already use client.
        ModuleTable::SetUp();
        // Only the address is kept here; the pointer does not own the mock.
        fudi = &listen<MockFudiListener>(*client->modFudi(), &FudiProcessor::listener);
        login = &listen<MockLoginListener>(*client->modFudi(), &FudiProcessor::loginListener);
    }

    ::testing::StrictMock<MockFudiListener>* fudi = nullptr;
    ::testing::StrictMock<MockLoginListener>* login = nullptr;
};

} // namespace

// The draw uses acts 1 and 2, the login events 11 and 12. The flag travels as a JSON true, not as
// 1. A login claim needs both the event and the position, and the event is a string because one of
// them is called new.
TEST_F(FudiTest, RequestsSendTheirKeys)
{
    checkRequests(*client->modFudi(),
                  {
                      {[](auto& p) { p.requestQuery(true); }, query(20, 1), R"({"isRequestFudis":true})"},
                      {[](auto& p) { p.requestGain(2); }, query(20, 2), R"({"fudiId":2})"},
                      {[](auto& p) { p.requestQueryForContinuousLogin(); }, query(20, 11), "{}"},
                      {[](auto& p) { p.requestGainForContinuousLogin("new", 3); }, query(20, 12),
                       R"({"huoDongId":"new","pos":3})"},
                  });
}

// Act 13 has no request of its own: it arrives as a push, written module-act, and goes to the
// login listener though it shares the module with the draw. The acts between 2 and 11 are not
// filled, as the traced act 3 shows.
TEST_F(FudiTest, DrawRepliesAndTheHomeScreenPushReachTheirListeners)
{
    checkReplies(
        *client->modFudi(),
        {
            {fixture(1),
             [&] {
                 EXPECT_CALL(*fudi, onQueryResult(AllOf(At("fudis.1.reqYuanbao", "20"), At("fudis.1.items.1.type", "4"),
                                                        At("gains.0.gained", "2"), At("huodongId", R"("12")"))));
             }},
            {fixture(2), [&] { EXPECT_CALL(*fudi, onGainResult(AllOf(At("gained", "3"), At("left", "172740")))); }},
            {pushes({"20-13"}), [&] { EXPECT_CALL(*login, onFirstPageQueryResult(At("available", "1"))); }},
            {data(3, "{}"), [this] { expectTrace("Unknown action mod = 20, act = 3"); }},
        });
}

// The events come as an object keyed by id, while the listener gets a list. The key new is moved
// to the front wherever it stood; the others follow.
TEST_F(FudiTest, ContinuousLoginEventsListTheNewcomerEventFirst)
{
    // Compares the complete vector, so a missing, additional or misplaced event fails, not just a
    // wrong id.
    const auto ids = [](std::vector<std::optional<std::string>> expected) { return ResultOf(events, expected); };
    checkReplies(
        *client->modFudi(),
        {
            {fixture(11),
             [&] {
                 // ElementsAre goes by position: loginDay 2 belongs to the event new, gainInfo.3
                 // to the event 7.
                 EXPECT_CALL(*login, onQueryResult(AllOf(ids({"new", "7"}),
                                                         ElementsAre(At("loginDay", "2"), At("gainInfo.3", "1")))));
             }},
            {data(11, R"({"7":{"loginDay":1},"new":{"loginDay":2},"9":{}})"),
             [&] {
                 // new was sent between 7 and 9 and still comes first. The event 9 is an empty
                 // object and counts as an event, unlike the null one in the next row.
                 EXPECT_CALL(*login, onQueryResult(ids({"new", "7", "9"})));
             }},
            // A null newcomer event is no event at all.
            {data(11, R"({"7":{"loginDay":1},"new":null})"), [&] { EXPECT_CALL(*login, onQueryResult(ids({"7"}))); }},
            {data(11, "{}"), [&] { EXPECT_CALL(*login, onQueryResult(IsEmpty())); }},
            // Without data: no events, traced.
            {data(11, "null"),
             [&] {
                 // The listener is called even when the reply has no data, with an empty list, so
                 // whoever waits for the answer still gets one.
                 EXPECT_CALL(*login, onQueryResult(IsEmpty()));
                 expectTrace("No data mod = 20, act = 11, read as {}");
             }},
        });
}

// The check follows loose equality with 1, so the number, true and texts that read as 1, blanks
// included, all pass. The text "true" does not read as a number and fails, as do 0, 2, false, null
// and a missing key.
TEST_F(FudiTest, AClaimIsDeliveredOnlyWhenItsSuccessLooselyEqualsOne)
{
    // However success was written, the record holds the number 1 afterwards.
    const auto granted = ElementsAre(
        AllOf(RecordWith(Field(&ContinuousLoginPrizeResult::success, 1)), At("days", "7"), At("gainInfo.2", "2")));
    for (const std::string success : {"1", "true", R"("1")", R"(" 1 ")"}) {
        // Cleared on each pass so that the check after it sees only the notices of this one reply.
        notices->notices.clear();
        checkReplies(*client->modFudi(),
                     {
                         {data(12, R"({"success":)" + success + R"(,"new":{"days":7,"gainInfo":{"2":2}}})"),
                          [&] { EXPECT_CALL(*login, onGainResult(granted)); }},
                     });
        EXPECT_TRUE(notices->notices.empty()) << success;
    }
    for (const std::string reply : {R"({"success":0,"new":{"days":7}})", R"({"success":2,"new":{"days":7}})",
                                    R"({"success":false,"new":{"days":7}})", R"({"success":"true","new":{"days":7}})",
                                    R"({"success":null,"new":{"days":7}})", R"({"new":{"days":7}})", "null"}) {
        notices->notices.clear();
        // No expectation goes with these replies. As the login mock is strict, a claim delivered
        // in spite of its success value would fail here.
        checkReplies(*client->modFudi(), {{data(12, reply), nullptr}});
        // Exactly one notice, also for a reply that is null altogether.
        EXPECT_EQ(notices->notices, std::vector<std::string>{"领取奖励错误！"}) << reply;
    }
}

// Every key of the reply except success is an event, so a reply with success alone is still
// delivered, as an empty list. Here the claim's own answer also depends on the body asked with,
// hence the request given to the fixture.
TEST_F(FudiTest, AClaimListsEveryEventWithTheRepliesOwnSuccess)
{
    checkReplies(
        *client->modFudi(),
        {
            // The stand-in's answer to the newcomer's claim of day 2.
            {fixture(12).asking(R"({"huoDongId":"new","pos":2})"),
             [&] { EXPECT_CALL(*login, onGainResult(ElementsAre(At("gainInfo.1", "2"), At("gainInfo.3", "1")))); }},
            {data(12, R"({"success":1})"), [&] { EXPECT_CALL(*login, onGainResult(IsEmpty())); }},
            // The newcomer event first; an entry's own success gives way to the reply's.
            {data(12, R"({"7":{"days":5,"success":0},"success":true,"new":{"days":7}})"),
             [&] {
                 // The event 7 was sent with success 0 and ends up with 1, the reply's true turned
                 // into a number. gainInfo, which neither event had, is null and not an empty
                 // object.
                 EXPECT_CALL(*login, onGainResult(ElementsAre(JsonIs(R"({"days":7,"success":1,"gainInfo":null})"),
                                                              JsonIs(R"({"days":5,"success":1,"gainInfo":null})"))));
             }},
        });
    // Covers all the rows above: a granted claim raises no notice, not even when its list is
    // empty.
    EXPECT_TRUE(notices->notices.empty());
}
