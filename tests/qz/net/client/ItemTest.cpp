// The item module against the stand-in: every request as sent, and every reply and push as it
// reaches the item listener; a changed item is made as the record of its kind.
#include "ModuleTable.h"

#include "base/Value.h"
#include "qz/net/client/handlers/ItemProcessor.h"
#include "qz/net/client/listeners/IItemListener.h"
#include "qz/net/data/player/ItemRecords.h"
#include "qz/net/data/player/PlayerRecords.h"

#include <memory>
#include <string>

using namespace netclient_test;
using namespace qz::net::data::player;
using base::Value;
using qz::net::client::handlers::ItemProcessor;
using ::testing::AllOf;
using ::testing::InSequence;
using ::testing::ResultOf;

namespace {

class MockItemListener : public qz::net::client::listeners::IItemListener {
public:
    MOCK_METHOD(void, onOpenBag, (const std::shared_ptr<ItemBagData>&), (override));
    MOCK_METHOD(void, onItemUpdate, (const std::shared_ptr<ItemData>&), (override));
    MOCK_METHOD(void, onOpenLibao, (const std::shared_ptr<LibaoData>&), (override));
    MOCK_METHOD(void, onUseExpCardRes, (const std::shared_ptr<ExpCardUseRes>&), (override));
    MOCK_METHOD(void, onOpenBoxes, (const std::shared_ptr<LibaoData>&), (override));
};

// The record class an item was made as.
std::string kindOf(const std::shared_ptr<ItemData>& item)
{
    if (std::dynamic_pointer_cast<SkillData>(item)) return "SkillData";
    if (std::dynamic_pointer_cast<EquipData>(item)) return "EquipData";
    return item ? "ItemData" : "null";
}

using ItemTest = ModuleTable;

} // namespace

TEST_F(ItemTest, RequestsSendTheirKeys)
{
    checkRequests(*client->modItem(),
                  {
                      {[](auto& p) { p.requestOpenBag(); }, query(7, 1), "{}"},
                      // Nothing given to go with the item goes as null.
                      {[](auto& p) { p.requestUseItem(5); }, query(7, 2), R"({"itemid":5,"data":null})"},
                      {[](auto& p) {
                           p.requestUseItem(6, Value::object({{"role", 1001}}));
                       },
                       query(7, 2), R"({"itemid":6,"data":{"role":1001}})"},
                      {[](auto& p) { p.requestUseExpCard(3, 1001); }, query(7, 5), R"({"itemid":3,"roleid":1001})"},
                      {[](auto& p) { p.requestOpenBoxes(9, 10); }, query(7, 6), R"({"itemid":9,"count":10})"},
                  });
}

TEST_F(ItemTest, RepliesReachTheirListenerOperations)
{
    auto& item = listen<MockItemListener>(*client->modItem(), &ItemProcessor::listener);
    const auto madeAs = [&](const char* kind, const char* itemid) {
        return [&item, kind, itemid] {
            EXPECT_CALL(item, onItemUpdate(AllOf(ResultOf(kindOf, kind), At("itemid", itemid))));
        };
    };
    checkReplies(
        *client->modItem(),
        {
            {fixture(1),
             [&] {
                 EXPECT_CALL(item, onOpenBag(AllOf(At("items.0.extra.items.0", R"({"itemid":-2,"quantity":5000})"),
                                                   At("items.1.quantity", "12"), At("items.1.extra.items", "[]"))));
             }},
            // A skill, an equipment piece and a plain item, each with the fields of its kind.
            {pushes({"7-3"}),
             [&] {
                 InSequence s;
                 EXPECT_CALL(item, onItemUpdate(AllOf(ResultOf(kindOf, "SkillData"), At("tuoBen.0.id", "7"))));
                 EXPECT_CALL(item, onItemUpdate(AllOf(ResultOf(kindOf, "EquipData"), At("strength", "7"),
                                                      At("stones", "[101,0,0]"))));
                 EXPECT_CALL(item, onItemUpdate(AllOf(ResultOf(kindOf, "ItemData"), At("quantity", "10"))));
             }},
            // The kind is the id's millions: 21 a skill, 22 an equipment piece, any other a plain item.
            {data(3, R"({"itemid":21000000})"), madeAs("SkillData", "21000000")},
            {data(3, R"({"itemid":21999999})"), madeAs("SkillData", "21999999")},
            {data(3, R"({"itemid":22000000})"), madeAs("EquipData", "22000000")},
            {data(3, R"({"itemid":22999999})"), madeAs("EquipData", "22999999")},
            {data(3, R"({"itemid":20999999})"), madeAs("ItemData", "20999999")},
            {data(3, R"({"itemid":23000000})"), madeAs("ItemData", "23000000")},
            {data(3, R"({"itemid":"22000105"})"), madeAs("EquipData", "22000105")},
            // No data: nobody is called.
            {data(3, "null"), nullptr},
            {pushes({"7-4"}),
             [&] {
                 EXPECT_CALL(item, onOpenLibao(AllOf(At("itemid", "23010001"), At("items.1.itemid", "24000101"))));
             }},
            {data(4, "{}"), [&] { EXPECT_CALL(item, onOpenLibao(JsonIs(R"({"items":[],"itemid":0})"))); }},
            {fixture(5),
             [&] {
                 EXPECT_CALL(item,
                             onUseExpCardRes(JsonIs(R"({"roleId":1001,"expAdd":1500,"oldLevel":12,"curLevel":13})")));
             }},
            {fixture(6),
             [&] { EXPECT_CALL(item, onOpenBoxes(AllOf(At("itemid", "23020001"), At("items.0.quantity", "10")))); }},
            // Using an item has no reply of its own.
            {data(2, "{}"), [this] { expectTrace("Unknown action mod = 7, act = 2"); }},
        });
}

TEST_F(ItemTest, AChangedItemWithoutDataReachesForNoListener)
{
    // Without a listener, a push that would be handed over says it went to nobody; one without data
    // is dropped before that.
    auto& p = *client->modItem();
    traces.clear();
    p.processAction(ItemProcessor::ACTION_UPDATE, Value());
    p.processAction(ItemProcessor::ACTION_UPDATE, Value(nullptr));
    EXPECT_FALSE(traced("No listener mod = 7"));
    p.processAction(ItemProcessor::ACTION_UPDATE, Value::object({{"itemid", 21000101}}));
    EXPECT_TRUE(traced("No listener mod = 7, act = 3"));
}
