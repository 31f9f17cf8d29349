#pragma once
// What the advancing page shows of a piece at one advance level, worked out from the piece's
// grade, its "ZhuangBei" record and its kind, without the page: the steps done in the grade and
// the grades gained, the grade reached, the stone and how many the next step takes, the step
// preview and the attribute now and after the next step.
//
//   const auto step = EquipAdvanceStep::of(7, 3, DatTool::getDatObj("ZhuangBei", id), "define", 1);
//   step.k == 2; step.gradeIndex == 2; step.stone == EquipAdvanceStep::STONE_A; step.need == 30;
//
// Grades run 4 C, 3 B, 2 A, 1 S; five steps climb one grade. For level L: k = L mod 5, G =
// floor(L / 5), grade index = apt − G, and the piece is at the top grade at a grade index of 1 or
// less. The next step takes (k + 1) × 10 stones, twice that for accessories (kind 2).
//
// The values read "ZhuangBei_advance": the growth per step (`baseGrow`) of the kind's record
// ("ATK", "DEF", "HP" for "attack", "define", "hp") at grade index − 1, and the values grades start
// from (`baseEnd`) of the record of the piece's `type`. Within the first grade a value is `base` +
// baseGrow × L; later it is the grade's baseEnd + baseGrow × k, the grade's own rows standing in
// at the top; a step that completes a grade gives the next grade's baseEnd. A row or number that
// is missing leaves the value unknown (nullopt).
#include "base/Value.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qz::ui::displays::equip {

struct EquipAdvanceStep {
    // The advance stones of grades C, B and A.
    static constexpr std::int32_t STONE_C = 24000093;
    static constexpr std::int32_t STONE_B = 24000094;
    static constexpr std::int32_t STONE_A = 24000095;

    std::int64_t k = 0;          // steps done in the current grade, 0 to 4
    std::int64_t G = 0;          // grades gained
    std::int64_t gradeIndex = 0; // apt − G
    bool top = false;            // grade index 1 or less
    std::int32_t stone = 0;      // the stone of the grade; 0 at the top grade
    std::int32_t need = 0;       // stones the next step takes
    std::string preview;         // "阶段预览:" + the step's numeral + "锻"
    std::optional<double> now;   // the attribute at this level
    std::optional<double> next;  // the attribute after the next step

    // `apt` is the piece's grade as its row gives it, `record` its "ZhuangBei" record (type,
    // aptitude, base), `attrType` "attack", "define" or "hp", `kind` EquipDataManager::getEquipType
    // of its id.
    static EquipAdvanceStep of(std::int32_t level, std::int32_t apt, const base::Value& record,
                               std::string_view attrType, std::int32_t kind);

    // The stone of a grade index: C, B and A have one, anything else none (0).
    static std::int32_t stoneOf(std::int64_t gradeIndex);
    // "阶段预览:" + QZUtil::getCapitalNum(k + 1) + "锻".
    static std::string previewOf(std::int64_t level);
    // The value as the labels show it ("120", "12.5"), "" when unknown.
    static std::string text(const std::optional<double>& value);
};

} // namespace qz::ui::displays::equip
