#pragma once
// An ordered list of names that reads and writes as one text of names separated by single
// spaces: the name list of every control. It sends no events.
//
// Writing the text does no clean-up: two spaces in a row give an empty name, "" gives one empty
// name, and repeated names stay repeated. add, remove and toggle work on single names.
#include "base/Object.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kit::core {

class TokenList : public base::Object {
public:
    TokenList() = default;

    // The names joined by single spaces; "" when there are none.
    std::string value() const;
    // Replaces the names by the text split on every single space. Null is refused with
    // TypeError #1009 and the list is left as it was.
    void setValue(std::optional<std::string_view> value);

    std::int32_t length() const { return std::int32_t(names_.size()); }
    // The name at the index; null when the index is negative or not below the length.
    std::optional<std::string> item(std::int32_t index) const;
    // Appends the name unless it is present.
    void add(std::string_view name);
    // Removes the first occurrence of the name, if any.
    void remove(std::string_view name);
    // Removes the first occurrence when present, appends the name otherwise.
    void toggle(std::string_view name);
    bool contains(std::string_view name) const;

    const std::vector<std::string>& names() const { return names_; }

private:
    std::vector<std::string> names_;
};

} // namespace kit::core
