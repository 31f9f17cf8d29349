#pragma once
// One row of a table's section, as the catalogue's pop-ups read their figures:
//
//   const base::Value row = sectionRow("Exp", "Player", "8", "LevelUpWindow");
//
// Undefined when the section has no such row; a table that is missing or cannot be read gives
// undefined too, traced under `reader`, so that the pop-up builds without it.
#include "base/Value.h"

#include <string_view>

namespace qz::ui::displays::pop {

base::Value sectionRow(std::string_view table, std::string_view section, std::string_view key, std::string_view reader);

} // namespace qz::ui::displays::pop
