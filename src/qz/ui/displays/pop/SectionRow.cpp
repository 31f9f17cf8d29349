#include "qz/ui/displays/pop/SectionRow.h"

#include "base/Error.h"
#include "qz/common/Debug.h"
#include "qz/common/dat/DatTool.h"

#include <string>

namespace qz::ui::displays::pop {

base::Value sectionRow(std::string_view table, std::string_view section, std::string_view key, std::string_view reader)
{
    try {
        const base::Value rows = qz::common::dat::DatTool::getDatObj(table, base::Value(std::string(section)));
        return rows.isObject() ? rows.get(key) : base::Value();
    } catch (const base::Error& e) {
        qz::common::Debug::qzTrace(std::string(reader) + ": no " + std::string(table) + "/" + std::string(section) +
                                   " to read: " + e.message());
        return base::Value();
    }
}

} // namespace qz::ui::displays::pop
