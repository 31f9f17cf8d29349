#pragma once
// The horizontal alignments of text fields and bitmap fonts. Holds only class-wide members and
// cannot be made.
#include <string_view>

namespace engine::utils {

class HAlign {
public:
    HAlign() = delete;

    static constexpr std::string_view LEFT = "left";
    static constexpr std::string_view CENTER = "center";
    static constexpr std::string_view RIGHT = "right";

    // True exactly for the three values above.
    static bool isValid(std::string_view align) { return align == LEFT || align == CENTER || align == RIGHT; }
};

} // namespace engine::utils
