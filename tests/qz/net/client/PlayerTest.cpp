// The player module against the stand-in: every request as sent, and every reply and push as it
// reaches the player listener.
#include "ModuleTable.h"

#include "base/Json.h"
#include "base/Value.h"
#include "qz/common/SwitchConfig.h"
#include "qz/net/client/handlers/PlayerProcessor.h"
#include "qz/net/client/listeners/IPlayerListener.h"
#include "qz/net/data/account/account.h"
#include "qz/net/data/huodong/cz/CzAllPrizeData.h"
#include "qz/net/data/mail/Prize.h"
#include "qz/net/data/player/PlayerModuleRecords.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "tools/standin/testing/HttpFetch.h"

#include <memory>

using namespace netclient_test;
using namespace qz::net::data::player;
using base::Json;
using base::Value;
using qz::common::SwitchConfig;
using qz::net::client::handlers::PlayerProcessor;
using qz::net::data::account::ErrorCode;
using ::testing::_;
using ::testing::AllOf;
using ::testing::Field;
using ::testing::InSequence;
using ::testing::IsNan;
using ::testing::ResultOf;

namespace {

// Put in place through `listen`, which wraps it in a StrictMock, so a call that a row did not
// expect fails the test. `override` on each method ties it to the interface, and a changed
// signature there stops the build instead of leaving a mock that nothing calls.
class MockPlayerListener : public qz::net::client::listeners::IPlayerListener {
public:
    MOCK_METHOD(void, onLoadPlayerRes, (const std::shared_ptr<PlayerData>&), (override));
    MOCK_METHOD(void, onLoadTeamRes, (const std::shared_ptr<TeamRes>&), (override));
    // Handed over as plain data and not as a record. `At` and `JsonIs` take both forms, since
    // `readBack` has an overload for each.
    MOCK_METHOD(void, onUpdateStat, (const Value&), (override));
    MOCK_METHOD(void, onPlayerRename, (const std::shared_ptr<ErrorCode>&), (override));
    MOCK_METHOD(void, onUserData, (const Value&), (override));
    MOCK_METHOD(void, onHistoryData, (const std::shared_ptr<HistoryRes>&), (override));
    MOCK_METHOD(void, onHistoryItemUpdate, (const std::shared_ptr<HistoryItem>&), (override));
    MOCK_METHOD(void, onEnterGame, (), (override));
    MOCK_METHOD(void, onUserChargeResult, (const std::shared_ptr<ChargeResult>&), (override));
    MOCK_METHOD(void, onFirstChargeResult, (const std::shared_ptr<FirstChargeRes>&), (override));
    MOCK_METHOD(void, onFirstChargeYuanbao, (const std::shared_ptr<FirstChargeYuanbaoRes>&), (override));
    MOCK_METHOD(void, onTiliRecoverRes, (const std::shared_ptr<TiliRecoverRes>&), (override));
    MOCK_METHOD(void, onDailyLoginRes, (const std::shared_ptr<DailyLoginRes>&), (override));
    MOCK_METHOD(void, onLoginGainRes, (const std::shared_ptr<LoginGainRes>&), (override));
    MOCK_METHOD(void, onMediaGiftGainRes, (const std::shared_ptr<qz::net::data::mail::Prize>&), (override));
    MOCK_METHOD(void, onOpenBiguanRes, (const std::shared_ptr<RoleBiguanRes>&), (override));
    MOCK_METHOD(void, onRoleChuguanRes, (const std::shared_ptr<RoleBiguanRes>&), (override));
    MOCK_METHOD(void, onFuseRes, (const std::shared_ptr<FuseRes>&), (override));
    MOCK_METHOD(void, onCommentPrizeStatus, (const std::shared_ptr<SimpleRes>&), (override));
    MOCK_METHOD(void, onAppstoreCommentPrizeRes, (const std::shared_ptr<qz::net::data::huodong::cz::CzAllPrizeData>&),
                (override));
};

using PlayerTest = ModuleTable;

// The first member's hero of a team reply.
int teaPotential(const std::shared_ptr<TeamRes>& res)
{
    // Follows team, first member and hero without a null check, so it suits replies that hold at
    // least one member. A member sent without a hero still works, because the record then holds a
    // hero of first values whose potential is 0.
    return res->team->members[0]->role->totalPotentialOfTea();
}

} // namespace

