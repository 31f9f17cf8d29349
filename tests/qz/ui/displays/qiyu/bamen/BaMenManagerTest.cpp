// The eight-gates data manager over a fixture "Train" table: the practice positions' queries
// (none, a full gate, every gate open, a new gate, gate 0), the gate fixes by attribute kind, the
// part gains with and without the gate's percentage, what the table lacks, and the talents opened.
#include "qz/ui/data/ManagerFixture.h"

#include "qz/net/data/train/TrainRecords.h"
#include "qz/ui/displays/qiyu/bamen/BaMenManager.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>

namespace ui_test {
namespace {

using qz::net::data::train::PracticeData;
using qz::ui::displays::qiyu::bamen::BaMenManager;

// Level l of the first gate costs 10 + l and gives 20 + l of type l mod 10 + 1; gate g fixes the
// cost by 100 g, basic attributes by 5 g, advanced ones by g, part gains by 50 %. Levels 1 and 2
// have part gains: 2.5 hp and 7 pozhao.
std::string trainTable()
{
    std::string nodes;
    for (int l = 0; l < BaMenManager::LEVELS; ++l) {
        if (l) nodes += ",";
        nodes += R"({"NeedForce": )" + std::to_string(10 + l) + R"(, "attrType": )" + std::to_string(l % 10 + 1) +
                 R"(, "attrValue": )" + std::to_string(20 + l) + "}";
    }
    std::string fixes;
    for (int g = 1; g <= 7; ++g) {
        if (g > 1) fixes += ",";
        fixes += R"({"ForceFix": )" + std::to_string(100 * g) + R"(, "BaseFix": )" + std::to_string(5 * g) +
                 R"(, "AdvFix": )" + std::to_string(g) + R"(, "PartFix": 50})";
    }
    return R"({"entries": {"practice": {"attrNode": [)" + nodes + R"(], "arrtFix": [)" + fixes +
           R"(], "1": {"partArrt": "1,2.5"}, "2": {"partArrt": "10,7"}}}})";
}

class BaMenManagerTest : public ManagerTest {
protected:
    void SetUp() override
    {
        ManagerTest::SetUp();
        table("Role", R"({"sections": {"Role": {}}})");
        table("Train", trainTable());
        start();
        bamen = base::make<BaMenManager>();
    }
    void at(std::int32_t step, std::int32_t level)
    {
        auto practice = base::make<PracticeData>();
        practice->telantInfo->step = step;
        practice->telantInfo->level = level;
        bamen->practiceData = practice;
    }
    // NeedForce, attrType, attrValue.
    static std::vector<double> figures(const base::Value& node)
    {
        return {node.get("NeedForce").toNumber(), node.get("attrType").toNumber(), node.get("attrValue").toNumber()};
    }
    bool traced(const std::string& part) const
    {
        return std::any_of(traces.begin() + std::ptrdiff_t(traceFrom), traces.end(),
                           [&](const std::string& t) { return t.find(part) != std::string::npos; });
    }

