#pragma once
// The list builders' multi-key sort: rows (plain objects or reply records, read by property name) are
// ordered by the first key, ties by the next, and so on:
//
//   sortOn(rows, {{"level", SortKey::Numeric, true}, {"quality"}});   // level down, quality up
//
// A numeric key compares numbers; a value that is not a number (text, null, absent, NaN) equals
// every other such value and comes after every number, in either direction. A text key compares
// the texts without regard to ASCII case. The sort is stable: rows equal on every key keep their
// order.
#include "base/Value.h"

#include <string>
#include <vector>

namespace qz::ui::data {

struct SortKey {
    enum Kind { Numeric, Text };

    std::string property;
    Kind kind = Numeric;
    bool descending = false;
};

// Sorts the elements of the array `rows` in place (nothing for another kind of value).
void sortOn(const base::Value& rows, const std::vector<SortKey>& keys);

} // namespace qz::ui::data
