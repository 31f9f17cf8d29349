// The skill module against the stand-in: every request as sent, and every reply and push as it
// reaches the skill listener (skills, seals and scroll fragments).
#include "ModuleTable.h"

#include "base/Value.h"
#include "qz/net/client/handlers/SkillProcessor.h"
#include "qz/net/client/listeners/ISkillListener.h"
#include "qz/net/data/canjuan/canjuan.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/net/data/player/SkillRecords.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

using namespace netclient_test;
using namespace qz::net::data::player;
using namespace qz::net::data::canjuan;
using base::Value;
using qz::net::client::handlers::SkillProcessor;
using ::testing::AllOf;
using ::testing::Field;
using ::testing::IsNull;

namespace {

// The skill module's tests meet here: replies and pushes are decoded by the processor and end as
// calls on this mock, for skills, seals and fragments alike. Several actions can share one method,
// so a row tells them apart by the message it feeds in and not by the method it expects. Records
// come as shared pointers that may be null, while the fragment count comes as a bare number. The
// last test passes empty data straight to the processor to pin down that difference.
class MockSkillListener : public qz::net::client::listeners::ISkillListener {
public:
    MOCK_METHOD(void, onOpenBag, (const std::shared_ptr<SkillBagData>&), (override));
    // Called for action 2 and action 22. A null reply still makes the call, with a null pointer,
    // so an implementation has to test the pointer before using it.
    MOCK_METHOD(void, onLevelUp, (const std::shared_ptr<SkillData>&), (override));
    MOCK_METHOD(void, onCanjuanList, (const std::shared_ptr<CanjuanBag>&), (override));
    // Shared by action 4, which asks about one fragment, and action 10, which asks about a skill.
    // Only the action 10 row checks a `canjuan_id` on an owner.
    MOCK_METHOD(void, onCanjuanOwnerList, (const std::shared_ptr<CanjuanOwnerList>&), (override));
    MOCK_METHOD(void, onCanjuanMergeRes, (const std::shared_ptr<CanjuanMergeRes>&), (override));
    MOCK_METHOD(void, onCanjuanRobberyRes, (const std::shared_ptr<CanjuanRobRes>&), (override));
    MOCK_METHOD(void, onCanjuanSingleSkillData, (const std::shared_ptr<CanjuanSkill>&), (override));
    MOCK_METHOD(void, onSkillInfo, (const std::shared_ptr<SkillData>&), (override));
    // May be handed a null pointer, as for the level-up itself.
    MOCK_METHOD(void, onLevelUpProb, (const std::shared_ptr<ProbData>&), (override));
    // A count and not a record: missing data arrives as 0 and cannot be told from a real zero.
    MOCK_METHOD(void, onCanjuanNum, (std::int32_t), (override));
    MOCK_METHOD(void, onAvoidWarOverTime, (const std::shared_ptr<MianZhanTime>&), (override));
    MOCK_METHOD(void, onUpdateTuoBen, (const std::shared_ptr<ItemData>&), (override));
    MOCK_METHOD(void, onUpdateSuiPian, (const std::shared_ptr<SimpleItemData>&), (override));
};

using SkillTest = ModuleTable;

} // namespace

