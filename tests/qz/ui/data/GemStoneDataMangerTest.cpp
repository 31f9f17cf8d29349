// The gem rules: a gem's level from its id, the attribute icons, the socket and gem-level
// thresholds of table "Stone", the stored bag's counts, and the rows of the bag and of the sockets.
#include "qz/ui/data/ManagerFixture.h"

#include "qz/net/data/player/EquipRecords.h"
#include "qz/ui/data/GemStoneDataManger.h"
#include "qz/ui/data/Managers.h"

#include <gmock/gmock.h>

namespace ui_test {
namespace {

using qz::ui::data::GemStoneDataManger;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// There is no SetUp here, because the "Stone" table differs from test to test. A test calls
// stones() first, which sets the tables and starts the managers, and uses gems() after that.
class GemStoneDataMangerTest : public ManagerTest {
protected:
    // The "Stone" table with these sections beside its gem records.
    void stones(const std::string& sections)
    {
        // `sections` is spliced in right after the "items" object, so it must be empty or begin
        // with a comma. The last record's kind, SPEED, has no icon of its own on purpose.
        table("Stone", R"({"sections": {"items": {
            "27010001": {"name": "一级生命宝石", "attrType": "HP", "attrValue": 50},
            "27060003": {"name": "三级抗暴宝石", "attrType": "UNTI_BSK", "attrValue": 9},
            "27020002": {"name": "二级攻击宝石", "attrType": "SPEED", "attrValue": 4}})" +
                           sections + "}}");
        table("Role", R"({"sections": {"Role": {}}})");
        start();
    }
    static GemStoneDataManger& gems() { return *qz::ui::data::manager<GemStoneDataManger>(); }

    // One field of every row.
    static std::vector<std::string> column(const kit::data::ListCollection& rows, const char* field)
    {
        // Numbers and strings are both compared as text, which is why the expected ids are quoted.
        // The list is taken by reference, so callers dereference the pointer the manager returns.
        std::vector<std::string> out;
        for (std::int32_t i = 0; i < rows.length(); ++i) out.push_back(rows.getItemAt(i).get(field).toString());
        return out;
    }
};

TEST_F(GemStoneDataMangerTest, LevelsAndAttributeIcons)
{
    stones("");
    // The level is the tail of the id, and more than its last digit counts: 27010010 gives 10, not
    // 0. Small numbers come back unchanged, with their sign.
    EXPECT_EQ(GemStoneDataManger::lv(27010001), 1);
    EXPECT_EQ(GemStoneDataManger::lv(27010010), 10);
    EXPECT_EQ(GemStoneDataManger::lv(7), 7);
    EXPECT_EQ(GemStoneDataManger::lv(-5), -5);
    // getAttrType goes from the gem's id through its record to the icon, and attrIcon maps the
    // kind directly. Both fall back to "hp+" for what they do not know, including a kind that is
    // not a string.
    EXPECT_EQ(gems().getAttrType(27060003), "fangbao");
    EXPECT_EQ(gems().getAttrType(27020002), "hp+"); // a kind the table does not know
    EXPECT_EQ(gems().getAttrType(27099999), "hp+"); // no record
    const std::vector<std::pair<const char*, const char*>> kinds{
        {"HP", "hp+"},     {"ATK", "attack+"},   {"DEF", "define+"},   {"MP", "mp+"},        {"BSK", "baoji"},
        {"AVD", "shanbi"}, {"HIT", "mingzhong"}, {"REDUCE", "gedang"}, {"REFLECT", "pozhao"}};
    for (const auto& [kind, icon] : kinds) EXPECT_EQ(GemStoneDataManger::attrIcon(kind), icon) << kind;
    EXPECT_EQ(GemStoneDataManger::attrIcon(base::Value(3)), "hp+");
}

TEST_F(GemStoneDataMangerTest, HighestGemLevelByStrengthenLevel)
{
    // Each entry gives the strengthen level from which a gem level is open, and the bound is
    // inclusive. At 15 the thresholds 0 and 10 are met and 20 is not, so the answer is 2, while
    // exactly 20 gives 3. Below the lowest threshold no gem level is open and the answer is -1.
    stones(R"(, "level": {"1": 0, "2": 10, "3": 20})");
    EXPECT_EQ(gems().getStoneMaxLevelByQhLevle(15), 2);
    EXPECT_EQ(gems().getStoneMaxLevelByQhLevle(20), 3);
    EXPECT_EQ(gems().getStoneMaxLevelByQhLevle(0), 1);
    EXPECT_EQ(gems().getStoneMaxLevelByQhLevle(-1), -1);
    EXPECT_EQ(gems().getStoneMaxLevelByQhLevle(-100), -1);
}

TEST_F(GemStoneDataMangerTest, EveryLevelOpenAtZeroGivesTheHighest)
{
    // The keys are out of order and share one threshold, so the answer has to be the largest gem
    // level met, not the first or the last entry read.
    stones(R"(, "level": {"3": 0, "1": 0, "2": 0})");
    EXPECT_EQ(gems().getStoneMaxLevelByQhLevle(0), 3);
}

