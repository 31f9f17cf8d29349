/*
 * Turns an item's level, grade and experience into the level and attributes a feed would give.
 * Both searches rest on threshold: riseFrom climbs while the threshold of the level it stands on
 * is reached, fallFrom steps down while the progress lies below that of the level beneath. Nothing
 * is kept between calls except the set of table gaps already traced.
 */
#include "qz/ui/displays/rendao/RenDaoShengJiRules.h"

#include "base/Value.h"
#include "qz/common/Debug.h"
#include "qz/common/RenDaoItem.h"
#include "qz/common/dat/DatTool.h"
#include "qz/ui/data/RenDaoManager.h"

#include <algorithm>
#include <array>
#include <set>
#include <vector>

namespace qz::ui::displays::rendao::shengji {

namespace {

constexpr std::int32_t kMax = data::RenDaoManager::RENDAO_MAX_LEVEL;
constexpr std::int32_t kSteps = 40;

void tracedOnce(const std::string& what)
{
    static std::set<std::string> traced;
    // insert reports true only for a text not yet in the set, so a gap met on every search step is
    // logged once.
    if (traced.insert(what).second) qz::common::Debug::qzTrace("Spirit LevelUp: no " + what + ", read as 0");
}

} // namespace

std::int32_t threshold(std::int32_t level, std::int32_t apt)
{
    static constexpr std::array<const char*, 4> kColumns = {"expA", "expB", "expC", "expD"};
    if (apt < 1 || apt > 4) return 0;
    const std::string key = std::to_string(std::clamp(level, 1, kMax));
    const base::Value table = qz::common::dat::DatTool::getDatObj("Spirit", "LevelUp");
    const base::Value row = table.isObject() ? table.get(key) : base::Value();
    if (!row.isObject()) {
        tracedOnce("row \"" + key + "\"");
        return 0;
    }
    const base::Value value = row.get(kColumns[std::size_t(apt - 1)]);
    if (!value.isNumber()) {
        tracedOnce(std::string("column \"") + kColumns[std::size_t(apt - 1)] + "\" in row \"" + key + "\"");
        return 0;
    }
    return value.toInt();
}

std::int32_t tableMaxLevel()
{
    std::int32_t best = 0;
    const base::Value table = qz::common::dat::DatTool::getDatObj("Spirit", "LevelUp");
    if (!table.isObject()) return 0;
    table.forEachField(
        [&](const std::string& key, const base::Value&) { best = std::max(best, base::Value(key).toInt()); });
    return best;
}

std::int32_t getLevel(std::int32_t level)
{
    return level < 0 ? 1 : level;
}

std::int32_t riseFrom(std::int32_t level, std::int64_t progress, std::int32_t apt)
{
    for (std::int32_t i = 0; i < kSteps; ++i) {
        if (threshold(level, apt) > progress) break;
        // A start at kMax with its threshold reached would step past the limit; the return brings
        // it back to kMax.
        if (++level >= kMax) return kMax;
    }
    return level;
}

std::int32_t fallFrom(std::int32_t level, std::int64_t progress, std::int32_t ownLevel, std::int32_t apt)
{
    // From level 5 with ownLevel 3, a progress below T(4) and T(3) goes 5, 4, 3 and stops there,
    // whatever T(2) is.
    for (std::int32_t i = 0; i < kSteps && level > ownLevel && progress < threshold(level - 1, apt); ++i) --level;
    return level;
}

std::int64_t attributeAt(const qz::common::RenDaoItem& item, std::size_t index, std::int32_t level)
{
    // Level 1 is the plain base: base 10 with a gain of 3 gives 10 + 3 * 3 = 19 at level 4.
    const std::int64_t steps = std::int64_t(level) - 1;
    if (item.spiritType == 0) return item.base + steps * item.addAttribute;
    const auto at = [index](const std::vector<std::int32_t>& list) {
        return index < list.size() ? std::int64_t(list[index]) : 0;
    };
    return at(item.bases) + steps * at(item.addAttributes);
}

std::string progressText(std::int64_t progress, std::int32_t threshold)
{
    return std::to_string(progress) + "/" + std::to_string(threshold);
}

} // namespace qz::ui::displays::rendao::shengji
