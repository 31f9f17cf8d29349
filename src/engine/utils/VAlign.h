#pragma once
// The vertical alignments of text fields and bitmap fonts. Holds only class-wide members and
// cannot be made.
#include <string_view>

namespace engine::utils {

class VAlign {
public:
    VAlign() = delete;

    static constexpr std::string_view TOP = "top";
    static constexpr std::string_view CENTER = "center";
    static constexpr std::string_view BOTTOM = "bottom";

    // True exactly for the three values above.
    static bool isValid(std::string_view align) { return align == TOP || align == CENTER || align == BOTTOM; }
};

} // namespace engine::utils
