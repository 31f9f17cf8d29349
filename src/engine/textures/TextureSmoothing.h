#pragma once
// The names of the texture sampling modes. Holds only class-wide members and cannot be made.
#include <string_view>

namespace engine::textures {

class TextureSmoothing {
public:
    TextureSmoothing() = delete;

    static constexpr std::string_view NONE = "none";
    static constexpr std::string_view BILINEAR = "bilinear";
    static constexpr std::string_view TRILINEAR = "trilinear";

    // True exactly for the three names above (case-sensitive).
    static bool isValid(std::string_view mode) { return mode == NONE || mode == BILINEAR || mode == TRILINEAR; }
};

} // namespace engine::textures
