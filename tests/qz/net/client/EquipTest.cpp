// The equipment module against the stand-in: every request as sent, and every reply and push as it
// reaches the equipment listener (pieces, fragments, gems; refining, reforging and advancing as
// the data received).
#include "ModuleTable.h"

#include "base/Value.h"
#include "qz/net/client/handlers/EquipProcessor.h"
#include "qz/net/client/listeners/IEquipListener.h"
#include "qz/net/data/player/EquipRecords.h"
#include "qz/net/data/player/PlayerRecords.h"

#include <memory>
#include <optional>
#include <string>

using namespace netclient_test;
using namespace qz::net::data::player;
using base::Value;
using qz::net::client::handlers::EquipProcessor;
using ::testing::AllOf;
using ::testing::Eq;
using ::testing::Field;
using ::testing::ResultOf;

namespace {

// Four operations receive the same EquipData record, for strengthening, updating, inlaying and
// unlaying, so the expected operation is what tells those replies apart. Refining, reforging and
// advancing take a bare Value instead: no record stands between the reply and the listener. The
// odd spellings have to stay, since the mocks override the interface's names.
class MockEquipListener : public qz::net::client::listeners::IEquipListener {
public:
    MOCK_METHOD(void, onOpenBag, (const std::shared_ptr<EquipBagData>&), (override));
    MOCK_METHOD(void, onStrengthResult, (const std::shared_ptr<EquipData>&), (override));
    MOCK_METHOD(void, onUpdateEquipInfo, (const std::shared_ptr<EquipData>&), (override));
    MOCK_METHOD(void, onSellEquip, (const std::shared_ptr<EquipSellRes>&), (override));
    MOCK_METHOD(void, onOpenFragmentBag, (const std::shared_ptr<FragmentBagData>&), (override));
    MOCK_METHOD(void, onUpdateFragmentInfo, (const std::shared_ptr<SoulData>&), (override));
    MOCK_METHOD(void, onReslutJingLIian, (const Value&), (override));
    MOCK_METHOD(void, onOpenStoneBag, (const std::shared_ptr<StoneBagData>&), (override));
    MOCK_METHOD(void, onMergeStoneRes, (const std::shared_ptr<MergeStoneRes>&), (override));
    MOCK_METHOD(void, onInlayStoneRes, (const std::shared_ptr<EquipData>&), (override));
    MOCK_METHOD(void, onUnlayStoneRes, (const std::shared_ptr<EquipData>&), (override));
    MOCK_METHOD(void, onSmeltEquip, (const std::shared_ptr<EquipSmeltRes>&), (override));
    MOCK_METHOD(void, onReslutRecart, (const Value&), (override));
    MOCK_METHOD(void, onReslutAdvance, (const Value&), (override));
};

using EquipTest = ModuleTable;

} // namespace

// Most arguments are copied into the body under a key of their own. What deserves attention are
// the empty inputs: selling an empty list still sends `equips` as [], and unlaying without a piece
// keeps `uid` as null instead of leaving the key out.
TEST_F(EquipTest, RequestsSendTheirKeys)
{
    // The refining window's object goes as it is, materials keyed by their ids as text.
    const Value refine = Value::object({{"materials", Value::object({{"24000101", 2}, {"24000201", 1}})},
                                        {"teamMember", 0},
                                        {"memberPos", 1},
                                        {"uid", "eq-1"}});
    // The refining row is the one that captures, since it sends the object built above; that
    // object has to outlive the whole call. The other rows write their arguments inline.
    checkRequests(
        *client->modEquip(),
        {
            {[](auto& p) { p.requestOpenBag(); }, query(5, 1), "{}"},
            {[](auto& p) { p.requestStrength(0, 1, "eq-1"); }, query(5, 2),
             R"({"teamMember":0,"memberPos":1,"uid":"eq-1"})"},
            {[](auto& p) { p.requestSellEquip(Value::array()); }, query(5, 4), R"({"equips":[]})"},
            {[](auto& p) {
                 // Pieces are sold by uid, so the list holds strings and goes out in the order
                 // given.
                 p.requestSellEquip(Value::array({"eq-2", "eq-3"}));
             },
             query(5, 4), R"({"equips":["eq-2","eq-3"]})"},
            {[](auto& p) { p.requestMergeFragment(4); }, query(5, 6), R"({"fragmentId":4})"},
            {[](auto& p) { p.requestOpenFragmentBag(); }, query(5, 7), "{}"},
            {[&](auto& p) { p.requestEquipJingLian(refine); }, query(5, 9),
             R"({"materials":{"24000101":2,"24000201":1},"teamMember":0,"memberPos":1,"uid":"eq-1"})"},
            {[](auto& p) { p.requestOpenStoneBag(); }, query(5, 11), "{}"},
            {[](auto& p) { p.requestMergeStone(27000101, 4); }, query(5, 12), R"({"itemid":27000101,"quantity":4})"},
            {[](auto& p) { p.requestInlayStone(101, "u1", 2); }, query(5, 13), R"({"stoneid":101,"uid":"u1","pos":2})"},
            {[](auto& p) { p.requestUnlayStone(std::nullopt, 1); }, query(5, 14), R"({"uid":null,"pos":1})"},
            {[](auto& p) { p.requestSmeltEquip(Value::array({"eq-2"})); }, query(5, 15), R"({"equips":["eq-2"]})"},
            {[](auto& p) { p.requestRecast(0, 1, "u", 2); }, query(5, 16),
             R"({"teamMember":0,"memberPos":1,"uid":"u","type":2})"},
            {[](auto& p) { p.requestAdvance(0, 1, "eq-1", 0); }, query(5, 17),
             R"({"teamMember":0,"memberPos":1,"uid":"eq-1","type":0})"},
        });
}

