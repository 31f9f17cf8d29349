// The social lists against the stand-in: every request with its short keys, and every reply as it
// reaches the friend listener.
#include "ModuleTable.h"

#include "qz/net/client/handlers/FriendProcessor.h"
#include "qz/net/client/listeners/IFriendListener.h"
#include "qz/net/data/player/FriendRecords.h"

#include <memory>

using namespace netclient_test;
using namespace qz::net::data::player;
using qz::net::client::handlers::FriendProcessor;
using ::testing::AllOf;

namespace {

// The twelve operations use three record types. The four list queries and the search hand over a
// FriendInfoRes, the four acts on one player a FriendInfo, and the three removals a
// FriendRemoveInfo. Within one type only the method called tells the acts apart.
class MockFriendListener : public qz::net::client::listeners::IFriendListener {
public:
    MOCK_METHOD(void, onQueryFriend, (const Ptr<FriendInfoRes>&), (override));
    MOCK_METHOD(void, onQueryEnemy, (const Ptr<FriendInfoRes>&), (override));
    MOCK_METHOD(void, onQueryFollow, (const Ptr<FriendInfoRes>&), (override));
    MOCK_METHOD(void, onSearchFriend, (const Ptr<FriendInfoRes>&), (override));
    MOCK_METHOD(void, onAddFriendRequest, (const Ptr<FriendInfo>&), (override));
    MOCK_METHOD(void, onFollowPlayer, (const Ptr<FriendInfo>&), (override));
    MOCK_METHOD(void, onAddFriendConfirm, (const Ptr<FriendInfo>&), (override));
    MOCK_METHOD(void, onAddFriendReject, (const Ptr<FriendInfo>&), (override));
    // Easily confused with onAddFriendRequest: this one is act 9 and brings the list of requests,
    // that one is act 5 and brings the single player just asked.
    MOCK_METHOD(void, onQueryFriendRequest, (const Ptr<FriendInfoRes>&), (override));
    MOCK_METHOD(void, onRemoveFriend, (const Ptr<FriendRemoveInfo>&), (override));
    MOCK_METHOD(void, onRemoveEnemy, (const Ptr<FriendRemoveInfo>&), (override));
    MOCK_METHOD(void, onRemoveFollow, (const Ptr<FriendRemoveInfo>&), (override));
};

using FriendTest = ModuleTable;

} // namespace

// The server comes before the player in every call. Both are plain numbers and a swap would
// compile, but 1 against 10008 makes it visible in the body. The player differs from row to row
// too, so a body sent for the wrong call does not pass by chance. A search for an empty name is
// sent all the same, with s present and empty.
TEST_F(FriendTest, RequestsSendTheirKeys)
{
    checkRequests(*client->modFriend(),
                  {
                      {[](auto& p) { p.requestQueryFriend(); }, query(21, 1), "{}"},
                      {[](auto& p) { p.requestQueryEnemy(); }, query(21, 2), "{}"},
                      {[](auto& p) { p.requestQueryFollow(); }, query(21, 3), "{}"},
                      {[](auto& p) { p.requestSearchFriend("林"); }, query(21, 4), R"({"s":"林"})"},
                      {[](auto& p) { p.requestSearchFriend(""); }, query(21, 4), R"({"s":""})"},
                      {[](auto& p) { p.requestAddFriend(1, 10008); }, query(21, 5), R"({"sid":1,"pid":10008})"},
                      {[](auto& p) { p.requestFollowPlayer(1, 10007); }, query(21, 6), R"({"sid":1,"pid":10007})"},
                      {[](auto& p) { p.requestAddFriendConfirm(1, 10004); }, query(21, 7), R"({"sid":1,"pid":10004})"},
                      {[](auto& p) { p.requestAddFriendReject(1, 10009); }, query(21, 8), R"({"sid":1,"pid":10009})"},
                      {[](auto& p) { p.requestQueryFriendRequest(); }, query(21, 9), "{}"},
                      {[](auto& p) { p.requestRemoveFriend(1, 10003); }, query(21, 10), R"({"sid":1,"pid":10003})"},
                      {[](auto& p) { p.requestRemoveEnemy(1, 10006); }, query(21, 11), R"({"sid":1,"pid":10006})"},
                      {[](auto& p) { p.requestRemoveFollow(1, 2); }, query(21, 12), R"({"sid":1,"pid":2})"},
                  });
}

// One row for each of the acts 1 to 12, a second search row for a result without players, which
// still reaches the listener as an empty list, and act 13, which belongs to no operation and is
// only traced. The mock returned by listen serves all rows.
TEST_F(FriendTest, RepliesReachTheirListenerOperations)
{
    auto& sns = listen<MockFriendListener>(*client->modFriend(), &FriendProcessor::listener);
    // Adds the quotes that JSON text needs around a string, so a row can give the bare name: 林忍者
    // is looked up at result.0.name as "林忍者" with quotes.
    const auto first = [](const char* name) { return At("result.0.name", std::string("\"") + name + "\""); };
    // Matches a single-player record by its long keys, server_id and player_id. The player is
    // passed as text because it is compared as JSON, where digits without quotes mean a number.
    const auto player = [](const char* pid) { return AllOf(At("server_id", "1"), At("player_id", pid)); };
    // Describes the whole removal record, not a part of it: 10003 becomes {"sid":1,"pid":10003}.
    // These records do use the short keys of the requests, unlike the single-player ones, so the
    // two helpers cannot be exchanged.
    const auto removed = [](const char* pid) { return JsonIs(std::string(R"({"sid":1,"pid":)") + pid + "}"); };
    checkReplies(
        *client->modFriend(),
        {
            {fixture(1), [&] { EXPECT_CALL(sns, onQueryFriend(AllOf(first("忍者乙"), At("result.1.level", "28")))); }},
            {fixture(2),
             [&] { EXPECT_CALL(sns, onQueryEnemy(AllOf(At("result.0.type", "2"), At("result.1.type", "3")))); }},
            {fixture(3), [&] { EXPECT_CALL(sns, onQueryFollow(first("林忍者"))); }},
            {fixture(4), [&] { EXPECT_CALL(sns, onSearchFriend(At("result.1.name", R"("小林")"))); }},
            {data(4, R"({"result":[]})"), [&] { EXPECT_CALL(sns, onSearchFriend(JsonIs(R"({"result":[]})"))); }},
            {fixture(5), [&] { EXPECT_CALL(sns, onAddFriendRequest(player("10008"))); }},
            {fixture(6), [&] { EXPECT_CALL(sns, onFollowPlayer(player("10007"))); }},
            {fixture(7), [&] { EXPECT_CALL(sns, onAddFriendConfirm(player("10004"))); }},
            {fixture(8), [&] { EXPECT_CALL(sns, onAddFriendReject(player("10009"))); }},
            {fixture(9), [&] { EXPECT_CALL(sns, onQueryFriendRequest(first("忍者丁"))); }},
            {fixture(10), [&] { EXPECT_CALL(sns, onRemoveFriend(removed("10003"))); }},
            {fixture(11), [&] { EXPECT_CALL(sns, onRemoveEnemy(removed("10006"))); }},
            {fixture(12), [&] { EXPECT_CALL(sns, onRemoveFollow(removed("10007"))); }},
            // The records' keys are the long ones; the short request keys fill nothing.
            {data(5, R"({"sid":1,"pid":5,"name":"x"})"),
             [&] { EXPECT_CALL(sns, onAddFriendRequest(AllOf(At("player_id", "0"), At("name", R"("x")")))); }},
            {data(13, "{}"), [this] { expectTrace("Unknown action mod = 21, act = 13"); }},
        });
}