// Besides the keys, the rows fix the action numbers. These do not run without gaps: 7, 8, 11, 18
// and 19 appear in the reply table as pushes, and 2 is handled as a reply while the level-up is
// sent under 22.
TEST_F(SkillTest, RequestsSendTheirKeys)
{
    // Kept outside the table because the probability query and the level-up must send the same
    // list under `consumes`. The rows hold it by reference, so it has to outlive the call below.
    const Value fed = Value::array({"sk-2", "sk-3"});
    const Value sold = Value::array({"tb-1", "tb-2"});
    // In the last row a missing uid and an empty list are still sent, as `null` and `[]`; the keys
    // are not left out.
    checkRequests(
        *client->modSkill(),
        {
            {[](auto& p) { p.requestOpenBag(); }, query(6, 1), "{}"},
            {[](auto& p) { p.requestCanjuanList(); }, query(6, 3), "{}"},
            {[](auto& p) { p.requestCanjuanOwnerQuery(61002); }, query(6, 4), R"({"canjuan_id":61002})"},
            {[](auto& p) { p.requestCanjuanMerge(21000201); }, query(6, 5), R"({"skill_id":21000201})"},
            {[](auto& p) { p.requestCanjuanRobbery(1, 2, 3); }, query(6, 6), R"({"sid":1,"pid":2,"cid":3})"},
            {[&](auto& p) { p.requestLevelUpProb(0, 1, "sk-1", fed); }, query(6, 9),
             R"({"teamMember":0,"memberPos":1,"uid":"sk-1","consumes":["sk-2","sk-3"]})"},
            {[](auto& p) { p.requestCanjuanRandomQuery(21000201); }, query(6, 10), R"({"skill_id":21000201})"},
            {[](auto& p) { p.requestAvoidWar(2); }, query(6, 12), R"({"type":2})"},
            {[&](auto& p) { p.requestSellTuoben(sold); }, query(6, 14), R"({"tuids":["tb-1","tb-2"]})"},
            {[](auto& p) { p.requestEquipTuoben(0, 2, "s", "t", 3); }, query(6, 15),
             R"({"teamMember":0,"memberPos":2,"suid":"s","tuid":"t","pos":3})"},
            // Taking a seal off names the skill and the slot, not the seal.
            {[](auto& p) { p.requestRemoveTuoben(0, 2, "s", 3); }, query(6, 16),
             R"({"teamMember":0,"memberPos":2,"suid":"s","pos":3})"},
            {[](auto& p) { p.requestExchangeTuoben(7); }, query(6, 17), R"({"id":7})"},
            // The level-up goes under 22, never 2; the uids fed go as given.
            {[&](auto& p) { p.requestLevelUp(0, 1, "sk-1", fed); }, query(6, 22),
             R"({"teamMember":0,"memberPos":1,"uid":"sk-1","consumes":["sk-2","sk-3"]})"},
            {[](auto& p) { p.requestLevelUp(0, 1, std::nullopt, Value::array()); }, query(6, 22),
             R"({"teamMember":0,"memberPos":1,"uid":null,"consumes":[]})"},
        });
}