TEST_F(PlayerTest, RequestsSendTheirKeys)
{
    // Sets a shared switch, which keeps its value from one row to the next until another row sets
    // it. The three fusion rows below therefore depend on their order.
    const auto on = [](bool open) { SwitchConfig::values().openSkillXL = open; };
    // These arrays are captured by reference in the rows. That holds because `checkRequests` makes
    // each call before it returns, while they are still alive.
    const Value a = Value::array({"a"});
    const Value b = Value::array({"b"});
    const Value seals = Value::array({"s1", "s2"});
    checkRequests(
        *client->modPlayer(),
        {
            {[](auto& p) { p.requestLoadPlayer(1, 10001); }, query(3, 1), R"({"sid":1,"pid":10001})"},
            {[](auto& p) { p.requestLoadTeam(1, 10001); }, query(3, 2), R"({"sid":1,"pid":10001})"},
            {[](auto& p) { p.requestEnterGame(); }, query(3, 3), "{}"},
            {[](auto& p) { p.requestPlayerRename("鸣人"); }, query(3, 5), R"({"name":"鸣人"})"},
            {[](auto& p) { p.requestUserDataQuery(); }, query(3, 6), "{}"},
            // The flag store's object itself, not wrapped in "config".
            {[](auto& p) { p.requestUserDataSave(Json::parse(R"({"guideInfo":"3"})")); }, query(3, 7),
             R"({"guideInfo":"3"})"},
            {[](auto& p) { p.requestQueryHistory(2); }, query(3, 8), R"({"action":2})"},
            // No payment made: the order number is null.
            {[](auto& p) { p.requestUserChargeResult(); }, query(3, 10), R"({"cooOrderSerial":null})"},
            {[&](auto& p) {
                 // Set inside the row's call and not ahead of the table: the row before it has
                 // then been sent and checked with no serial, which is what its null expects. Set
                 // earlier, both rows would carry the serial.
                 shell->orderSerial = "KY-20140305-1";
                 p.requestUserChargeResult();
             },
             query(3, 10), R"({"cooOrderSerial":"KY-20140305-1"})"},
            {[](auto& p) { p.requestFirstChargeYuanbao(); }, query(3, 12), "{}"},
            {[](auto& p) { p.requestFirstChargeLibao(); }, query(3, 13), "{}"},
            {[](auto& p) { p.requestTiliRecoverQuery(); }, query(3, 14), "{}"},
            {[](auto& p) { p.requestGainLoginGift(3); }, query(3, 15), R"({"day":3})"},
            // Fusion: the seals go only while skill training is open, as an empty array when none are given.
            {[&](auto& p) {
                 // Switched on as the row runs. It stays on for the next row, which passes seals
                 // without touching the switch.
                 on(true);
                 // No fifth argument: the key is still sent, holding an empty array.
                 p.requestFuse(7, 8, a, b);
             },
             query(3, 18),
             R"({"targetId":7,"chuanchengId":8,"consumedSkills":["a"],"consumedEquips":["b"],"consumedTuoBens":[]})"},
            {[&](auto& p) { p.requestFuse(7, 8, a, b, seals); }, query(3, 18),
             R"({"targetId":7,"chuanchengId":8,"consumedSkills":["a"],"consumedEquips":["b"],"consumedTuoBens":["s1","s2"]})"},
            {[&](auto& p) {
                 // The same arguments as the row before, now with the switch off: the key
                 // `consumedTuoBens` is absent altogether, not empty, although seals were given.
                 // The switch is left off when the table ends.
                 on(false);
                 p.requestFuse(7, 8, a, b, seals);
             },
             query(3, 18), R"({"targetId":7,"chuanchengId":8,"consumedSkills":["a"],"consumedEquips":["b"]})"},
            {[](auto& p) { p.requestOpenBiguan(); }, query(3, 20), "{}"},
            {[](auto& p) { p.requestRoleBiguan(1001); }, query(3, 21), R"({"roleId":1001})"},
            {[](auto& p) { p.requestRoleChuguan(); }, query(3, 22), "{}"},
            {[](auto& p) { p.requestGainCommentPrize(); }, query(3, 23), "{}"},
        });
}

