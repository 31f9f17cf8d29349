// The hero module against the stand-in: every request as sent, and every reply and push as it
// reaches the hero listener.
#include "ModuleTable.h"

#include "base/Value.h"
#include "qz/net/client/handlers/RoleProcessor.h"
#include "qz/net/client/listeners/IRoleListener.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/net/data/player/RoleRecords.h"

#include <cstdint>
#include <memory>
#include <string>

using namespace netclient_test;
using namespace qz::net::data::player;
using base::Value;
using qz::net::client::handlers::RoleProcessor;
using ::testing::AllOf;
using ::testing::Field;

namespace {

// Stands in for the hero screen's side of the module: the reply table and the preview test attach
// it to modRole and expect decoded records on it, while the request table needs no listener. The
// confirmation test leaves it out on purpose, because silence without a listener is what proves
// that the reply was dropped. Replies and the soul push enter through the same processor and
// differ in the method they reach here.
class MockRoleListener : public qz::net::client::listeners::IRoleListener {
public:
    MOCK_METHOD(void, onRoleBagData, (const std::shared_ptr<RoleBagData>&), (override));
    MOCK_METHOD(void, onRoleTrain, (const std::shared_ptr<RoleTrainRes>&), (override));
    MOCK_METHOD(void, onUpdateRoleInfo, (const std::shared_ptr<RoleData>&), (override));
    MOCK_METHOD(void, onSoulRecruitRes, (const std::shared_ptr<SoulRecruitRes>&), (override));
    MOCK_METHOD(void, onRoleTransExpRes, (const std::shared_ptr<RoleTransRes>&), (override));
    // Five plain numbers instead of a record, so there is no null to pass on: whatever the reply
    // leaves out has to arrive as 0.
    MOCK_METHOD(void, onRoleTransExpPreviewRes, (std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t),
                (override));
    // Driven by push 8-7, which no request in the table asks for under that action.
    MOCK_METHOD(void, onUpdateSoulInfo, (const std::shared_ptr<SoulData>&), (override));
    MOCK_METHOD(void, onSoulBreakThrough, (const std::shared_ptr<SoulBreakRes>&), (override));
};

using RoleTest = ModuleTable;

// What an attribute block looks like when nothing was sent for it: all ten keys present, each 0.
// It is compared with the whole of `train_delta`, so a change to the keys of that record has to be
// made here too.
constexpr const char* kNoAttributes =
    R"({"hp":0,"atk":0,"def":0,"mp":0,"bsk":0,"reduce":0,"avd":0,"unti_bsk":0,"reflect":0,"hit":0})";

} // namespace

// Keys are matched to arguments by value: training hero 1001 with type 2 and count 10 must give
// exactly those three keys. Different numbers within a row make swapped arguments show. Actions 20
// and 21 are sent like the others, though the reply table shows that nothing handles an answer
// under them.
TEST_F(RoleTest, RequestsSendTheirKeys)
{
    checkRequests(
        *client->modRole(),
        {
            {[](auto& p) { p.requestOpenBag(); }, query(8, 1), "{}"},
            {[](auto& p) { p.requestRoleTrain(1001, 2, 10); }, query(8, 2), R"({"role_id":1001,"type":2,"cnt":10})"},
            {[](auto& p) { p.requestRoleTrainConfirm(1001); }, query(8, 3), R"({"role_id":1001})"},
            {[](auto& p) { p.requestQueryRoleInfo(1001); }, query(8, 4), R"({"role_id":1001})"},
            {[](auto& p) { p.requestSoulRecruit(1003); }, query(8, 5), R"({"soul_id":1003})"},
            {[](auto& p) { p.requestRoleTransExp(1, 2, 3); }, query(8, 6), R"({"from_id":1,"to_id":2,"item":3})"},
            {[](auto& p) { p.requestSoulBreakThrough(1001); }, query(8, 8), R"({"role_id":1001})"},
            {[](auto& p) { p.requestRoleTransExpPreview(1002, 1); }, query(8, 9), R"({"from_id":1002,"item":1})"},
            {[](auto& p) { p.requestRealmBreakThrough(1001, 1003, 1); }, query(8, 20),
             R"({"role_id":1001,"soul_id":1003,"is_all":1})"},
            {[](auto& p) { p.requestSoulBreakEndThrough(1001, 41001); }, query(8, 21),
             R"({"role_id":1001,"item_id":41001})"},
        });
}

