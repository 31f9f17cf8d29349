// The secret shop's data manager over the real managers: its three requests, every reply kept and
// stamped with the clock, the switch to "0902" and the record handed to the shop page on the board
// (none when it is not there yet), the delivery of updateMystery without a switch, and the list
// rows copied from the offers in the server's order.
#include "qz/ui/data/ManagerFixture.h"
#include "tools/uiatlas/AtlasBuilder.h"

#include "platform/ManualClock.h"
#include "qz/game/handlers/PlaceholderJournal.h"
#include "qz/net/data/mystery/MysteryRecords.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/displays/secretshop/DartorqdaoDataManager.h"

#include <gmock/gmock.h>

namespace ui_test {
namespace {

using qz::game::handlers::PlaceholderJournal;
using qz::net::data::mystery::MysteryData;
using qz::ui::displays::secretshop::DartorqdaoDataManager;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

std::shared_ptr<MysteryData> record(const std::string& json)
{
    auto r = base::make<MysteryData>();
    EXPECT_TRUE(r->fromObject(base::Json::parse(json)));
    return r;
}

constexpr const char* kTwo = R"({"yuanBaoNum": 3, "nextFreeTime": 7200000, "constYuanbao": 20, "goods": [
    {"id": 12, "state": 0, "itemId": -1, "num": 5000, "costId": -2, "costNum": 100},
    {"id": 11, "state": 1, "itemId": 24000090, "num": 2, "costId": -1, "costNum": 30, "extra": {"point": 4}}]})";

class DartorqdaoDataManagerTest : public ManagerTest {
protected:
    void SetUp() override
    {
        ManagerTest::SetUp();
        table("Role", R"({"sections": {"Role": {}}})");
        start();
    }
    static DartorqdaoDataManager& shop() { return *qz::ui::data::manager<DartorqdaoDataManager>(); }

    std::vector<std::string> switches() const
    {
        std::vector<std::string> out;
        for (const auto& line : log())
            if (line.rfind("swapPage", 0) == 0) out.push_back(line);
        return out;
    }
    // What the shop page's placeholder was handed, as "KEY JSON".
    static std::vector<std::string> handed()
    {
        std::vector<std::string> out;
        for (const auto& e : PlaceholderJournal::entries())
            if (e.screen == "DarTorqDaoPage" && e.call == "setData")
                out.push_back(e.key + " " +
                              base::Json::stringify(qz::ui::data::ManagerSupport::plain(e.data)).value_or(""));
        return out;
    }
};

TEST_F(DartorqdaoDataManagerTest, SendsTheShopsThreeRequests)
{
    shop().requestOpenMystery();
    shop().requestRefreshMystery();
    shop().requestGainMystery(12);
    EXPECT_THAT(sentWithBodies(), ElementsAre("17/5 {}", "17/6 {}", R"(17/7 {"id":12})"));
}

TEST_F(DartorqdaoDataManagerTest, EveryReplyIsKeptStampedSwitchedToAndHandedToThePageOnTheBoard)
{
    // Opened from the home page: nothing is on the board until the reply switches to the shop.
    clock->advance(1500);
    const auto first = record(kTwo);
    data()->dartorqdaoData->onOpenMystery(first);
    EXPECT_EQ(shop().data, first);
    EXPECT_EQ(shop().arenTime, 1500);
    EXPECT_THAT(switches(), ElementsAre(::testing::HasSubstr("0902")));
    EXPECT_THAT(handed(), IsEmpty());

    // A pushed update while the page is shown: switched to again and handed over under "".
    onBoard("DarTorqDaoPage");
    mark();
    clock->advance(250);
    const auto second = record(R"({"goods": []})");
    data()->dartorqdaoData->onOpenMystery(second);
    EXPECT_EQ(shop().data, second);
    EXPECT_EQ(shop().arenTime, 1750);
    EXPECT_THAT(switches(), ElementsAre(::testing::HasSubstr("0902")));
    ASSERT_EQ(handed().size(), 1u);
    EXPECT_EQ(handed()[0].substr(0, 1), " ") << "the key is empty";
    EXPECT_THAT(handed()[0], ::testing::HasSubstr(R"("goods":[])"));
}

TEST_F(DartorqdaoDataManagerTest, UpdateMysteryDeliversUnderTheShopsKeyWithoutASwitch)
{
    watch({"0902"});
    mark();
    clock->advance(40);
    const auto r = record(kTwo);
    shop().updateMystery(r);
    EXPECT_EQ(shop().data, r);
    EXPECT_EQ(shop().arenTime, 40);
    EXPECT_THAT(delivered(), ElementsAre("0902"));
    EXPECT_THAT(switches(), IsEmpty());
}

TEST_F(DartorqdaoDataManagerTest, ListRowsCopyTheOffersInTheServersOrder)
{
    const base::Value atlas = base::Value::object({{"name", "atlas"}});
    const auto rows = DartorqdaoDataManager::getShenMiShangDaiListData(record(kTwo), 7, atlas);
    EXPECT_THAT(column(rows, "id"), ElementsAre("12", "11"));
    EXPECT_THAT(column(rows, "state"), ElementsAre("0", "1"));
    EXPECT_THAT(column(rows, "itemId"), ElementsAre("-1", "24000090"));
    EXPECT_THAT(column(rows, "num"), ElementsAre("5000", "2"));
    EXPECT_THAT(column(rows, "costId"), ElementsAre("-2", "-1"));
    EXPECT_THAT(column(rows, "costNum"), ElementsAre("100", "30"));
    EXPECT_THAT(column(rows, "poolid"), ElementsAre("7", "7"));
    const base::Value second = rows->data().elements()[1]; // elements() hands back a copy
    EXPECT_EQ(second.get("extra").get("point").toInt(), 4);
    EXPECT_TRUE(rows->data().elements()[0].get("extra").isUndefined());
    EXPECT_EQ(second.get("atlas").get("name").toString(), "atlas");

    // No offers, no list field, no record: an empty list.
    for (const auto& empty : {record(R"({"goods": []})"), record("{}"), std::shared_ptr<MysteryData>()})
        EXPECT_EQ(DartorqdaoDataManager::getShenMiShangDaiListData(empty, 7, atlas)->data().length(), 0u);
}

} // namespace
} // namespace ui_test
