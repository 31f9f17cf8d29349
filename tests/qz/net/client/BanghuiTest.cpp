// The guild against the stand-in: every request as sent, with the keys each action spells its own
// way, and every reply and push as it reaches the guild listener, the challenge's replay included.
#include "ModuleTable.h"

#include "base/Value.h"
#include "qz/net/client/handlers/BanghuiProcessor.h"
#include "qz/net/client/listeners/IBanghuiListener.h"
#include "qz/net/data/banghui/BangWarRecords.h"
#include "qz/net/data/banghui/BanghuiRecords.h"
#include "qz/ui/displays/family/familyFight/FFFightReport.h"

#include <memory>
#include <string>

using namespace netclient_test;
using namespace qz::net::data::banghui;
using base::Value;
using qz::net::client::handlers::BanghuiProcessor;
using qz::ui::displays::family::familyFight::FFFightReport;
using ::testing::AllOf;
using ::testing::Field;
using ::testing::InSequence;
using ::testing::NotNull;

namespace {

// The guild challenge's replay as the stand-in first answered it: two rounds, one per gate. The
// stand-in's answer now drives the replay page; the decoder keeps this copy.
constexpr const char* kReplay =
    R"({"rounds":[{"isSpecial":false,"team1":{"teamid":1,"serverId":1,"playerId":10001,"qishi":20,"name":"木)"
    R"(叶","members":[{"face":1001,"name":"林风","hp":5200,"atk":880,"def":410,"mp":300,"passiveSkills":[301,3)"
    R"(02],"curhp":4700,"curmp":100},{"face":1002,"name":"小樱","hp":4100,"atk":620,"def":380,"mp":260,"passi)"
    R"(veSkills":[],"curhp":4100,"curmp":60}]},"team2":{"teamid":2,"serverId":0,"playerId":0,"qishi":15,"na)"
    R"(me":"第一关守卫","members":[{"face":2001,"name":"守卫头目","hp":4800,"atk":700,"def":300,"mp":200,"passiveSki)"
    R"(lls":[401],"curhp":4800,"curmp":50}]},"fight":[{"fromTeam":1,"fromPos":0,"skill":10101,"toTeam":2,"t)"
    R"(oList":[{"pos":0,"damage":-920,"effect":1}]},{"fromTeam":2,"fromPos":0,"skill":20101,"toTeam":1,"toL)"
    R"(ist":[{"pos":0,"damage":-500,"effect":1},{"pos":1,"damage":-320,"effect":0}]}],"showBuff":false,"gat)"
    R"(e":1},{"isSpecial":true,"team1":{"teamid":1,"serverId":1,"playerId":10001,"qishi":25,"name":"木叶","me)"
    R"(mbers":[{"face":1001,"name":"林风","hp":5200,"atk":880,"def":410,"mp":300,"passiveSkills":[301,302],"c)"
    R"(urhp":4200,"curmp":40}]},"team2":{"teamid":2,"serverId":0,"playerId":0,"qishi":18,"name":"第二关守卫","me)"
    R"(mbers":[{"face":2002,"name":"守卫","hp":3000,"atk":500,"def":200,"mp":120,"passiveSkills":[],"curhp":3)"
    R"(000,"curmp":0}]},"fight":[{"fromTeam":1,"fromPos":0,"skill":10102,"toTeam":2,"toList":[{"pos":0,"dam)"
    R"(age":-3000,"effect":2}]}],"showBuff":true,"gate":2}],"result":{"winner":1,"round":2,"members":[{"rol)"
    R"(e":1001,"rounds":2},{"role":1002,"rounds":1}]},"reward":{"weiwang":30,"exp":1200,"meso":5000},"expGa)"
    R"(ins":[{"role":1001,"exp":600,"level_before":35,"level_after":35},{"role":1002,"exp":600,"level_befor)"
    R"(e":33,"level_after":34}],"type":0,"extra":{"gate":2},"star":3})";

