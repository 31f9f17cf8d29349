#pragma once
// The refining cost table: the section `jingLianReq` of "Etc"."ZhuangBei_jingLian", one entry per
// grade 1 to 10 keyed by its number, each with the cost `A` (quality class 1) and `B` (class 2) of
// rising to that grade. For any other class no column is read: every sum and cost is 0 and no
// grade is reached. Pure functions of the section and the class:
//
//   const auto req = JingLianTable::read();
//   JingLianTable::getUpDengJie(req, pinJi, curStage, total);   // the grade a total reaches
#include "base/Value.h"

#include <cstdint>
#include <optional>

namespace qz::ui::displays::equip::jinglian {

struct JingLianTable {
    static constexpr std::int32_t MAXLV = 10;

    // The section as the table holds it now.
    static base::Value read();
    // The cost of grade g for the class: none when the section has no entry g, or for a class
    // other than 1 or 2.
    static std::optional<std::int32_t> requirement(const base::Value& req, std::int32_t pinJi, std::int32_t g);
    // The points of every grade up to g (at most 10), stopping at the first grade without an entry;
    // 0 for grade 0 or less.
    static std::int32_t getDjTotalJinDu(const base::Value& req, std::int32_t pinJi, std::int32_t g);
    // The cost of grade g, g at most 10 (past 10 the cost of 10); 0 without one.
    static std::int32_t getDjMaxJinDu(const base::Value& req, std::int32_t pinJi, std::int32_t g);
    // The cost of the entry keyed g (no cap), 0 without one: the candidate's maxJindu.
    static std::int32_t getNewMaxJinDu(const base::Value& req, std::int32_t pinJi, std::int32_t g);
    // The grade `total` reaches: the grades in ascending order, each that fits the points left
    // taken and its cost spent, one that does not fit passed over; never below curStage.
    static std::int32_t getUpDengJie(const base::Value& req, std::int32_t pinJi, std::int32_t curStage,
                                     std::int32_t total);
};

} // namespace qz::ui::displays::equip::jinglian
