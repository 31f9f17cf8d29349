// The dice treasure hunt's prize table over fixture "Huodong" tables: each kind's codes and grade
// (the bounds of silver, gold and dice, the skill and material grades by place), an unknown kind,
// no record and no prize; and the gains window's rows built from it (amounts for gold and silver,
// times for the grades and items, the triple prize and dice in no row, nothing without gains).
#include "qz/ui/data/ManagerFixture.h"

#include "kit/data/ListCollection.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/displays/qiyu/tanbao/TanBaoManager.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace ui_test {
namespace {

using qz::ui::displays::qiyu::tanbao::TanBaoItemInfo;
using qz::ui::displays::qiyu::tanbao::TanBaoManager;
using ::testing::ElementsAre;

// Tables have to be written before start(), so each test calls startWith() first and only then
// builds a TanBaoManager.
class TanBaoManagerTest : public ManagerTest {
protected:
    // Table "Huodong" with `die` as its record "die" (absent when empty), then the client.
    void startWith(const std::string& die)
    {
        table("Role", R"({"sections": {"Role": {}}})");
        // An empty `die` still writes a valid "Huodong" table holding some other record, so what
        // is tested is a missing record and not a missing table.
        table("Huodong",
              die.empty() ? R"({"sections": {"other": {"x": {"y": 1}}}})" : R"({"sections": {"die": )" + die + "}}");
        start();
    }
    static std::string prize(const std::vector<std::pair<int, std::string>>& entries)
    {
        // Only the given indexes become keys. An index left out of `entries` is absent from the
        // JSON, which is how the first test gets its gap at 9.
        std::string out = R"({"prize": {)";
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const auto& [index, kind] = entries[i];
            out += (i ? "," : "") + std::string("\"") + std::to_string(index) + "\": " + kind;
        }
        return out + "}}";
    }
    static std::string of(const char* type, int quantity)
    {
        return R"({"type": ")" + std::string(type) + R"(", "quantity": )" + std::to_string(quantity) + "}";
    }
};

TEST_F(TanBaoManagerTest, EachKindGivesItsCodesAndGrade)
{
    // Amounts come in pairs on either side of a bound: silver 22500 and 22501, gold 30 and 31,
    // dice 0, 1 and 5. "skill" stands at 7 and 10 and "jinlian" at 12 and 17 with the same
    // quantity, so a difference in their grade can only come from the key.
    startWith(prize({{0, of("yinbi", 22500)},
                     {1, of("yinbi", 22501)},
                     {2, of("yuanbao", 30)},
                     {3, of("yuanbao", 31)},
                     {4, of("die", 0)},
                     {5, of("die", 1)},
                     {6, of("die", 5)},
                     {7, of("skill", 1)},
                     {8, of("xuyuan", 1)},
                     {10, of("skill", 1)},
                     {11, of("biguan", 2)},
                     {12, of("jinlian", 1)},
                     {17, of("jinlian", 1)},
                     {18, of("prize", 1)},
                     {19, of("dragon", 4)}}));
    const auto items = TanBaoManager().getTanBaoItems();
    // The length is the highest key plus one, 19 + 1 = 20, although only fifteen entries are
    // written.
    ASSERT_EQ(items.size(), 20u);
    struct Case {
        std::size_t at;
        std::int32_t code, level, count;
    };
    // Each case reads index, code, grade, count. Skill gets grade 2 at key 10 but 0 at key 7,
    // outside its graded places; material gets 1 at 12 and 6 at 17. The unknown "dragon" keeps its
    // count of 4 but has code 0 and grade 0.
    for (const Case c :
         {Case{0, -2, 1, 22500}, Case{1, -2, 2, 22501}, Case{2, -1, 2, 30}, Case{3, -1, 3, 31}, Case{4, -6, 0, 0},
          Case{5, -6, 1, 1}, Case{6, -6, 2, 5}, Case{7, -3, 0, 1}, Case{8, 24000043, 2, 1}, Case{10, -3, 2, 1},
          Case{11, 24000053, 2, 2}, Case{12, -4, 1, 1}, Case{17, -4, 6, 1}, Case{18, -5, 5, 1}, Case{19, 0, 0, 4}}) {
        SCOPED_TRACE(c.at);
        ASSERT_NE(items[c.at], nullptr);
        EXPECT_EQ(items[c.at]->index, std::int32_t(c.at));
        EXPECT_EQ(items[c.at]->itemid, c.code);
        EXPECT_EQ(items[c.at]->type, c.code);
        EXPECT_EQ(items[c.at]->level, c.level);
        EXPECT_EQ(items[c.at]->count, c.count);
    }
    EXPECT_EQ(items[9], nullptr) << "a key the table skips leaves a hole";
    // itemAt() reads the stored list, which getTanBaoItems() returns but does not have to be asked
    // to store here: the test assigns it. A hole, an index one past the end and a negative index
    // give null alike.
    TanBaoManager hunt;
    hunt.tanbaoItems = items;
    EXPECT_EQ(hunt.itemAt(10), items[10]);
    EXPECT_EQ(hunt.itemAt(9), nullptr);
    EXPECT_EQ(hunt.itemAt(20), nullptr);
    EXPECT_EQ(hunt.itemAt(-1), nullptr);
}

