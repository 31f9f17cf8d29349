// What the advancing page shows of a piece at one level (EquipAdvanceStep), over the content's
// "ZhuangBei" and "ZhuangBei_advance": the steps and grades, the stone and the count it takes, the
// preview and the attribute now and after the next step, through the grades C to S and past the
// rows the table has.
//
// The content's rows: weapons (type 1) start grades at 200/150/120 (rows 1-3), armour (type 2) at
// 160/120/96; "ATK" grows 12/8/5 a step at rows 1-3, "DEF" 10/6/4, "HP" 30/20/12.
#include "qz/ui/displays/equip/EquipAdvanceStep.h"

#include "qz/ui/ContentAtlases.h"
#include "support/CommonServicesFixture.h"

#include "qz/common/dat/DatTool.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using qz::ui::displays::equip::EquipAdvanceStep;

class EquipAdvanceStepTest : public CommonServicesTest {
protected:
    void SetUp() override
    {
        CommonServicesTest::SetUp();
        for (const char* table : {"ZhuangBei", "ZhuangBei_advance"}) ui_test::putContentTable(tmp / "storage", table);
    }

    static EquipAdvanceStep at(std::int32_t id, std::int32_t level, std::int32_t apt, const char* attrType)
    {
        return EquipAdvanceStep::of(level, apt, qz::common::dat::DatTool::getDatObj("ZhuangBei", id), attrType,
                                    id / 10000 % 10 - 1);
    }
};

TEST_F(EquipAdvanceStepTest, StepsStonesAndValuesThroughTheGrades)
{
    struct Case {
        const char* what;
        std::int32_t id, level, apt;
        const char* attrType;
        std::int64_t k, G;
        bool top;
        std::int32_t stone, need;
        const char* preview;
        std::optional<double> now, next;
    };
    const std::optional<double> none;
    const Case cases[] = {
        // A grade-C weapon (木刀, base 40) from its first step to S.
        {"C level 0", 22010041, 0, 4, "attack", 0, 0, false, 24000093, 10, "阶段预览:一锻", 40, 45},
        {"C level 3", 22010041, 3, 4, "attack", 3, 0, false, 24000093, 40, "阶段预览:四锻", 55, 60},
        {"C level 4: next is grade B's start", 22010041, 4, 4, "attack", 4, 0, false, 24000093, 50, "阶段预览:五锻", 60,
         120},
        {"level 5: grade B's rows", 22010041, 5, 4, "attack", 0, 1, false, 24000094, 10, "阶段预览:一锻", 120, 128},
        {"level 9: next is grade A's start", 22010041, 9, 4, "attack", 4, 1, false, 24000094, 50, "阶段预览:五锻", 152,
         150},
        {"level 15: S grows by its own row", 22010041, 15, 4, "attack", 0, 3, true, 0, 10, "阶段预览:一锻", 200, 205},
        // An accessory takes twice the stones.
        {"accessory level 0", 22030041, 0, 4, "hp", 0, 0, false, 24000093, 20, "阶段预览:一锻", 60, 72},
        {"accessory level 4", 22030041, 4, 4, "hp", 4, 0, false, 24000093, 100, "阶段预览:五锻", 108, 240},
        // A grade-B armour two steps into grade A.
        {"B level 7", 22020031, 7, 3, "define", 2, 1, false, 24000095, 30, "阶段预览:三锻", 140, 150},
        // A grade-A armour at its last step and at S.
        {"A level 4", 22020021, 4, 2, "define", 4, 0, false, 24000095, 50, "阶段预览:五锻", 140, 160},
        {"A level 5: S", 22020021, 5, 2, "define", 0, 1, true, 0, 10, "阶段预览:一锻", 160, 164},
        // A piece at S from the start: no growth row below grade 1.
        {"S level 0", 22010011, 0, 1, "attack", 0, 0, true, 0, 10, "阶段预览:一锻", none, none},
        // Without its record, without a kind.
        {"no record", 22010099, 2, 4, "attack", 2, 0, false, 24000093, 30, "阶段预览:三锻", none, none},
        {"no kind", 22010041, 1, 4, "", 1, 0, false, 24000093, 20, "阶段预览:二锻", none, none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const EquipAdvanceStep step = at(c.id, c.level, c.apt, c.attrType);
        EXPECT_EQ(step.k, c.k);
        EXPECT_EQ(step.G, c.G);
        EXPECT_EQ(step.gradeIndex, c.apt - c.G);
        EXPECT_EQ(step.top, c.top);
        EXPECT_EQ(step.stone, c.stone);
        EXPECT_EQ(step.need, c.need);
        EXPECT_EQ(step.preview, c.preview);
        EXPECT_EQ(step.now, c.now);
        EXPECT_EQ(step.next, c.next);
    }
}

TEST_F(EquipAdvanceStepTest, StonesAndTextsOfTheLabels)
{
    EXPECT_EQ(EquipAdvanceStep::stoneOf(4), 24000093);
    EXPECT_EQ(EquipAdvanceStep::stoneOf(3), 24000094);
    EXPECT_EQ(EquipAdvanceStep::stoneOf(2), 24000095);
    for (std::int64_t none : {1, 0, -3, 5}) EXPECT_EQ(EquipAdvanceStep::stoneOf(none), 0) << none;
    EXPECT_EQ(EquipAdvanceStep::text(120.0), "120");
    EXPECT_EQ(EquipAdvanceStep::text(12.5), "12.5");
    EXPECT_EQ(EquipAdvanceStep::text(std::nullopt), "");
    // Levels out of the server's range neither fail nor read past the numerals.
    const EquipAdvanceStep below = at(22010041, -1, 4, "attack");
    EXPECT_EQ(below.G, -1);
    EXPECT_EQ(below.preview, "阶段预览:零锻");
    const EquipAdvanceStep far = at(22010041, 2147483647, 4, "attack");
    EXPECT_TRUE(far.top);
    EXPECT_EQ(far.need, 30);
}

} // namespace
