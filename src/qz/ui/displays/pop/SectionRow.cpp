/*
 * The reads meet in tableRecord, which turns a base::Error from the table loader into an undefined
 * value and a trace line. Other exception types pass through to the caller.
 */
#include "qz/ui/displays/pop/SectionRow.h"

#include "base/Error.h"
#include "qz/common/Debug.h"
#include "qz/common/dat/DatTool.h"
#include "qz/common/enum/ItemType.h"

#include <string>

namespace qz::ui::displays::pop {

base::Value sectionRow(std::string_view table, std::string_view section, std::string_view key, std::string_view reader)
{
    const base::Value rows = tableRecord(table, base::Value(std::string(section)), reader);
    // Only an object is searched for `key`; a failed read or a plain value ends as undefined here.
    return rows.isObject() ? rows.get(key) : base::Value();
}

base::Value tableRecord(std::string_view table, const base::Value& id, std::string_view reader)
{
    try {
        return qz::common::dat::DatTool::getDatObj(table, id);
    } catch (const base::Error& e) {
        qz::common::Debug::qzTrace(std::string(reader) + ": no " + std::string(table) + "/" + id.toString() +
                                   " to read: " + e.message());
        return base::Value();
    }
}

base::Value itemRecord(std::int32_t itemId, std::string_view reader)
{
    const auto table = qz::common::enums::ItemType::getDatTypeByItemid(itemId);
    // An item without a table returns before any read, so this case leaves no trace line.
    return table ? tableRecord(*table, itemId, reader) : base::Value();
}

} // namespace qz::ui::displays::pop