// Replies and pushes share one table because both end in the same listener operations. Rows with
// JsonIs compare the complete record and fail on an extra or missing key, while rows with At look
// only at the paths they name.
TEST_F(EquipTest, RepliesReachTheirListenerOperations)
{
    auto& equip = listen<MockEquipListener>(*client->modEquip(), &EquipProcessor::listener);
    // The gems of the bag, read as the typed records they are.
    const auto gems = [](const std::shared_ptr<StoneBagData>& r) {
        // Reading itemid and quantity through the record's members checks the typed fields
        // themselves, which a comparison of JSON text would not. An entry of 6 gems of 27010001
        // adds "27010001x6 ", with a trailing space that the expected text therefore has too; a
        // bag without gems would give an empty string.
        std::string s;
        for (const auto& item : r->items)
            s += std::to_string(item->itemid) + "x" + std::to_string(item->quantity) + " ";
        return s;
    };
    // `act` is copied because the returned lambda runs later. unknown(6) expects "Unknown action
    // mod = 5, act = 6".
    const auto unknown = [this](int act) {
        return [this, act] { expectTrace("Unknown action mod = 5, act = " + std::to_string(act)); };
    };
    checkReplies(
        *client->modEquip(),
        {
            {fixture(1),
             [&] {
                 // The second piece has teamMember -1, which must arrive as a number with its sign
                 // and not be replaced by a default.
                 EXPECT_CALL(equip, onOpenBag(AllOf(At("equips.0.recasts.0.attr", R"("atk")"),
                                                    At("equips.1.teamMember", "-1"), At("equips.1.uid", R"("eq-2")"))));
             }},
            // An empty bag, and a reply without the key: the list the record was made with.
            {data(1, R"({"equips":[]})"), [&] { EXPECT_CALL(equip, onOpenBag(JsonIs(R"({"equips":[]})"))); }},
            {data(1, "{}"), [&] { EXPECT_CALL(equip, onOpenBag(JsonIs(R"({"equips":[]})"))); }},
            // The piece over its data file, with what the answer sets over it and the piece the
            // request named.
            {Reply{2, true, std::nullopt, {}, R"({"uid":"eq-1","teamMember":0,"memberPos":1})"},
             [&] {
                 // The strength is read from the C++ member, the stones and the fid from the
                 // record's JSON form, so this row checks both views of one object.
                 EXPECT_CALL(equip, onStrengthResult(AllOf(RecordWith(Field(&EquipData::strength, 6)),
                                                           At("stones", "[101,0,0]"), At("fid", R"("fm-1")"))));
             }},
            {pushes({"5-3"}),
             [&] {
                 // An update may come as a push, without a request before it. Here it carries
                 // teamMember -1 for eq-1, the piece that the strengthening row had at teamMember
                 // 0.
                 EXPECT_CALL(equip, onUpdateEquipInfo(
                                        AllOf(RecordWith(Field(&EquipData::teamMember, -1)), At("uid", R"("eq-1")"))));
             }},
            {fixture(4),
             [&] { EXPECT_CALL(equip, onSellEquip(JsonIs(R"({"equips":["eq-2","eq-3"],"yinbi":1600})"))); }},
            {fixture(7),
             [&] { EXPECT_CALL(equip, onOpenFragmentBag(At("fragments.1", R"({"id":13000105,"count":20})"))); }},
            {pushes({"5-8"}),
             [&] { EXPECT_CALL(equip, onUpdateFragmentInfo(JsonIs(R"({"id":13000301,"count":8})"))); }},
            // Refining, reforging and advancing: the data as it came, keys the client does not know kept.
            {data(9, R"({"ok":1,"x":[1]})"),
             [&] { EXPECT_CALL(equip, onReslutJingLIian(JsonIs(R"({"ok":1,"x":[1]})"))); }},
            // What the result pop-up reads beside the new grade: the piece, its levels, the attribute.
            {fixture(9),
             [&] {
                 // Levels and ids are numbers, but orgArr and chgArr are text, as the quotes
                 // inside the expected values show. Since the data is passed on unconverted,
                 // whoever reads these two has to treat them as strings.
                 EXPECT_CALL(equip,
                             onReslutJingLIian(AllOf(At("materials", R"({"24000101":2})"), At("jingLianLevel", "3"),
                                                     At("itemid", "22010021"), At("strength", "12"),
                                                     At("advanceLevel", "0"), At("subType", R"("atk")"),
                                                     At("orgArr", R"("345")"), At("chgArr", R"("375")"))));
             }},
            {fixture(16), [&] { EXPECT_CALL(equip, onReslutRecart(At("recasts.1.addValue", "95"))); }},
            {fixture(17),
             [&] {
                 // The advance reply is compared whole: these three keys and nothing else, so a
                 // field added on the way to the listener would fail here.
                 EXPECT_CALL(equip, onReslutAdvance(JsonIs(R"({"uid":"eq-1","advanceLevel":2,"itemid":22000302})")));
             }},
            {fixture(11),
             [&] {
                 // ResultOf runs `gems` on the received record and compares the text it returns,
                 // so the order of the stones counts as well as their number.
                 EXPECT_CALL(equip,
                             onOpenStoneBag(ResultOf(gems, "27010001x6 27010002x3 27010003x1 27020001x2 27060001x1 ")));
             }},
            {fixture(12),
             [&] {
                 // A merge reports both sides: six of 27010001 were used and two of 27010002 came
                 // out. The listener can take both amounts from the reply without working out a
                 // ratio.
                 EXPECT_CALL(equip, onMergeStoneRes(JsonIs(
                                        R"({"from":27010001,"from_quantity":6,"to":27010002,"to_quantity":2})")));
             }},
            {fixture(13), [&] { EXPECT_CALL(equip, onInlayStoneRes(At("stones", "[101,27010001,0]"))); }},
            {fixture(14), [&] { EXPECT_CALL(equip, onUnlayStoneRes(At("stones", "[0,0,0]"))); }},
            {fixture(15),
             [&] {
                 // Smelting answers with three things at once: the uids of the pieces used up, the
                 // items gained and the yinbi.
                 EXPECT_CALL(equip, onSmeltEquip(AllOf(At("equips", R"(["eq-2"])"), At("items.0.quantity", "3"),
                                                       At("yinbi", "400"))));
             }},
            // Merging fragments has no reply; 5 and 10 are no actions at all.
            {data(6, "{}"), unknown(6)},
            {data(5, "{}"), unknown(5)},
            {data(10, "{}"), unknown(10)},
        });
}

