// The refining cost table's helpers alone, over sections written here: sums, single costs, the
// candidate's maximum and the grade a total reaches, for both quality classes and another one.
#include "qz/ui/displays/equip/jinglian/JingLianTable.h"

#include "base/Json.h"

#include <gtest/gtest.h>

namespace {

using qz::ui::displays::equip::jinglian::JingLianTable;

// 50 for grade 1, 500 for grade 2 and more for every higher grade (class 2, column B); class 1 costs
// twice as much.
base::Value costs()
{
    return base::Json::parse(R"({"1": {"A": 100, "B": 50}, "2": {"A": 1000, "B": 500}, "3": {"A": 1600, "B": 800},
        "4": {"A": 2200, "B": 1100}, "5": {"A": 2800, "B": 1400}, "6": {"A": 3400, "B": 1700},
        "7": {"A": 4000, "B": 2000}, "8": {"A": 4600, "B": 2300}, "9": {"A": 5200, "B": 2600},
        "10": {"A": 6000, "B": 3000}})");
}

TEST(JingLianTableTest, SumsAndCostsCapAtTheTopGrade)
{
    const base::Value req = costs();
    struct Case {
        int pinJi, grade, total, cost, newMax;
    };
    for (const Case c : {Case{2, 0, 0, 0, 0}, Case{2, -3, 0, 0, 0}, Case{2, 1, 50, 50, 50}, Case{2, 2, 550, 500, 500},
                         Case{1, 2, 1100, 1000, 1000}, Case{2, 10, 15450, 3000, 3000},
                         // past 10: the sum and the cost of 10; the entry "11" does not exist
                         Case{2, 11, 15450, 3000, 0}, Case{2, 14, 15450, 3000, 0},
                         // another class reads no column
                         Case{3, 2, 0, 0, 0}, Case{0, 5, 0, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << "class " << c.pinJi << " grade " << c.grade);
        EXPECT_EQ(JingLianTable::getDjTotalJinDu(req, c.pinJi, c.grade), c.total);
        EXPECT_EQ(JingLianTable::getDjMaxJinDu(req, c.pinJi, c.grade), c.cost);
        EXPECT_EQ(JingLianTable::getNewMaxJinDu(req, c.pinJi, c.grade), c.newMax);
    }
}

TEST(JingLianTableTest, ASumStopsAtTheFirstMissingGrade)
{
    const base::Value req = base::Json::parse(R"({"1": {"B": 50}, "2": {"B": 500}, "4": {"B": 900}})");
    EXPECT_EQ(JingLianTable::getDjTotalJinDu(req, 2, 4), 550) << "grade 3 is missing: the sum stops there";
    EXPECT_EQ(JingLianTable::getDjMaxJinDu(req, 2, 3), 0);
    EXPECT_EQ(JingLianTable::getDjTotalJinDu(base::Value(), 2, 4), 0) << "no section";
}

TEST(JingLianTableTest, TheWalkPassesOverAGradeThatDoesNotFit)
{
    const base::Value req = costs();
    struct Case {
        int pinJi, curStage, total, reached;
    };
    for (const Case c :
         {Case{2, 0, 0, 0}, Case{2, 0, 49, 0}, Case{2, 0, 50, 1}, Case{2, 0, 120, 1}, Case{2, 0, 550, 2},
          Case{2, 0, 1349, 2}, Case{2, 0, 1350, 3}, Case{1, 0, 120, 1}, Case{2, 0, 15450, 10}, Case{2, 0, 99999, 10},
          // never below the current grade
          Case{2, 4, 120, 4}, Case{2, 10, 0, 10},
          // another class reaches nothing
          Case{3, 0, 99999, 0}, Case{3, 2, 99999, 2}}) {
        SCOPED_TRACE(testing::Message() << "class " << c.pinJi << " total " << c.total);
        EXPECT_EQ(JingLianTable::getUpDengJie(req, c.pinJi, c.curStage, c.total), c.reached);
    }
    // A grade that costs more than the points left is passed over, and a cheaper later one is taken.
    const base::Value uneven =
        base::Json::parse(R"({"1": {"B": 50}, "2": {"B": 500}, "3": {"B": 100}, "10": {"B": 5}})");
    EXPECT_EQ(JingLianTable::getUpDengJie(uneven, 2, 0, 170), 10) << "1 (120 left), 2 passed, 3 (20 left), 10";
    EXPECT_EQ(JingLianTable::getUpDengJie(uneven, 2, 0, 152), 3) << "1, 2 passed, 3 (2 left), 10 passed";
}

} // namespace
