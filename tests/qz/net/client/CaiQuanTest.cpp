// Finger-guessing against the stand-in: every request as sent, and every reply as it reaches the
// finger-guessing listener.
#include "ModuleTable.h"

#include "qz/net/client/handlers/CaiQuanProcessor.h"
#include "qz/net/client/listeners/ICaiQuanListener.h"
#include "qz/net/data/huodong/CaiQuanRecords.h"

#include <memory>
#include <optional>

using namespace netclient_test;
using namespace qz::net::data::huodong;
using qz::net::client::handlers::CaiQuanProcessor;
using ::testing::AllOf;
using ::testing::Field;

namespace {

// Two operations cover the module: the offers that were queried and the outcome of a game. Winning
// and losing share onDoResult and differ only in the record's success field.
class MockCaiQuanListener : public qz::net::client::listeners::ICaiQuanListener {
public:
    MOCK_METHOD(void, onQueryResult, (const std::shared_ptr<CaiQuanQueryResult>&), (override));
    MOCK_METHOD(void, onDoResult, (const std::shared_ptr<CaiQuanDoResult>&), (override));
};

using CaiQuanTest = ModuleTable;

// An offer with nothing in it, as JSON. At compares it with a whole pair, so a new field in the
// offer record has to be added here as well.
constexpr const char* kNoOffer = R"({"fromId":0,"fromCount":0,"toId":0,"toCount":0})";

} // namespace

TEST_F(CaiQuanTest, RequestsSendTheirKeys)
{
    // With std::nullopt the uid key stays in the body and holds null; it is not dropped. The
    // position 0 in that row is likewise sent, not treated as absent.
    checkRequests(
        *client->modCaiquan(),
        {
            {[](auto& p) { p.requestQueryItems(); }, query(29, 1), "{}"},
            // The offer as a number, the staked item's uid as text; no hand is sent.
            {[](auto& p) { p.requestCaiQuanAtIndex(2, "1093"); }, query(29, 2), R"({"itemPos":2,"uid":"1093"})"},
            {[](auto& p) { p.requestCaiQuanAtIndex(0, std::nullopt); }, query(29, 2), R"({"itemPos":0,"uid":null})"},
        });
}

TEST_F(CaiQuanTest, RepliesReachTheirListenerOperations)
{
    auto& caiquan = listen<MockCaiQuanListener>(*client->modCaiquan(), &CaiQuanProcessor::listener);
    checkReplies(
        *client->modCaiquan(),
        {
            {fixture(1),
             [&] {
                 // One field is taken from each of the three offers, so a decoder that filled one
                 // pair from another would be noticed.
                 EXPECT_CALL(caiquan, onQueryResult(AllOf(At("lastRefreshTime", "21600"), At("pair0.toCount", "3"),
                                                          At("pair1.toId", "1"), At("pair2.fromId", "25070001"))));
             }},
            // An offer left out is all zeros, never missing.
            {data(1, R"({"pair0":{"fromId":20001},"pair2":{"toId":1005}})"),
             [&] {
                 // Defaults work at two levels: pair1 is absent and becomes a full zero offer,
                 // while pair0 and pair2 arrive with a single key each and must keep it, 20001 and
                 // 1005.
                 EXPECT_CALL(caiquan, onQueryResult(AllOf(At("pair1", kNoOffer), At("pair0.fromId", "20001"),
                                                          At("pair2.toId", "1005"))));
             }},
            {data(1, "null"),
             [&] {
                 // A reply of null still calls the listener, with a record whose three offers all
                 // exist. A listener can therefore read pair0 to pair2 on this path without
                 // checking for a missing offer.
                 EXPECT_CALL(caiquan,
                             onQueryResult(AllOf(At("pair0", kNoOffer), At("pair1", kNoOffer), At("pair2", kNoOffer))));
             }},
            {fixture(2),
             [&] {
                 // Compared on the typed members instead of the JSON: rand must equal the number 2
                 // and success must be a true boolean.
                 EXPECT_CALL(caiquan, onDoResult(RecordWith(Field(&CaiQuanDoResult::rand, 2),
                                                            Field(&CaiQuanDoResult::success, true))));
             }},
            // A lost game is an ordinary reply.
            {data(2, R"({"rand":1,"success":false})"),
             [&] { EXPECT_CALL(caiquan, onDoResult(JsonIs(R"({"rand":1,"success":false})"))); }},
            {data(3, "{}"), [this] { expectTrace("Unknown action mod = 29, act = 3"); }},
        });
}