TEST_F(TanBaoManagerTest, NoRecordOrNoPrizeGivesAnEmptyList)
{
    startWith("");
    EXPECT_TRUE(TanBaoManager().getTanBaoItems().empty());
}

TEST_F(TanBaoManagerTest, ARecordWithoutPrizeGivesAnEmptyList)
{
    startWith(R"({"other": {"0": {"type": "yinbi", "quantity": 1}}})");
    EXPECT_TRUE(TanBaoManager().getTanBaoItems().empty());
}

TEST_F(TanBaoManagerTest, GainsRowsCountAmountsAndTimesInTheirOrder)
{
    // Silver is spread over keys 0, 2 and 7, with other kinds between them, so its single row has
    // to be summed across the table and not taken from neighbours.
    startWith(prize({{0, of("yinbi", 9)},
                     {1, of("prize", 1)},
                     {2, of("yinbi", 1000)},
                     {3, of("die", 1)},
                     {4, of("xuyuan", 1)},
                     {5, of("yuanbao", 20)},
                     {7, of("yinbi", 5000)},
                     {9, of("skill", 1)},
                     {10, of("skill", 1)},
                     {11, of("skill", 1)},
                     {13, of("jinlian", 1)},
                     {18, of("biguan", 1)}}));
    TanBaoManager hunt;
    // Without gains the result is an empty collection, not null, so a caller can read its length
    // directly.
    EXPECT_EQ(hunt.getGainsData(nullptr, 3)->length(), 0) << "no gains reply";
    hunt.tanbaoItems = hunt.getTanBaoItems();
    // Position i tells how often entry i was won. Gold is 20 x 3 = 60 from position 5; silver
    // entry 0 was won 0 times and adds nothing; position 13 gives material grade 2 its 9 times.
    hunt.gains = base::Json::parse("[0, 4, 2, 7, 1, 3, 0, 1, 0, 5, 6, 8, 0, 9, 0, 0, 0, 0, 2]");
    const base::Value rows = hunt.getGainsData(nullptr, 3)->data();
    std::vector<std::string> shown;
    for (const auto& row : rows.elements())
        shown.push_back(row.get("type").toString() + "/" + row.get("level").toString() + " x" +
                        row.get("count").toString());
    // Rows follow a fixed order of kinds, not the table's: gold precedes silver although its entry
    // has the higher key.
    EXPECT_THAT(shown, ElementsAre("-1/1 x60", "-2/1 x7000", "-3/1 x5", "-3/2 x6", "-3/3 x8", "-4/2 x9",
                                   "24000043/2 x1", "24000053/2 x2"))
        << "silver 1000 x 2 + 5000 x 1; the triple prize and the dice in no row";
    // The pool number passed to getGainsData() is carried in the rows.
    EXPECT_EQ(rows.get(std::size_t(0)).get("poolid").toInt(), 3);
}

} // namespace
} // namespace ui_test
