/*
 * Works out refining costs from a table section that the caller hands in, so one read() can serve
 * a whole series of questions. The lookups go through requirement, which turns a grade and a
 * quality class into a cost or nothing; the sum and the single costs treat nothing as 0.
 * getUpDengJie runs the other way, from points to a grade, by spending the total along the table.
 */
#include "qz/ui/displays/equip/jinglian/JingLianTable.h"

#include "qz/common/dat/DatTool.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>
#include <vector>

namespace qz::ui::displays::equip::jinglian {

namespace {

const char* column(std::int32_t pinJi)
{
    return pinJi == 1 ? "A" : pinJi == 2 ? "B" : nullptr;
}

std::optional<std::int32_t> costOf(const base::Value& entry, std::int32_t pinJi)
{
    const char* col = column(pinJi);
    if (!col || !entry.isObject()) return std::nullopt;
    return entry.get(col).toInt();
}

} // namespace

base::Value JingLianTable::read()
{
    return qz::common::dat::DatTool::getDatObj("Etc", "ZhuangBei_jingLian").get("jingLianReq");
}

std::optional<std::int32_t> JingLianTable::requirement(const base::Value& req, std::int32_t pinJi, std::int32_t g)
{
    if (!req.isObject()) return std::nullopt;
    return costOf(req.get(std::to_string(g)), pinJi);
}

std::int32_t JingLianTable::getDjTotalJinDu(const base::Value& req, std::int32_t pinJi, std::int32_t g)
{
    const std::int32_t n = std::min(g, MAXLV);
    // Summed in 64 bits so that large costs cannot wrap before the final clamp.
    std::int64_t total = 0;
    for (std::int32_t i = 1; i <= n; ++i) {
        const auto cost = requirement(req, pinJi, i);
        if (!cost) break;
        total += *cost;
    }
    return std::int32_t(std::clamp<std::int64_t>(total, INT32_MIN, INT32_MAX));
}

std::int32_t JingLianTable::getDjMaxJinDu(const base::Value& req, std::int32_t pinJi, std::int32_t g)
{
    return requirement(req, pinJi, std::min(g, MAXLV)).value_or(0);
}

std::int32_t JingLianTable::getNewMaxJinDu(const base::Value& req, std::int32_t pinJi, std::int32_t g)
{
    return requirement(req, pinJi, g).value_or(0);
}

std::int32_t JingLianTable::getUpDengJie(const base::Value& req, std::int32_t pinJi, std::int32_t curStage,
                                         std::int32_t total)
{
    std::int32_t reached = 0;
    if (column(pinJi) && req.isObject()) {
        // The grades of the table in ascending order (keys that are no whole number are no grades).
        std::vector<std::int32_t> grades;
        req.forEachField([&](const std::string& key, const base::Value&) {
            const double g = base::Value(key).toNumber();
            // Only keys spelled as std::to_string writes them count, since requirement looks them
            // up in that form: "3" passes, "03" and "3.0" do not.
            if (std::isfinite(g) && g == std::floor(g) && std::to_string(std::int32_t(g)) == key)
                grades.push_back(std::int32_t(g));
        });
        std::sort(grades.begin(), grades.end());
        std::int64_t remaining = total;
        for (const std::int32_t g : grades) {
            const auto cost = requirement(req, pinJi, g);
            // With costs 10, 30 and 15 and a total of 30, grade 1 leaves 20, grade 2 is passed
            // over and grade 3 is taken, so reached is 3.
            if (cost && remaining >= *cost) {
                remaining -= *cost;
                reached = g;
            }
        }
    }
    return std::max(reached, curStage);
}

} // namespace qz::ui::displays::equip::jinglian
