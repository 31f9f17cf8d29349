// The mind-arts data manager against a fixture "Jue" table: the window's rows, the upgrade reply
// with and without a stored list, and the requests.
#include "qz/ui/data/ManagerFixture.h"

#include "qz/net/data/player/CollectRecords.h"
#include "qz/ui/data/XinFaDataManager.h"

#include <gmock/gmock.h>

namespace ui_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class XinFaDataManagerTest : public ManagerTest {
protected:
    // The fixture's "Jue" table has entries for levels 1 and 3 only, so a record at level 2
    // exercises the path where no entry is found. The tables are put in place after the base
    // set-up and before start().
    void SetUp() override
    {
        ManagerTest::SetUp();
        table("Role", R"({"sections": {"Role": {}}})");
        table("Jue", R"({"sections": {"Jue": {
            "1": {"req_vig": 50, "hp": 10, "atk": 2},
            "3": {"req_vig": 120, "hp": 30, "atk": 6}}}})");
        start();
    }

    static qz::ui::data::XinFaDataManager& xinFa()
    {
        return dynamic_cast<qz::ui::data::XinFaDataManager&>(*data()->xinFaData);
    }

    static std::shared_ptr<player::JueData> jue(const char* attr, std::int32_t level, std::int32_t vigour)
    {
        auto j = base::make<player::JueData>();
        j->attr = attr;
        j->level = level;
        j->vigour = vigour;
        return j;
    }
    static std::shared_ptr<player::JueListData> list(std::vector<std::shared_ptr<player::JueData>> entries)
    {
        auto l = base::make<player::JueListData>();
        l->juelist.array = std::move(entries);
        return l;
    }
};

TEST_F(XinFaDataManagerTest, RowsKeepTheListOrderAndReadTheirLevelsEntry)
{
    // Each row joins a record with the entry for its level. The atk record at level 3 takes
    // soulMax 120 and value 6 from entry "3", while hp at level 1 takes 50 and 10 from entry "1".
    // Level 2 has no entry, so both columns are null, and "qi" gets type -1. The soul column is
    // the record's own vigour, so it is filled even then.
    const auto rows = xinFa().getJueList(list({jue("atk", 3, 40), jue("hp", 1, 0), jue("qi", 2, 5)}));
    EXPECT_THAT(column(rows, "type"), ElementsAre("2", "0", "-1"));
    EXPECT_THAT(column(rows, "soul"), ElementsAre("40", "0", "5"));
    EXPECT_THAT(column(rows, "soulMax"), ElementsAre("120", "50", "null"));
    EXPECT_THAT(column(rows, "value"), ElementsAre("6", "10", "null"));
    // A null list still yields a usable object with no elements, not a null result.
    EXPECT_THAT(xinFa().getJueList(nullptr)->data().elements(), IsEmpty());
}

TEST_F(XinFaDataManagerTest, AnUpgradeReplacesItsEntryQuietlyThenReturnsToTheWindowAndReloadsTheBag)
{
    // Two records share "atk", so the test can tell a replacement of the first match from one of
    // every match.
    const auto stored = list({jue("hp", 1, 0), jue("atk", 3, 40), jue("atk", 5, 0)});
    data()->saveClintData("XinFaListData", stored);
    // Marking after the save keeps the expectations below to what the upgrade itself causes.
    mark();
    xinFa().onUpgradeJue(jue("atk", 4, 10));
    EXPECT_EQ(stored->juelist.array[1]->level, 4);
    EXPECT_EQ(stored->juelist.array[2]->level, 5); // only the first match
    EXPECT_THAT(log(), ElementsAre("swapPage 0104"));
    EXPECT_THAT(sent(), ElementsAre("8/1"));

    // A code without an entry, and no stored list: the page switch and the reload still happen.
    xinFa().onUpgradeJue(jue("mp", 1, 0));
    // An unmatched code is not appended: "mp" leaves the three entries as they were.
    EXPECT_EQ(stored->juelist.array.size(), 3u);
    data()->saveClintData("XinFaListData", base::Value());
    mark();
    xinFa().onUpgradeJue(jue("hp", 2, 0));
    EXPECT_THAT(log(), ElementsAre("swapPage 0104"));
    EXPECT_THAT(sent(), ElementsAre("8/1"));
}

TEST_F(XinFaDataManagerTest, RequestsAndTheVigourTables)
{
    xinFa().requestQueryJueInfo();
    xinFa().requestUpgradeJue("hp", base::Value::object({{"10010001", 2}}));
    EXPECT_THAT(sent(), ElementsAre("14/1", "14/2"));
    EXPECT_EQ(xinFa().RoleToVigArr[1], 72);
    EXPECT_EQ(xinFa().SoulToVigArr[1], 4);
    // Index 0 is checked through the sum of both arrays, so the two first elements must cancel
    // out.
    EXPECT_EQ(xinFa().RoleToVigArr[0] + xinFa().SoulToVigArr[0], 0);
}

} // namespace
} // namespace ui_test