TEST_F(GemStoneDataMangerTest, SocketRowsFollowTheEquipSection)
{
    // Strengthen level needed by each socket, by socket index. For a piece at 25, sockets 0 and 1
    // are open (0 and 20) and socket 2 is locked (40).
    stones(R"(, "equip": {"0": 0, "1": 20, "2": 40})");
    const auto piece = base::Json::parse(R"({"equipid": 11010001, "uid": "e1", "qianhuaLevel": 25, "attr": 80,
                                             "attrType": "attack+", "stones": [27010001, 0, 0]})");
    const auto rows = gems().getbaoshiStats(piece, "atlas", 4);
    // The itemid of a row also tells the socket's state: a gem's id when filled, 0 when open and
    // empty, 1 when locked. Here socket 2 needs 40, the piece has 25, and so its row says 1.
    EXPECT_THAT(column(*rows, "itemid"), ElementsAre("27010001", "0", "1"));
    EXPECT_THAT(column(*rows, "index"), ElementsAre("0", "1", "2"));
    EXPECT_THAT(column(*rows, "uid"), ElementsAre("e1", "e1", "e1"));
    EXPECT_EQ(rows->getItemAt(2).get("poolid").toInt(), 4);
    // The row carries the piece's own level, 25, not the 40 its socket asks for, which
    // getEquipQhLevel gives.
    EXPECT_EQ(rows->getItemAt(2).get("qianhuaLevel").toInt(), 25);
    EXPECT_EQ(rows->getItemAt(2).get("equipid").toInt(), 11010001);
    EXPECT_EQ(gems().getEquipQhLevel(2), 40);
    EXPECT_EQ(gems().getEquipQhLevel(5), 0); // a missing entry reads as 0

    // A gem stays in its socket above the strengthen level; an entry below 101 holds none.
    piece.set("qianhuaLevel", 0);
    // At level 0 sockets 1 and 2 would be locked by their thresholds of 20 and 40, yet their gems
    // are shown, so a filled socket is settled before the threshold is looked at. Socket 0 holds
    // 100, just under the limit, and reads as open and empty.
    piece.set("stones", base::Json::parse("[100, 27010001, 27010002]"));
    EXPECT_THAT(column(*gems().getbaoshiStats(piece, nullptr, 0), "itemid"), ElementsAre("0", "27010001", "27010002"));
    // No piece, or a piece without a stones list, gives an empty list and not a null one.
    EXPECT_EQ(gems().getbaoshiStats(nullptr, nullptr, 0)->length(), 0);
    EXPECT_EQ(gems().getbaoshiStats(base::Value::object(), nullptr, 0)->length(), 0);
}

TEST_F(GemStoneDataMangerTest, WithoutTheSectionsEverySocketIsOpen)
{
    stones("");
    const auto piece = base::Json::parse(R"({"qianhuaLevel": 0, "stones": [0, 0, 27010001]})");
    EXPECT_THAT(column(*gems().getbaoshiStats(piece, nullptr, 0), "itemid"), ElementsAre("0", "0", "27010001"));
    // A missing section reads as -1, unlike a missing entry in a section that exists, which reads
    // as 0. As -1 is below any strengthen level from 0 up, the empty sockets above are open at
    // level 0. The gem level lookup also answers -1, since there are no thresholds to meet.
    EXPECT_EQ(gems().getEquipQhLevel(0), -1);
    EXPECT_EQ(gems().getStoneMaxLevelByQhLevle(100), -1);
}

TEST_F(GemStoneDataMangerTest, StoneBagCountsAndRows)
{
    stones("");
    EXPECT_EQ(gems().getStoneCountByStoneid(27010001), 0); // before the first bag
    EXPECT_EQ(
        gems().getStoneInfo(qz::ui::data::ManagerSupport::storedValue("baoshiOpenRes"), nullptr, 0, false)->length(),
        0);

    auto bag = base::make<player::StoneBagData>();
    // The ids are out of level order and 27010001 has two stacks. This tells bag order from sorted
    // order, and a first match from a sum.
    for (const auto& [id, count] :
         std::vector<std::pair<int, int>>{{27010001, 4}, {27010003, 1}, {27010002, 2}, {27010001, 9}}) {
        auto item = base::make<player::SimpleItemData>();
        item->itemid = id;
        item->quantity = count;
        bag->items.array.push_back(item);
    }
    qz::ui::data::ManagerSupport::save("baoshiOpenRes", base::Value(bag));
    // The count stops at the first matching stack: 4, not 4 + 9 = 13.
    EXPECT_EQ(gems().getStoneCountByStoneid(27010001), 4); // the first stack
    EXPECT_EQ(gems().getStoneCountByStoneid(27010002), 2);
    EXPECT_EQ(gems().getStoneCountByStoneid(27099999), 0);

    const auto unsorted = gems().getStoneInfo(base::Value(bag), "atlas", 3, false);
    EXPECT_THAT(column(*unsorted, "itemid"), ElementsAre("27010001", "27010003", "27010002", "27010001"));
    EXPECT_THAT(column(*unsorted, "quantity"), ElementsAre("4", "1", "2", "9"));
    EXPECT_THAT(column(*unsorted, "poolid"), ElementsAre("3", "3", "3", "3"));
    // Sorting puts the highest gem level first and keeps both stacks of the same gem as separate
    // rows.
    EXPECT_THAT(column(*gems().getStoneInfo(base::Value(bag), nullptr, 0, true), "lv"),
                ElementsAre("3", "2", "1", "1"));

    // Anything else stored under the key counts as no bag.
    qz::ui::data::ManagerSupport::save("baoshiOpenRes", base::Json::parse(R"({"items": {"0": 1}})"));
    EXPECT_EQ(gems().getStoneCountByStoneid(27010001), 0);
}

TEST_F(GemStoneDataMangerTest, AMergeReplyWithoutAnOpenPopUpOnlyAsksForTheStoneBag)
{
    stones("");
    // Set after the start, so that the request checked below is the one the reply causes.
    mark();
    gems().updateStoneLevelUpPop(base::make<player::MergeStoneRes>());
    EXPECT_THAT(sent(), ElementsAre("5/11"));
}

TEST_F(GemStoneDataMangerTest, TheMergeNumberComesFromTheInfoSection)
{
    stones(R"(, "info": {"mergeReqNum": 4})");
    EXPECT_EQ(GemStoneDataManger::mergeReqNum(), 4);
}

} // namespace
} // namespace ui_test