TEST_F(PlayerTest, RepliesReachTheirListenerOperations)
{
    auto& player = listen<MockPlayerListener>(*client->modPlayer(), &PlayerProcessor::listener);
    // Shared by two rows. Each run sets new expectations, which is sound because `checkReplies`
    // verifies and clears the mocks after every row. The sequence covers the expectations made
    // while `s` lives, so a team handed over before the error is reported fails.
    const auto decodingErrorThenTeam = [&] {
        InSequence s;
        EXPECT_CALL(*clientListener, onDecodingError(_));
        // The team that arrives holds first values: capacity 0, no members, a null name. Inside
        // `RecordWith` the matchers see the record itself, not the pointer to it, and `At` accepts
        // either.
        EXPECT_CALL(player, onLoadTeamRes(RecordWith(Field(&TeamRes::team_capacity, 0), At("team.members", "[]"),
                                                     At("name", "null"))));
    };
    const auto unknown = [&](int act) {
        // `act` is copied because the returned function runs later, from `checkReplies`, when the
        // parameter of `unknown` is gone. No listener call is expected, so the strict mocks also
        // prove that nothing was handed over.
        return [this, act] { expectTrace("Unknown action mod = 3, act = " + std::to_string(act)); };
    };
    // Places the order that the action 10 row below asks for as "standin-order-1"; with the 98
    // posted here, that row and the action 12 row read a charge of 980. It is an ASSERT because
    // those rows cannot hold without it.
    ASSERT_EQ(tools::standin::testing::postForm(server->baseUrl() + "account/get_money.php", {{"value", "98"}}).status,
              200);
    checkReplies(
        *client->modPlayer(),
        {
            {fixture(1),
             [&] {
                 // `At` compares JSON text, so a string is written with its quotes; `Field`
                 // compares the C++ member directly.
                 EXPECT_CALL(player,
                             onLoadPlayerRes(RecordWith(At("name", R"("林风")"), Field(&PlayerData::yinbi, 20000.0),
                                                        Field(&PlayerData::level, 40))));
             }},
            // Left out: silver stays NaN and the recharge data an empty object.
            {data(1, R"({"name":"x"})"),
             [&] {
                 // NaN equals nothing, itself included, hence `IsNan`. It is read from the member
                 // because JSON writes NaN as null, which would hide the difference.
                 EXPECT_CALL(player,
                             onLoadPlayerRes(RecordWith(Field(&PlayerData::yinbi, IsNan()), At("chongzhiData", "{}"))));
             }},
            // The full member: seals stay the objects received (extra keys kept), gems the numbers
            // received, a piece without `extra` holds an empty description, and the tea potential is
            // twice the hero's level.
            {fixture(2),
             [&] {
                 // All the matchers apply to the one call. In the paths a number is an index while
                 // the value reached is an array, so `skills.0.tuoBen.0` is the first seal of the
                 // first skill. A hero of level 35 gives the 70 at the end. The `lastUpdateTime`
                 // value is beyond the 32-bit range, so a narrower field would fail here.
                 EXPECT_CALL(
                     player,
                     onLoadTeamRes(AllOf(
                         RecordWith(Field(&TeamRes::team_capacity, 3)),
                         At("team.members.0.skills.0.tuoBen.0", R"({"pos":1,"id":7,"star":2})"),
                         At("team.members.0.skills.0.extra.items", R"([{"itemid":21000102,"quantity":2}])"),
                         At("team.members.0.equips.0.stones", "[101,0,0]"),
                         At("team.members.0.equips.0.recasts.0.attr", R"("atk")"),
                         At("team.members.0.equips.0.extra", R"({"name":null,"desc":null,"icon":null,"items":[]})"),
                         At("team.members.0.spirits.0.level", "2"), At("team.members.0.combines", "[3001,3002]"),
                         At("team.members.0.rolePractice.incAttr", "[10,5,3,0]"),
                         At("team.formation.formStates", "[1,0,0]"), At("chengJiu.0.lastUpdateTime", "1394010423000"),
                         ResultOf(teaPotential, 70))));
             }},
            // A member without a hero, and lists sent as null.
            {data(2, R"({"team":{"members":[{"teamMember":1,"skills":null}],"chengJiu":null}})"),
             [&] {
                 // The path through the absent hero reads 0 and not "undefined", so a hero record
                 // exists, and lists sent as null read back as empty arrays. `teaPotential` relies
                 // on that hero being there.
                 EXPECT_CALL(player, onLoadTeamRes(AllOf(At("team.members.0.role.total_attr.hp", "0"),
                                                         At("team.members.0.skills", "[]"), At("team.chengJiu", "[]"),
                                                         ResultOf(teaPotential, 0))));
             }},
            // What does not decode is reported to the client's listener, and the team still handed over.
            {data(2, "null"), decodingErrorThenTeam},
            {data(2, R"({"team":null})"), decodingErrorThenTeam},
            // Entering the game answers with the player, the team, the entry and the first-recharge
            // state, in that order.
            {fixture(3),
             [&] {
                 // One request brings all four calls. Without the sequence gmock would accept them
                 // in any order.
                 InSequence s;
                 EXPECT_CALL(player, onLoadPlayerRes(_));
                 EXPECT_CALL(player, onLoadTeamRes(_));
                 EXPECT_CALL(player, onEnterGame());
                 // Still 0 although the order was placed before the table: its charge shows once
                 // action 10 has been asked.
                 EXPECT_CALL(player, onFirstChargeResult(At("charge", "0")));
             }},
            {pushes({"3-4"}), [&] { EXPECT_CALL(player, onUpdateStat(JsonIs(R"({"1":35})"))); }},
            {fixture(5), [&] { EXPECT_CALL(player, onPlayerRename(RecordWith(Field(&ErrorCode::result, 2001)))); }},
            {fixture(6), [&] { EXPECT_CALL(player, onUserData(At("config", R"({"guideInfo":"3"})"))); }},
            {fixture(7), nullptr},
            {fixture(8), [&] { EXPECT_CALL(player, onHistoryData(At("self", "[1001,1002]"))); }},
            {pushes({"3-9"}), [&] { EXPECT_CALL(player, onHistoryItemUpdate(At("itemid", "22000301"))); }},
            // The charge of the order the stand-in placed first, then the counters it moved and the
            // first-recharge state it made; the claim of the first recharge's gold, the counters and
            // the state again.
            {fixture(10).asking(R"({"cooOrderSerial":"standin-order-1"})"),
             [&] {
                 // The row's `asking` data goes straight to `sendRequest`, so the serial comes
                 // from the row and not from the shell. The reply's own call comes first, then
                 // those of the messages that follow it.
                 InSequence s;
                 EXPECT_CALL(player, onUserChargeResult(AllOf(At("order_id", R"("standin-order-1")"), At("suc", "1"))));
                 // `JsonIs` compares the whole value, so one counter more or less fails the row.
                 EXPECT_CALL(player, onUpdateStat(JsonIs(R"({"4":1590,"8":4,"10":1090,"14":910})")));
                 EXPECT_CALL(player, onFirstChargeResult(AllOf(At("charge", "980"), At("yuanbaoFetched", "0"))));
             }},
            {pushes({"3-11"}), [&] { EXPECT_CALL(player, onFirstChargeResult(At("items.0.id", "22000301"))); }},
            {fixture(12),
             [&] {
                 InSequence s;
                 EXPECT_CALL(player, onFirstChargeYuanbao(At("charge", "980")));
                 // Counter 4 stood at 1590 after the charge; the claim adds the 980 charged, and
                 // 1590 + 980 = 2570. The row for action 10 must have run before this one.
                 EXPECT_CALL(player, onUpdateStat(JsonIs(R"({"4":2570})")));
                 EXPECT_CALL(player, onFirstChargeResult(AllOf(At("charge", "980"), At("yuanbaoFetched", "1"))));
             }},
            {fixture(14), [&] { EXPECT_CALL(player, onTiliRecoverRes(At("YizhiFullSec", "7200"))); }},
            {fixture(15), [&] { EXPECT_CALL(player, onDailyLoginRes(At("loginStat", "[2,1,0,0,0,0,0]"))); }},
            {pushes({"3-16"}), [&] { EXPECT_CALL(player, onLoginGainRes(At("status", "2"))); }},
            {pushes({"3-17"}), [&] { EXPECT_CALL(player, onMediaGiftGainRes(At("items.0.quantity", "2"))); }},
            {fixture(18),
             [&] {
                 // Here the hero hangs directly on the record and not on a team's member, so
                 // `teaPotential` does not fit and a lambda calls the same method.
                 EXPECT_CALL(player, onFuseRes(AllOf(
                                         At("skillInfo.teamMember", "-1"),
                                         ResultOf([](const auto& r) { return r->role->totalPotentialOfTea(); }, 70))));
             }},
            {fixture(20), [&] { EXPECT_CALL(player, onOpenBiguanRes(At("delay", "3600"))); }},
            {fixture(22), [&] { EXPECT_CALL(player, onRoleChuguanRes(At("roleId", "1001"))); }},
            // Actions without a handler, the comment prize's included: the trace and nothing else.
            {data(13, "{}"), unknown(13)},
            {data(19, "{}"), unknown(19)},
            {data(21, "{}"), unknown(21)},
            {data(23, R"({"items":[{"itemid":1,"quantity":1}]})"), unknown(23)},
            {data(24, R"({"value":1})"), unknown(24)},
        });
}