// Receives the records that the guild processor decodes, for replies and for unasked pushes alike.
// Lists, events and the small BangRes record each serve more than one operation, so the parameter
// type alone does not show that a reply was routed correctly; the table below ties each act to the
// method name it must reach.
class MockBanghuiListener : public qz::net::client::listeners::IBanghuiListener {
public:
    MOCK_METHOD(void, onOpenBanghui, (const Ptr<BanghuiOpenInfo>&), (override));
    MOCK_METHOD(void, onBanghuiList, (const Ptr<BanghuiList>&), (override));
    // Shares its record with onBanghuiList. Act 3 must reach that one and act 15 this one,
    // although both carry guilds under the same "banghuis" key.
    MOCK_METHOD(void, onBanghuiSearchRes, (const Ptr<BanghuiList>&), (override));
    MOCK_METHOD(void, onMemberList, (const Ptr<BanghuiMemberList>&), (override));
    MOCK_METHOD(void, onBanghuiDetail, (const Ptr<BanghuiDetail>&), (override));
    // Applicants come in the same record as members. Only the act separates the two: 4 for the
    // member list, 25 for the applicants.
    MOCK_METHOD(void, onApplyList, (const Ptr<BanghuiMemberList>&), (override));
    MOCK_METHOD(void, onContribStatus, (const Ptr<BangContribStatus>&), (override));
    MOCK_METHOD(void, onContribRes, (const Ptr<BangContribRes>&), (override));
    // Serves two acts, 18 when the page is opened and 20 after a throw, so a listener cannot tell
    // from the call alone which request was answered.
    MOCK_METHOD(void, onCaiquanStatus, (const Ptr<BangCaiquanStatus>&), (override));
    // Reached from three acts: the replies to 21 and 23, and the push 22 that comes without a
    // request of its own.
    MOCK_METHOD(void, onCaiquanResult, (const Ptr<BangCaiquanResult>&), (override));
    // BangRes holds a single value and is shared by three operations: this one for act 19,
    // onChangeNoticeRes for act 11 and onBanghuiIdRes for the push 26. What the value means
    // therefore depends on the operation that delivers it.
    MOCK_METHOD(void, onStartCaiquanRes, (const Ptr<BangRes>&), (override));
    MOCK_METHOD(void, onBanghuiIdRes, (const Ptr<BangRes>&), (override));
    MOCK_METHOD(void, onBanghuiEvents, (const Ptr<BangEvents>&), (override));
    MOCK_METHOD(void, onChangeNoticeRes, (const Ptr<BangRes>&), (override));
    MOCK_METHOD(void, onBanghuiApplyRes, (const Ptr<BangApplyRes>&), (override));
    MOCK_METHOD(void, onChangeRankRes, (const Ptr<ChangeRankRes>&), (override));
    MOCK_METHOD(void, onBanghuiWarPrize, (const Ptr<BangWarPrize>&), (override));
    // The replay has a report type of its own, taken from the family fight display and not from
    // the fight module's data.
    MOCK_METHOD(void, onBanghuiWarReplay, (const Ptr<FFFightReport>&), (override));
    MOCK_METHOD(void, onBanghuiWarPrizeStatus, (const Ptr<BangWarPrizeStatus>&), (override));
    MOCK_METHOD(void, onBanghuiWarJoinStatus, (const Ptr<BangWarJoinStatus>&), (override));
    MOCK_METHOD(void, onBanghuiWarLingStatus, (const Ptr<BangWarLingStatus>&), (override));
    MOCK_METHOD(void, onBanghuiWarRankList, (const Ptr<BangWarRankList>&), (override));
    MOCK_METHOD(void, onBanghuiWarJoinerList, (const Ptr<BangWarMemberList>&), (override));
    MOCK_METHOD(void, onBanghuiPrizeList, (const Ptr<BangPrizes>&), (override));
    // Hand-outs of prizes use the same event record as onBanghuiEvents; act 42 leads here and act
    // 27 there.
    MOCK_METHOD(void, onBanghuiPrizeDistributeList, (const Ptr<BangEvents>&), (override));
};

using BanghuiTest = ModuleTable;

} // namespace