// Comparing JSON, as the table above does, would also accept a copy. This test calls processAction
// directly, because a reply that went through the server would be parsed into a new object and its
// identity could not be followed.
TEST_F(EquipTest, RefiningReforgingAndAdvancingHandOnTheDataItself)
{
    auto& equip = listen<MockEquipListener>(*client->modEquip(), &EquipProcessor::listener);
    // The three objects differ in content and are held in named variables, so the same one can be
    // given both to the matcher and to the processor. Mixing up two of the actions would hand a
    // listener operation the wrong object and fail.
    const Value refined = Value::object({{"ok", 1}, {"x", Value::array({1})}});
    const Value recast = Value::object({{"uid", "eq-1"}});
    const Value advanced = Value::object({{"uid", "eq-1"}, {"advanceLevel", 2}});
    // Eq holds for objects only when they are the same one.
    EXPECT_CALL(equip, onReslutJingLIian(Eq(refined)));
    EXPECT_CALL(equip, onReslutRecart(Eq(recast)));
    EXPECT_CALL(equip, onReslutAdvance(Eq(advanced)));
    auto& p = *client->modEquip();
    // The calls come after the expectations, as gMock requires; a call made earlier would not
    // count towards them.
    p.processAction(EquipProcessor::ACTION_JINGLIAN, refined);
    p.processAction(EquipProcessor::ACTION_RECART, recast);
    p.processAction(EquipProcessor::ACTION_ADVANCE, advanced);
}
