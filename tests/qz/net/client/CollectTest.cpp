// The collection (12), technique (14) and achievement (31) modules against the stand-in: every
// request as sent, and every reply and push as it reaches their listeners.
#include "ModuleTable.h"

#include "base/Value.h"
#include "qz/net/client/handlers/ChengJiuProcessor.h"
#include "qz/net/client/handlers/CollectProcessor.h"
#include "qz/net/client/handlers/JueProcessor.h"
#include "qz/net/client/listeners/IChengJiuListener.h"
#include "qz/net/client/listeners/ICollectListener.h"
#include "qz/net/client/listeners/IJueListener.h"
#include "qz/net/data/player/CollectRecords.h"
#include "qz/net/data/player/PlayerRecords.h"

#include <memory>
#include <string>

using namespace netclient_test;
using namespace qz::net::data::player;
using base::Value;
using qz::net::client::handlers::ChengJiuProcessor;
using qz::net::client::handlers::CollectProcessor;
using qz::net::client::handlers::JueProcessor;
using ::testing::AllOf;
using ::testing::Field;
using ::testing::ResultOf;

namespace {

// All three operations receive the same CollectData type, so nothing in the type says whether the
// ids are heroes, skills or equipment. Only the operation called tells them apart, which is why
// each action has its own row in the replies.
class MockCollectListener : public qz::net::client::listeners::ICollectListener {
public:
    MOCK_METHOD(void, onRoleCollections, (const std::shared_ptr<CollectData>&), (override));
    MOCK_METHOD(void, onSkillCollections, (const std::shared_ptr<CollectData>&), (override));
    MOCK_METHOD(void, onEquipCollections, (const std::shared_ptr<CollectData>&), (override));
};

class MockJueListener : public qz::net::client::listeners::IJueListener {
public:
    MOCK_METHOD(void, onJueInfoList, (const std::shared_ptr<JueListData>&), (override));
    MOCK_METHOD(void, onUpgradeJue, (const std::shared_ptr<JueData>&), (override));
};

// There is a single operation because the module only reports an achievement that changed; the
// test at the end of the file covers it.
class MockChengJiuListener : public qz::net::client::listeners::IChengJiuListener {
public:
    MOCK_METHOD(void, onUpdateOne, (const std::shared_ptr<ChengJiuInfo>&), (override));
};

// Whether each id held is a number ("n") or text ("s"), in order.
std::string idKinds(const std::shared_ptr<CollectData>& data)
{
    // JSON text alone would not show clearly which type the record stores, so the kinds are read
    // from the Values themselves. For [22000301,"22000105",2.5] the result is "nsn". An id that is
    // neither number nor text adds "?", which matches no expected string here.
    std::string s;
    for (const Value& v : data->collects) s += v.isNumber() ? "n" : v.isString() ? "s" : "?";
    return s;
}

using CollectTest = ModuleTable;

} // namespace

TEST_F(CollectTest, RequestsSendTheirKeys)
{
    // Each checkRequests call takes one processor, and the generic lambdas get its own type as p.
    // The collection and technique modules therefore need a table each.
    checkRequests(*client->modCollect(), {
                                             {[](auto& p) { p.requestRole(); }, query(12, 1), "{}"},
                                             {[](auto& p) { p.requestSkill(); }, query(12, 2), "{}"},
                                             {[](auto& p) { p.requestEquip(); }, query(12, 3), "{}"},
                                         });
    // The heroes and souls given up go as the caller's object.
    checkRequests(*client->modJue(), {
                                         {[](auto& p) { p.requestQueryJueInfo(); }, query(14, 1), "{}"},
                                         {[](auto& p) {
                                              // The object must arrive unchanged under the key
                                              // roles: the hero id 2001 stays a text key and its
                                              // count 2 a number. The processor adds only the
                                              // technique's name, under jue.
                                              p.requestUpgradeJue("atk", Value::object({{"2001", 2}}));
                                          },
                                          query(14, 2), R"({"jue":"atk","roles":{"2001":2}})"},
                                     });
}

