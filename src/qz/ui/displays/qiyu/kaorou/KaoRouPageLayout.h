#pragma once
// What the feast's sub-pages share: the records' numbers, and the hubs' page size, cover and text
// fields (HubPageLayout.h).
#include "base/Value.h"
#include "qz/ui/displays/qiyu/HubPageLayout.h"

#include <cstdint>
#include <string_view>

namespace qz::ui::displays::qiyu::kaorou {

// The whole number `name` of a feast record or a plain object (0 when absent).
std::int32_t intOf(const base::Value& data, std::string_view name);

} // namespace qz::ui::displays::qiyu::kaorou
