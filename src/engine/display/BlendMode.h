#pragma once
// The blend modes by name and the GPU blend factors each stands for, one table for premultiplied
// and one for straight alpha. "auto" has no entry: it stands for the mode already in force, which
// the render support keeps. Holds only class-wide members and cannot be made.
#include <string>
#include <string_view>

namespace engine::display {

class BlendMode {
public:
    BlendMode() = delete;

    static constexpr std::string_view AUTO = "auto";
    static constexpr std::string_view NONE = "none";
    static constexpr std::string_view NORMAL = "normal";
    static constexpr std::string_view ADD = "add";
    static constexpr std::string_view MULTIPLY = "multiply";
    static constexpr std::string_view SCREEN = "screen";
    static constexpr std::string_view ERASE = "erase";

    // Source and destination factor, by the GPU context's factor names.
    struct Factors {
        std::string source;
        std::string destination;
    };

    // The factors of the mode in the table of that alpha mode; a name the table does not hold
    // (also "auto"): ArgumentError "Invalid blend mode".
    static const Factors& getBlendFactors(std::string_view mode, bool premultipliedAlpha = true);
    // Puts the factors under the name in the table of that alpha mode, replacing what was there, and
    // into the other table when it does not hold the name yet.
    static void registerBlendMode(std::string_view name, std::string_view sourceFactor,
                                  std::string_view destinationFactor, bool premultipliedAlpha = true);
};

} // namespace engine::display
