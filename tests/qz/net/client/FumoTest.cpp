// The enchantment module against the stand-in: every request as sent, and every reply and push as
// it reaches the enchantment listener.
#include "ModuleTable.h"

#include "base/Value.h"
#include "qz/net/client/handlers/FumoProcessor.h"
#include "qz/net/client/listeners/IFumoListener.h"
#include "qz/net/data/player/EquipRecords.h"
#include "qz/net/data/player/FumoRecords.h"
#include "qz/net/data/player/PlayerRecords.h"

#include <memory>
#include <string>
#include <vector>

using namespace netclient_test;
using namespace qz::net::data::player;
using base::Value;
using qz::net::client::handlers::FumoProcessor;
using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::ResultOf;

namespace {

class MockFumoListener : public qz::net::client::listeners::IFumoListener {
public:
    MOCK_METHOD(void, onOpenBag, (const std::shared_ptr<FumoBagData>&), (override));
    MOCK_METHOD(void, onStrengthResult, (const std::shared_ptr<FumoData>&), (override));
    MOCK_METHOD(void, onUpdateFumoInfo, (const std::shared_ptr<FumoData>&), (override));
    // Never called: a strict mock fails if they are.
    MOCK_METHOD(void, onOpenFragmentBag, (const std::shared_ptr<FragmentBagData>&), (override));
    MOCK_METHOD(void, onUpdateFragmentInfo, (const std::shared_ptr<SoulData>&), (override));
};

// The combination ids as the numbers held.
std::vector<double> combines(const std::shared_ptr<FumoData>& fumo)
{
    std::vector<double> numbers;
    for (const Value& v : fumo->combines) numbers.push_back(v.isNumber() ? v.toNumber() : -1);
    return numbers;
}

using FumoTest = ModuleTable;

} // namespace

TEST_F(FumoTest, RequestsSendTheirKeys)
{
    checkRequests(*client->modFumo(), {
                                          {[](auto& p) { p.requestOpenBag(); }, query(39, 1), "{}"},
                                          {[](auto& p) { p.requestStrength(0, 4, "fm-1"); }, query(39, 2),
                                           R"({"teamMember":0,"memberPos":4,"uid":"fm-1"})"},
                                          {[](auto& p) { p.requestMergeFragment(3); }, query(39, 5), R"({"type":3})"},
                                      });
}

TEST_F(FumoTest, RepliesReachTheirListenerOperations)
{
    auto& fumo = listen<MockFumoListener>(*client->modFumo(), &FumoProcessor::listener);
    const auto unknown = [this](int act) {
        return [this, act] { expectTrace("Unknown action mod = 39, act = " + std::to_string(act)); };
    };
    checkReplies(
        *client->modFumo(),
        {
            {fixture(1),
             [&] {
                 EXPECT_CALL(fumo, onOpenBag(AllOf(At("fumos.0.combines", "[5001,5002]"),
                                                   At("fumos.0.fid", R"("eq-1")"), At("fumos.1.teamMember", "-1"))));
             }},
            {fixture(2),
             [&] { EXPECT_CALL(fumo, onStrengthResult(AllOf(At("strength", "3"), At("uid", R"("fm-1")")))); }},
            // The item keys are taken as an item takes them, the gift pack description included; the
            // combination ids stay the numbers received, however large or broken.
            {data(2, R"({"teamMember":1,"memberPos":4,"role":1003,"uid":"fm-9","itemid":29000101,"quantity":1,)"
                     R"("shenjia":60,"skillPos":2,"extra":{"name":"符","items":[{"itemid":5,"quantity":1}]},)"
                     R"("strength":4,"fid":"eq-7","combines":[1.5,3000000000]})"),
             [&] {
                 EXPECT_CALL(
                     fumo,
                     onStrengthResult(AllOf(
                         ResultOf(combines, ElementsAre(1.5, 3000000000.0)),
                         RecordWith(Field(&FumoData::role, 1003), Field(&FumoData::skillPos, 2),
                                    Field(&FumoData::strength, 4)),
                         At("extra", R"({"name":"符","desc":null,"icon":null,"items":[{"itemid":5,"quantity":1}]})"),
                         At("fid", R"("eq-7")"))));
             }},
            // Without combinations: the empty list it was made with.
            {data(2, R"({"uid":"fm-1"})"), [&] { EXPECT_CALL(fumo, onStrengthResult(At("combines", "[]"))); }},
            {pushes({"39-3"}),
             [&] { EXPECT_CALL(fumo, onUpdateFumoInfo(AllOf(At("role", "1003"), At("uid", R"("fm-2")")))); }},
            // Action 4 is no action, and merging fragments has no reply of its own.
            {data(4, "{}"), unknown(4)},
            {data(5, "{}"), unknown(5)},
        });
}
