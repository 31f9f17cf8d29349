/*
 * Delegates the lookup to ManagerSupport::property and converts what comes back with toInt, adding
 * no checks.
 */
#include "qz/ui/displays/qiyu/kaorou/KaoRouPageLayout.h"

#include "qz/ui/data/ManagerSupport.h"

namespace qz::ui::displays::qiyu::kaorou {

std::int32_t intOf(const base::Value& data, std::string_view name)
{
    return data::ManagerSupport::property(data, name).toInt();
}

} // namespace qz::ui::displays::qiyu::kaorou