    std::shared_ptr<BaMenManager> bamen;
};

TEST_F(BaMenManagerTest, WithoutPracticeEveryQueryIsNullOrFalse)
{
    EXPECT_TRUE(bamen->getNowAttr().isNullish());
    EXPECT_TRUE(bamen->getLastAttr().isNullish());
    EXPECT_FALSE(bamen->isOver());
    EXPECT_FALSE(bamen->isNextStep());
    EXPECT_FALSE(bamen->isNeedOpenTelant());
    EXPECT_FALSE(bamen->isOpenTelant(101));
}

TEST_F(BaMenManagerTest, EachPositionAnswersItsNodes)
{
    // A full gate: no next level, the last is level 239 of the same gate.
    at(2, 240);
    EXPECT_TRUE(bamen->isNeedOpenTelant());
    EXPECT_TRUE(bamen->getNowAttr().isNullish());
    EXPECT_THAT(figures(bamen->getLastAttr()), ::testing::ElementsAre(249 + 200, 10, 259 + 2));

    // Every gate open, whatever the level.
    for (const std::int32_t level : {0, 5, 240}) {
        at(8, level);
        EXPECT_TRUE(bamen->isOver());
        EXPECT_TRUE(bamen->getNowAttr().isNullish());
        EXPECT_TRUE(bamen->getLastAttr().isNullish());
    }

    // A new gate: the last is level 239 of that gate, not of the previous one.
    at(3, 0);
    EXPECT_TRUE(bamen->isNextStep());
    EXPECT_THAT(figures(bamen->getLastAttr()), ::testing::ElementsAre(249 + 300, 10, 259 + 3));
    EXPECT_THAT(figures(bamen->getNowAttr()), ::testing::ElementsAre(10 + 300, 1, 20 + 15));

    // Gate 0 level 0 is no new gate, and its node is the table's own.
    at(0, 0);
    EXPECT_FALSE(bamen->isNextStep());
    EXPECT_FALSE(bamen->isNeedOpenTelant());
    const base::Value own = bamen->levelAttrs().get("attrNode").at(0);
    EXPECT_TRUE(bamen->getAttr(0, 0) == own);
    EXPECT_TRUE(bamen->getNowAttr() == own);
    EXPECT_THAT(figures(own), ::testing::ElementsAre(10, 1, 20));
}

TEST_F(BaMenManagerTest, AGateAddsItsBasicFixUpToTypeFourAndItsAdvancedFixFromFive)
{
    const base::Value mp = bamen->getAttr(1, 3);
    EXPECT_THAT(figures(mp), ::testing::ElementsAre(13 + 100, 4, 23 + 5));
    EXPECT_THAT(figures(bamen->getAttr(1, 4)), ::testing::ElementsAre(14 + 100, 5, 24 + 1));
    EXPECT_EQ(mp.entries().size(), 3u) << "a new object of the three members";
    EXPECT_FALSE(mp == bamen->levelAttrs().get("attrNode").at(3));
    EXPECT_THAT(figures(bamen->levelAttrs().get("attrNode").at(3)), ::testing::ElementsAre(13, 4, 23))
        << "the table's node unchanged";
}

TEST_F(BaMenManagerTest, PartGainsKeepFractionsAtGateZeroAndFloorAfterTheGatesPercentage)
{
    struct Case {
        std::int32_t step, level;
        const char* text;
    };
    for (const Case& c : {Case{0, 0, "血+2.5"}, Case{2, 0, "血+3"}, Case{0, 1, "破招+7"}, Case{5, 1, "破招+10"}}) {
        SCOPED_TRACE(std::to_string(c.step) + "/" + std::to_string(c.level));
        EXPECT_EQ(bamen->getPartAddAttr(c.step, c.level), c.text);
    }
}

TEST_F(BaMenManagerTest, WhatTheTableLacksIsNullOrEmptyAndTraced)
{
    struct Case {
        std::int32_t step, level;
    };
    for (const Case& c : {Case{0, 240}, Case{8, 0}, Case{0, -1}, Case{-1, 0}}) {
        SCOPED_TRACE(std::to_string(c.step) + "/" + std::to_string(c.level));
        mark();
        EXPECT_TRUE(bamen->getAttr(c.step, c.level).isNullish());
        EXPECT_TRUE(traced("BaMenManager: no "));
    }
    for (const Case& c : {Case{0, 2}, Case{8, 0}}) {
        SCOPED_TRACE(std::to_string(c.step) + "/" + std::to_string(c.level));
        mark();
        EXPECT_EQ(bamen->getPartAddAttr(c.step, c.level), "");
        EXPECT_TRUE(traced("BaMenManager: no "));
    }
}

TEST_F(BaMenManagerTest, ATalentIsOpenWhenTheListHoldsItsNumber)
{
    at(2, 10);
    EXPECT_FALSE(bamen->isOpenTelant(101)) << "an empty list";
    bamen->practiceData->telantInfo->telants.array = {base::Value(101), base::Value("102")};
    EXPECT_TRUE(bamen->isOpenTelant(101));
    EXPECT_TRUE(bamen->isOpenTelant(102));
    EXPECT_FALSE(bamen->isOpenTelant(103));
}

} // namespace
} // namespace ui_test