// Checks act and body for each guild call. Accepting, rejecting and expelling send identical
// bodies, {"server_id":1,"player_id":2}, so the act number, 6, 7 or 8, is all that keeps an
// accepted applicant from being an expelled member.
TEST_F(BanghuiTest, RequestsSendTheKeysOfTheirAction)
{
    // Arguments within a call are given different values, such as 1, 2, 3 for a rank change, so
    // that two swapped keys cannot pass unnoticed. Acts 22, 26, 36, 37 and 38 have no row because
    // nothing here requests them; they turn up as pushes in the reply test.
    checkRequests(
        *client->modBanghui(),
        {
            {[](auto& p) { p.requestOpenBanghui(); }, query(34, 1), "{}"},
            // Three names of a guild, each with its own key.
            {[](auto& p) { p.requestCreateBanghui("木叶"); }, query(34, 2), R"({"bangName":"木叶"})"},
            {[](auto& p) { p.requestSearchBanghui("木叶"); }, query(34, 15), R"({"bangName":"木叶"})"},
            {[](auto& p) { p.requestBanghuiApply(5); }, query(34, 5), R"({"banghuiId":5})"},
            {[](auto& p) { p.requestCancelApply(5); }, query(34, 28), R"({"banghuiId":5})"},
            {[](auto& p) { p.requestBanghuiDetail(5); }, query(34, 16), R"({"bangId":5})"},
            {[](auto& p) { p.requestBanghuiList(); }, query(34, 3), "{}"},
            {[](auto& p) { p.requestBanghuiMembers(); }, query(34, 4), "{}"},
            {[](auto& p) { p.requestAcceptApply(1, 2); }, query(34, 6), R"({"server_id":1,"player_id":2})"},
            {[](auto& p) { p.requestRejectApply(1, 2); }, query(34, 7), R"({"server_id":1,"player_id":2})"},
            {[](auto& p) { p.requestExpelMember(1, 2); }, query(34, 8), R"({"server_id":1,"player_id":2})"},
            {[](auto& p) { p.requestDisbandBanghui(); }, query(34, 9), "{}"},
            {[](auto& p) { p.requestLeaveBanghui(); }, query(34, 10), "{}"},
            {[](auto& p) { p.requestChangeNotice("今晚八点集合"); }, query(34, 11), R"({"notice":"今晚八点集合"})"},
            {[](auto& p) { p.requestContribute(1); }, query(34, 12), R"({"type":1})"},
            {[](auto& p) { p.requestChangeRank(1, 2, 3); }, query(34, 13), R"({"server_id":1,"player_id":2,"rank":3})"},
            // Texts go as they are, quotes and markup included.
            {[](auto& p) { p.requestBanghuiChat(R"(<b>"嗨"</b>)"); }, query(34, 14), R"({"message":"<b>\"嗨\"</b>"})"},
            {[](auto& p) { p.requestContributeStats(); }, query(34, 17), "{}"},
            {[](auto& p) { p.requestRejectAll(); }, query(34, 24), "{}"},
            {[](auto& p) { p.requestApplyList(); }, query(34, 25), "{}"},
            {[](auto& p) { p.requestBanghuiEvents(7); }, query(34, 27), R"({"eventType":7})"},
            {[](auto& p) { p.requestOpenCaiquan(); }, query(34, 18), "{}"},
            {[](auto& p) { p.requestStartCaiquan(); }, query(34, 19), "{}"},
            {[](auto& p) { p.requestChuquan(1); }, query(34, 20), R"({"chuquan":1})"},
            {[](auto& p) { p.requestCaiquanAttack(2); }, query(34, 21), R"({"chuquan":2})"},
            // A throw out of range is sent all the same.
            {[](auto& p) { p.requestCaiquanAttackAgain(4); }, query(34, 23), R"({"chuquan":4})"},
            {[](auto& p) { p.requestOpenWar(); }, query(34, 29), "{}"},
            {[](auto& p) { p.requestJoinWar(); }, query(34, 30), "{}"},
            {[](auto& p) { p.requestGainWarPrize(); }, query(34, 31), "{}"},
            {[](auto& p) { p.requestWatchWarReplay(); }, query(34, 32), "{}"},
            {[](auto& p) { p.requestViewWarRank(1); }, query(34, 33), R"({"history":1})"},
            // Attack, defence, life, chakra: not the order of the token record's fields.
            {[](auto& p) { p.requestUseLing(1, 2, 3, 4); }, query(34, 34), R"({"atk":1,"def":2,"hp":3,"mp":4})"},
            // The chest hand-out alone names the member with "serverId" and "playerId".
            {[](auto& p) { p.requestDistributeWarPrize(1, 2, 3); }, query(34, 35),
             R"({"serverId":1,"playerId":2,"num":3})"},
            {[](auto& p) { p.requestWarJoinerList(); }, query(34, 39), "{}"},
            {[](auto& p) { p.requestRearrangeMembers(Value::array({"1:2"})); }, query(34, 40),
             R"({"guid_list":["1:2"]})"},
            {[](auto& p) { p.requestRearrangeMembers(Value::array()); }, query(34, 40), R"({"guid_list":[]})"},
            {[](auto& p) { p.requestBangPrizeList(); }, query(34, 41), "{}"},
            {[](auto& p) { p.requestPrizeDistributeList(); }, query(34, 42), "{}"},
        });
}

