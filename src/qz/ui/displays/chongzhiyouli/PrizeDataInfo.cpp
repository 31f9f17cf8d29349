/*
 * Turns the manager's loosely typed records into the structs that the rows draw from. Each scalar
 * goes through a helper that checks the value's kind first, so a bad field falls back to a default
 * and does not fail the whole row.
 */
#include "qz/ui/displays/chongzhiyouli/PrizeDataInfo.h"

#include "engine/textures/TextureAtlas.h"

namespace qz::ui::displays::chongzhiyouli {

namespace {

std::int32_t integer(const base::Value& record, const char* name)
{
    const base::Value value = record.get(name);
    // Numbers held as text are not converted: an isLingJiang of "1" reads as 0.
    return value.isNumber() ? value.toInt() : 0;
}

std::string text(const base::Value& record, const char* name)
{
    const base::Value value = record.get(name);
    return value.isString() ? value.toString() : std::string();
}

bool flag(const base::Value& record, const char* name)
{
    const base::Value value = record.get(name);
    return value.isBool() && value.toBool();
}

} // namespace

CZYLItemInfo CZYLItemInfo::from(const base::Value& record)
{
    CZYLItemInfo out;
    // Anything but an object gives a prize with every field at its default.
    if (!record.isObject()) return out;
    out.count = integer(record, "count");
    out.id = integer(record, "id");
    out.level = integer(record, "level");
    out.type = text(record, "type");
    // Kept beside the parsed fields because the row writes back through it.
    out.record = record;
    return out;
}

PrizeDataInfo PrizeDataInfo::from(const base::Value& record)
{
    PrizeDataInfo out;
    if (!record.isObject()) return out;
    out.ybCount = integer(record, "ybCount");
    out.isLingJiang = integer(record, "isLingJiang");
    out.atlas = record.get("atlas").asObject<engine::textures::TextureAtlas>();
    out.poolid = integer(record, "poolid");
    out.index = integer(record, "index");
    out.isTotal = flag(record, "isTotal");
    out.isShowTitle = flag(record, "isShowTitle");
    out.beginTime = text(record, "beginTime");
    out.endTime = text(record, "endTime");
    out.totalCharge = integer(record, "totalCharge");
    out.huoDongId = integer(record, "huoDongId");
    out.type = text(record, "type");
    out.desc = text(record, "desc");
    const base::Value items = record.get("items");
    // Always an array from here on, so the loop below and a later claim need no check of their
    // own.
    out.itemsRecord = items.isArray() ? items : base::Value::array();
    // Keeps the order and the count of the list: a malformed entry becomes a default prize and is
    // not skipped, so items[n] matches element n.
    out.itemsRecord.forEachElement([&out](const base::Value& item) { out.items.push_back(CZYLItemInfo::from(item)); });
    return out;
}

} // namespace qz::ui::displays::chongzhiyouli
