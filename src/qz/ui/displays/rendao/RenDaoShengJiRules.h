#pragma once
// The level-up rules of a ninja-way item, over the game data table "Spirit", record "LevelUp": one
// row per level ("1" ... "20"), each with the cumulative experience at which an item of grade A, B,
// C or D ("expA" ... "expD") leaves that level. The level-up page (RenDaoShengJiPage) previews a
// feed with them; they read no screen and are tested alone.
//
// A missing row or column reads 0 (traced once per row and column): the threshold counts as passed.
#include <cstddef>
#include <cstdint>
#include <string>

namespace qz::common {
class RenDaoItem;
}

namespace qz::ui::displays::rendao::shengji {

// T(level) for an item of grade `apt` (1 ... 4): the row of the level clamped to 1 ... 20; 0 for a
// grade outside 1 ... 4.
std::int32_t threshold(std::int32_t level, std::int32_t apt);
// The highest level the table names (its rows' keys read as ints); 0 for an empty table.
std::int32_t tableMaxLevel();
// A negative level reads 1, any other itself.
std::int32_t getLevel(std::int32_t level);
// The upward search from `level`: the lowest level at or above it whose threshold exceeds
// `progress` (a threshold reached counts as passed), never above 20; at most 40 steps.
std::int32_t riseFrom(std::int32_t level, std::int64_t progress, std::int32_t apt);
// The downward search from `level`: down while above `ownLevel` and `progress` is below the
// threshold of the level under it; at most 40 steps.
std::int32_t fallFrom(std::int32_t level, std::int64_t progress, std::int32_t ownLevel, std::int32_t apt);
// Attribute `index` of the item at level L: base + (L - 1) × addAttribute for a one-attribute
// item, the index's entries of bases and addAttributes (0 when missing) for a two-attribute one.
std::int64_t attributeAt(const qz::common::RenDaoItem& item, std::size_t index, std::int32_t level);
// "progress/threshold".
std::string progressText(std::int64_t progress, std::int32_t threshold);

} // namespace qz::ui::displays::rendao::shengji
