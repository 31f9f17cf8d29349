#pragma once
// Where a fragment filter puts its output: above the object (which is drawn too), below it, or in
// its place. Holds only class-wide constants and cannot be made.
#include <string_view>

namespace engine::filters {

class FragmentFilterMode {
public:
    FragmentFilterMode() = delete;

    static constexpr std::string_view ABOVE = "above";
    static constexpr std::string_view BELOW = "below";
    static constexpr std::string_view REPLACE = "replace";
};

} // namespace engine::filters
