// The cash shop against the stand-in: every request as sent, and every reply and push as it
// reaches the cash shop listener.
#include "ModuleTable.h"

#include "base/Value.h"
#include "qz/net/client/handlers/CashshopProcessor.h"
#include "qz/net/client/listeners/ICashShopListener.h"
#include "qz/net/data/cashshop/CashshopRecords.h"
#include "qz/net/data/mystery/MysteryRecords.h"
#include "qz/net/data/player/PlayerRecords.h"

#include <memory>
#include <string>

using namespace netclient_test;
using namespace qz::net::data::cashshop;
using base::Value;
using qz::net::client::handlers::CashshopProcessor;
using qz::net::data::mystery::MysteryData;
using ::testing::AllOf;
using ::testing::Field;
using ::testing::IsNan;
using ::testing::IsNull;
using ::testing::ResultOf;

namespace {

class MockCashShopListener : public qz::net::client::listeners::ICashShopListener {
public:
    MOCK_METHOD(void, onRecruitCooldown, (const std::shared_ptr<RecruitInfoRes>&), (override));
    MOCK_METHOD(void, onRoleRecruit, (const std::shared_ptr<RecruitRes>&), (override));
    MOCK_METHOD(void, onBuyItem, (const std::shared_ptr<BuyItemRes>&), (override));
    MOCK_METHOD(void, onOpenMystery, (const std::shared_ptr<MysteryData>&), (override));
    MOCK_METHOD(void, updateMystery, (const std::shared_ptr<MysteryData>&), (override));
};

using CashshopTest = ModuleTable;

constexpr const char* kNoRecruitInfo = R"({"cooldown_sec":0,"free_count":0,"free_limit":0,"yuanbao":0,"first_cash":0})";

} // namespace

TEST_F(CashshopTest, RequestsSendTheirKeys)
{
    checkRequests(*client->modCashShop(),
                  {
                      {[](auto& p) { p.requestRoleRecruit(2); }, query(17, 1), R"({"type":2})"},
                      {[](auto& p) { p.requestBuyItem(12, 5); }, query(17, 3), R"({"sn":12,"count":5})"},
                      {[](auto& p) { p.requestRecruitCooldown(); }, query(17, 4), "{}"},
                      {[](auto& p) { p.requestOpenMystery(); }, query(17, 5), "{}"},
                      {[](auto& p) { p.requestRefreshMystery(); }, query(17, 6), "{}"},
                      {[](auto& p) { p.requestGainMystery(4); }, query(17, 7), R"({"id":4})"},
                  });
}

TEST_F(CashshopTest, RepliesReachTheirListenerOperations)
{
    auto& shop = listen<MockCashShopListener>(*client->modCashShop(), &CashshopProcessor::listener);
    // The prizes of the recruit event, read as the typed records they are.
    const auto bonusItems = [](const std::shared_ptr<RecruitRes>& r) {
        std::string ids;
        for (const auto& item : r->bonus->items)
            ids += std::to_string(item->itemid) + "x" + std::to_string(item->quantity) + " ";
        return ids;
    };
    const auto unknown = [this](int act) {
        return [this, act] { expectTrace("Unknown action mod = 17, act = " + std::to_string(act)); };
    };
    checkReplies(
        *client->modCashShop(),
        {
            {fixture(1),
             [&] {
                 EXPECT_CALL(shop,
                             onRoleRecruit(AllOf(
                                 ResultOf(bonusItems, "-1x50 -2x20000 11000001x5 25050001x2 10000002x1 25050002x1 "),
                                 At("bonus.pos", "2"),
                                 RecordWith(Field(&RecruitRes::item_id, 1003), Field(&RecruitRes::role, IsNull())))));
             }},
            // A hero sent along is decoded; without a bonus the prize is an empty one.
            {data(1, R"({"item_id":1003,"role":{"role_id":1003,"level":1}})"),
             [&] {
                 EXPECT_CALL(shop, onRoleRecruit(AllOf(At("role.role_id", "1003"), At("role.level", "1"),
                                                       At("bonus", R"({"items":[],"pos":0})"))));
             }},
            // Opening the store: taken, and nobody is called.
            {data(2, R"({"open":1})"), nullptr},
            {fixture(3), [&] { EXPECT_CALL(shop, onBuyItem(JsonIs(R"({"sn":12,"count":5,"itemid":30001})"))); }},
            {fixture(4),
             [&] {
                 EXPECT_CALL(shop, onRecruitCooldown(AllOf(At("t1.free_limit", "5"), At("t2.cooldown_sec", "3600"),
                                                           At("t3.yuanbao", "280"))));
             }},
            // A kind left out is all zeros, never missing; so are all three without data.
            {data(4, R"({"t1":{"free_count":1},"t3":{"yuanbao":280}})"),
             [&] { EXPECT_CALL(shop, onRecruitCooldown(AllOf(At("t2", kNoRecruitInfo), At("t3.yuanbao", "280")))); }},
            {data(4, "null"),
             [&] {
                 EXPECT_CALL(shop, onRecruitCooldown(AllOf(At("t1", kNoRecruitInfo), At("t2", kNoRecruitInfo),
                                                           At("t3", kNoRecruitInfo))));
             }},
            // The extra of a good is whatever came, and nothing when none came.
            {fixture(5),
             [&] {
                 EXPECT_CALL(shop, onOpenMystery(AllOf(At("nextFreeTime", "7200000"), At("goods.0.extra", "undefined"),
                                                       At("goods.1.extra", R"({"discount":8,"tag":"热卖"})"),
                                                       At("goods.3.extra.items.1.quantity", "10000"),
                                                       At("goods.8.state", "1"))));
             }},
            {data(5, "{}"),
             [&] {
                 EXPECT_CALL(shop, onOpenMystery(AllOf(RecordWith(Field(&MysteryData::nextFreeTime, IsNan())),
                                                       At("goods", "[]"))));
             }},
            // The same record, pushed: a refresh, not an opening.
            {pushes({"17-8"}),
             [&] { EXPECT_CALL(shop, updateMystery(AllOf(At("nextFreeTime", "7195000"), At("goods.0.state", "1")))); }},
            {data(6, "{}"), unknown(6)},
            {data(7, "{}"), unknown(7)},
        });
}

TEST_F(CashshopTest, OpeningTheStoreIsTakenWithoutATrace)
{
    // No listener at all: a handler that reached for one would trace that nobody heard it.
    traces.clear();
    client->modCashShop()->processAction(CashshopProcessor::ACT_CASHSHOP_OPEN, Value::object({{"open", 1}}));
    EXPECT_TRUE(traces.empty()) << traces.front();
}
