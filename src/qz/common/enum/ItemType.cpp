/*
 * Derives an item's kind from its id and looks up details that need the data tables. The
 * dependency runs both ways: DatTool calls getItemTypeByItemid and the fragment conversions to
 * choose a record, while isThisType and the TaBen getters read records through DatTool. The kind
 * and fragment conversions must therefore work from the number alone, without loading a table.
 */
#include "qz/common/enum/ItemType.h"

#include "base/Error.h"
#include "base/Value.h"
#include "qz/common/dat/DatTool.h"

namespace qz::common::enums {

namespace {

// The section is a single record for DatTool, decoded once and then cached; the id picks a field
// inside it. A table that fails to load throws through to the caller.
base::Value tuoBenEntry(std::int32_t id)
{
    return dat::DatTool::getDatObj("TuoBen", base::Value("tuoBen")).get(std::to_string(id));
}

// Keeps a missing value apart from an empty text, which is returned as text.
std::optional<std::string> textOf(const base::Value& v)
{
    if (v.isNullish()) return std::nullopt;
    return v.toString();
}

} // namespace

std::optional<std::string> ItemType::getItemTypeByItemid(std::int32_t id)
{
    // The two currencies have negative ids, so they are settled before the split by millions.
    if (id == -2) return YinBi();
    if (id == -1) return YuanBao();
    switch (millions(id)) {
    case 10: return Role();
    case 11: return Soul();
    case 12: return CanJuan();
    case 13: return ZhuangBeiSuiPian();
    case 14: return TaBenSuiPian();
    case 21: return Skill();
    case 22: return ZhuangBei();
    case 23: return LiBao();
    case 24: return FuZhu();
    case 25: return TeShu();
    case 26: return Spirit();
    case 27: return Stone();
    case 28: return Taben();
    case 29: return Fumo();
    default: return std::nullopt;
    }
}

bool ItemType::isThisType(std::int32_t id, const std::string& type)
{
    base::Value record;
    try {
        // Fragments resolve to what they make, so a skill fragment is judged by the `spec` of its
        // skill.
        record = dat::DatTool::getItemObj(id);
    } catch (const base::Error&) {
        return false; // a kind without a table, or a table that cannot be read
    }
    if (!record.isObject() || !record.has("spec")) return false;
    const base::Value spec = record.get("spec");
    return spec.get("type") == base::Value(type);
}

bool ItemType::isItemAJingLian(std::int32_t id)
{
    return isItemALinMu(id) || isItemASiJIN(id) || isItemAJingTieShi(id);
}

std::int32_t ItemType::getSkillIdFromCanjuanId(std::int32_t id)
{
    if (millions(id) != 12) return 0;
    // 12010005 leaves 10005 and becomes 21010005. The hundred-thousands digit is dropped.
    return 21000000 + id % 100000;
}

std::int32_t ItemType::getTaBenSkillIdById(std::int32_t id)
{
    return tuoBenEntry(id).get("skillId").toInt();
}

std::optional<std::string> ItemType::getTaBenTypeById(std::int32_t id)
{
    return textOf(tuoBenEntry(id).get("type"));
}

std::optional<std::string> ItemType::getTaBenAptById(std::int32_t id)
{
    return textOf(tuoBenEntry(id).get("aptitude"));
}

} // namespace qz::common::enums