TEST_F(RoleTest, RepliesReachTheirListenerOperations)
{
    auto& role = listen<MockRoleListener>(*client->modRole(), &RoleProcessor::listener);
    // Makes a row's expectation from the five numbers the listener should get, in the order of the
    // listener's parameters.
    const auto preview = [&](std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d, std::int32_t e) {
        // The numbers are copied because the parameters end with this call. The mock is held by
        // reference and lives until the test ends, after the table has run.
        return [&role, a, b, c, d, e] { EXPECT_CALL(role, onRoleTransExpPreviewRes(a, b, c, d, e)); };
    };
    const auto unknown = [&](int act) {
        // The row passes on this trace text, so its numbers have to match the action sent: action
        // 20 gives "Unknown action mod = 8, act = 20".
        return [this, act] { expectTrace("Unknown action mod = 8, act = " + std::to_string(act)); };
    };
    checkReplies(
        *client->modRole(),
        {
            {fixture(1),
             [&] {
                 // Heroes and souls come in one reply and stay two lists; a soul is checked whole,
                 // with its id and count, a hero by single fields.
                 EXPECT_CALL(role,
                             onRoleBagData(AllOf(At("roles.0.total_attr.hp", "2520"), At("roles.1.role_id", "1002"),
                                                 At("souls.0", R"({"id":1003,"count":12})"),
                                                 At("souls.1", R"({"id":1004,"count":3})"))));
             }},
            // A bag without souls: an empty list.
            {data(1, R"({"roles":[]})"), [&] { EXPECT_CALL(role, onRoleBagData(At("souls", "[]"))); }},
            {fixture(2),
             [&] {
                 // `At` reads the record by path, while `RecordWith` looks at the typed member
                 // itself. The negative delta matters: training can lower an attribute, so the
                 // sign must survive decoding.
                 EXPECT_CALL(role, onRoleTrain(AllOf(At("train_delta.atk", "-3"),
                                                     RecordWith(Field(&RoleTrainRes::item_count, 26)))));
             }},
            // No changes sent: the attribute block is all zeros, not missing.
            {data(2, R"({"potential":4})"), [&] { EXPECT_CALL(role, onRoleTrain(At("train_delta", kNoAttributes))); }},
            // The confirmation's reply is swallowed.
            {fixture(3), nullptr},
            {fixture(4),
             [&] { EXPECT_CALL(role, onUpdateRoleInfo(AllOf(At("train_attr.hp", "64"), At("potential", "11")))); }},
            {fixture(5),
             [&] {
                 // The hero in the result has role_id 1003, the same number the request row sends
                 // as `soul_id`.
                 EXPECT_CALL(role, onSoulRecruitRes(AllOf(RecordWith(Field(&SoulRecruitRes::soul_count, 30)),
                                                          At("role.role_id", "1003"))));
             }},
            {fixture(6),
             [&] {
                 // One record names the hero the experience came from, 1002, and carries a hero's
                 // new state under `role`.
                 EXPECT_CALL(role, onRoleTransExpRes(AllOf(RecordWith(Field(&RoleTransRes::src_role_id, 1002)),
                                                           At("role.level", "36"))));
             }},
            {pushes({"8-7"}), [&] { EXPECT_CALL(role, onUpdateSoulInfo(JsonIs(R"({"id":1003,"count":12})"))); }},
            {fixture(8),
             [&] {
                 // The two realm blocks are checked through different attributes, hp in one and
                 // atk in the other, so mixing them up would fail the row.
                 EXPECT_CALL(role, onSoulBreakThrough(AllOf(At("cengci", "3"), At("limit_realm.hp", "500"),
                                                            At("grow_realm.atk", "2"))));
             }},
            {fixture(9), preview(960, 3, 1, 0, 0)},
            {data(9, R"({"quantity":3})"), preview(3, 0, 0, 0, 0)},
            {data(9, "null"), preview(0, 0, 0, 0, 0)},
            {data(20, "{}"), unknown(20)},
            {data(21, "{}"), unknown(21)},
            {data(10, "{}"), unknown(10)},
        });
}

// The table's null row sends a JSON null; here the processor is handed an empty Value directly.
// Both must end in one call with five zeros, not in a skipped call.
TEST_F(RoleTest, APreviewWithoutDataCountsNothing)
{
    auto& role = listen<MockRoleListener>(*client->modRole(), &RoleProcessor::listener);
    // Set before `processAction`, since the listener is called from within it.
    EXPECT_CALL(role, onRoleTransExpPreviewRes(0, 0, 0, 0, 0));
    client->modRole()->processAction(RoleProcessor::ACT_ROLE_TRANS_EXP_PREVIEW, Value());
}

TEST_F(RoleTest, TheConfirmationsReplyIsSwallowedWithoutATrace)
{
    // No listener at all: a handler that reached for one would trace that nobody heard it.
    traces.clear();
    // The reply has a body, so the silence cannot be put down to an empty message.
    client->modRole()->processAction(RoleProcessor::ACT_ROLE_TRAIN_CONFIRM, Value::object({{"ok", 1}}));
    // gtest evaluates the streamed part only when the check fails, so `front()` is not called on
    // an empty list.
    EXPECT_TRUE(traces.empty()) << traces.front();
}
