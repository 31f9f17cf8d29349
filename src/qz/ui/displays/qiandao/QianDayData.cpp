/*
 * Reads a loosely typed list record into plain fields, so that the row can use them without
 * checking kinds again.
 */
#include "qz/ui/displays/qiandao/QianDayData.h"

#include "engine/textures/TextureAtlas.h"

namespace qz::ui::displays::qiandao {

namespace {

std::int32_t integer(const base::Value& record, const char* name)
{
    const base::Value value = record.get(name);
    return value.isNumber() ? value.toInt() : 0;
}

} // namespace

QianDayData QianDayData::from(const base::Value& record)
{
    QianDayData out;
    if (!record.isObject()) return out;
    out.day = integer(record, "day");
    out.isQianDao = integer(record, "isQianDao");
    out.poolid = integer(record, "poolid");
    const base::Value items = record.get("items");
    // Keeps items an array for a record that is an object; a default QianDayData leaves it null
    // instead.
    out.items = items.isArray() ? items : base::Value::array();
    out.atlas = record.get("atlas").asObject<engine::textures::TextureAtlas>();
    return out;
}

} // namespace qz::ui::displays::qiandao
