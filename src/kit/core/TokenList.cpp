/*
 * Holds names in a vector in their given order and converts it to and from text, value joining
 * what setValue splits. Only add checks for duplicates, so remove and toggle can leave later
 * copies of a name behind.
 */
#include "kit/core/TokenList.h"

#include "base/Error.h"

#include <algorithm>

namespace kit::core {

std::string TokenList::value() const
{
    std::string text;
    for (std::size_t i = 0; i < names_.size(); ++i) {
        if (i) text += ' ';
        text += names_[i];
    }
    return text;
}

void TokenList::setValue(std::optional<std::string_view> value)
{
    // Checked before anything changes: a refused write keeps the old names.
    if (!value) throw base::TypeError("Cannot access a property or method of a null object reference.", 1009);
    std::vector<std::string> names;
    std::string_view rest = *value;
    // The piece after the last space is stored too: "a  b" gives "a", "" and "b", and "a " gives
    // "a" and "".
    for (;;) {
        const std::size_t space = rest.find(' ');
        names.emplace_back(rest.substr(0, space));
        if (space == std::string_view::npos) break;
        rest.remove_prefix(space + 1);
    }
    // Moved in only when the split is complete, so the text may even view one of the old names.
    names_ = std::move(names);
}

std::optional<std::string> TokenList::item(std::int32_t index) const
{
    if (index < 0 || std::size_t(index) >= names_.size()) return std::nullopt;
    return names_[std::size_t(index)];
}

void TokenList::add(std::string_view name)
{
    // The name is not split: "a b" joins as one entry, and becomes two once value is written back
    // through setValue.
    if (!contains(name)) names_.emplace_back(name);
}

void TokenList::remove(std::string_view name)
{
    const auto it = std::find(names_.begin(), names_.end(), name);
    if (it != names_.end()) names_.erase(it);
}

void TokenList::toggle(std::string_view name)
{
    const auto it = std::find(names_.begin(), names_.end(), name);
    if (it != names_.end()) {
        names_.erase(it);
    } else {
        names_.emplace_back(name);
    }
}

bool TokenList::contains(std::string_view name) const
{
    return std::find(names_.begin(), names_.end(), name) != names_.end();
}

} // namespace kit::core