TEST_F(PlayerTest, TheSavesReplyIsSwallowedWithoutATrace)
{
    // No listener at all: a handler that reaches for one would trace that nobody heard it.
    auto& p = *client->modPlayer();
    // Drops whatever set-up traced, so that the check below sees the lines of this one call.
    traces.clear();
    // Calls the processor directly, with no request and no wait: the traces can be read as soon as
    // it returns.
    p.processAction(PlayerProcessor::ACT_USER_DATA_SAVE, Json::parse(R"({"saved":1})"));
    // `front()` on an empty list would be undefined, but gtest evaluates the streamed message just
    // when the check fails, and then there is a line to show.
    EXPECT_TRUE(traces.empty()) << traces.front();
}

TEST_F(PlayerTest, ADecodingErrorWithNoClientListenerIsTraced)
{
    auto& player = listen<MockPlayerListener>(*client->modPlayer(), &PlayerProcessor::listener);
    // One call for each of the two failed decodings below: the team is handed over even when
    // nobody can be told of the error. The count is verified when the mock is destroyed.
    EXPECT_CALL(player, onLoadTeamRes(_)).Times(2);
    auto& p = *client->modPlayer();

    // The client has no listener...
    client->setClientListener(nullptr);
    // Null is data that does not decode as a team, as in the reply rows of the test above.
    p.processAction(PlayerProcessor::ACT_LOAD_TEAM, Value(nullptr));
    EXPECT_TRUE(traced("Decoding error mod = 3, act = 2"));

    // ...or the processor has left its client.
    client->setClientListener(clientListener);
    // Without this the second check would pass on the line left by the first decoding.
    traces.clear();
    // The client has its listener back, but the processor no longer reaches it. That mock is
    // strict and expects nothing, so an error reported to it would fail the test. The player
    // listener is still called, which makes up the second of the two expected calls.
    p.dispose();
    p.processAction(PlayerProcessor::ACT_LOAD_TEAM, Value(nullptr));
    EXPECT_TRUE(traced("Decoding error mod = 3, act = 2"));
}
