/*
 * Works out one advance step in two passes. The first uses only integers and fixes the grade,
 * stone, count and preview from the level, grade and kind. The second looks up table rows and does
 * the attribute sums in doubles, where NaN stands for a missing row and spreads through the
 * arithmetic. Only at the end is NaN turned into an empty optional, which the label text shows as
 * an empty string.
 */
#include "qz/ui/displays/equip/EquipAdvanceStep.h"

#include "base/Ecma.h"
#include "base/Numbers.h"
#include "qz/common/QZUtil.h"
#include "qz/common/dat/DatTool.h"
#include "qz/ui/data/ManagerSupport.h"

#include <cmath>

namespace qz::ui::displays::equip {

namespace {

using data::ManagerSupport;

std::int64_t floorDiv5(std::int64_t n)
{
    // C++ division rounds toward zero, so negatives are shifted first: -1 gives -(5 / 5) = -1 and
    // -6 gives -(10 / 5) = -2.
    return n >= 0 ? n / 5 : -((4 - n) / 5);
}

double number(const base::Value& row, std::string_view name)
{
    return row.isNullish() ? base::NaN : row.get(name).toNumber();
}

// The "ZhuangBei_advance" record of an attribute kind.
base::Value kindRecord(std::string_view attrType)
{
    // An unlisted attribute kind skips the table lookup and gives an empty value.
    const char* id = attrType == "attack" ? "ATK" : attrType == "define" ? "DEF" : attrType == "hp" ? "HP" : nullptr;
    return id ? qz::common::dat::DatTool::getDatObj("ZhuangBei_advance", base::Value(id)) : base::Value();
}

std::optional<double> known(double value)
{
    return std::isnan(value) ? std::nullopt : std::optional<double>(value);
}

} // namespace

std::int32_t EquipAdvanceStep::stoneOf(std::int64_t gradeIndex)
{
    switch (gradeIndex) {
    case 4: return STONE_C;
    case 3: return STONE_B;
    case 2: return STONE_A;
    default: return 0;
    }
}

std::string EquipAdvanceStep::previewOf(std::int64_t level)
{
    // Names the step about to be taken: level 7 has two steps done, so the numeral is for 3.
    return "阶段预览:" + qz::common::QZUtil::getCapitalNum(std::int32_t(level % 5 + 1)) + "锻";
}

std::string EquipAdvanceStep::text(const std::optional<double>& value)
{
    return value ? base::numberToString(*value) : std::string();
}

EquipAdvanceStep EquipAdvanceStep::of(std::int32_t level, std::int32_t apt, const base::Value& record,
                                      std::string_view attrType, std::int32_t kind)
{
    EquipAdvanceStep step;
    // Widened to 64 bits so that L + 1 can't overflow at the largest level.
    const std::int64_t L = level;
    step.k = L % 5;
    step.G = floorDiv5(L);
    // At level 9 with apt 4, k is 4, G is 1 and the grade index is 3, so the next step takes 50
    // stones of grade B, or 100 for kind 2.
    step.gradeIndex = apt - step.G;
    step.top = step.gradeIndex <= 1;
    step.stone = stoneOf(step.gradeIndex);
    step.need = std::int32_t((step.k + 1) * 10 * (kind == 2 ? 2 : 1));
    step.preview = previewOf(L);

    const double first = number(record, "base");
    const double aptitude = number(record, "aptitude");
    const base::Value grades = record.isNullish()
                                   ? base::Value()
                                   : qz::common::dat::DatTool::getDatObj("ZhuangBei_advance", record.get("type"));
    const auto gradeRow = [&](double index) { return ManagerSupport::numberedEntry(grades, index); };
    // Growth follows the apt argument, while the start rows below follow the record's aptitude.
    base::Value grow = ManagerSupport::numberedEntry(kindRecord(attrType), double(step.gradeIndex - 1));
    double now = 0;
    double next = 0;
    if (L <= 4) {
        now = first + number(grow, "baseGrow") * double(L);
        next = first + number(grow, "baseGrow") * double(L + 1);
        // The fifth step lands on the next grade's start value instead of one more growth. With
        // aptitude 4 it reads row 3, the same row level 5 starts from, so the value shown as next
        // at level 4 is the one shown as now at level 5.
        if (L == 4) next = number(gradeRow(aptitude - 1), "baseEnd");
    } else {
        const base::Value start = gradeRow(aptitude - double(step.G));
        if (step.gradeIndex - 1 < 1) grow = start; // the top grade grows by its own row
        now = number(start, "baseEnd") + number(grow, "baseGrow") * double(step.k);
        next = number(start, "baseEnd") + number(grow, "baseGrow") * double((L + 1) % 5);
        // Here the line above has wrapped to zero growth and would show the current grade's start
        // again. At level 9 with aptitude 4 the start is row 3, and this takes row 2 instead.
        if ((L + 1) % 5 == 0) next = number(gradeRow(aptitude - double(floorDiv5(L + 1))), "baseEnd");
    }
    step.now = known(now);
    step.next = known(next);
    return step;
}

} // namespace qz::ui::displays::equip
