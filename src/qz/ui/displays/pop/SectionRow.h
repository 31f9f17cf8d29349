#pragma once
// The table reads of the catalogue's pop-ups that must not stop a build:
//
//   const base::Value row = sectionRow("Exp", "Player", "8", "LevelUpWindow");
//   const base::Value item = itemRecord(-2, "PkPrizeGetResultPop"); // silver has no table: undefined
//
// Each is undefined when the table has no such entry; a table that is missing or cannot be read
// (an item of a kind without its own table, such as the currencies) gives undefined too, traced
// under `reader`, so that the pop-up builds without it.
#include "base/Value.h"

#include <cstdint>
#include <string_view>

namespace qz::ui::displays::pop {

// One row of a table's section.
base::Value sectionRow(std::string_view table, std::string_view section, std::string_view key, std::string_view reader);
// The record (or section) `id` of a table, as DatTool::getDatObj reads it.
base::Value tableRecord(std::string_view table, const base::Value& id, std::string_view reader);
// An item's record from the table of its kind; undefined for an id of no kind.
base::Value itemRecord(std::int32_t itemId, std::string_view reader);

} // namespace qz::ui::displays::pop
