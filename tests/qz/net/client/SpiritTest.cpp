// The ninja-way module against the stand-in: every request as sent, and every reply and push as it
// reaches the ninja-way listener.
#include "ModuleTable.h"

#include "base/Value.h"
#include "qz/net/client/handlers/SpiritProcessor.h"
#include "qz/net/client/listeners/ISpiritListener.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/net/data/player/SpiritRecords.h"

#include <memory>
#include <string>

using namespace netclient_test;
using namespace qz::net::data::player;
using base::Value;
using qz::net::client::handlers::SpiritProcessor;
using ::testing::AllOf;
using ::testing::Field;
using ::testing::IsNull;
using ::testing::ResultOf;

namespace {

class MockSpiritListener : public qz::net::client::listeners::ISpiritListener {
public:
    MOCK_METHOD(void, onOpen, (const std::shared_ptr<SpiritPanelData>&), (override));
    MOCK_METHOD(void, onLevelUp, (const std::shared_ptr<SpiritData>&), (override));
    MOCK_METHOD(void, onQuerySoulRes, (const std::shared_ptr<SpiritSoulRes>&), (override));
    MOCK_METHOD(void, onExchangeSpiritRes, (const std::shared_ptr<SpiritExchangeRes>&), (override));
    MOCK_METHOD(void, onSpiritLearnRes, (const std::shared_ptr<SpiritLearnRes>&), (override));
    MOCK_METHOD(void, onSpiritMultiLearnRes, (const std::shared_ptr<SpiritMultiLearnRes>&), (override));
    MOCK_METHOD(void, onUpdateSpiritInfo, (const std::shared_ptr<SpiritData>&), (override));
};

using SpiritTest = ModuleTable;

constexpr const char* kNoItem = R"({"teamMember":0,"memberPos":0,"role":0,"uid":null,"itemid":0,"quantity":0,)"
                                R"("shenjia":0,"skillPos":0,"extra":{"name":null,"desc":null,"icon":null,"items":[]},)"
                                R"("level":0,"exp":0})";

} // namespace

TEST_F(SpiritTest, RequestsSendTheirKeys)
{
    checkRequests(*client->modSpirit(),
                  {
                      {[](auto& p) { p.requestOpenPanel(); }, query(32, 1), "{}"},
                      {[](auto& p) { p.requestLevelUp(0, 0, "sp-1", Value::array({"sp-2"})); }, query(32, 2),
                       R"({"teamMember":0,"memberPos":0,"uid":"sp-1","consumes":["sp-2"]})"},
                      {[](auto& p) { p.requestQuerySoul(); }, query(32, 3), "{}"},
                      {[](auto& p) { p.requestExchangeSpirit(32000201); }, query(32, 4), R"({"itemid":32000201})"},
                      // Paid with yuanbao, free or silver, and the batch.
                      {[](auto& p) { p.requestLearnSpirit(1); }, query(32, 5), R"({"type":1})"},
                      {[](auto& p) { p.requestLearnSpirit(0); }, query(32, 5), R"({"type":0})"},
                      {[](auto& p) { p.requestLearnSpirit(10); }, query(32, 5), R"({"type":10})"},
                  });
}

TEST_F(SpiritTest, RepliesReachTheirListenerOperations)
{
    auto& spirit = listen<MockSpiritListener>(*client->modSpirit(), &SpiritProcessor::listener);
    const auto won = [](const std::shared_ptr<SpiritMultiLearnRes>& r) { return r->spirit.size(); };
    checkReplies(
        *client->modSpirit(),
        {
            {fixture(1),
             [&] {
                 EXPECT_CALL(spirit, onOpen(AllOf(RecordWith(Field(&SpiritPanelData::pos, 2)),
                                                  At("spirits.0.role", "1001"), At("spirits.1.uid", R"("sp-2")"))));
             }},
            {fixture(2), [&] { EXPECT_CALL(spirit, onLevelUp(AllOf(At("uid", R"("sp-1")"), At("level", "3")))); }},
            {data(2, "null"), [&] { EXPECT_CALL(spirit, onLevelUp(IsNull())); }},
            {fixture(3), [&] { EXPECT_CALL(spirit, onQuerySoulRes(JsonIs(R"({"soul":240})"))); }},
            {fixture(4),
             [&] {
                 EXPECT_CALL(spirit, onExchangeSpiritRes(AllOf(At("soul", "40"), At("spirit.itemid", "26000031"))));
             }},
            {fixture(5),
             [&] {
                 EXPECT_CALL(spirit, onSpiritLearnRes(AllOf(At("gainSoul", "10"), At("spirit.uid", R"("sp-4")"))));
             }},
            // Nothing won: an empty item, not a missing one.
            {data(5, R"({"pos":3})"), [&] { EXPECT_CALL(spirit, onSpiritLearnRes(At("spirit", kNoItem))); }},
            {pushes({"32-6"}),
             [&] { EXPECT_CALL(spirit, onUpdateSpiritInfo(AllOf(At("exp", "5"), At("level", "3")))); }},
            // The batch: one item per object won.
            {pushes({"32-7"}),
             [&] {
                 EXPECT_CALL(spirit, onSpiritMultiLearnRes(AllOf(ResultOf(won, 10u), At("spirit.2.uid", R"("sp-12")"),
                                                                 At("gainSoul", "30"))));
             }},
            {data(8, "{}"), [this] { expectTrace("Unknown action mod = 32, act = 8"); }},
        });
}

TEST_F(SpiritTest, ALevelUpWithoutDataGivesANullItem)
{
    auto& spirit = listen<MockSpiritListener>(*client->modSpirit(), &SpiritProcessor::listener);
    EXPECT_CALL(spirit, onLevelUp(IsNull()));
    client->modSpirit()->processAction(SpiritProcessor::ACTION_LEVELUP, Value());
}