// Guards against turning the ids into one integer type while decoding. That would lose the
// difference between 22000301 and "22000105" and cut 2.5 down to 2.
TEST_F(CollectTest, CollectionRepliesKeepTheIdsAsReceived)
{
    auto& collect = listen<MockCollectListener>(*client->modCollect(), &CollectProcessor::listener);
    checkReplies(
        *client->modCollect(),
        {
            {fixture(1), [&] { EXPECT_CALL(collect, onRoleCollections(JsonIs(R"({"collects":[1001,1003,1005]})"))); }},
            {fixture(2), [&] { EXPECT_CALL(collect, onSkillCollections(At("collects.1", "21000201"))); }},
            {fixture(3), [&] { EXPECT_CALL(collect, onEquipCollections(At("collects.0", "22000301"))); }},
            // Numbers stay numbers, a text stays a text.
            {data(3, R"({"collects":[22000301,"22000105",2.5]})"),
             [&] {
                 // The two matchers complement each other: idKinds proves the type of every id,
                 // and the path collects.2 proves that the fraction survived.
                 EXPECT_CALL(collect, onEquipCollections(AllOf(ResultOf(idKinds, "nsn"), At("collects.2", "2.5"))));
             }},
        });
}

// Covers both technique replies, the list and the single upgraded technique, along with two edge
// cases of the list: an empty one still reaches the listener as an empty array, and an entry may
// lack a field.
TEST_F(CollectTest, TechniqueRepliesReachTheirListenerOperations)
{
    auto& jue = listen<MockJueListener>(*client->modJue(), &JueProcessor::listener);
    checkReplies(
        *client->modJue(),
        {
            {fixture(1),
             [&] {
                 // The first entry is compared whole and the fourth by name only, so both the
                 // decoding of the fields and the order of the list are checked.
                 EXPECT_CALL(jue, onJueInfoList(AllOf(At("juelist.0", R"({"attr":"hp","level":3,"vigour":120})"),
                                                      At("juelist.3.attr", R"("def")"))));
             }},
            {data(1, R"({"juelist":[]})"), [&] { EXPECT_CALL(jue, onJueInfoList(JsonIs(R"({"juelist":[]})"))); }},
            // A technique without vigour has 0.
            {data(1, R"({"juelist":[{"attr":"mp","level":1}]})"),
             [&] { EXPECT_CALL(jue, onJueInfoList(At("juelist.0.vigour", "0"))); }},
            {fixture(2),
             [&] {
                 // An upgrade answers with one JueData, not with a new list, so a listener has to
                 // update the entry with the same attr itself.
                 EXPECT_CALL(jue, onUpgradeJue(RecordWith(Field(&JueData::attr, "atk"), Field(&JueData::level, 3),
                                                          Field(&JueData::vigour, 5))));
             }},
        });
}

// RequestsSendTheirKeys has no row for module 31, since its data arrives by the push 31-2. Action
// 1 has no handler, and a message under it ends in a trace without reaching the listener.
TEST_F(CollectTest, AnAchievementIsPushedAndNeverAskedFor)
{
    auto& chengJiu = listen<MockChengJiuListener>(*client->modChengJiu(), &ChengJiuProcessor::listener);
    checkReplies(*client->modChengJiu(),
                 {
                     {pushes({"31-2"}),
                      [&] {
                          // lastUpdateTime is compared as a double because 1765900800000 does not
                          // fit in 32 bits. A double holds whole numbers of this size exactly, so
                          // plain equality is enough. The other fields are checked through their
                          // JSON form.
                          EXPECT_CALL(chengJiu, onUpdateOne(AllOf(
                                                    RecordWith(Field(&ChengJiuInfo::available, true),
                                                               Field(&ChengJiuInfo::lastUpdateTime, 1765900800000.0)),
                                                    At("id", "1002"), At("level", "2"), At("left", "3600000"))));
                      }},
                     {data(1, "{}"), [this] { expectTrace("Unknown action mod = 31, act = 1"); }},
                 });
}