// Runs replies and pushes through the guild module and checks the operation and record each one
// ends in. Several acts appear more than once: first with a full fixture, then with inline bodies
// that leave keys out or carry unusual types, which pins down the defaults and conversions that
// the screens receive.
TEST_F(BanghuiTest, RepliesAndPushesReachTheirListenerOperations)
{
    // One mock is enough here: the guild challenge's replay is delivered to the guild listener
    // itself, so no fight listener is attached.
    auto& guild = listen<MockBanghuiListener>(*client->modBanghui(), &BanghuiProcessor::listener);
    // Returns the setup for a reply that must end in the unknown-action trace, so unknown(2)
    // expects "Unknown action mod = 34, act = 2". The act is copied into the inner lambda, which
    // runs after the parameter is gone. Acts 20, 21 and 23 are used with this too: their fixtures
    // reach the status or result operation, yet a bare {} under the same number is expected to be
    // unknown.
    const auto unknown = [this](int act) {
        return [this, act] { expectTrace("Unknown action mod = 34, act = " + std::to_string(act)); };
    };
    // The setup in each row is a function so that its expectations are made for that row's reply.
    // With one list of expectations made up front, the repeated calls to onCaiquanResult or
    // onBanghuiWarReplay would compete for the same method.
    checkReplies(
        *client->modBanghui(),
        {
            {fixture(1),
             [&] {
                 // The rank and an entry deep in the event list are read by path. Index 2 is the
                 // third event, so this also needs at least three events to have been decoded.
                 EXPECT_CALL(guild, onOpenBanghui(AllOf(At("banghui_id", "7"), At("myrank", "1"),
                                                        At("events.2.otherName", R"("佐助")"))));
             }},
            // No guild is a guild id of 0, delivered like any other.
            {data(1, R"({"banghui_id":0})"),
             [&] { EXPECT_CALL(guild, onOpenBanghui(AllOf(At("banghui_id", "0"), At("name", "null")))); }},
            {fixture(3), [&] { EXPECT_CALL(guild, onBanghuiList(At("banghuis.1.leader_name", R"("我爱罗")"))); }},
            {data(3, R"({"banghuis":[]})"), [&] { EXPECT_CALL(guild, onBanghuiList(JsonIs(R"({"banghuis":[]})"))); }},
            {fixture(4), [&] { EXPECT_CALL(guild, onMemberList(At("members.2.last_login", "86400"))); }},
            {fixture(15), [&] { EXPECT_CALL(guild, onBanghuiSearchRes(At("banghuis.0.name", R"("木叶")"))); }},
            {fixture(16),
             [&] {
                 // The detail nests the guild in a record of its own beside the member list, so
                 // one value from each part is checked.
                 EXPECT_CALL(guild, onBanghuiDetail(AllOf(At("banghui.notice", R"("沙漠之中")"),
                                                          At("members.1.arena_rank", "15"))));
             }},
            // The guild is the one the record made, filled in place; keys it does not declare are left.
            {data(16, R"({"banghui":{"banghui_id":9,"motto":"x"}})"),
             [&] {
                 // The pointer is checked directly, then its content by path. A key that the
                 // record does not declare, motto, reads as undefined, which differs from the null
                 // of a declared field without a value. The member list was not sent at all and
                 // must still be an empty list.
                 EXPECT_CALL(guild, onBanghuiDetail(AllOf(RecordWith(Field(&BanghuiDetail::banghui, NotNull())),
                                                          At("banghui.banghui_id", "9"),
                                                          At("banghui.motto", "undefined"), At("members", "[]"))));
             }},
            {fixture(25), [&] { EXPECT_CALL(guild, onApplyList(At("members.0.name", R"("雏田")"))); }},
            {fixture(17), [&] { EXPECT_CALL(guild, onContribStatus(At("events.0.value", "100"))); }},
            {fixture(13),
             [&] { EXPECT_CALL(guild, onChangeRankRes(JsonIs(R"({"server_id":1,"player_id":10002,"rank":2})"))); }},
            {fixture(12), [&] { EXPECT_CALL(guild, onContribRes(JsonIs(R"({"contrib":1,"level":3,"exp":1300})"))); }},
            {fixture(18),
             [&] {
                 // Both players are present in this status. The attacker's vip of 0 is a real
                 // value and must not turn into null.
                 EXPECT_CALL(guild, onCaiquanStatus(AllOf(At("defender.name", R"("小樱")"), At("attacker.vip", "0"),
                                                          At("delay", "45"), At("events.1.value", "2"))));
             }},
            {fixture(19), [&] { EXPECT_CALL(guild, onStartCaiquanRes(JsonIs(R"({"value":1})"))); }},
            // The throws answer with the status (the player defending) or the duel's result.
            {fixture(20),
             [&] {
                 // The attacker's name is null while the defender is filled in, so a listener has
                 // to cope with a status that has only one named side.
                 EXPECT_CALL(guild,
                             onCaiquanStatus(AllOf(At("defender.player_id", "10001"), At("attacker.name", "null"),
                                                   At("delay", "3600"), At("caiquan_count", "1"))));
             }},
            {fixture(21),
             [&] {
                 // The outcome is seen from the receiving player's side: own throw 1 against 3
                 // gives win -1. The next fixture has the throws the other way round, 3 against 1,
                 // and gives win 1.
                 EXPECT_CALL(guild,
                             onCaiquanResult(JsonIs(
                                 R"({"win":-1,"attacker":"小樱","prizeType":0,"my_chuquan":1,"other_chuquan":3})")));
             }},
            {fixture(23),
             [&] {
                 // The second attack, act 23, answers with the same record as act 21, so both must
                 // end in the same operation.
                 EXPECT_CALL(guild,
                             onCaiquanResult(JsonIs(
                                 R"({"win":1,"attacker":"小樱","prizeType":1,"my_chuquan":3,"other_chuquan":1})")));
             }},
            {fixture(27), [&] { EXPECT_CALL(guild, onBanghuiEvents(At("events.0.type", "7"))); }},
            {fixture(11), [&] { EXPECT_CALL(guild, onChangeNoticeRes(JsonIs(R"({"value":1})"))); }},
            {fixture(5), [&] { EXPECT_CALL(guild, onBanghuiApplyRes(JsonIs(R"({"banghuiId":9,"applied":1})"))); }},
            {fixture(31),
             [&] {
                 // The complete record is compared, which ties each number to its key; the values
                 // 5, 2, 30000 and 3 all differ, so no two fields can be mixed up.
                 EXPECT_CALL(guild, onBanghuiWarPrize(JsonIs(R"({"total":5,"gain":2,"yinbi":30000,"itemCount":3})")));
             }},
            {fixture(33),
             [&] {
                 // The nested matcher follows mybang into its own record and counts the joiners
                 // there. The path check then compares the second joiner as a whole object, so a
                 // missing or renamed field in it fails, not only a wrong level.
                 EXPECT_CALL(
                     guild, onBanghuiWarRankList(
                                AllOf(RecordWith(Field(&BangWarRankList::mybang,
                                                       RecordWith(Field(&BangWarInfo::joiners, ::testing::SizeIs(2))))),
                                      At("mybang.joiners.1", R"({"name":"小樱","level":33,"ling":25})"),
                                      At("top.0.bangName", R"("砂隐")"), At("myround", "7"))));
             }},
            {fixture(39), [&] { EXPECT_CALL(guild, onBanghuiWarJoinerList(At("members.1.ling", "25"))); }},
            {fixture(41), [&] { EXPECT_CALL(guild, onBanghuiPrizeList(JsonIs(R"({"warPrizeCount":12})"))); }},
            {fixture(42),
             [&] { EXPECT_CALL(guild, onBanghuiPrizeDistributeList(At("events.1.memberName", R"("鹿丸")"))); }},
            // The pushes, queued behind one reply, arrive as they were sent.
            {fixture(41).then("34-22").then("34-26").then("34-36").then("34-37").then("34-38"),
             [&] {
                 // Holds the six calls to the order in which they were queued: the reply to act 41
                 // first, then pushes 22, 26, 36, 37 and 38. A listener relying on that order
                 // would break if pushes overtook the reply or each other.
                 InSequence s;
                 EXPECT_CALL(guild, onBanghuiPrizeList(At("warPrizeCount", "12")));
                 // Push 22 carries the same duel record as the replies to acts 21 and 23. Here own
                 // throw 1 against 2 gives win 1.
                 EXPECT_CALL(guild,
                             onCaiquanResult(JsonIs(
                                 R"({"win":1,"attacker":"鸣人","prizeType":2,"my_chuquan":1,"other_chuquan":2})")));
                 // Act 26 delivers a guild id in the general one-value record; 7 is also the id in
                 // the guild page's fixture.
                 EXPECT_CALL(guild, onBanghuiIdRes(JsonIs(R"({"value":7})")));
                 EXPECT_CALL(guild, onBanghuiWarPrizeStatus(AllOf(At("round", "7"), At("events.0.type", "3"))));
                 // The four bonuses stay a list in the order sent, so their position is what tells
                 // them apart.
                 EXPECT_CALL(guild, onBanghuiWarJoinStatus(AllOf(At("status", "1"), At("attrs", "[1,2,3,4]"))));
                 // Last of the queue, act 38. Life and attack carry different values, 20 and 15,
                 // which shows a mix-up of the two.
                 EXPECT_CALL(guild,
                             onBanghuiWarLingStatus(AllOf(At("hp", "20"), At("atk", "15"), At("events.0.value", "5"))));
             }},
            // Pushes that leave keys out: the constructor's values.
            {data(26, "{}"), [&] { EXPECT_CALL(guild, onBanghuiIdRes(JsonIs(R"({"value":0})"))); }},
            {data(22, R"({"win":0})"),
             [&] {
                 // Only win was sent. Numbers fall back to 0 and the attacker's name to null, so a
                 // listener must expect a result without a name. Since win is 0 both when sent and
                 // by default, this row checks the other fields' defaults.
                 EXPECT_CALL(
                     guild, onCaiquanResult(
                                JsonIs(R"({"win":0,"attacker":null,"prizeType":0,"my_chuquan":0,"other_chuquan":0})")));
             }},
            {data(37, R"({"status":4})"), [&] { EXPECT_CALL(guild, onBanghuiWarJoinStatus(At("attrs", "[]"))); }},
            // The bonuses as received.
            {data(37, R"({"attrs":[1,"2",3.5]})"),
             [&] { EXPECT_CALL(guild, onBanghuiWarJoinStatus(At("attrs", R"([1,"2",3.5])"))); }},
            // The challenge's replay: two rounds, one per gate.
            {data(32, kReplay),
             [&] {
                 // Samples each level of the report, from rounds down to a single hit. The first
                 // member has curhp 4700 and hp 5200, so reading one for the other would fail. The
                 // path rounds.0.fight.1.toList.1 is the second target of the second action in
                 // round one, with damage -320: losses are negative and the sign must survive. The
                 // parts after the rounds are checked as well, since they are decoded separately.
                 EXPECT_CALL(guild,
                             onBanghuiWarReplay(AllOf(
                                 RecordWith(Field(&FFFightReport::rounds, ::testing::SizeIs(2))),
                                 At("rounds.0.team1.members.0.curhp", "4700"),
                                 At("rounds.0.team1.members.0.passiveSkills", "[301,302]"),
                                 At("rounds.0.fight.0.toList.0.damage", "-920"),
                                 At("rounds.0.fight.1.toList.1", R"({"pos":1,"damage":-320,"effect":0})"),
                                 At("rounds.1.gate", "2"), At("rounds.1.showBuff", "true"),
                                 At("result.members.0", R"({"role":1001,"rounds":2})"),
                                 At("reward", R"({"weiwang":30,"exp":1200,"meso":5000})"),
                                 At("expGains.1.level_after", "34"), At("extra", R"({"gate":2})"), At("star", "3"))));
             }},
            // An empty replay still reaches the screen, with the constructor's parts.
            {data(32, "{}"),
             [&] {
                 // Result and reward exist as records full of zeros and the lists are empty, so a
                 // screen can read them without testing for null first. The default of extra is an
                 // empty object. The two raw strings are joined into one JSON text by the
                 // compiler.
                 EXPECT_CALL(
                     guild,
                     onBanghuiWarReplay(JsonIs(
                         R"({"rounds":[],"result":{"winner":0,"round":0,"members":[]},)"
                         R"("reward":{"weiwang":0,"exp":0,"meso":0},"expGains":[],"type":0,"extra":{},"star":0})")));
             }},
            // A round's bonuses as integers; a round without them has none (read as four zeros); keys
            // only ordinary fight reports carry are ignored; `extra` of any kind kept as it came.
            {data(32, R"({"rounds":[{"attrs":[120,"35",7.9,-4]},{"gate":3,"effect":1,"talent":6,"Rebound":{}}],)"
                      R"("extra":[1,"two",null,{"x":true}]})"),
             [&] {
                 // Numeric text and fractions are converted: [120,"35",7.9,-4] becomes
                 // [120,35,7,-4], so 7.9 loses its fraction instead of rounding up to 8. This
                 // differs from the join status of act 37, which keeps "2" and 3.5 as they came.
                 // The second round sends no bonuses and has an empty list, not four zeros, and
                 // its effect key leaves no trace in the record.
                 EXPECT_CALL(guild,
                             onBanghuiWarReplay(AllOf(At("rounds.0.attrs", "[120,35,7,-4]"), At("rounds.1.attrs", "[]"),
                                                      At("rounds.1.gate", "3"), At("rounds.1.effect", "undefined"),
                                                      At("extra", R"([1,"two",null,{"x":true}])"))));
             }},
            {data(32, R"({"extra":"text","type":5})"),
             [&] { EXPECT_CALL(guild, onBanghuiWarReplay(AllOf(At("extra", R"("text")"), At("rounds", "[]")))); }},
            // A member without passive skills or current values: undefined and NaN (read back as null).
            {data(32, R"({"rounds":[{"team1":{"members":[{"face":1}]}}]})"),
             [&] {
                 // Two kinds of absence stay distinct: the skills are undefined, while curhp is a
                 // number field holding NaN, which JSON can only show as null. A caller that tests
                 // curhp against 0 would miss this, because NaN equals nothing. The second team
                 // was not sent at all, yet its member list reads as empty, so a round has both
                 // teams from the start.
                 EXPECT_CALL(guild, onBanghuiWarReplay(AllOf(At("rounds.0.team1.members.0.passiveSkills", "undefined"),
                                                             At("rounds.0.team1.members.0.curhp", "null"),
                                                             At("rounds.0.team2.members", "[]"))));
             }},
            {data(2, "{}"), unknown(2)},
            {data(6, "{}"), unknown(6)},
            {data(7, "{}"), unknown(7)},
            {data(8, "{}"), unknown(8)},
            {data(9, "{}"), unknown(9)},
            {data(10, "{}"), unknown(10)},
            {data(14, "{}"), unknown(14)},
            {data(20, "{}"), unknown(20)},
            {data(21, "{}"), unknown(21)},
            {data(23, "{}"), unknown(23)},
            {data(24, "{}"), unknown(24)},
            {data(28, "{}"), unknown(28)},
            {data(29, "{}"), unknown(29)},
            {data(30, "{}"), unknown(30)},
            {data(34, "{}"), unknown(34)},
            {data(35, "{}"), unknown(35)},
            {data(40, "{}"), unknown(40)},
        });
}