// Rows cover whole messages, partial ones and nulls. A null record must still reach the listener,
// whereas an action without a handler must leave only a trace.
TEST_F(SkillTest, RepliesReachTheirListenerOperations)
{
    auto& skill = listen<MockSkillListener>(*client->modSkill(), &SkillProcessor::listener);
    // Expectation for the fragment count. The push gives 3, while an empty object and a null both
    // give 0.
    const auto num = [&](std::int32_t n) { return [&skill, n] { EXPECT_CALL(skill, onCanjuanNum(n)); }; };
    const auto unknown = [&](int act) {
        // Returned by value with its own copy of `act`, since the table calls it after this helper
        // has finished.
        return [this, act] { expectTrace("Unknown action mod = 6, act = " + std::to_string(act)); };
    };
    // One lambda serves both level-up rows. Each run sets a new expectation, so actions 2 and 22
    // each have to produce a call of their own.
    const auto levelledUp = [&] { EXPECT_CALL(skill, onLevelUp(AllOf(At("uid", R"("sk-1")"), At("level", "4")))); };
    // Expects a call with a null pointer, which is not the same as expecting no call.
    const auto noSkill = [&] { EXPECT_CALL(skill, onLevelUp(IsNull())); };
    checkReplies(
        *client->modSkill(),
        {
            {fixture(1),
             [&] {
                 // Expected values are JSON, so a text keeps its quotes (`"tb-2"`) and a number
                 // has none. A `teamMember` of -1 marks a skill that is on no member; 0 would be
                 // the first one.
                 EXPECT_CALL(skill, onOpenBag(AllOf(At("skills.0.tuoBen.0", R"({"pos":1,"id":7,"star":2})"),
                                                    At("skills.1.teamMember", "-1"), At("tuobens.1.uid", R"("tb-2")"),
                                                    At("suiPians.0", R"({"itemid":14010013,"quantity":4})"))));
             }},
            // Both level-up actions reach the one operation, and so do their null replies.
            {fixture(2), levelledUp},
            {fixture(22), levelledUp},
            {data(2, "null"), noSkill},
            {data(22, "null"), noSkill},
            {fixture(3),
             [&] {
                 // Fragments hang below their skill: `skills.3.canjuan.1` is the second fragment
                 // of the fourth skill, held twice.
                 EXPECT_CALL(skill, onCanjuanList(AllOf(At("skills.3.canjuan.1", R"({"id":12250004,"count":2})"),
                                                        At("skills.4.apt", "4"))));
             }},
            // The owners of a fragment and those of some fragment of a skill: one operation.
            {fixture(4),
             [&] {
                 // `faces` is a single text with ids joined by commas, not an array. The name
                 // outside ASCII checks that such text comes through decoding unchanged.
                 EXPECT_CALL(skill, onCanjuanOwnerList(AllOf(At("owner_list.0.name", R"("雷影")"),
                                                             At("owner_list.0.faces", R"("1003,1004")"))));
             }},
            {fixture(10),
             [&] {
                 // The first owner is compared whole, so each of its keys must decode. Its `faces`
                 // names 52000005 twice, and the repeat has to stay. The fifth owner shows that
                 // the list is read past its start.
                 EXPECT_CALL(
                     skill,
                     onCanjuanOwnerList(AllOf(
                         At("owner_list.0",
                            R"({"sid":2,"pid":20417,"name":"白牙","level":36,"faces":"52000005,52000006,52000005","canjuan_id":12350001})"),
                         At("owner_list.4.name", R"("赤砂")"))));
             }},
            {fixture(5),
             [&] { EXPECT_CALL(skill, onCanjuanMergeRes(RecordWith(Field(&CanjuanMergeRes::skill_id, 21050001)))); }},
            {fixture(6),
             [&] {
                 // `win` and `need_merge` are numbers in this record, so the expected text has 1
                 // and not `true`.
                 EXPECT_CALL(skill, onCanjuanRobberyRes(JsonIs(R"({"win":1,"canjuan_id":61002,"need_merge":1})")));
             }},
            {pushes({"6-7"}), [&] { EXPECT_CALL(skill, onCanjuanSingleSkillData(At("canjuan.2.id", "61002"))); }},
            {pushes({"6-8"}), [&] { EXPECT_CALL(skill, onSkillInfo(At("tuoBen.1", R"({"pos":2,"id":8,"star":1})"))); }},
            {fixture(9), [&] { EXPECT_CALL(skill, onLevelUpProb(JsonIs(R"({"prob":60,"yinbi":3000})"))); }},
            {data(9, "null"), [&] { EXPECT_CALL(skill, onLevelUpProb(IsNull())); }},
            {pushes({"6-11"}), num(3)},
            {data(11, "{}"), num(0)},
            {data(11, "null"), num(0)},
            {fixture(12),
             [&] { EXPECT_CALL(skill, onAvoidWarOverTime(RecordWith(Field(&MianZhanTime::overTime, 7200)))); }},
            // A seal on no member.
            {pushes({"6-18"}),
             [&] {
                 // The -1 is checked on the typed member, so it must survive as a signed number;
                 // the uid and quantity are read by path.
                 EXPECT_CALL(skill, onUpdateTuoBen(AllOf(RecordWith(Field(&ItemData::teamMember, -1)),
                                                         At("uid", R"("tb-1")"), At("quantity", "1"))));
             }},
            {pushes({"6-19"}),
             [&] { EXPECT_CALL(skill, onUpdateSuiPian(JsonIs(R"({"itemid":14010001,"quantity":2})"))); }},
            // The seal requests have no reply of their own; 13, 20 and 21 are no actions at all.
            {data(14, "{}"), unknown(14)},
            {data(15, "{}"), unknown(15)},
            {data(16, "{}"), unknown(16)},
            {data(17, "{}"), unknown(17)},
            {data(13, "{}"), unknown(13)},
            {data(20, "{}"), unknown(20)},
            {data(21, "{}"), unknown(21)},
        });
}

// Calls the processor directly with an empty Value, where the table goes through a message with a
// JSON null. The outcome has to be the same for both.
TEST_F(SkillTest, AMessageWithoutDataGivesNullRecordsAndNoFragments)
{
    auto& skill = listen<MockSkillListener>(*client->modSkill(), &SkillProcessor::listener);
    // Two calls, one for each level-up action below. With a single one expected, the second call
    // would fail the test.
    EXPECT_CALL(skill, onLevelUp(IsNull())).Times(2);
    EXPECT_CALL(skill, onLevelUpProb(IsNull()));
    // The count has no null form, so an empty message turns into 0.
    EXPECT_CALL(skill, onCanjuanNum(0));
    auto& p = *client->modSkill();
    // The old and the new level-up action are both still handled, even though requests go out
    // under the new one.
    p.processAction(SkillProcessor::ACTION_LEVELUP, Value());
    p.processAction(SkillProcessor::ACTION_LEVELUP_NEW, Value());
    p.processAction(SkillProcessor::ACTION_LEVELUP_PROB, Value());
    // Comes under a push action, so this path must cope with empty data although no request of the
    // client led to it.
    p.processAction(SkillProcessor::UPDATA_CANJUAN_NUM, Value());
}
