// The team module against the stand-in: every request as sent, and every reply and push as it
// reaches the team listener.
#include "ModuleTable.h"

#include "base/Json.h"
#include "base/Value.h"
#include "qz/net/client/handlers/TeamProcessor.h"
#include "qz/net/client/listeners/ITeamListener.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/net/data/player/TeamRecords.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

using namespace netclient_test;
using namespace qz::net::data::player;
using base::Value;
using qz::net::client::handlers::TeamProcessor;
using ::testing::AllOf;
using ::testing::Field;
using ::testing::IsNull;

namespace {

class MockTeamListener : public qz::net::client::listeners::ITeamListener {
public:
    MOCK_METHOD(void, onUpdateMember, (const std::shared_ptr<TeamMember>&), (override));
    MOCK_METHOD(void, onShowTeam, (const std::shared_ptr<TeamData>&), (override));
    MOCK_METHOD(void, onRearrangeTeam, (const std::shared_ptr<RearrangeTeamRes>&), (override));
    MOCK_METHOD(void, onUpdataFormation, (const std::shared_ptr<FormationData>&), (override));
    MOCK_METHOD(void, onActivityFormationSucc, (std::int32_t), (override));
};

using TeamTest = ModuleTable;

} // namespace

TEST_F(TeamTest, RequestsSendTheirKeys)
{
    checkRequests(
        *client->modTeam(),
        {
            {[](auto& p) { p.requestUpdateMember(0); }, query(9, 1), R"({"teamMember":0})"},
            {[](auto& p) { p.requestChangeRole(1, 1002); }, query(9, 2), R"({"teamMember":1,"role":1002})"},
            {[](auto& p) { p.requestChangeSkill(0, 2, "sk-2"); }, query(9, 3),
             R"({"teamMember":0,"skillPos":2,"uid":"sk-2"})"},
            // No item named: the uid goes as null.
            {[](auto& p) { p.requestChangeSkill(0, 2, std::nullopt); }, query(9, 3),
             R"({"teamMember":0,"skillPos":2,"uid":null})"},
            {[](auto& p) { p.requestChangeEquip(0, 1, "eq-1"); }, query(9, 4),
             R"({"teamMember":0,"equipPos":1,"uid":"eq-1"})"},
            // Lower case, unlike the player module's team load.
            {[](auto& p) { p.requestShowTeam(1, 10001); }, query(9, 5), R"({"serverid":1,"playerid":10001})"},
            {[](auto& p) { p.requestSwapMember(0, 2); }, query(9, 6), R"({"member1":0,"member2":2})"},
            {[](auto& p) {
                 p.requestRearrangeTeam(Value::array({1002, 1001}));
             },
             query(9, 7), R"({"role_list":[1002,1001]})"},
            {[](auto& p) { p.requestChangeSpirit(0, 1, "sp-2"); }, query(9, 8),
             R"({"teamMember":0,"spiritPos":1,"uid":"sp-2"})"},
            {[](auto& p) { p.requestActivityFormation(2); }, query(9, 9), R"({"formationIndex":2})"},
            {[](auto& p) { p.requestChangeFormation(2, 1003); }, query(9, 10), R"({"formationIndex":2,"roleId":1003})"},
        });
}

TEST_F(TeamTest, RepliesReachTheirListenerOperations)
{
    auto& team = listen<MockTeamListener>(*client->modTeam(), &TeamProcessor::listener);
    const auto succ = [&](std::int32_t value) {
        return [&team, value] { EXPECT_CALL(team, onActivityFormationSucc(value)); };
    };
    const auto unknown = [&](int act) {
        return [this, act] { expectTrace("Unknown action mod = 9, act = " + std::to_string(act)); };
    };
    checkReplies(
        *client->modTeam(),
        {
            {fixture(1),
             [&] {
                 EXPECT_CALL(team, onUpdateMember(AllOf(RecordWith(Field(&TeamMember::total_shenjia, 1390)),
                                                        At("spirits.1.uid", R"("sp-2")"), At("role.level", "35"))));
             }},
            // No data: no record at all.
            {data(1, "null"), [&] { EXPECT_CALL(team, onUpdateMember(IsNull())); }},
            {fixture(5),
             [&] {
                 EXPECT_CALL(team, onShowTeam(AllOf(RecordWith(Field(&TeamData::playerId, 10002)),
                                                    At("members.0.skills.0.tuoBen", R"([{"pos":1,"id":9}])"),
                                                    At("members.0.equips", "[]"))));
             }},
            {data(5, "null"), [&] { EXPECT_CALL(team, onShowTeam(IsNull())); }},
            // An empty object is data: a record of first values.
            {data(5, "{}"), [&] { EXPECT_CALL(team, onShowTeam(At("members", "[]"))); }},
            // The stand-in answers the battle order sent (its answer to no request is none).
            {data(7, R"({"role_list":[1003,1001,1002]})"),
             [&] { EXPECT_CALL(team, onRearrangeTeam(At("role_list", "[1003,1001,1002]"))); }},
            {data(7, R"({"role_list":[]})"), [&] { EXPECT_CALL(team, onRearrangeTeam(At("role_list", "[]"))); }},
            {fixture(9), succ(1)},
            {data(9, "{}"), succ(0)},
            {data(9, "null"), succ(0)},
            {data(9, R"({"succ":"1"})"), succ(1)},
            {pushes({"9-11"}),
             [&] {
                 EXPECT_CALL(team, onUpdataFormation(AllOf(At("formStates", "[1,1001,1,1,1,1,1002,1]"),
                                                           At("attr.hp", "80"), At("open", "1"))));
             }},
            // The changes without a reply of their own, and an action the module does not have.
            {data(2, "{}"), unknown(2)},
            {data(3, "{}"), unknown(3)},
            {data(4, "{}"), unknown(4)},
            {data(6, "{}"), unknown(6)},
            {data(8, "{}"), unknown(8)},
            {data(10, "{}"), unknown(10)},
            {data(12, "{}"), unknown(12)},
        });
}

TEST_F(TeamTest, AMessageWithoutDataGivesNullRecordsAndNoSuccess)
{
    auto& team = listen<MockTeamListener>(*client->modTeam(), &TeamProcessor::listener);
    EXPECT_CALL(team, onUpdateMember(IsNull()));
    EXPECT_CALL(team, onShowTeam(IsNull()));
    EXPECT_CALL(team, onActivityFormationSucc(0));
    auto& p = *client->modTeam();
    p.processAction(TeamProcessor::ACT_UPDATE_MEMBER, Value());
    p.processAction(TeamProcessor::ACT_SHOW_TEAM, Value());
    p.processAction(TeamProcessor::ACT_ACTIVITY_FROMATION, Value());
}
